// Makes the scripture search window "Form3" known to the window registry.
#pragma once

namespace lumen::search {

void registerSearchWindow();

}  // namespace lumen::search
