// The four most recently used files, kept in the user settings store under
// application "Ravenote", section "Recent Files", values "RecentFile1"
// (the newest) to "RecentFile4".
#pragma once

#include "platform/usersettings.h"

#include <QString>
#include <QStringList>

namespace lumen::folder {

inline const QString kRecentApplication = QStringLiteral("Ravenote");
inline const QString kRecentSection = QStringLiteral("Recent Files");
inline constexpr int kRecentKept = 4;

QString recentKey(int k);  // "RecentFile" k

class RecentFiles {
 public:
  explicit RecentFiles(platform::UserSettingsStore& store) : store_(store) {}

  // Moves the names down one place (the fourth falls off) and puts `name`
  // first.
  void remember(const QString& name);
  // The names to show, in stored order; none when "RecentFile1" is empty or
  // missing.
  QStringList shown() const;

 private:
  platform::UserSettingsStore& store_;
};

}  // namespace lumen::folder
