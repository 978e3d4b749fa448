// The search of the scripture search window: every verse line of one book,
// or of a whole testament, that holds a typed term. The term passes this
// search's own rules first (its stop list, the two runs it does not search,
// "666"); the book is copied out of the verse file into "BKS.TMP"; the
// result goes to "DUM2.TMP" in the layout every search shares and, when it
// was written, to "PRINT.FIL" for export.
#pragma once

#include "platform/workdir.h"
#include "store/versekey.h"
#include "store/versesearch.h"

#include <span>
#include <string>
#include <string_view>

namespace lumen::store {

inline constexpr std::string_view kBookSearchTemp = "BKS.TMP";
inline constexpr std::string_view kSearchResultFile = "DUM2.TMP";

inline constexpr std::string_view kAllOldBooks = "ALL OTBOOKS";
inline constexpr std::string_view kAllNewBooks = "ALL NTBOOKS";

// One entry of the scope list.
struct SearchScope {
  std::string_view entry;           // as listed
  Testament testament;
  const BookRow* book = nullptr;    // nullptr: the whole testament
  std::string_view nextPrefix;      // the next book's prefix; empty for the last
};

// The 68 entries in list order: "ALL OTBOOKS", "ALL NTBOOKS", then every
// book of both tables in canonical order.
std::span<const SearchScope> searchScopes();
// The entry listed exactly so, or nullptr.
const SearchScope* findScope(std::string_view entry);

// The verse file a search reads: the plain or the Strong's-numbered file of
// the scope's testament.
std::string_view scopeSourceFile(const SearchScope& scope, bool strongs);

// The 43 terms this search refuses, compared whole and case-sensitively.
bool isStopTerm(std::string_view term);

struct ScriptureSearchOptions {
  bool caseSensitive = false;  // `Check1`
  bool wholeWord = false;      // `Check2`: one space on each side of the term
  bool strongs = false;        // `Check3`: the Strong's-numbered verse files
};

// What the rules make of the typed term before anything is read.
struct SearchTerm {
  enum class Verdict {
    Search,          // `term` is searched
    NothingEntered,  // empty or a single space: kNothingEntered
    NotSearched,     // within the symbol run: the search ends silently
    TooCommon,       // on the stop list: kTooCommon
  };
  Verdict verdict = Verdict::Search;
  std::string term;          // with its added spaces; "666" as kSixSixSix
  bool letterRun = false;    // within the letter run: searched, and the
                             // result always goes to the word processor
};

SearchTerm checkSearchTerm(std::string_view typed, bool wholeWord);

struct ScriptureSearch {
  enum class Outcome {
    NothingEntered,
    NotSearched,
    TooCommon,
    Shown,     // `text` (all of "DUM2.TMP") goes into the results box
    TooLarge,  // kLargeResult..., then the word processor on "PRINT.FIL";
               // the results box keeps what it showed
    SourceMissing,  // the verse file `failedFile` cannot be read
    CannotWrite,    // the working file `failedFile` cannot be written (or
                    // read back); "PRINT.FIL" and the results box keep what
                    // they hold
  };
  Outcome outcome = Outcome::NothingEntered;
  std::string term;
  long count = 0;
  std::string total;         // the total line, as the status bar shows it
  std::string text;          // Shown: the result file's bytes
  bool printCopied = false;  // Shown or TooLarge: "PRINT.FIL" holds the result
  std::string failedFile;
};

// Searches `scope` for a term that passed the rules. For a book the source
// file is copied into "BKS.TMP" from the first line holding the book's
// prefix + ":1:1:" up to, not including, the first later line holding the
// next book's (to the end of the file for the last book). A result below
// kTextBoxLimit bytes is shown, a larger one (or any result of a letter-run
// term) goes to the word processor; either way "DUM2.TMP" is copied to
// "PRINT.FIL".
ScriptureSearch runScriptureSearch(const platform::WorkDir& dir, const SearchScope& scope,
                                   const SearchTerm& term, bool caseSensitive, bool strongs);

// The rules and the search in one step.
ScriptureSearch searchScripture(const platform::WorkDir& dir, const SearchScope& scope,
                                std::string_view typed, const ScriptureSearchOptions& options);

// The window's messages.
inline constexpr std::string_view kNothingEntered = " Nothing was entered!";
inline constexpr std::string_view kTooCommon = "Word to numerous, cannot be displayed.";
inline constexpr std::string_view kLargeResultWordPad =
    "Your request is large and must be displayed using WordPad.";
inline constexpr std::string_view kLargeResultWord =
    "Your request is large and must be displayed using Word.";
inline constexpr std::string_view kPrintCopyFailed = "File doesn't exit!";

}  // namespace lumen::store
