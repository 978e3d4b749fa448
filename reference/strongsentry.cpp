/*
 * Builds the Strong's entry hand-off file: copyStrongsEntry rewrites it with one entry taken from
 * a data file, and appendVerbLines then adds matching lines from the verb file to its end, so it
 * must run after the copy.
 */
#include "reference/strongsentry.h"

#include "platform/textfile.h"
#include "store/handoff.h"

#include <cstdio>

namespace lumen::reference {

std::string fiveDigits(long number) {
  char buf[24];
  // Pads to at least five digits: 42 gives "00042"; wider numbers are not cut.
  std::snprintf(buf, sizeof buf, "%05ld", number);
  return buf;
}

EntryCopy copyStrongsEntry(const platform::WorkDir& dir, std::string_view dataFile,
                           std::string_view searchKey, std::string_view stopLine) {
  store::HandOffFile selects(dir, store::kStrongsEntry);
  // Emptied first, so a missing data file or a missing key leaves the entry file empty.
  if (!selects.writeBytes("")) return EntryCopy::WriteFailed;
  platform::MappedFile data(dir.path(dataFile));
  if (!data.ok()) return EntryCopy::DataMissing;

  auto lines = platform::splitLines(data.bytes());
  std::size_t i = 0;
  for (; i < lines.size(); ++i)
    if (lines[i].size() <= 5 && lines[i].find(searchKey) != std::string_view::npos) break;
  if (i == lines.size()) return EntryCopy::NotFound;

  std::string out;
  // The key line itself is not copied; the lines after it are, up to but not including stopLine,
  // or to the end.
  if (i + 1 < lines.size()) {
    out.append(lines[i + 1]).append(platform::kCrLf);
    for (std::size_t k = i + 2; k < lines.size() && lines[k] != stopLine; ++k)
      out.append(lines[k]).append(platform::kCrLf);
  }
  return selects.writeBytes(out) ? EntryCopy::Copied : EntryCopy::WriteFailed;
}

int appendVerbLines(const platform::WorkDir& dir, std::string_view code) {
  auto verbs = platform::readFile(dir.path(kVerbFile));
  if (!verbs) return 0;
  // The spaces around the code keep "12" from matching inside "123".
  const std::string needle = " " + std::string(code) + " ";
  std::string out;
  int found = 0;
  for (std::string_view line : platform::splitLines(*verbs)) {
    if (line.find(needle) == std::string_view::npos) continue;
    // Each matching line follows a line holding a single space.
    out.append(" ").append(platform::kCrLf).append(line).append(platform::kCrLf);
    ++found;
  }
  if (found > 0) platform::appendFile(dir.path(store::kStrongsEntry), out);
  return found;
}

}  // namespace lumen::reference
