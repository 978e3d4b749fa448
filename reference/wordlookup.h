// The two small look-ups of the highlighted word: Hitchcock's Bible names
// ("BNDIC.dat", one name and its meaning a line) and the user's own word
// dictionary ("DICTION.dat", one word and its text a line). Both show the
// matching lines in boxes of ten lines, at most four boxes, and refuse more
// than forty matches. Window-free: the look-up returns the boxes to show.
#pragma once

#include "platform/programs.h"
#include "platform/workdir.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace lumen::reference {

enum class WordList { Names, Words };

inline constexpr std::string_view kNamesFile = "BNDIC.dat";
inline constexpr std::string_view kWordsFile = "DICTION.dat";
// The name "Add Words" gives Notepad; the working directory resolves it to
// the file whatever its case.
inline constexpr std::string_view kWordsFileArgument = "diction.dat";
inline constexpr std::string_view kAddWordsProgram = "notepad.exe";

inline constexpr int kLinesPerBox = 10;
inline constexpr int kMaxBoxes = 4;
inline constexpr int kMaxMatches = kLinesPerBox * kMaxBoxes;

enum class NoticeIcon { Information, Exclamation };

// One message box: text and title are Windows-1252 bytes.
struct Notice {
  std::string text;
  std::string title;
  NoticeIcon icon = NoticeIcon::Information;

  bool operator==(const Notice&) const = default;
};

// Titles that some windows give differently.
struct LookupTitles {
  std::string_view overForty;  // empty: "Select Display all" / "Be specific!"
};

// The key of a highlighted word: its first character (in capitals for
// names), then the rest, which loses its last character once for each of
// "," "." ":" ";" "?" (in that order) that it still holds.
std::string lookupKey(std::string_view word, WordList list);

// Whether a line of the file matches the key: names anywhere in the line,
// case-sensitive; words at the start of the line, in any case.
bool lineMatches(std::string_view line, std::string_view key, WordList list);

// The matching lines of a file's text: how many, and the first forty
// gathered ten to a box, each line followed by a line feed.
struct Matches {
  int count = 0;
  std::array<std::string, kMaxBoxes> boxes;
};
Matches findMatches(std::string_view fileText, std::string_view key, WordList list);

// The whole look-up on the highlighted text (already trimmed of spaces):
// the boxes to show in order. Empty when the file cannot be read (the
// look-up then ends without a message).
std::vector<Notice> lookUp(const platform::WorkDir& work, WordList list, std::string_view highlight,
                           const LookupTitles& titles = {});

// The help box of each look-up.
Notice helpNotice(WordList list);

// "Add Words": Notepad on the user's word dictionary, not waited for. The
// program itself never writes a line of the user's file: a missing file is
// made empty under its shipped name first (so that every editor opens it,
// and no second file of another case appears beside a later shipped one);
// an existing file, of any case, is left as it is. False when Notepad
// could not be started.
bool addWords(const platform::WorkDir& work, platform::ProgramStarter& programs);

namespace words {
inline constexpr std::string_view kTryAgainTitle = "Try Again";
inline constexpr std::string_view kNoName = "You didn't HIGHLIGHT a NAME in text area!";
inline constexpr std::string_view kNoWord = "You didn't HIGHLIGHT a Word in text area!";
inline constexpr std::string_view kNothing = " Nothing was HIGHLIGHTED!";
inline constexpr std::string_view kOverForty = " Over 40 occurrences!";
inline constexpr std::string_view kNamesOverFortyTitle = "Select Display all";
inline constexpr std::string_view kWordsOverFortyTitle = "Be specific!";
inline constexpr std::string_view kNamesTitle = "Name search";
inline constexpr std::string_view kNamesMoreTitle = "Name search ..continued";
inline constexpr std::string_view kWordsTitle = "Dictionary search";
inline constexpr std::string_view kWordsMoreTitle = "Dictionary search ..cont.";
inline constexpr std::string_view kNotInDictionary = " Not in Dictionary!";
inline constexpr std::string_view kNotFoundTitle = "NOT FOUND!";
inline constexpr std::string_view kNamesHelpTitle = "Help display Bible Names Dictionary";
inline constexpr std::string_view kWordsHelpTitle = "Help Dictionary";
}  // namespace words

}  // namespace lumen::reference
