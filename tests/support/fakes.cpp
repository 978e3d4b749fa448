#include "tests/support/fakes.h"

namespace lumen::test {

QString MemoryUserSettings::get(const QString& application, const QString& section,
                                const QString& key, const QString& defaultValue) const {
  auto app = data.find(application);
  if (app == data.end()) return defaultValue;
  auto sec = app->second.find(section);
  if (sec == app->second.end()) return defaultValue;
  auto value = sec->second.find(key);
  return value == sec->second.end() ? defaultValue : value->second;
}

std::vector<std::pair<QString, QString>> MemoryUserSettings::values(
    const QString& application, const QString& section) const {
  std::vector<std::pair<QString, QString>> out;
  auto app = data.find(application);
  if (app == data.end()) return out;
  auto sec = app->second.find(section);
  if (sec == app->second.end()) return out;
  for (const auto& [key, value] : sec->second) out.emplace_back(key, value);
  return out;
}

bool MemoryUserSettings::set(const QString& application, const QString& section,
                             const QString& key, const QString& value) {
  if (!writable) return false;
  data[application][section][key] = value;
  return true;
}

bool MemoryUserSettings::remove(const QString& application, const QString& section,
                                const QString& key) {
  if (!writable) return false;
  auto app = data.find(application);
  if (app == data.end()) return true;
  auto sec = app->second.find(section);
  if (sec == app->second.end()) return true;
  sec->second.erase(key);
  if (sec->second.empty()) app->second.erase(sec);
  return true;
}

bool MemoryUserSettings::removeSection(const QString& application, const QString& section) {
  if (!writable) return false;
  auto app = data.find(application);
  if (app != data.end()) app->second.erase(section);
  return true;
}

}  // namespace lumen::test
