/*
 * Maps the window names "Form13", "Form2f" and "Form7" to factories in the shared window registry,
 * each building a new topic window on every call.
 */
#include "topics/register.h"

#include "shell/windowregistry.h"
#include "topics/topicwindows.h"

namespace lumen::topics {

void registerTopicWindows() {
  auto& registry = shell::WindowRegistry::instance();
  registry.add(QStringLiteral("Form13"), [] { return new OldTopicsWindow(); });
  registry.add(QStringLiteral("Form2f"), [] { return new BibleTopicWindow(); });
  registry.add(QStringLiteral("Form7"), [] { return new TopicsPictureMenu(); });
}

}  // namespace lumen::topics
