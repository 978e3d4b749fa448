// The reference look-up without a window: the highlighted word is looked up
// in the indexes of Easton's Bible Dictionary, Nave's Topics and Torrey's
// Topics, and the found index lines go to the hand-off files "SELECTE.DAT",
// "SELECTN.DAT" and "SELECTR.DAT" for the tabbed dictionary window.
//
// Index lines are "T" and seven digits (the entry id), a space and the
// headword. A hand-off line is the same line with the leading "T" turned into
// "0" ("T0000054 Abraham" gives "00000054 Abraham").
#pragma once

#include "platform/workdir.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lumen::reference {

enum class ReferenceWork { Easton = 0, Nave = 1, Torrey = 2 };
inline constexpr std::array<ReferenceWork, 3> kReferenceWorks = {
    ReferenceWork::Easton, ReferenceWork::Nave, ReferenceWork::Torrey};

// The files of one work.
struct ReferenceFiles {
  std::string_view index;         // "Easton.idx"
  std::string_view idPrefix;      // "T00": index lines without it are passed over
  std::string_view numberPrefix;  // "00": the first two characters of its hand-off lines
  std::string_view data;          // "Easton.dat"
  std::string_view handOff;       // "SELECTE.DAT"
  std::string_view built;         // "tmpe.rtf": the entries built when the window opens
  std::string_view back;          // "tmpe2.rtf": kept for Back
  std::string_view print;         // "prte.rtf": what the tab shows, for printing
};
const ReferenceFiles& referenceFiles(ReferenceWork work);

// A key that ends a work's search as soon as the index's first line has
// been read, after writing these lines. `found` false: the search still
// counts as not found (Easton's "A").
struct FixedLines {
  std::string key;
  std::vector<std::string> lines;
  bool found = true;
};

// The word rules of one work: fixed lines, then keys searched under another
// spelling ("LORD" as "Lord").
struct WorkRules {
  std::vector<FixedLines> fixed;
  std::vector<std::pair<std::string, std::string>> renamed;
};

struct LookupRules {
  std::array<WorkRules, 3> works;  // by ReferenceWork
  const WorkRules& of(ReferenceWork w) const { return works[std::size_t(w)]; }
  WorkRules& of(ReferenceWork w) { return works[std::size_t(w)]; }
};

// Reader: the readers, the psalm, proverb, parable and commentary windows'
// menu items. Topic: the topic windows' double-click, where "JESUS" is
// searched as it is in Easton's index and Nave's "A" gives "05000001 ALPHA".
enum class LookupVariant { Reader, Topic };
LookupRules lookupRules(LookupVariant variant);

// The search keys. Easton's (and Torrey's): the first character in capitals
// followed by the rest, which loses its last character once for each of ","
// "." ":" ";" "?" (in that order) that it holds. Nave's: the word in
// capitals, less its last character when it holds any of those marks (one
// character at most). Words are Windows-1252 bytes.
std::string eastonKey(std::string_view word);
std::string naveKey(std::string_view word);
std::string torreyKey(std::string_view word);
std::string searchKey(ReferenceWork work, std::string_view word);

// An index line matches when it holds the key (case-sensitive, anywhere)
// and the part after its first space is exactly as long as the key.
bool indexLineMatches(std::string_view line, std::string_view key);

// The hand-off line for an index line: its leading "T" becomes "0".
std::string handOffLine(std::string_view indexLine);

enum class WorkSearch {
  Found,
  NotFound,
  // The index could not be read: nothing searched, the hand-off file left
  // as it was, and the found count not lowered.
  Skipped,
};

// One work's search: creates its hand-off file anew and writes the first
// matching line (or a fixed key's lines).
WorkSearch searchWork(const platform::WorkDir& dir, ReferenceWork work, std::string_view key,
                      const WorkRules& rules);

struct LookupResult {
  enum class Outcome {
    NoHighlight,          // the word is empty
    NothingHighlighted,   // the word is a single space
    Searched,
  };
  Outcome outcome = Outcome::NoHighlight;
  // Starts at 3 and drops by one for each work whose index ended without a
  // match; 0 means the pop-up instead of the window.
  int found = 0;
  std::array<WorkSearch, 3> works{WorkSearch::NotFound, WorkSearch::NotFound, WorkSearch::NotFound};
  // The tab to bring forward: the first work whose hand-off file is not
  // empty, 0 when none is.
  int tab = 0;
};

// Steps after reading the highlight: `word` is the highlight with its
// leading and trailing spaces trimmed.
LookupResult referenceLookup(const platform::WorkDir& dir, std::string_view word,
                             const LookupRules& rules);

// The first work whose hand-off file is not empty, 0 when none is.
int firstFilledTab(const platform::WorkDir& dir);

inline constexpr std::string_view kHelpReferenceTitle = "Help Reference";
// The lines of the readers' "Reference" help, joined by line feeds.
inline constexpr std::string_view kHelpReferenceText =
    "To display a word do step 1 or 2 .\n"
    "(1) Double click a word in the text box.\n"
    " \n"
    "(2) Drag the mouse over a word or part of a\n"
    "  word in the text box and then click display. ";
inline constexpr std::string_view kNotFoundInReference = " Selection not found in reference!";

}  // namespace lumen::reference
