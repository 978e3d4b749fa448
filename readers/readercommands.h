// Look-ups of the reference works that run on a reader's text without a
// window of their own to name (the reference display, Bible names, the word
// dictionary). Their menu items and buttons in a reader are enabled when the
// command is set before the reader is built; the works set them at start.
#pragma once

#include <functional>

class QPlainTextEdit;
class QWidget;

namespace lumen::readers {

enum class ReaderCommand {
  ReferenceDisplay,  // "Dictionary" > "Reference" > "Display", "R", double-click
  ReferenceHelp,     // "Dictionary" > "Reference" > "Help"
  NameDisplay,       // "Hitchcock's Bible Names" > "Display Name"
  NamesHelp,         // "Hitchcock's Bible Names" > "Help"
  AddWords,          // "Word Dictionary" > "Add Words"
  WordDisplay,       // "Word Dictionary" > "Display", "D"
  WordHelp,          // "Word Dictionary" > "Help"
};

// The reader window and its text box `txtContent`.
using ReaderCommandFn = std::function<void(QWidget* reader, QPlainTextEdit* text)>;

// Sets (or, with an empty function, removes) a command.
void setReaderCommand(ReaderCommand command, ReaderCommandFn fn);
// The command, or nullptr when none is set.
const ReaderCommandFn* readerCommand(ReaderCommand command);
// Removes every command (tests).
void clearReaderCommands();

}  // namespace lumen::readers
