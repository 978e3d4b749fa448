#include "store/versesearch.h"

#include "platform/textfile.h"

#include <algorithm>
#include <array>

namespace lumen::store {
namespace {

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

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

bool withinRun(std::string_view term, std::string_view run) {
  return run.find(term) != std::string_view::npos;
}

std::string foldCase(std::string_view text) {
  std::string out(text.size(), '\0');
  std::transform(text.begin(), text.end(), out.begin(),
                 [](char c) { return char(kFold[static_cast<unsigned char>(c)]); });
  return out;
}

std::size_t findNoCase(std::string_view haystack, std::string_view needle, std::size_t from) {
  return std::string_view(foldCase(haystack)).find(foldCase(needle), from);
}

LineMatches matchingLines(std::string_view text, std::string_view term, bool caseSensitive) {
  LineMatches out;
  if (term.empty()) return out;
  // The term is sought through the whole text and each hit widened to its
  // line; a line is taken once however often it holds the term.
  std::string foldedText, foldedTerm;
  std::string_view haystack = text;
  std::string_view needle = term;
  if (!caseSensitive) {
    foldedText = foldCase(text);
    foldedTerm = foldCase(term);
    haystack = foldedText;
    needle = foldedTerm;
  }
  std::size_t pos = 0;
  while ((pos = haystack.find(needle, pos)) != std::string_view::npos) {
    std::size_t begin = pos;
    while (begin > 0 && !isLineEnd(text[begin - 1])) --begin;
    std::size_t end = pos;
    while (end < text.size() && !isLineEnd(text[end])) ++end;
    out.lines.append(text.substr(begin, end - begin)).append(platform::kCrLf);
    ++out.count;
    pos = std::max(end, pos + 1);  // on to the next line
  }
  return out;
}

std::string totalLine(std::string_view term, long count) {
  return "Total occurrences for (" + std::string(term) + ") is [ " + std::to_string(count) + " ]";
}

std::string searchResult(const LineMatches& matches, std::string_view term) {
  std::string out;
  out.reserve(matches.lines.size() + 100 + term.size());
  out.append(matches.lines);
  out.append(kEndOfSearch).append(platform::kCrLf);
  out.append(totalLine(term, matches.count)).append(platform::kCrLf);
  // A term over several lines brings its line ends into the total line; the
  // result has CR LF throughout.
  return platform::withCrLf(out);
}

}  // namespace lumen::store
