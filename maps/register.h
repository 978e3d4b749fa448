// Makes the map and picture windows known to the program.
#pragma once

namespace lumen::maps {

// "Form10", "Form4", "FORM21", "Form22a", "Form22c", "Form6", "Form2c",
// "Form8a".
void registerMapWindows();

}  // namespace lumen::maps
