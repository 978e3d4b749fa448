// The hourglass pointer while a command runs: set when made, restored when
// it goes out of scope or earlier by restore().
#pragma once

#include <QApplication>

namespace lumen::shell {

class WaitPointer {
 public:
  WaitPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitPointer() { restore(); }
  WaitPointer(const WaitPointer&) = delete;
  WaitPointer& operator=(const WaitPointer&) = delete;

  void restore() {
    if (active_) QApplication::restoreOverrideCursor();
    active_ = false;
  }

 private:
  bool active_ = true;
};

}  // namespace lumen::shell
