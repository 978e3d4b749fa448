// Hitchcock's Bible names ("BNDIC.dat") and the example lines of the user's
// word dictionary ("DICTION.dat").
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lumen::databuilder {

// The records of CSV text: fields parted by commas, a field in double
// quotes may hold commas, line ends and doubled quotes (""), records end at
// LF or CR LF, a byte-order mark at the start is skipped. Empty lines give
// no record.
std::vector<std::vector<std::string>> parseCsv(std::string_view text);

// One name a line, the name first and its meaning after it on the same
// line: "Aaron - a teacher; lofty; mountain of strength" (Windows-1252,
// CR LF). `csv` is Hitchcock's CSV with the header "Name,Meaning"; false
// with `error` set when the header is missing or a record lacks a field.
bool bibleNamesFile(std::string_view csv, std::string& out, std::string& error, int& names);

// A few lines of the project's own that show the layout of the word
// dictionary: the word in column 1, then its text on the same line.
std::string wordDictionaryExample();

// Whether the program folder already holds the user's word dictionary:
// anything named "DICTION.dat" in any case, a file, a folder or a link (also
// one whose target is gone). The example is written only when it does not.
bool userHasWordDictionary(const std::filesystem::path& programFolder);

}  // namespace lumen::databuilder
