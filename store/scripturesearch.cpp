/*
 * Checks a typed term against the search rules, then searches one scope of the verse files. A book
 * scope is first copied out of its testament's file into the book working file by the extractor's
 * range copy from seek 1. A testament scope is read directly. The matching lines become the result
 * file, which is then copied to the export file.
 */
#include "store/scripturesearch.h"

#include "platform/textfile.h"
#include "store/passageextractor.h"

#include <algorithm>
#include <vector>

namespace lumen::store {
namespace {

// Compared whole and case-sensitively. The first entry is two spaces, which is what an empty entry
// becomes under the whole-word option, so such an entry is refused as too common unless one of the
// two runs holds it.
constexpr std::string_view kStopTerms[] = {
    "  ",  "are", "and",   "as",   "be",   "but",  "by",   "for",  "from", "he",   "her",
    "him", "his", "I",     "in",   "is",   "it",   "me",   "my",   "not",  "O",    "of",
    "our", "out", "she",   "that", "the",  "thee", "their", "them", "they", "thou", "thy",
    "to",  "unto", "up",   "us",   "was",  "we",   "were", "with", "ye",   "you"};
// Keeps the list in step with the count of 43 given in the header.
static_assert(std::size(kStopTerms) == 43);

using Outcome = ScriptureSearch::Outcome;

std::vector<SearchScope> makeScopes() {
  std::vector<SearchScope> scopes;
  scopes.push_back({kAllOldBooks, Testament::Old, nullptr, {}});
  scopes.push_back({kAllNewBooks, Testament::New, nullptr, {}});
  for (Testament t : {Testament::Old, Testament::New}) {
    auto rows = data::books(t);
    // Each book entry carries the prefix of the next book in the same table. The last book of each
    // testament gets an empty one, so its copy runs to the end of the file.
    for (std::size_t i = 0; i < rows.size(); ++i)
      scopes.push_back({rows[i].name, t, &rows[i],
                        i + 1 < rows.size() ? rows[i + 1].prefix : std::string_view{}});
  }
  return scopes;
}

ScriptureSearch failed(ScriptureSearch::Outcome outcome, std::string term, std::string_view file) {
  ScriptureSearch out;
  out.outcome = outcome;
  out.term = std::move(term);
  out.failedFile = std::string(file);
  return out;
}

}  // namespace

std::span<const SearchScope> searchScopes() {
  // Built on the first call only, and later calls view the same vector, so pointers returned by
  // findScope stay valid.
  static const std::vector<SearchScope> scopes = makeScopes();
  return scopes;
}

const SearchScope* findScope(std::string_view entry) {
  for (const SearchScope& scope : searchScopes())
    if (scope.entry == entry) return &scope;
  return nullptr;
}

std::string_view scopeSourceFile(const SearchScope& scope, bool strongs) {
  return verseFile(scope.testament, strongs);
}

bool isStopTerm(std::string_view term) {
  return std::find(std::begin(kStopTerms), std::end(kStopTerms), term) != std::end(kStopTerms);
}

SearchTerm checkSearchTerm(std::string_view typed, bool wholeWord) {
  SearchTerm out;
  out.term = std::string(typed);
  if (wholeWord) out.term = " " + out.term + " ";
  if (out.term.empty() || out.term == " ") {
    out.verdict = SearchTerm::Verdict::NothingEntered;
    return out;
  }
  // Tested before the symbol run, the "666" rule and the stop list, so a letter-run term keeps the
  // Search verdict even if it is also a stop term.
  if (withinRun(out.term, kLetterRun)) {
    // A run of lower-case letters is searched like any term; its result
    // always goes to the word processor.
    out.letterRun = true;
    return out;
  }
  if (withinRun(out.term, kSymbolRun)) {
    out.verdict = SearchTerm::Verdict::NotSearched;
    return out;
  }
  // Only fires without the whole-word option, because with it the term is already " 666 ".
  if (out.term == "666") out.term = kSixSixSix;
  if (isStopTerm(out.term)) out.verdict = SearchTerm::Verdict::TooCommon;
  return out;
}

ScriptureSearch runScriptureSearch(const platform::WorkDir& dir, const SearchScope& scope,
                                   const SearchTerm& term, bool caseSensitive, bool strongs) {
  const std::string_view source = scopeSourceFile(scope, strongs);
  std::string_view searched = source;
  if (scope.book) {
    const std::string startKey = std::string(scope.book->prefix) + ":1:1:";
    const std::string stopKey =
        scope.nextPrefix.empty() ? std::string() : std::string(scope.nextPrefix) + ":1:1:";
    // NotFound still creates an empty working file, so a book absent from the verse file gives a
    // search with no matches, not an error.
    switch (PassageExtractor(dir).copyRange(source, 1, startKey, stopKey, kBookSearchTemp,
                                            WriteMode::Create)) {
      case CopyStatus::SourceMissing: return failed(Outcome::SourceMissing, term.term, source);
      case CopyStatus::WriteFailed: return failed(Outcome::CannotWrite, term.term, kBookSearchTemp);
      case CopyStatus::Copied:
      case CopyStatus::NotFound: break;
    }
    searched = kBookSearchTemp;
  }

  platform::MappedFile lines(dir.path(searched));
  // For a book scope the file opened here is the working copy, so a failure counts as a
  // working-file problem.
  if (!lines.ok())
    return failed(scope.book ? Outcome::CannotWrite : Outcome::SourceMissing, term.term, searched);
  const LineMatches matches = matchingLines(lines.bytes(), term.term, caseSensitive);
  std::string result = searchResult(matches, term.term);
  if (!platform::writeFile(dir.path(kSearchResultFile), result))
    return failed(Outcome::CannotWrite, term.term, kSearchResultFile);

  ScriptureSearch out;
  out.term = term.term;
  out.count = matches.count;
  out.total = totalLine(term.term, matches.count);
  // A letter-run term, or a result of kTextBoxLimit bytes or more, leaves `text` empty.
  if (!term.letterRun && result.size() < kTextBoxLimit) {
    out.outcome = Outcome::Shown;
    out.text = std::move(result);
  } else {
    out.outcome = Outcome::TooLarge;
  }
  // Attempted for every search that reached this point, Shown and TooLarge alike.
  out.printCopied = dir.copy(kSearchResultFile, kPrintFile);
  return out;
}

ScriptureSearch searchScripture(const platform::WorkDir& dir, const SearchScope& scope,
                                std::string_view typed, const ScriptureSearchOptions& options) {
  const SearchTerm term = checkSearchTerm(typed, options.wholeWord);
  ScriptureSearch out;
  // The term is returned even when refused, with any spaces the whole-word option added.
  out.term = term.term;
  switch (term.verdict) {
    case SearchTerm::Verdict::NothingEntered:
      out.outcome = ScriptureSearch::Outcome::NothingEntered;
      return out;
    case SearchTerm::Verdict::NotSearched:
      out.outcome = ScriptureSearch::Outcome::NotSearched;
      return out;
    case SearchTerm::Verdict::TooCommon:
      out.outcome = ScriptureSearch::Outcome::TooCommon;
      return out;
    case SearchTerm::Verdict::Search: break;
  }
  return runScriptureSearch(dir, scope, term, options.caseSensitive, options.strongs);
}

}  // namespace lumen::store
