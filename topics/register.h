// Adds the topic browsers' windows to the window registry.
#pragma once

namespace lumen::topics {

// "Form13" (Old Testament Topics), "Form2f" (Bible Topic) and "Form7" (the
// picture menu of the Old Testament topics).
void registerTopicWindows();

}  // namespace lumen::topics
