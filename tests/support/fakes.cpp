/*
 * Implements the in-memory settings store and registry declared in fakes.h. Settings live in a
 * three-level map of application, section and key. The registry keeps its values under lower-cased
 * key and value names. An open hands out a fresh numbered handle that points at the stored value
 * map and marks it open. A query accepts only handles that are still open, and close takes a
 * handle out of the open set without forgetting it, so tests can compare opens with closes.
 */
#include "tests/support/fakes.h"

#include <algorithm>
#include <cctype>

namespace lumen::test {

// Any missing level (application, section or key) gives the caller's default, and the lookups
// never create entries.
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

// Removing from an absent application or section counts as success. When a section's last key
// goes, the section goes too, while the application entry stays even if it is left empty.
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

// Succeeds whether or not the section existed; only a store that is not writable refuses.
bool MemoryUserSettings::removeSection(const QString& application, const QString& section) {
  if (!writable) return false;
  auto app = data.find(application);
  if (app != data.end()) app->second.erase(section);
  return true;
}

namespace {
// The cast to unsigned char keeps std::tolower defined for bytes above 127; "SOFTWARE" becomes
// "software".
std::string lowered(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}
}  // namespace

std::optional<platform::Registry::Key> FakeRegistry::open(platform::RegistryRoot root,
                                                          std::string_view subKey,
                                                          std::uint32_t access) {
  // The name and access mask are recorded before the lookup, so failed opens show up in both lists
  // too.
  opened.emplace_back(subKey);
  accesses.push_back(access);
  auto it = keys.find({root, lowered(subKey)});
  if (it == keys.end()) return std::nullopt;
  // Handles count up from 1 and are never reused. The stored pointer stays valid while other keys
  // are added, because std::map does not move its nodes.
  Key key = next_++;
  handles_[key] = &it->second;
  openKeys.insert(key);
  return key;
}

std::optional<platform::RegistryValue> FakeRegistry::query(Key key, std::string_view valueName,
                                                           std::size_t bufferSize) {
  auto handle = handles_.find(key);
  // A closed handle still has its pointer in handles_, so the openKeys check is what refuses a
  // query after close.
  if (handle == handles_.end() || !openKeys.contains(key)) return std::nullopt;
  auto value = handle->second->find(lowered(valueName));
  // A value longer than bufferSize counts as absent, the same as a missing name; 8 bytes with
  // bufferSize 4 gives nothing.
  if (value == handle->second->end() || value->second.bytes.size() > bufferSize)
    return std::nullopt;
  return value->second;
}

void FakeRegistry::close(Key key) {
  // Counts every call, even one for an unknown or already closed key.
  ++closes;
  openKeys.erase(key);
}

void FakeRegistry::set(platform::RegistryRoot root, std::string_view key,
                       std::string_view valueName, platform::RegistryValue value) {
  keys[{root, lowered(key)}][lowered(valueName)] = std::move(value);
}

}  // namespace lumen::test
