/*
 * Maps drive-letter paths onto the folder tree under one root and tests files there.
 */
#include "platform/drives.h"

#include "platform/workdir.h"

#include <cctype>
#include <string>

namespace lumen::platform {

bool DriveMap::isDrivePath(std::string_view path) {
  return path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[0])) &&
         path[1] == ':' && (path[2] == '\\' || path[2] == '/');
}

std::optional<fs::path> DriveMap::toHost(std::string_view drivePath) const {
  if (!isDrivePath(drivePath)) return std::nullopt;
  // The letter is lowercased and the rest is taken after "X:\", so "C:\A\b.exe" looks up "c" under
  // the root, then "A\b.exe" within it.
  std::string letter(1, char(std::tolower(static_cast<unsigned char>(drivePath[0]))));
  return resolveNoCase(resolveNoCase(root_, letter), drivePath.substr(3));
}

bool DriveMap::exists(std::string_view drivePath) const {
  auto host = toHost(drivePath);
  return host && fileExists(*host);
}

}  // namespace lumen::platform
