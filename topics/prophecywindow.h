// "Form23", the Messianic prophecies: a book list and the prophecy names in
// table order or sorted; a click shows the prophecy on the left, its
// fulfilment on the right and further scripture along the bottom, and keeps
// them as "PRINTP.FIL" for export. Generate writes every listed prophecy
// into "PRTALL.TXT".
#pragma once

#include <QMainWindow>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace lumen::shell {
class StatusHints;
}

namespace lumen::topics {

class ScriptureBox;
class TextLook;

class ProphecyWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit ProphecyWindow(QWidget* parent = nullptr);
  ~ProphecyWindow() override;

  // A book chosen in the list, or "Sorted" clicked: fills both lists and
  // shows the sorted or the unsorted one.
  void fillLists();
  // The prophecy the visible list's current entry names.
  void showSelected();
  void generate();
  void view();
  void defaultSwitch();
  void reverseColors();
  void help();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void buildMenus();
  void placeControls();
  void display(const QString& name);
  QListWidget* visibleList() const;

  QComboBox* books_ = nullptr;
  QCheckBox* sorted_ = nullptr;
  QCheckBox* reverse_ = nullptr;
  QListWidget* list1_ = nullptr;
  QListWidget* list2_ = nullptr;
  ScriptureBox* text1_ = nullptr;
  ScriptureBox* text2_ = nullptr;
  ScriptureBox* text3_ = nullptr;
  QLabel* labels_[5] = {};
  QPushButton* generate_ = nullptr;
  QPushButton* view_ = nullptr;
  QAction* customFont_ = nullptr;
  QAction* customColor_ = nullptr;
  QAction* msWord_ = nullptr;
  QAction* default_ = nullptr;
  QTimer* timer_ = nullptr;
  shell::StatusHints* hints_ = nullptr;
  TextLook* look_ = nullptr;
  bool generating_ = false;
};

}  // namespace lumen::topics
