/*
 * Searches a whole testament's verse file for a highlighted word and reports, in a
 * TestamentSearch, what the reader should show. searchTestament cleans the word, stops early for
 * an empty highlight, a run of letters or marks, or a stop word, then maps the verse file,
 * collects the matching lines, writes the result to the print file and decides whether it fits the
 * text box. cleanWord and isIgnoredWord are also used by the Strong's look-up; foundTitle builds
 * the heading shown afterwards.
 */
#include "readers/testamentsearch.h"

#include "platform/textfile.h"
#include "readers/chapterdisplay.h"
#include "store/passageextractor.h"
#include "store/versekey.h"
#include "store/versesearch.h"

#include <algorithm>

namespace lumen::readers {
namespace {

// Compared exactly, so "the" is skipped but "The" is searched; the first entry is two spaces.
constexpr std::string_view kIgnored[] = {
    "  ",   "ar",    "and",  "as",   "be",    "but",  "by",    "for",  "from", "he",
    "her",  "him",   "his",  "I",    "in",    "is",   "it",    "me",   "my",   "not",
    "O",    "of",    "our",  "out",  "shall", "shalt", "she",  "that", "the",  "thee",
    "their", "them", "they", "thou", "thy",   "to",   "unto",  "up",   "upon", "us",
    "was",  "we",    "were", "with", "ye",    "you"};

// Example: count 3 gives "Search found ( 3", then the foundIn text, then the word.
std::string foundTitle(Testament searched, long count, std::string_view word) {
  return "Search found ( " + std::to_string(count) + std::string(foundIn(searched)) +
         std::string(word);
}

}  // namespace

std::string cleanWord(std::string_view word, bool upperFirst) {
  if (word.empty()) return {};
  std::string first(1, word.front());
  std::string rest(word.substr(1));
  // Each mark found anywhere after the first character drops one trailing character: "word.,"
  // becomes "word", and "a.b" becomes "a.".
  for (char mark : {',', '.', ':', ';', '?'})
    if (rest.find(mark) != std::string::npos && !rest.empty()) rest.pop_back();
  // Only ASCII a to z are raised; subtracting 32 maps them to A to Z.
  if (upperFirst && first[0] >= 'a' && first[0] <= 'z') first[0] = char(first[0] - 32);
  return first + rest;
}

bool isIgnoredWord(std::string_view word) {
  return std::find(std::begin(kIgnored), std::end(kIgnored), word) != std::end(kIgnored);
}

std::size_t findNoCase(std::string_view haystack, std::string_view needle, std::size_t from) {
  return store::findNoCase(haystack, needle, from);
}

TestamentSearch searchTestament(const platform::WorkDir& dir, Testament searched,
                                std::string_view highlight, const SearchOptions& options) {
  TestamentSearch out;
  if (highlight.empty()) {
    out.outcome = TestamentSearch::Outcome::NoHighlight;
    out.foundTitle = foundTitle(searched, 0, "");
    return out;
  }
  std::string word = cleanWord(highlight);
  out.word = word;
  // This return and the stop-word one keep the default outcome, Skipped.
  if (store::withinRun(word, store::kLetterRun) || store::withinRun(word, store::kSymbolRun)) {
    out.foundTitle = foundTitle(searched, 0, word);
    return out;
  }
  // Swapped before the stop-word test, so the replacement is what gets searched and titled.
  if (word == "666") word = store::kSixSixSix;
  out.word = word;
  if (isIgnoredWord(word)) {
    out.foundTitle = foundTitle(searched, 0, word);
    return out;
  }
  out.searchingTitle = std::string(searchingTitle(searched)) + word;

  const std::string_view verses = store::verseFile(searched, false);
  platform::MappedFile source(dir.path(verses));
  if (!source.ok()) {
    out.outcome = TestamentSearch::Outcome::SourceMissing;
    out.message = "The scripture file \"" + std::string(verses) + "\" is missing or cannot be read.";
    return out;
  }
  // Padding comes after searchingTitle is built, so that heading shows the bare word while the
  // count and the found title use the padded one.
  if (options.wholeWords) word = " " + word + " ";
  out.word = word;

  // Every line that holds the word, in file order, and the total.
  const store::LineMatches matches = store::matchingLines(source.bytes(), word, options.caseSensitive);
  out.count = matches.count;
  std::string result = store::searchResult(matches, word);

  // Written before the size test, so a result too large for the box still reaches the print file
  // for the word processor.
  if (!platform::writeFile(dir.path(store::kPrintFile), result)) {
    out.outcome = TestamentSearch::Outcome::CannotWrite;
    out.message = cannotWriteMessage(store::kPrintFile, "so the search result cannot be shown.");
    return out;
  }
  // Only results under kTextBoxLimit go into the box; TooLarge returns before foundTitle is set.
  if (result.size() < kTextBoxLimit) {
    out.outcome = TestamentSearch::Outcome::Shown;
    out.text = std::move(result);
  } else {
    out.outcome = TestamentSearch::Outcome::TooLarge;
    return out;
  }
  out.foundTitle = foundTitle(searched, out.count, word);
  return out;
}

}  // namespace lumen::readers
