// The per-user program folder of an installed Lumenvale. An installation
// keeps its generated data read-only in <prefix>/share/lumenvale, beside
// the programs in <prefix>/bin. Each user works in a folder of his own
// under the XDG data home ("~/.local/share/lumenvale" unless XDG_DATA_HOME
// says otherwise): his own files (settings, word dictionary, link files,
// notes, working files) live there, and every installed data file is
// reached through a symbolic link of the same name. The programs make it
// their working folder and then work there exactly as in a program folder
// that holds everything (build/app), which is used as it is.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lumen::platform {

namespace fs = std::filesystem;

// The installed data folder for programs in `programDir`:
// `programDir`/../share/lumenvale when it exists; nothing for a program
// folder that holds its data itself (build/app).
std::optional<fs::path> installedDataFolder(const fs::path& programDir);

// "$XDG_DATA_HOME/lumenvale" when that variable holds an absolute path,
// else "$HOME/.local/share/lumenvale"; nothing without either.
std::optional<fs::path> userFolderPath(const char* xdgDataHome, const char* home);

// Installed files that the user changes: copied into his folder, not linked.
bool isUserFile(const std::string& name);

struct FolderSetup {
  bool ok = false;
  std::string error;               // why the folder could not be made
  bool created = false;            // the folder itself was made now
  std::vector<std::string> made;   // names added to it, in name order
};

// Makes `folder` (and its parents) when missing and adds, for every file of
// `installed` that the folder lacks under any case of its name, a copy
// (user files) or a symbolic link. Nothing that exists in the folder is
// ever replaced, so a later installation leaves the user's files alone and
// only adds what is new.
FolderSetup prepareUserFolder(const fs::path& installed, const fs::path& folder);

// The folder of the running program's executable (from /proc/self/exe).
fs::path programDirectory();

// Where a program works. Installed: the user's folder, prepared and made
// the current directory. Not installed: the current directory, unchanged.
struct ProgramFolder {
  bool installed = false;
  fs::path folder;        // the working folder
  fs::path installedData; // share/lumenvale of an installed program
  FolderSetup setup;      // what preparing the user's folder did
  std::string error;      // the user's folder cannot be used: the program stops
};
ProgramFolder enterProgramFolder(const fs::path& programDir);

}  // namespace lumen::platform
