/*
 * Qt wrappers around the word and name look-up. The selection is read back through the clipboard
 * and converted to Windows-1252. `lookUp` then runs under a wait pointer, and each Notice it
 * returns is shown as a modal message box. "Display all" writes a request to the hand-off file
 * before reopening the document window.
 */
#include "reference/wordcommands.h"

#include "platform/cp1252.h"
#include "reference/commentary.h"
#include "shell/appcontext.h"
#include "shell/highlight.h"
#include "shell/windowregistry.h"
#include "shell/waitpointer.h"
#include "store/handoff.h"

#include <QApplication>
#include <QGuiApplication>

namespace lumen::reference {

namespace {

shell::Icon iconOf(NoticeIcon icon) {
  return icon == NoticeIcon::Exclamation ? shell::Icon::Exclamation : shell::Icon::Information;
}

}  // namespace

QString readHighlight(QString selected) { return shell::highlightThroughClipboard(std::move(selected)); }

void showNotices(QWidget* parent, const std::vector<Notice>& notices) {
  for (const Notice& notice : notices) {
    shell::app().message(parent, {platform::fromCp1252(notice.text), platform::fromCp1252(notice.title),
                                  shell::Buttons::Ok, iconOf(notice.icon), std::nullopt});
  }
}

void runWordLookup(QWidget* parent, WordList list, const QString& selectedText,
                   const LookupTitles& titles) {
  // The text is converted to Windows-1252 because `lookUp` compares its bytes with the dictionary
  // files in that encoding.
  const std::string highlight = platform::toCp1252(readHighlight(selectedText));
  std::vector<Notice> notices;
  {
    // The wait pointer is scoped so that it is restored before any message box appears.
    shell::WaitPointer wait;
    notices = lookUp(shell::app().work, list, highlight, titles);
  }
  showNotices(parent, notices);
}

void showLookupHelp(QWidget* parent, WordList list) { showNotices(parent, {helpNotice(list)}); }

void displayAllNames() {
  auto& registry = shell::WindowRegistry::instance();
  const QString window = QStringLiteral("Form12");
  // The window is closed first so that showing it loads the file anew; if the write fails, it
  // stays closed.
  registry.close(window);
  if (!store::HandOffFile(shell::app().work, store::kDocumentRequest)
           .write({std::string(kAllNamesRequest)}))
    return;
  registry.show(window);
}

void startAddWords() { addWords(shell::app().work, shell::app().programs); }

}  // namespace lumen::reference
