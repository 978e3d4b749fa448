/*
 * Keeps the recent-file list in the user settings store; each call reads or writes the store
 * directly, and nothing is held in memory between calls.
 */
#include "folder/recentfiles.h"

namespace lumen::folder {

QString recentKey(int k) { return QStringLiteral("RecentFile%1").arg(k); }

void RecentFiles::remember(const QString& name) {
  // Walks from the third slot up to the first so each value is copied before its own slot is
  // overwritten; the fourth slot is never read, so its name drops off.
  for (int k = kRecentKept - 1; k >= 1; --k) {
    const QString value = store_.get(kRecentApplication, kRecentSection, recentKey(k));
    if (!value.isEmpty()) store_.set(kRecentApplication, kRecentSection, recentKey(k + 1), value);
  }
  store_.set(kRecentApplication, kRecentSection, recentKey(1), name);
}

QStringList RecentFiles::shown() const {
  if (store_.get(kRecentApplication, kRecentSection, recentKey(1)).isEmpty()) return {};
  QStringList names;
  for (const auto& [key, value] : store_.values(kRecentApplication, kRecentSection)) names << value;
  return names;
}

}  // namespace lumen::folder
