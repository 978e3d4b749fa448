#include "readers/testamentsearch.h"

#include "platform/textfile.h"
#include "readers/chapterdisplay.h"
#include "store/passageextractor.h"
#include "store/versekey.h"

#include <algorithm>
#include <array>

namespace lumen::readers {
namespace {

constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kMarks = "0123456789!@#$%^&*()_-+=|\\{}[]:;'<>,.?/~`";
constexpr std::string_view kSixSixSix = "Six hundred threescore and six";

constexpr std::string_view kIgnored[] = {
    "  ",   "ar",    "and",  "as",   "be",    "but",  "by",    "for",  "from", "he",
    "her",  "him",   "his",  "I",    "in",    "is",   "it",    "me",   "my",   "not",
    "O",    "of",    "our",  "out",  "shall", "shalt", "she",  "that", "the",  "thee",
    "their", "them", "they", "thou", "thy",   "to",   "unto",  "up",   "upon", "us",
    "was",  "we",    "were", "with", "ye",    "you"};

// Lower case of a Windows-1252 byte.
constexpr std::array<unsigned char, 256> makeFold() {
  std::array<unsigned char, 256> t{};
  for (int i = 0; i < 256; ++i) t[std::size_t(i)] = static_cast<unsigned char>(i);
  for (int c = 'A'; c <= 'Z'; ++c) t[std::size_t(c)] = static_cast<unsigned char>(c + 32);
  for (int c = 0xC0; c <= 0xDE; ++c)
    if (c != 0xD7) t[std::size_t(c)] = static_cast<unsigned char>(c + 32);
  t[0x8A] = 0x9A;
  t[0x8C] = 0x9C;
  t[0x8E] = 0x9E;
  t[0x9F] = 0xFF;
  return t;
}
constexpr auto kFold = makeFold();

std::string folded(std::string_view s) {
  std::string out(s.size(), '\0');
  std::transform(s.begin(), s.end(), out.begin(),
                 [](char c) { return char(kFold[static_cast<unsigned char>(c)]); });
  return out;
}

std::string foundTitle(Testament searched, long count, std::string_view word) {
  return "Search found ( " + std::to_string(count) + std::string(foundIn(searched)) +
         std::string(word);
}

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

std::string cleanWord(std::string_view word, bool upperFirst) {
  if (word.empty()) return {};
  std::string first(1, word.front());
  std::string rest(word.substr(1));
  for (char mark : {',', '.', ':', ';', '?'})
    if (rest.find(mark) != std::string::npos && !rest.empty()) rest.pop_back();
  if (upperFirst && first[0] >= 'a' && first[0] <= 'z') first[0] = char(first[0] - 32);
  return first + rest;
}

bool isIgnoredWord(std::string_view word) {
  return std::find(std::begin(kIgnored), std::end(kIgnored), word) != std::end(kIgnored);
}

std::size_t findNoCase(std::string_view haystack, std::string_view needle, std::size_t from) {
  return std::string_view(folded(haystack)).find(folded(needle), from);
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
  if (kAlphabet.find(word) != std::string_view::npos || kMarks.find(word) != std::string_view::npos) {
    out.foundTitle = foundTitle(searched, 0, word);
    return out;
  }
  if (word == "666") word = kSixSixSix;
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
  if (options.wholeWords) word = " " + word + " ";
  out.word = word;

  // Every line that holds the word, in file order.
  const std::string_view text = source.bytes();
  std::string foldedText;
  std::string_view haystack = text;
  std::string needle = word;
  if (!options.caseSensitive) {
    foldedText = folded(text);
    haystack = foldedText;
    needle = folded(word);
  }
  std::string result;
  std::size_t pos = 0;
  while (!needle.empty() && (pos = haystack.find(needle, pos)) != std::string_view::npos) {
    std::size_t begin = pos;
    while (begin > 0 && !isLineEnd(text[begin - 1])) --begin;
    std::size_t end = pos;
    while (end < text.size() && !isLineEnd(text[end])) ++end;
    result.append(text.substr(begin, end - begin)).append(platform::kCrLf);
    ++out.count;
    pos = std::max(end, pos + 1);  // on to the next line
  }
  result.append("        *** END OF SEARCH *** ").append(platform::kCrLf);
  result.append("Total occurrences for (" + word + ") is [ " + std::to_string(out.count) + " ]")
      .append(platform::kCrLf);

  // A highlight over several lines brings its line ends into the last line;
  // the working file has CR LF throughout.
  result = platform::withCrLf(result);
  if (!platform::writeFile(dir.path(store::kPrintFile), result)) {
    out.outcome = TestamentSearch::Outcome::CannotWrite;
    out.message = cannotWriteMessage(store::kPrintFile, "so the search result cannot be shown.");
    return out;
  }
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
