// The document window "Form12": the Matthew Henry commentary on one book,
// or the weights, calendar or Bible-names document that another window
// asks for through "SELECTO.DAT". A list of the 66 books switches to
// another book; Find searches the text; every selection in the text is
// looked up in the reference works; Notepad and WordPad buttons; the shown
// document is kept as "DICPRT.rtf" for "WordPad & Print".
#pragma once

#include "reference/commentary.h"

#include <QMainWindow>
#include <QTextEdit>

#include <functional>

class QCheckBox;
class QListWidget;
class QToolButton;

namespace lumen::shell {
class StatusHints;
}

namespace lumen::reference {

// The reference look-up that the window runs on its selected text (the
// text already trimmed and not empty). Until one is set, the readers'
// reference display command (readers::ReaderCommand::ReferenceDisplay) is
// run on the selection; when neither exists the selection is only shown in
// the status bar.
using DocumentLookup = std::function<void(QWidget* window, const QString& selection)>;
void setDocumentReferenceLookup(DocumentLookup lookup);
void runDocumentReferenceLookup(QWidget* window, const QString& selection);

// The rich-text box. Reports when a selection made with the mouse (a drag
// or a double-click) is complete.
class DocumentBox : public QTextEdit {
  Q_OBJECT
 public:
  explicit DocumentBox(QWidget* parent = nullptr);

  bool mouseSelecting() const { return mouseSelecting_; }

 signals:
  void mouseSelectionDone();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool mouseSelecting_ = false;
};

class CommentaryWindow : public QMainWindow {
  Q_OBJECT
 public:
  // Fills the book list and shows the document "SELECTO.DAT" names.
  explicit CommentaryWindow(QWidget* parent = nullptr);
  ~CommentaryWindow() override;

  // Shows a document: the caption, the whole file in the text box, and its
  // copy in "DICPRT.rtf". A missing file leaves the box empty and copies
  // nothing.
  void showDocument(const DocumentChoice& choice);
  // A book chosen in the list ("SELECTO.DAT" is not touched).
  void chooseBook(const QString& listName);
  // "Find" on the text.
  void find();
  // The look-up of the current selection, unless the Find hint stands.
  void lookUpSelection();
  // "Exit": brings back the picture window of the weights and calendar
  // documents, then closes.
  void exitWindow();

  void startNotepad();
  void startWordPad();
  void startWordPadWithText();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void placeControls();
  void selectionChanged();

  DocumentBox* text_ = nullptr;
  QListWidget* list_ = nullptr;
  QToolButton* find_ = nullptr;
  QCheckBox* wholeWord_ = nullptr;
  QCheckBox* caseSensitive_ = nullptr;
  QToolButton* notepad_ = nullptr;
  QToolButton* wordPad_ = nullptr;
  QToolButton* print_ = nullptr;
  QWidget* exit_ = nullptr;
  shell::StatusHints* hints_ = nullptr;
  bool loading_ = false;
  bool pendingLookup_ = false;
  bool exiting_ = false;
};

}  // namespace lumen::reference
