// Adds the two testament readers, "OTFORM1" and "NTFORM1", to the window
// registry. Called once at start, before any window is built.
#pragma once

namespace lumen::readers {

void registerReaderWindows();

}  // namespace lumen::readers
