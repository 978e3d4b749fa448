// The working directory and the names in it. Every data, settings, working and
// hand-off file is a bare name in this folder, and names resolve without
// regard to case ("OLDTSMT.ASC" finds "oldtsmt.asc").
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lumen::platform {

namespace fs = std::filesystem;

// Case-insensitive comparison of ASCII letters; other bytes compare exactly.
bool equalsNoCase(std::string_view a, std::string_view b);

// Wildcard match without regard to case: "*" any run, "?" one character.
bool wildcardMatch(std::string_view pattern, std::string_view name);

// Resolves `relative` (components separated by "/" or "\") under `base`,
// each component without regard to case. A component that exists with the
// exact spelling wins; otherwise the first directory entry (in name order)
// that differs only in case. A component that matches nothing is kept as
// written, so the result names the file that a write would create.
fs::path resolveNoCase(const fs::path& base, std::string_view relative);

// The file-exists test: true when the path names an existing file (not a
// folder); any error yields false.
bool fileExists(const fs::path& path);

// Whether anything at all has that name: a file, a folder, a link (also one
// whose target is gone). A name the user has taken is never written over.
bool entryExists(const fs::path& path);

class WorkDir {
 public:
  WorkDir();  // the process's current directory
  explicit WorkDir(fs::path root);

  const fs::path& root() const { return root_; }
  void setRoot(fs::path root) { root_ = std::move(root); }

  // The file a name stands for: an existing file of any case, or the name
  // as written inside the folder.
  fs::path path(std::string_view name) const;
  bool exists(std::string_view name) const;
  // Copies one file over another, replacing it; false when the first cannot
  // be read or the second cannot be written.
  bool copy(std::string_view from, std::string_view to) const;
  // Removes the file if present; true when no such file is left.
  bool remove(std::string_view name) const;
  // Deletes every file whose name matches the pattern ("*.tmp"); returns
  // how many were deleted.
  int removeMatching(std::string_view pattern) const;

 private:
  fs::path root_;
};

}  // namespace lumen::platform
