/*
 * Registers a factory under "Form3" so the window registry can create the scripture search window
 * when it is asked for.
 */
#include "search/register.h"

#include "search/searchwindow.h"
#include "shell/windowregistry.h"

namespace lumen::search {

void registerSearchWindow() {
  shell::WindowRegistry::instance().add(QStringLiteral("Form3"), [] { return new SearchWindow; });
}

}  // namespace lumen::search
