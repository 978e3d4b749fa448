/*
 * Runs the reader's reference display: the selection is read, the empty and single-space cases get
 * a "Try Again" message, and anything else is searched by referenceLookup, whose result
 * showLookupResult turns into the tabbed window or the pop-up, both taken from the window registry
 * by name.
 */
#include "reference/referencedisplay.h"

#include "platform/cp1252.h"
#include "reference/dictionarywindows.h"
#include "reference/strongslookup.h"
#include "shell/appcontext.h"
#include "shell/windowregistry.h"
#include "shell/waitpointer.h"

#include <QApplication>

namespace lumen::reference {

namespace {

QString qs(std::string_view text) { return QString::fromLatin1(text.data(), qsizetype(text.size())); }

const QString kTabbedWindow = QStringLiteral("Form11");
const QString kPopup = QStringLiteral("Formsrch");

}  // namespace

LookupResult referenceLookupFrom(QWidget* window, const QString& selectedText, LookupVariant variant) {
  // Form11 is closed first, even when the selection then turns out empty.
  shell::WindowRegistry::instance().close(kTabbedWindow);
  const std::string word = platform::toCp1252(selectionThroughClipboard(selectedText));
  LookupResult result;
  if (word.empty() || word == " ") {
    result.outcome = word.empty() ? LookupResult::Outcome::NoHighlight : LookupResult::Outcome::NothingHighlighted;
    shell::app().message(window, shell::Message{qs(word.empty() ? kNoHighlightText : kNothingHighlightedText),
                                                qs(kTryAgainTitle), shell::Buttons::Ok,
                                                shell::Icon::Exclamation, std::nullopt});
    return result;
  }
  // The hourglass lasts until the function returns, so it also covers building and showing the
  // result window; empty selections return before it.
  shell::WaitPointer hourglass;
  result = referenceLookup(shell::app().work, word, lookupRules(variant));
  showLookupResult(result);
  return result;
}

void showLookupResult(const LookupResult& result) {
  auto& registry = shell::WindowRegistry::instance();
  if (result.outcome != LookupResult::Outcome::Searched) return;
  if (result.found > 0) {
    // When the created window is not a TabbedDictionaryWindow the cast gives null, and Form11 is
    // still shown without a tab chosen.
    if (auto* tabbed = qobject_cast<TabbedDictionaryWindow*>(registry.create(kTabbedWindow)))
      tabbed->selectTab(result.tab);
    registry.show(kTabbedWindow);
  } else {
    registry.show(kPopup);
  }
}

void showReferenceHelp(QWidget* window) {
  shell::app().message(window, shell::Message{qs(kHelpReferenceText), qs(kHelpReferenceTitle),
                                              shell::Buttons::Ok, shell::Icon::Information, std::nullopt});
}

}  // namespace lumen::reference
