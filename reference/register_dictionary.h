// Makes the reference dictionaries known: the windows "Form11", "Form1" and
// "Formsrch", and the readers' reference display and help.
#pragma once

namespace lumen::reference {

// Call before any reader is built.
void registerDictionaryWindows();

}  // namespace lumen::reference
