/*
 * Keeps per-user values in QSettings INI files, one file per application under the organisation
 * name and one group per section. Every call checks the names, opens a fresh QSettings for the
 * application and enters the section's group. Calls that change a value write the file out and
 * return its status.
 */
#include "platform/usersettings.h"

#include <QSettings>

#include <memory>

namespace lumen::platform {
namespace {

const QString kOrganisation = QStringLiteral("Lumenvale");

// Empty names and names holding "/" or "\" are refused. QSettings reads "/" in a key as a group
// separator, so such a name would reach another section.
bool plainName(const QString& name) {
  return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\');
}

bool addressable(const QString& application, const QString& section) {
  return plainName(application) && plainName(section);
}

// One QSettings per call: Qt shares the parsed file between instances of the
// same file, and each change is written out before the call returns.
std::unique_ptr<QSettings> openStore(const QString& application) {
  return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, kOrganisation,
                                     application);
}

}  // namespace

QString QSettingsUserStore::get(const QString& application, const QString& section,
                                const QString& key, const QString& defaultValue) const {
  // An unusable name reads as absent rather than as an error.
  if (!addressable(application, section) || !plainName(key)) return defaultValue;
  auto store = openStore(application);
  QSettings& settings = *store;
  settings.beginGroup(section);
  return settings.value(key, defaultValue).toString();
}

std::vector<std::pair<QString, QString>> QSettingsUserStore::values(
    const QString& application, const QString& section) const {
  std::vector<std::pair<QString, QString>> out;
  if (!addressable(application, section)) return out;
  auto store = openStore(application);
  QSettings& settings = *store;
  settings.beginGroup(section);
  // Values come back as strings. The keys are only those directly in the section, not in groups
  // below it.
  for (const QString& key : settings.childKeys())
    out.emplace_back(key, settings.value(key).toString());
  return out;
}

bool QSettingsUserStore::set(const QString& application, const QString& section,
                             const QString& key, const QString& value) {
  if (!addressable(application, section) || !plainName(key)) return false;
  auto store = openStore(application);
  QSettings& settings = *store;
  settings.beginGroup(section);
  settings.setValue(key, value);
  settings.endGroup();
  // sync writes the change out now, and status then reports whether the file could be read and
  // written.
  settings.sync();
  return settings.status() == QSettings::NoError;
}

bool QSettingsUserStore::remove(const QString& application, const QString& section,
                                const QString& key) {
  if (!addressable(application, section) || !plainName(key)) return false;
  auto store = openStore(application);
  QSettings& settings = *store;
  settings.beginGroup(section);
  settings.remove(key);
  settings.endGroup();
  settings.sync();
  return settings.status() == QSettings::NoError;
}

bool QSettingsUserStore::removeSection(const QString& application, const QString& section) {
  if (!addressable(application, section)) return false;
  auto store = openStore(application);
  QSettings& settings = *store;
  // Outside any group, removing the section's name removes the group with all its keys.
  settings.remove(section);
  settings.sync();
  return settings.status() == QSettings::NoError;
}

}  // namespace lumen::platform
