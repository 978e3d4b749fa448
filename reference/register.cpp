/*
 * Registers the two Strong's windows under "Form14" and "Form15"; each factory builds a new
 * StrongsWindow when the registry asks for one.
 */
#include "reference/register.h"

#include "reference/strongswindow.h"
#include "shell/windowregistry.h"

namespace lumen::reference {

void registerStrongsWindows() {
  auto& registry = shell::WindowRegistry::instance();
  registry.add(QStringLiteral("Form14"), [] { return new StrongsWindow(Dictionary::Hebrew); });
  registry.add(QStringLiteral("Form15"), [] { return new StrongsWindow(Dictionary::Greek); });
}

}  // namespace lumen::reference
