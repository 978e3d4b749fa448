/*
 * Reads and writes one hand-off file, joining the working directory's path with the stored name on
 * every call.
 */
#include "store/handoff.h"

#include "platform/textfile.h"

namespace lumen::store {

bool HandOffFile::write(const std::vector<std::string>& lines) const {
  return writeBytes(platform::joinLines(lines));
}

bool HandOffFile::writeBytes(std::string_view bytes) const {
  return platform::writeFile(dir_.path(name_), bytes);
}

std::optional<std::string> HandOffFile::whole() const {
  return platform::readFile(dir_.path(name_));
}

std::optional<std::vector<std::string>> HandOffFile::lines() const {
  auto text = whole();
  if (!text) return std::nullopt;
  std::vector<std::string> out;
  for (std::string_view line : platform::splitLines(*text)) out.emplace_back(line);
  return out;
}

std::optional<std::string> HandOffFile::firstLine() const {
  auto all = lines();
  if (!all) return std::nullopt;
  // An empty file yields an empty string, not nothing, so the caller can still tell it apart from
  // a missing file.
  return all->empty() ? std::string() : all->front();
}

}  // namespace lumen::store
