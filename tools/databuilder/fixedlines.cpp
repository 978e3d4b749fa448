/*
 * Checks the hard-coded dictionary lines against the shipped data. fixedLineWork picks a line's
 * work from the first two digits of its number. shippedHeadword maps a source spelling to the
 * shipped one. For each fixed line of one work, fixedLineProblems finds the first data line
 * containing "\headword\" and reports it unless that line is exactly the headword and follows a
 * "$$" line.
 */
#include "tools/databuilder/fixedlines.h"

#include "platform/textfile.h"

namespace lumen::databuilder {

Work fixedLineWork(const FixedLine& line) {
  // A prefix of "05" gives Nave and "08" gives Torrey; any other prefix, "00" included, falls to
  // Easton.
  std::string_view prefix = line.number.substr(0, 2);
  if (prefix == "05") return Work::Nave;
  if (prefix == "08") return Work::Torrey;
  return Work::Easton;
}

std::string_view shippedHeadword(Work work, std::string_view source) {
  for (const HeadwordSpelling& s : kHeadwordSpellings)
    if (s.work == work && s.source == source) return s.shipped;
  return source;
}

std::vector<std::string> fixedLineProblems(Work work, std::string_view dataFile) {
  std::vector<std::string> problems;
  std::vector<std::string_view> lines = platform::splitLines(dataFile);
  for (const FixedLine& fixed : kFixedLines) {
    if (fixedLineWork(fixed) != work) continue;
    std::string wanted = "\\" + std::string(fixed.headword) + "\\";
    std::string name = std::string(fixed.number) + " " + std::string(fixed.headword) + " (" +
                       std::string(fixed.writtenBy) + ")";
    std::size_t at = 0;
    while (at < lines.size() && lines[at].find(wanted) == std::string_view::npos) ++at;
    if (at == lines.size()) {
      problems.push_back(name + ": no line holds " + wanted);
    } else if (lines[at] != wanted || at == 0 || lines[at - 1].find("$$") == std::string_view::npos) {
      problems.push_back(name + ": the first line holding " + wanted + " is \"" +
                         std::string(lines[at].substr(0, 60)) + "\", not an entry's headword line");
    }
  }
  return problems;
}

}  // namespace lumen::databuilder
