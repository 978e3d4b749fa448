// A small per-user settings store: values addressed by application, section
// and key, kept between runs (the `folder` editor's recent-file list).
#pragma once

#include <QString>
#include <utility>
#include <vector>

namespace lumen::platform {

class UserSettingsStore {
 public:
  virtual ~UserSettingsStore() = default;

  // The stored value, or `defaultValue` when there is none.
  virtual QString get(const QString& application, const QString& section, const QString& key,
                      const QString& defaultValue = {}) const = 0;
  // Every value of a section as (key, value), in key order ("RecentFile1",
  // "RecentFile2", ...); empty when the section has none.
  virtual std::vector<std::pair<QString, QString>> values(const QString& application,
                                                          const QString& section) const = 0;
  // True when the value reached the store.
  virtual bool set(const QString& application, const QString& section, const QString& key,
                   const QString& value) = 0;
  virtual bool remove(const QString& application, const QString& section,
                      const QString& key) = 0;
  virtual bool removeSection(const QString& application, const QString& section) = 0;
};

// QSettings in INI format in the user's configuration folder: organisation
// "Lumenvale", one file per application ("~/.config/Lumenvale/<app>.ini"),
// one group per section. Sections and keys must not contain "/" or "\".
class QSettingsUserStore : public UserSettingsStore {
 public:
  QString get(const QString& application, const QString& section, const QString& key,
              const QString& defaultValue = {}) const override;
  std::vector<std::pair<QString, QString>> values(const QString& application,
                                                  const QString& section) const override;
  bool set(const QString& application, const QString& section, const QString& key,
           const QString& value) override;
  bool remove(const QString& application, const QString& section,
              const QString& key) override;
  bool removeSection(const QString& application, const QString& section) override;
};

}  // namespace lumen::platform
