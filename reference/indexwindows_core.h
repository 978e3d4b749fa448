// The rules of the three index windows without a window: which headwords a
// letter lists, the key a clicked headword is searched by, which index lines
// are handed on to the two-pane dictionary window in "SELECTO.DAT", and the
// lines written without searching for certain headwords.
//
// Index lines are "T" and seven digits, a space, the headword (column 10 on).
// The hand-off line is the same line with its leading "T" turned into "0".
#pragma once

#include "platform/workdir.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumen::reference {

enum class IndexWork { Easton, Nave, Torrey };

// A headword whose key writes these lines instead of a search.
struct FixedIndexKey {
  std::string_view key;                  // with its leading space: " Christ"
  std::vector<std::string_view> lines;   // written in this order
};

// How a window turns the clicked headword into its search key.
enum class KeyRule {
  // A space, the first character in capitals, then the rest, which loses its
  // last character once for each of `trimmedBy` (in that order) it holds.
  CapitalFirst,
  // A space and the whole word in capitals, the word having lost its last
  // character when it holds any of `trimmedBy` (one character at most).
  AllCapitals,
};

struct IndexRules {
  IndexWork work;
  std::string_view indexFile;  // "Easton.idx"
  std::string_view idPrefix;   // "T00": lines without it are passed over
  KeyRule keyRule;
  std::string_view trimmedBy;  // ".:;?"
  // Only lines whose length is the key's length plus 8 or 9 are written.
  bool lengthRule;
  std::vector<FixedIndexKey> fixed;
};

const IndexRules& indexRules(IndexWork work);

// Texts of the windows' message boxes.
inline constexpr std::string_view kNoSelectionText = "You didn't select a Word in the combo box!";
inline constexpr std::string_view kNotInDictionaryText = "Word not in dictionary!";
inline constexpr std::string_view kIndexTryAgainTitle = "Try Again";

// Windows-1252 capitals: a-z and the accented small letters.
char capitalCp1252(char c);

// The headwords of one letter ('A' to 'Z'): column 10 onwards of every line
// whose tenth character is the letter, in the order of the index.
std::vector<std::string> headwordsOfLetter(std::string_view indexText, char letter);
// The same from the work's index file in the working folder; nothing when
// the file cannot be read.
std::optional<std::vector<std::string>> headwordsOfLetter(const platform::WorkDir& work,
                                                          const IndexRules& rules, char letter);

// The search key for a headword (already trimmed of spaces).
std::string headwordKey(const IndexRules& rules, std::string_view word);

// The index line as a hand-off line: its leading "T" becomes "0".
std::string dictionaryRefOf(std::string_view indexLine);

struct IndexMatch {
  bool found = false;              // some line held the key (or a fixed key)
  std::vector<std::string> lines;  // the hand-off lines, in index order
};

// Searches the index text for a key as the window's rules say. A fixed key
// writes its lines as soon as the index has a first line.
IndexMatch matchKey(const IndexRules& rules, std::string_view indexText, std::string_view key);

enum class HeadwordOutcome {
  // Nothing but spaces selected: kNoSelectionText. (Trimmed, a selection is
  // never the single space that would say " Nothing was selected!".)
  NoSelection,
  NotFound,         // kNotInDictionaryText
  Found,            // "SELECTO.DAT" written: show the dictionary window
  Failed,           // the index could not be read: end quietly
};

struct HeadwordClick {
  HeadwordOutcome outcome = HeadwordOutcome::Failed;
  std::vector<std::string> lines;  // what "SELECTO.DAT" holds after a search
};

// The click on a headword: trims the list's text of spaces, checks it,
// creates "SELECTO.DAT" anew and fills it with the matching lines.
HeadwordClick clickHeadword(const platform::WorkDir& work, const IndexRules& rules,
                            std::string_view selected);

// Sizes of the windows, in twips: a window is kept at least this wide and
// tall, and its list is this much shorter than the window.
inline constexpr double kIndexMinWidth = 2565;
inline constexpr double kIndexMinHeight = 4780;
inline constexpr double kIndexListShorterBy = 2400;

struct IndexWindowSize {
  double width, height, listHeight;
};
// The resize rule: a smaller width or height is raised to the least one (a
// minimised window is left alone), and the list follows the height.
IndexWindowSize indexWindowSize(double width, double height, bool minimised);

}  // namespace lumen::reference
