// The parts the two topic windows, "Form13" and "Form2f", share: their three
// topic lists (a book's topics, all topics, the search's finds), the topic
// search that fills the third, and the topic file made from the shown list.
#pragma once

#include <QString>

#include <functional>
#include <string_view>

class QListWidget;
class QPlainTextEdit;
class QWidget;

namespace lumen::topics {

// A topic list called `name` on `parent`: a click, or a key that chooses an
// entry, passes the list to `show`. Names wider than the list show whole in
// its tool tip.
QListWidget* newTopicList(QWidget* parent, const char* name,
                          std::function<void(QListWidget*)> show);

// The list on show: the book's topics, else all topics, else the finds.
QListWidget* shownTopicList(QListWidget* book, QListWidget* all, QListWidget* found);

// The topic search: `found` empties, the words are asked for, and the names
// of `all` that hold them fill `found`. Returns the words ("" on cancel).
QString searchTopicList(QWidget* parent, const QListWidget* all, QListWidget* found);

// The topic file: `text` hides, each entry of `list` is chosen and shown by
// `show` in turn under the hourglass, then `text` shows the message that
// the file is made.
void generateTopicFile(std::string_view title, QListWidget* list, QPlainTextEdit* text,
                       const std::function<void(QListWidget*)>& show);

}  // namespace lumen::topics
