// The splash window `frmSplash`: the program's title, version and logo on
// black, shown while the program starts.
#pragma once

#include <QWidget>

namespace lumen::shell {

class FrmSplash : public QWidget {
  Q_OBJECT
 public:
  explicit FrmSplash(QWidget* parent = nullptr);
  ~FrmSplash() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace lumen::shell
