/*
 * Sets up the folder an installed program works in. The installed data folder is looked for beside
 * the executable's folder, and the per-user folder is chosen from XDG_DATA_HOME or HOME. That
 * folder is filled with copies of user files and links to the other installed files, then made the
 * current directory. enterProgramFolder takes these steps in that order and stops at the first
 * that fails.
 */
#include "platform/userfolder.h"

#include "platform/workdir.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <system_error>

namespace lumen::platform {

std::optional<fs::path> installedDataFolder(const fs::path& programDir) {
  if (programDir.empty()) return std::nullopt;
  std::error_code ec;
  fs::path data = programDir.parent_path() / "share" / "lumenvale";
  // A trailing slash leaves an empty filename, and parent_path is then the folder itself, so one
  // more step up is needed: "/usr/bin/" and "/usr/bin" both give "/usr/share/lumenvale".
  if (programDir.filename().empty()) data = programDir.parent_path().parent_path() / "share" / "lumenvale";
  if (!fs::is_directory(data, ec)) return std::nullopt;
  return fs::weakly_canonical(data, ec);
}

std::optional<fs::path> userFolderPath(const char* xdgDataHome, const char* home) {
  // A relative XDG_DATA_HOME is passed over in favour of HOME, and an empty variable counts as
  // unset.
  if (xdgDataHome && *xdgDataHome && fs::path(xdgDataHome).is_absolute())
    return fs::path(xdgDataHome) / "lumenvale";
  if (home && *home) return fs::path(home) / ".local" / "share" / "lumenvale";
  return std::nullopt;
}

bool isUserFile(const std::string& name) {
  std::string lower = name;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  // A bare ".fld" does not count. The name is folded to lower case first, so "Diction.DAT" is a
  // user file.
  return lower == "diction.dat" || lower == "webfold.ini" || lower == "tavora.ini" ||
         (lower.size() > 4 && lower.ends_with(".fld"));
}

FolderSetup prepareUserFolder(const fs::path& installed, const fs::path& folder) {
  FolderSetup out;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    // Anything else at the folder's name, even a link whose target is gone, stops the setup rather
    // than being replaced.
    if (entryExists(folder)) {
      out.error = "\"" + folder.string() + "\" is in the way of the program folder.";
      return out;
    }
    fs::create_directories(folder, ec);
    if (ec) {
      out.error = "The program folder \"" + folder.string() + "\" cannot be made: " + ec.message();
      return out;
    }
    out.created = true;
  }

  std::vector<fs::path> files;
  // is_regular_file follows links. A listing error ends the scan and keeps the files found so far.
  for (fs::directory_iterator it(installed, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec)) files.push_back(it->path());
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    const std::string name = file.filename().string();
    // Any spelling of the name in the folder is the user's.
    const fs::path target = resolveNoCase(folder, name);
    if (entryExists(target)) continue;
    std::error_code fileError;
    if (isUserFile(name)) {
      fs::copy_file(file, target, fs::copy_options::none, fileError);
      // Owner read and write are added to the copy so the user can change it even when the
      // installed file lacks them.
      if (!fileError)
        fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write,
                        fs::perm_options::add, fileError);
    } else {
      fs::create_symlink(file, target, fileError);
    }
    // A file that cannot be copied or linked is left out of `made` and does not make the setup
    // fail.
    if (!fileError) out.made.push_back(name);
  }
  out.ok = true;
  return out;
}

fs::path programDirectory() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // An empty result makes installedDataFolder report nothing, so the program runs as not
  // installed.
  if (ec) return {};
  return exe.parent_path();
}

ProgramFolder enterProgramFolder(const fs::path& programDir) {
  ProgramFolder out;
  std::error_code ec;
  auto installed = installedDataFolder(programDir);
  if (!installed) {
    out.folder = fs::current_path(ec);
    return out;
  }
  out.installed = true;
  out.installedData = *installed;
  auto folder = userFolderPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  if (!folder) {
    out.error = "Neither XDG_DATA_HOME nor HOME names a folder for the program's files.";
    return out;
  }
  out.folder = *folder;
  out.setup = prepareUserFolder(*installed, *folder);
  if (!out.setup.ok) {
    out.error = out.setup.error;
    return out;
  }
  fs::current_path(*folder, ec);
  if (ec) out.error = "The program folder \"" + folder->string() + "\" cannot be entered: " + ec.message();
  return out;
}

}  // namespace lumen::platform
