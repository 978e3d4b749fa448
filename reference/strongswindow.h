// The Strong's dictionary windows: "Form14" (Hebrew list first, opened from
// the Old Testament reader) and "Form15" (Greek list first, opened from the
// New Testament reader). Both show the hand-off file "SELECTS.DAT" in Text1,
// look up any number clicked in List1 or List2, and follow an "H..." or
// "G..." reference double-clicked in Text1.
#pragma once

#include "reference/strongslookup.h"

#include <QMainWindow>
#include <QPlainTextEdit>

class QLabel;
class QListWidget;

namespace lumen::shell {
class StatusHints;
}

namespace lumen::reference {

// The entry text box. A double-click selects the word under the pointer
// (shell::wordAt), so that "H1254-8804" is taken whole and "(H430)," or
// "{H430" as "H430", and then reports it.
class EntryTextBox : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit EntryTextBox(QWidget* parent = nullptr);

  // Selects the word around this text position (an empty selection there
  // when no word is at it).
  void selectWordAt(int position);

 signals:
  void wordDoubleClicked();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class StrongsWindow : public QMainWindow {
  Q_OBJECT
 public:
  // `first` is the language of List1: Hebrew for "Form14", Greek for "Form15".
  explicit StrongsWindow(Dictionary first, QWidget* parent = nullptr);
  ~StrongsWindow() override;

  Dictionary firstDictionary() const { return first_; }

  // Text1 shows the whole of "SELECTS.DAT" (empty when it is missing).
  void showHandOff();
  // A number clicked in List1 (`list` 1) or List2 (`list` 2).
  void lookUpListItem(int list, const QString& item);
  // The double-click rule on Text1's selection.
  void followHighlight();
  // The list of the entry's dictionary scrolls to its number and selects
  // it; the other list keeps no selection. Called after every look-up, and
  // by the reader that opened the window (by name, through the meta-object).
  Q_INVOKABLE void showInList(const QString& file, const QString& searchKey);
  // "Signs Employed": Text1 shows the signs until the next look-up.
  void showSignsEmployed();

 private:
  void standListsUnderLabel();

  Dictionary first_;
  EntryTextBox* text1_ = nullptr;
  QListWidget* list1_ = nullptr;
  QListWidget* list2_ = nullptr;
  QLabel* label1_ = nullptr;
  shell::StatusHints* hints_ = nullptr;
};

}  // namespace lumen::reference
