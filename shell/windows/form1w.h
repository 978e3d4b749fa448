// The help window `Form1w`: "help.rtf" on a borderless black window with a
// small close button in its top right corner.
#pragma once

#include <QWidget>

#include <string_view>

namespace lumen::shell {

inline constexpr std::string_view kHelpFile = "help.rtf";

class Form1w : public QWidget {
  Q_OBJECT
 public:
  // Loads "help.rtf" when it is there; the box stays empty otherwise.
  explicit Form1w(QWidget* parent = nullptr);
  ~Form1w() override;
};

}  // namespace lumen::shell
