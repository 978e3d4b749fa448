// Makes the document window and the names and word look-ups known to the
// program.
#pragma once

namespace lumen::reference {

// Registers "Form12", whose selections go to the reference display
// (referenceLookupFrom, the readers' variant), and sets the readers'
// commands "Display Name", "Help" (names), "Add Words", "Display" (words,
// and the "D" button) and "Help" (words). Call before any reader is built.
void registerCommentaryWindows();

}  // namespace lumen::reference
