/*
 * Builds the text of the data files and checks the book table against them. verseKey and verseLine
 * form each verse line, and dictionaryFile lays out a numbered Strong's file with CR LF endings.
 * bookFirstLines finds where each book's verses begin in a finished verse file, and seekProblems
 * compares the table's seek positions with those places, using suggestedSeek for the value it
 * proposes. writeIfChanged writes only when the bytes differ.
 */
#include "tools/databuilder/datafiles.h"

#include <algorithm>
#include <cstdio>

#include "platform/textfile.h"

namespace lumen::databuilder {

// Every part, the last one too, ends in a colon: ("Ge", 1, 1) gives "Ge:1:1:".
std::string verseKey(std::string_view prefix, int chapter, int verse) {
  std::string key(prefix);
  key += ':';
  key += std::to_string(chapter);
  key += ':';
  key += std::to_string(verse);
  key += ':';
  return key;
}

std::string verseLine(std::string_view key, std::string_view text) {
  std::string line(key);
  if (!text.empty()) {
    line += ' ';
    line += text;
  }
  return line;
}

std::string dictionaryFile(const std::map<int, std::vector<std::string>>& entries, int last) {
  std::string out;
  char number[16];
  // Every number from 1 to last is written, even with no entry, so the line for number n can be
  // found by counting; a last of 0 or less gives an empty string.
  for (int n = 1; n <= last; ++n) {
    // Pads to five digits ("%05d", 7 gives "00007"); numbers above 99999 come out longer, and the
    // 16-byte buffer holds any int.
    std::snprintf(number, sizeof number, "%05d", n);
    out += number;
    out += platform::kCrLf;
    auto it = entries.find(n);
    // A missing number and one with an empty list of lines both get the same "(no entry)" line.
    if (it == entries.end() || it->second.empty()) {
      out += "(no entry)";
      out += platform::kCrLf;
      continue;
    }
    for (const std::string& line : it->second) {
      out += line;
      out += platform::kCrLf;
    }
  }
  return out;
}

std::vector<long> bookFirstLines(std::string_view file, std::span<const data::BookRow> rows) {
  std::vector<long> first(rows.size(), 0);
  std::size_t pos = 0;
  while (pos < file.size()) {
    // Lines are split at '\n' only; a CR before it stays in the line but does not matter, since
    // only the text before the first colon is compared.
    std::size_t end = file.find('\n', pos);
    if (end == std::string_view::npos) end = file.size();
    std::string_view line = file.substr(pos, end - pos);
    std::size_t colon = line.find(':');
    if (colon != std::string_view::npos) {
      std::string_view prefix = line.substr(0, colon);
      for (std::size_t i = 0; i < rows.size(); ++i) {
        // The prefix must match exactly ("Ge" does not match "Gen"). When two rows share a prefix,
        // only the earlier row is filled.
        if (rows[i].prefix == prefix) {
          // The position is stored plus one, so 0 can mean "not found": a line at byte 0 gives 1.
          if (first[i] == 0) first[i] = long(pos) + 1;
          break;
        }
      }
    }
    pos = end + 1;
  }
  return first;
}

// Starts 64 bytes early and never before position 1: a first line of 1000 gives 936, one of 30
// gives 1.
long suggestedSeek(long firstLine) { return std::max(1L, firstLine - 64); }

std::vector<std::string> seekProblems(std::span<const data::BookRow> rows,
                                      const std::vector<long>& firstLines) {
  std::vector<std::string> problems;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const data::BookRow& row = rows[i];
    // Rows beyond the end of firstLines are treated as not found.
    long first = i < firstLines.size() ? firstLines[i] : 0;
    if (first <= 0) {
      problems.push_back(std::string(row.name) + ": no line with the key prefix \"" +
                         std::string(row.prefix) + ":\"");
    } else if (row.seek < 1 || row.seek > first) {
      problems.push_back(std::string(row.name) + ": seek position " + std::to_string(row.seek) +
                         " lies past the book's first line at " + std::to_string(first) +
                         " (use " + std::to_string(suggestedSeek(first)) + ")");
    }
  }
  return problems;
}

WriteOutcome writeIfChanged(const fs::path& path, std::string_view bytes) {
  // A file that cannot be read counts as different and is written.
  if (auto old = platform::readFile(path); old && *old == bytes) return WriteOutcome::Unchanged;
  fs::path temp = path;
  // The temporary file sits beside the target as "<name>.new", e.g. "help.rtf.new".
  temp += ".new";
  return platform::replaceFile(path, temp, bytes) ? WriteOutcome::Written : WriteOutcome::Failed;
}

}  // namespace lumen::databuilder
