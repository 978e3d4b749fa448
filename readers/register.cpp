/*
 * Registers "OTFORM1" and "NTFORM1" with the window registry; each factory lambda returns a new
 * ReaderWindow on its testament's reader.
 */
#include "readers/register.h"

#include "readers/readerwindow.h"
#include "shell/windowregistry.h"

namespace lumen::readers {

void registerReaderWindows() {
  auto& registry = shell::WindowRegistry::instance();
  registry.add(QStringLiteral("OTFORM1"), [] { return new ReaderWindow(oldTestamentReader()); });
  registry.add(QStringLiteral("NTFORM1"), [] { return new ReaderWindow(newTestamentReader()); });
}

}  // namespace lumen::readers
