// Adds the index windows to the window registry.
#pragma once

namespace lumen::reference {

// "FormNH" (Easton's), "FormNa" (Nave's) and "FormTa" (Torrey's).
void registerIndexWindows();

}  // namespace lumen::reference
