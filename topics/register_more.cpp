/*
 * Maps "Form23", "Form5", "Form8" and "Form9" to factories in the shared window registry; each
 * factory builds a new window every time it is called.
 */
#include "topics/register_more.h"

#include "shell/windowregistry.h"
#include "topics/parablewindow.h"
#include "topics/prophecywindow.h"
#include "topics/psalmwindow.h"

namespace lumen::topics {

void registerStudyWindows() {
  auto& registry = shell::WindowRegistry::instance();
  registry.add(QStringLiteral("Form23"), [] { return new ProphecyWindow; });
  // "Form5" and "Form8" share one window class and differ only in the book passed to its
  // constructor.
  registry.add(QStringLiteral("Form5"), [] { return new ChapterBookWindow(ChapterBook::Psalms); });
  registry.add(QStringLiteral("Form8"), [] { return new ChapterBookWindow(ChapterBook::Proverbs); });
  registry.add(QStringLiteral("Form9"), [] { return new ParableWindow; });
}

}  // namespace lumen::topics
