/*
 * Wires the document window and the word look-ups into shared registries: it adds the "Form12"
 * factory, routes document selections to the readers' variant of the reference look-up, and
 * installs five reader commands that run the names and words look-ups, their help, or Add Words.
 */
#include "reference/commentaryregister.h"

#include "readers/readercommands.h"
#include "reference/commentarywindow.h"
#include "reference/referencedisplay.h"
#include "reference/wordcommands.h"
#include "shell/windowregistry.h"

#include <QPlainTextEdit>

namespace lumen::reference {

void registerCommentaryWindows() {
  shell::WindowRegistry::instance().add(QStringLiteral("Form12"), [] { return new CommentaryWindow; });
  // A selection in the document is looked up as the readers' menu items
  // look theirs up.
  setDocumentReferenceLookup([](QWidget* window, const QString& selection) {
    referenceLookupFrom(window, selection, LookupVariant::Reader);
  });

  using readers::ReaderCommand;
  using readers::setReaderCommand;
  // Reads the given text box's selection; a null box yields an empty string, which runWordLookup
  // then receives.
  auto selection = [](QPlainTextEdit* text) {
    return text ? text->textCursor().selectedText() : QString();
  };
  setReaderCommand(ReaderCommand::NameDisplay, [selection](QWidget* reader, QPlainTextEdit* text) {
    runWordLookup(reader, WordList::Names, selection(text));
  });
  setReaderCommand(ReaderCommand::NamesHelp, [](QWidget* reader, QPlainTextEdit*) {
    showLookupHelp(reader, WordList::Names);
  });
  // Add Words uses neither the reader nor its text box.
  setReaderCommand(ReaderCommand::AddWords, [](QWidget*, QPlainTextEdit*) { startAddWords(); });
  setReaderCommand(ReaderCommand::WordDisplay, [selection](QWidget* reader, QPlainTextEdit* text) {
    runWordLookup(reader, WordList::Words, selection(text));
  });
  setReaderCommand(ReaderCommand::WordHelp, [](QWidget* reader, QPlainTextEdit*) {
    showLookupHelp(reader, WordList::Words);
  });
}

}  // namespace lumen::reference
