// What every scripture search shares: the verse lines that hold a term, with
// or without regard to case, and the layout of a result (the lines, then a
// closing line and the total). The readers' testament search and the search
// window keep their own stop lists, guards and scope and meet here.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lumen::store {

// A result from this size on is too large for a text box and goes to the
// word processor.
inline constexpr std::size_t kTextBoxLimit = 32768;

// Two runs that no search takes as a term: a term lies within one when the
// run contains the whole term (exact case).
inline constexpr std::string_view kLetterRun = "abcdefghijklmnopqrstuvwxyz";
inline constexpr std::string_view kSymbolRun = "0123456789!@#$%^&*()_-+=|\\{}[]:;'<>,.?/~`";
bool withinRun(std::string_view term, std::string_view run);

// "666" is searched as the words of the verse that names it.
inline constexpr std::string_view kSixSixSix = "Six hundred threescore and six";

inline constexpr std::string_view kEndOfSearch = "        *** END OF SEARCH *** ";

// The lower case of each byte of Windows-1252 text (A-Z and the accented
// capitals, Š Œ Ž Ÿ); other bytes stay. Comparing folded text is comparing
// without regard to case.
std::string foldCase(std::string_view text);
std::size_t findNoCase(std::string_view haystack, std::string_view needle, std::size_t from = 0);

struct LineMatches {
  std::string lines;  // each matching line unchanged, in file order, ended by CR LF
  long count = 0;     // lines, not occurrences
};

// Every line of `text` that holds `term`. A line ends at CR, LF or CR LF. An
// empty term matches nothing.
LineMatches matchingLines(std::string_view text, std::string_view term, bool caseSensitive);

// "Total occurrences for (" term ") is [ " count " ]"
std::string totalLine(std::string_view term, long count);

// The result file: the matching lines, the end-of-search line and the total
// line, each ended by CR LF; every line end in it is CR LF.
std::string searchResult(const LineMatches& matches, std::string_view term);

}  // namespace lumen::store
