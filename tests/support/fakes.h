// Stand-ins for the host facilities, for tests of code that starts programs,
// plays sounds, opens addresses or keeps per-user settings. Each records what
// it was asked and does nothing else.
#pragma once

#include "platform/opener.h"
#include "platform/programs.h"
#include "platform/sound.h"
#include "platform/usersettings.h"

#include <map>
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

}  // namespace lumen::test
