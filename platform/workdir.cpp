/*
 * Resolves names in a working folder without regard to ASCII case and acts on the files they
 * reach. Each name is split into components, and each component is resolved against the entries of
 * the folder reached so far. So WorkDir's reads, copies and removals hit the existing spelling,
 * while a new file keeps the spelling given.
 */
#include "platform/workdir.h"

#include "platform/textfile.h"

#include <algorithm>
#include <system_error>
#include <vector>

namespace lumen::platform {
namespace {

// Only A to Z fold. Bytes 0x80 and above, such as Windows-1252 letters, compare exactly.
char foldAscii(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

// Empty components are dropped, so "/a//b\c" gives a, b and c, and a leading separator still
// resolves under the base.
std::vector<std::string> splitComponents(std::string_view relative) {
  std::vector<std::string> parts;
  std::string current;
  for (char c : relative) {
    if (c == '/' || c == '\\') {
      if (!current.empty()) parts.push_back(std::move(current));
      current.clear();
    } else {
      current.push_back(c);
    }
  }
  if (!current.empty()) parts.push_back(std::move(current));
  return parts;
}

fs::path resolveComponent(const fs::path& dir, const std::string& name) {
  std::error_code ec;
  fs::path exact = dir / name;
  if (fs::exists(exact, ec)) return exact;
  if (name == "." || name == "..") return exact;
  std::vector<std::string> matches;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string entry = it->path().filename().string();
    if (equalsNoCase(entry, name)) matches.push_back(std::move(entry));
  }
  if (matches.empty()) return exact;
  // Sorting picks one spelling when several differ only in case. "README" comes before "ReadMe"
  // and "readme", as upper-case letters sort first.
  std::sort(matches.begin(), matches.end());
  return dir / matches.front();
}

}  // namespace

bool equalsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (foldAscii(a[i]) != foldAscii(b[i])) return false;
  return true;
}

bool wildcardMatch(std::string_view pattern, std::string_view name) {
  // Iterative matcher with one backtrack point for the last "*".
  std::size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    // A "*" in the pattern is always a wildcard, even where the name has
    // a "*" of its own.
    if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (p < pattern.size() &&
               (pattern[p] == '?' || foldAscii(pattern[p]) == foldAscii(name[n]))) {
      ++p;
      ++n;
    } else if (starP != std::string_view::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

fs::path resolveNoCase(const fs::path& base, std::string_view relative) {
  fs::path current = base;
  for (const std::string& part : splitComponents(relative))
    current = resolveComponent(current, part);
  return current;
}

bool fileExists(const fs::path& path) {
  std::error_code ec;
  auto status = fs::status(path, ec);
  if (ec) return false;
  // status follows links, so a link to a file counts and a broken one does not. A trailing slash
  // leaves no filename and counts as no file.
  return fs::exists(status) && !fs::is_directory(status) && !path.filename().empty();
}

bool entryExists(const fs::path& path) {
  std::error_code ec;
  auto status = fs::symlink_status(path, ec);
  return !ec && status.type() != fs::file_type::not_found;
}

WorkDir::WorkDir() {
  std::error_code ec;
  root_ = fs::current_path(ec);
}

WorkDir::WorkDir(fs::path root) : root_(std::move(root)) {}

fs::path WorkDir::path(std::string_view name) const { return resolveNoCase(root_, name); }

bool WorkDir::exists(std::string_view name) const { return fileExists(path(name)); }

bool WorkDir::copy(std::string_view from, std::string_view to) const {
  auto bytes = readFile(path(from));
  return bytes && writeFile(path(to), *bytes);
}

bool WorkDir::remove(std::string_view name) const {
  std::error_code ec;
  fs::path p = path(name);
  fs::remove(p, ec);
  // A folder at the name is not a file, so this is true even when the folder stays.
  return !fileExists(p);
}

int WorkDir::removeMatching(std::string_view pattern) const {
  std::error_code ec;
  std::vector<fs::path> doomed;
  // Names are collected first and removed after the listing. is_regular_file follows links, so a
  // link to a file matches, and the link itself is what gets removed.
  for (fs::directory_iterator it(root_, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeEc;
    if (!it->is_regular_file(typeEc)) continue;
    if (wildcardMatch(pattern, it->path().filename().string())) doomed.push_back(it->path());
  }
  int removed = 0;
  for (const fs::path& p : doomed) {
    std::error_code rmEc;
    if (fs::remove(p, rmEc)) ++removed;
  }
  return removed;
}

}  // namespace lumen::platform
