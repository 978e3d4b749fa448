// The program's title and version as the splash and About windows show them.
#pragma once

#include <QString>

namespace lumen::shell {

inline constexpr int kVersionMajor = 8;
inline constexpr int kVersionMinor = 0;
inline constexpr int kVersionRevision = 0;

inline QString programTitle() { return QStringLiteral("Lumenvale"); }

// "Version 8.0.0"
inline QString versionText() {
  return QStringLiteral("Version %1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision);
}

}  // namespace lumen::shell
