// The Parables window "Form9": the 49 parables in a sorted list; a choice
// shows the parable's account in each Gospel that tells it on the four tabs
// "MATTHEW", "MARK", "LUKE" and "JOHN" (a tab with an account carries one
// icon, the others another), brings the first such tab to the front and
// keeps all the accounts as "PRINT.FIL".
#pragma once

#include <QMainWindow>

class QAction;
class QLabel;
class QListWidget;
class QTabWidget;
class QTimer;

namespace lumen::shell {
class StatusHints;
}

namespace lumen::topics {

class ScriptureBox;
class TextLook;

// The two tab icons, drawn by the program: an open book marked with a
// check for a Gospel that tells the parable, an empty closed book for one
// that does not.
QIcon parableTabIcon(bool hasAccount);

class ParableWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit ParableWindow(QWidget* parent = nullptr);
  ~ParableWindow() override;

  // The selected parable ("Hidden treasure" when none is selected).
  void showSelected();
  void defaultSwitch();
  void help();

  // Whether the tab of Gospel g (0 Matthew .. 3 John) carries the icon of a
  // Gospel with an account.
  bool tabHasAccount(int g) const { return marked_[g]; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:

  QListWidget* list_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  ScriptureBox* boxes_[4] = {};
  QLabel* withIcon_ = nullptr;
  QLabel* withoutIcon_ = nullptr;
  QAction* customFont_ = nullptr;
  QAction* customColor_ = nullptr;
  QAction* msWord_ = nullptr;
  QAction* default_ = nullptr;
  QTimer* timer_ = nullptr;
  shell::StatusHints* hints_ = nullptr;
  TextLook* look_ = nullptr;
  bool marked_[4] = {};
  QSize fixed_;
};

}  // namespace lumen::topics
