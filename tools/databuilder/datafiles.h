// Assembling and writing the data files: verse keys, the dictionary file
// layout, the book start positions in the plain verse files and the check of
// the book table's seek positions against them.
#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/books.h"

namespace lumen::databuilder {

namespace fs = std::filesystem;

// "Ge:1:1:", "Psalms:119:176:".
std::string verseKey(std::string_view prefix, int chapter, int verse);

// "Ge:1:1: In the beginning ..." (just the key when the text is empty).
std::string verseLine(std::string_view key, std::string_view text);

// A Strong's dictionary file: for every number from 1 to `last` the number
// line ("00001") and then the entry's lines, or "(no entry)" when `entries`
// lacks the number. Every line ends with CR LF.
std::string dictionaryFile(const std::map<int, std::vector<std::string>>& entries, int last);

// For each row, the 1-based byte position of the first line of `file` that
// starts with the row's key prefix and a colon; 0 when no line does.
std::vector<long> bookFirstLines(std::string_view file, std::span<const data::BookRow> rows);

// Where the scan for a book should start: a little before its first line.
long suggestedSeek(long firstLine);

// One message per book whose seek position lies past its first line, or
// whose first line is missing.
std::vector<std::string> seekProblems(std::span<const data::BookRow> rows,
                                      const std::vector<long>& firstLines);

enum class WriteOutcome { Unchanged, Written, Failed };

// Writes the file through a temporary file and a rename, unless it already
// holds exactly these bytes.
WriteOutcome writeIfChanged(const fs::path& path, std::string_view bytes);

}  // namespace lumen::databuilder
