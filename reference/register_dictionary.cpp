/*
 * Registers the three dictionary windows by name and gives the readers their reference display and
 * help commands. The Form1 factory can hand back null when the window refuses its request.
 */
#include "reference/register_dictionary.h"

#include "readers/readercommands.h"
#include "reference/dictionarywindows.h"
#include "reference/referencedisplay.h"
#include "shell/windowregistry.h"

#include <QPlainTextEdit>

namespace lumen::reference {

void registerDictionaryWindows() {
  auto& registry = shell::WindowRegistry::instance();
  registry.add(QStringLiteral("Form11"), [] { return new TabbedDictionaryWindow(); });
  registry.add(QStringLiteral("Form1"), []() -> QWidget* {
    auto* window = new TwoPaneDictionaryWindow();
    if (!window->refused()) return window;
    delete window;  // the request was too large: nothing to show
    return nullptr;
  });
  registry.add(QStringLiteral("Formsrch"), [] { return new NotFoundPopup(); });

  // A reader without a text box passes an empty string, which referenceLookupFrom answers with the
  // no-highlight message.
  readers::setReaderCommand(readers::ReaderCommand::ReferenceDisplay, [](QWidget* reader, QPlainTextEdit* text) {
    referenceLookupFrom(reader, text ? text->textCursor().selectedText() : QString(), LookupVariant::Reader);
  });
  readers::setReaderCommand(readers::ReaderCommand::ReferenceHelp,
                            [](QWidget* reader, QPlainTextEdit*) { showReferenceHelp(reader); });
}

}  // namespace lumen::reference
