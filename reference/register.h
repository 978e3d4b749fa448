// Adds the reference works' windows to the window registry.
#pragma once

namespace lumen::reference {

// "Form14" (Hebrew first) and "Form15" (Greek first).
void registerStrongsWindows();

}  // namespace lumen::reference
