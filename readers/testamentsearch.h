// The readers' search of a whole testament for the highlighted word, and the
// word cleaning it shares with the Strong's look-up.
#pragma once

#include "platform/workdir.h"
#include "readers/readerprofile.h"
#include "store/versesearch.h"

#include <string>
#include <string_view>

namespace lumen::readers {

// Keeps the first character; for each of "," "." ":" ";" "?" in that order,
// when the mark occurs in the rest, the rest loses its last character.
// With `upperFirst` the first character is made upper case.
std::string cleanWord(std::string_view word, bool upperFirst = false);

// Words the search passes over (exact, case-sensitive).
bool isIgnoredWord(std::string_view word);

// Case-insensitive containment as every search compares text: letters of
// the code page fold to lower case (store::findNoCase).
std::size_t findNoCase(std::string_view haystack, std::string_view needle, std::size_t from = 0);

inline constexpr std::string_view kNoHighlightMessage =
    "You didn't HIGHLIGHT a word or phrase in text area!";
inline constexpr std::string_view kLargeFileMessage =
    "Search is too large for text box. File will be viewed with WordPad.";
using store::kTextBoxLimit;

struct SearchOptions {
  bool caseSensitive = false;
  bool wholeWords = false;
};

struct TestamentSearch {
  enum class Outcome {
    NoHighlight,    // show kNoHighlightMessage, then the found title with 0
    Skipped,        // a stop word or a run of letters or marks: found title with 0
    Shown,          // `text` goes into the text box; "PRINT.FIL" holds it
    TooLarge,       // show kLargeFileMessage and hand "PRINT.FIL" to the word
                    // processor; the heading keeps `searchingTitle`
    SourceMissing,  // `message` names the verse file
    CannotWrite,    // "PRINT.FIL" cannot be written: `message` says so; the
                    // text box and "PRINT.FIL" keep the passage they hold
  };
  Outcome outcome = Outcome::Skipped;
  std::string word;            // as searched (spaces around it for whole words)
  long count = 0;
  std::string searchingTitle;  // the heading while searching
  std::string foundTitle;      // the heading afterwards
  std::string text;
  std::string message;
};

TestamentSearch searchTestament(const platform::WorkDir& dir, Testament searched,
                                std::string_view highlight, const SearchOptions& options);

}  // namespace lumen::readers
