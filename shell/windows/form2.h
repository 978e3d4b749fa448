// The main menu window `Form2`: the front door from which the two Testament
// readers and the preface open, and the way out of the program.
#pragma once

#include "platform/workdir.h"

#include <QPixmap>
#include <QStringList>
#include <QWidget>

#include <array>
#include <string_view>

namespace lumen::shell {

class ClickLabel;

inline constexpr const char* kMainMenuCaption = "Lumenvale   King James Version";

// The working files "Exit" deletes, in this order.
inline constexpr std::array<std::string_view, 3> kExitPatterns = {"*.fil", "*.tmp", "tmp*.rtf"};

// Deletes the working files pattern by pattern; the first pattern that
// matches nothing, or leaves a matching file behind, ends the sequence.
// Returns how many patterns were carried out (0 to 3).
int removeWorkingFiles(const platform::WorkDir& work);

// The windows closed when the main menu is closed by its title bar, in this
// order (the main menu itself last).
const QStringList& mainMenuCloseOrder();

class Form2 : public QWidget {
  Q_OBJECT
 public:
  // Loading the window creates "tavora.ini" with its defaults when missing.
  explicit Form2(QWidget* parent = nullptr);
  ~Form2() override;

  // "Exit": the working files go, then every window closes and the program
  // ends at once.
  void exitProgram();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  ClickLabel* addMenuLabel(const char* name, const QString& caption, const QString& toolTip);
  void showWindow(const QString& name);

  QPixmap background_;
  bool ending_ = false;
};

}  // namespace lumen::shell
