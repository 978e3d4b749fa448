/*
 * Builds and drives the lists of the topic windows. The parts are a list that calls a show
 * callback on a click or a key choice, a pick of whichever of the three lists is visible, a search
 * that fills the found list, and Generate, which walks a list through every row. Names are
 * converted between Qt strings and Windows-1252 bytes wherever they cross.
 */
#include "topics/topiclists.h"

#include "platform/cp1252.h"
#include "shell/appcontext.h"
#include "shell/highlight.h"
#include "shell/statushints.h"
#include "shell/waitpointer.h"
#include "topics/topicfilegenerator.h"
#include "topics/topicsearch.h"

#include <QListWidget>
#include <QPlainTextEdit>

#include <string>
#include <vector>

namespace lumen::topics {

namespace {
QString qs(std::string_view text) { return platform::fromCp1252(text); }
}  // namespace

QListWidget* newTopicList(QWidget* parent, const char* name,
                          std::function<void(QListWidget*)> show) {
  // The key callback finds the list by name under `parent` at call time, since the new list's
  // pointer does not exist yet while its constructor runs.
  auto* list = new shell::KeyChoosingList(parent, [parent, name, show](QListWidgetItem*) {
    show(parent->findChild<QListWidget*>(QString::fromLatin1(name)));
  });
  list->setObjectName(QString::fromLatin1(name));
  list->setUniformItemSizes(true);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  shell::installListItemToolTips(list);
  // A click passes the list itself to show.
  QObject::connect(list, &QListWidget::itemClicked, parent, [list, show] { show(list); });
  return list;
}

// The book list comes first, then all topics; when both are hidden the found list is returned,
// even if it is hidden as well.
QListWidget* shownTopicList(QListWidget* book, QListWidget* all, QListWidget* found) {
  if (!book->isHidden()) return book;
  if (!all->isHidden()) return all;
  return found;
}

QString searchTopicList(QWidget* parent, const QListWidget* all, QListWidget* found) {
  found->clear();
  // The found list is cleared before asking, and a cancelled prompt searches for an empty string.
  const auto answer = shell::app().dialogs.input(parent, qs(kSearchPrompt), qs(kSearchTitle));
  const QString wanted = answer.value_or(QString());
  std::vector<std::string> names;
  names.reserve(std::size_t(all->count()));
  for (int i = 0; i < all->count(); ++i) names.push_back(platform::toCp1252(all->item(i)->text()));
  QStringList finds;
  for (const std::string& name : searchTopics(names, platform::toCp1252(wanted))) finds << qs(name);
  found->addItems(finds);
  return wanted;
}

void generateTopicFile(std::string_view title, QListWidget* list, QPlainTextEdit* text,
                       const std::function<void(QListWidget*)>& show) {
  // The text box is hidden while each row in turn becomes the current row and is shown; the
  // hourglass lasts until the function returns.
  text->hide();
  shell::WaitPointer hourglass;
  TopicFileGenerator(shell::app().work).generate(title, std::size_t(list->count()),
                                                 [list, &show](std::size_t i) {
                                                   list->setCurrentRow(int(i));
                                                   show(list);
                                                 });
  text->setPlainText(qs(kGeneratedMessage));
  text->show();
  text->raise();
}

}  // namespace lumen::topics
