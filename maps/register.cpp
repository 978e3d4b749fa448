/*
 * Registers one factory for each map definition under its window name, plus the three picture
 * windows under fixed names.
 */
#include "maps/register.h"

#include "maps/mapwindow.h"
#include "maps/picturewindows.h"
#include "shell/windowregistry.h"

namespace lumen::maps {

void registerMapWindows() {
  auto& registry = shell::WindowRegistry::instance();
  for (const MapDef& map : mapDefs()) {
    // Each factory captures a pointer to its own entry, so every window built later gets its own
    // map's definition.
    const MapDef* def = &map;
    registry.add(QString::fromLatin1(map.window.data(), qsizetype(map.window.size())),
                 [def] { return new MapWindow(*def); });
  }
  registry.add(QStringLiteral("Form6"), [] { return new WeightsWindow; });
  registry.add(QStringLiteral("Form2c"), [] { return new LastSupperWindow; });
  registry.add(QStringLiteral("Form8a"), [] { return new JesusRisenWindow; });
}

}  // namespace lumen::maps
