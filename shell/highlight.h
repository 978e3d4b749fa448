// How the windows read what the user highlighted, and what a double click in
// a text box takes.
#pragma once

#include <QListWidget>
#include <QString>
#include <QTextCursor>

#include <functional>

class QTextDocument;

namespace lumen::shell {

// Leading and trailing spaces removed (spaces only, not other white space).
QString trimSpaces(const QString& text);

// The highlighted text as the program reads it: the clipboard is cleared,
// given the selection (paragraph breaks as line feeds), read back, and the
// result trimmed of spaces. The clipboard keeps the selection. A desktop
// without a clipboard still gives the selection.
QString highlightThroughClipboard(QString selected);

// A cursor selecting the word at `position` in its line, as a double click
// takes it (with the position just after a word, that word). A word is a
// run of letters and digits; a hyphen or an apostrophe between two of them
// belongs to it ("H1254-8804", "LORD's"). Brackets, braces, parentheses and
// punctuation around it are not part of it, so "(H3091);" gives "H3091".
// Away from any word the cursor only stands at the position.
QTextCursor wordAt(QTextDocument& document, int position);

// A list whose moves by keyboard choose the item reached, as a click does.
class KeyChoosingList : public QListWidget {
 public:
  KeyChoosingList(QWidget* parent, std::function<void(QListWidgetItem*)> chosen)
      : QListWidget(parent), chosen_(std::move(chosen)) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::function<void(QListWidgetItem*)> chosen_;
};

}  // namespace lumen::shell
