// Starting outside programs. Callers name a program the way the program's
// own command lines do ("NOTEPAD", a drive-letter path, "pinold",
// "folder.exe"); the host starter decides what that means on this machine.
// Programs are started with argument lists, never through a shell, and
// nothing waits for them.
#pragma once

#include <string>
#include <vector>

namespace lumen::platform {

// Window-show values of the command lines.
inline constexpr int kShowNormal = 1;        // normal window with focus
inline constexpr int kShowActivated = 5;     // shown and activated as it is

struct ProgramCommand {
  std::string program;
  std::vector<std::string> args;
  int show = kShowNormal;

  // Program and arguments joined by single spaces: the command line as the
  // program writes it.
  std::string commandLine() const {
    std::string line = program;
    for (const auto& a : args) line += " " + a;
    return line;
  }
  bool operator==(const ProgramCommand&) const = default;
};

class ProgramStarter {
 public:
  virtual ~ProgramStarter() = default;
  // True when the program was started.
  virtual bool start(const ProgramCommand& command) = 0;
};

}  // namespace lumen::platform
