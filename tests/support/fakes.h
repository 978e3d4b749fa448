// Stand-ins for the host facilities, for tests of code that starts programs,
// plays sounds, opens addresses or keeps per-user settings. Each records what
// it was asked and does nothing else.
#pragma once

#include "platform/opener.h"
#include "platform/programs.h"
#include "platform/registry.h"
#include "platform/sound.h"
#include "platform/usersettings.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace lumen::test {

class RecordingProgramStarter : public platform::ProgramStarter {
 public:
  explicit RecordingProgramStarter(bool answer = true) : result(answer) {}
  bool start(const platform::ProgramCommand& command) override {
    commands.push_back(command);
    return result;
  }

  std::vector<platform::ProgramCommand> commands;  // every call, in order
  bool result;                                     // what start() answers
};

class RecordingSoundPlayer : public platform::SoundPlayer {
 public:
  void play(const std::string& fileName) override { played.push_back(fileName); }

  std::vector<std::string> played;  // every name, empty ones included
};

class RecordingOpener : public platform::DesktopOpener {
 public:
  explicit RecordingOpener(bool answer = true) : result(answer) {}
  bool open(const std::string& target) override {
    opened.push_back(target);
    return result;
  }

  std::vector<std::string> opened;
  bool result;
};

// The settings store in memory, keys in the same order as the real store.
class MemoryUserSettings : public platform::UserSettingsStore {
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

  using Section = std::map<QString, QString>;
  std::map<QString, std::map<QString, Section>> data;  // application → section → key
  bool writable = true;  // false: set and remove fail and change nothing
};

// A registry in memory: keys by root and name (any case), values by name
// (any case). Records every open and close, so tests can see each opened
// key closed again.
class FakeRegistry : public platform::Registry {
 public:
  std::optional<Key> open(platform::RegistryRoot root, std::string_view subKey,
                          std::uint32_t access) override;
  std::optional<platform::RegistryValue> query(Key key, std::string_view valueName,
                                               std::size_t bufferSize) override;
  void close(Key key) override;

  // Adds a value (and its key).
  void set(platform::RegistryRoot root, std::string_view key, std::string_view valueName,
           platform::RegistryValue value);

  using Values = std::map<std::string, platform::RegistryValue>;  // lower-case name → value
  std::map<std::pair<platform::RegistryRoot, std::string>, Values> keys;  // lower-case key name
  std::vector<std::string> opened;       // key names asked for, in order
  std::vector<std::uint32_t> accesses;   // the access mask of each open
  std::set<Key> openKeys;                // still open
  int closes = 0;

 private:
  std::map<Key, const Values*> handles_;
  Key next_ = 1;
};

}  // namespace lumen::test
