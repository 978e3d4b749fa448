// Adds the prophecy, psalm, proverb and parable windows to the window
// registry: "Form23", "Form5", "Form8" and "Form9".
#pragma once

namespace lumen::topics {

void registerStudyWindows();

}  // namespace lumen::topics
