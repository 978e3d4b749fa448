/*
 * Turns list clicks and double-clicked references into look-up requests and runs them. Both
 * `listItemRequest` and `parseReference` check the number with `numberValue` and set the stop line
 * to that number plus one in five digits. `listPlace` maps a request back to a list row, using the
 * fact that row i of `numberList` holds number i+1. `lookUpEntry` copies the entry first and
 * appends verb lines only when that copy succeeded. `signsEmployedText` builds the fixed help
 * text.
 */
#include "reference/strongslookup.h"

#include "platform/textfile.h"

#include <array>
#include <charconv>

namespace lumen::reference {

namespace {

// The value of a run of decimal digits; nothing for anything else, for an
// empty text and for a value too large to be a number of ours.
std::optional<long> numberValue(std::string_view text) {
  // The digit check comes before `from_chars`, so a sign ("-5"), a space or a letter is rejected
  // instead of being partly read.
  if (text.empty()) return std::nullopt;
  for (char c : text)
    if (c < '0' || c > '9') return std::nullopt;
  long value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A digit run too long for `long` fails here, and the cap keeps `value + 1` in the callers far
  // from the limit of `long`.
  if (error != std::errc() || end != text.data() + text.size() || value > 99'999'999) return std::nullopt;
  return value;
}

// This looks for the part anywhere in the text, not only at its end; `parseReference` still trims
// the end of r when a mark is found.
bool holds(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// An empty or all-space text gives an empty view, and the caller treats that as "no highlight".
std::string_view trimSpaces(std::string_view text) {
  auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

}  // namespace

std::string_view dictionaryFile(Dictionary dictionary) {
  return dictionary == Dictionary::Hebrew ? kHebrewFile : kGreekFile;
}

long lastNumber(Dictionary dictionary) {
  return dictionary == Dictionary::Hebrew ? kHebrewLast : kGreekLast;
}

std::vector<std::string> numberList(Dictionary dictionary) {
  std::vector<std::string> numbers;
  const long last = lastNumber(dictionary);
  numbers.reserve(std::size_t(last));
  // Row i holds number i+1; `listPlace` depends on this when it returns the value minus one as the
  // row.
  for (long n = 1; n <= last; ++n) numbers.push_back(fiveDigits(n));
  return numbers;
}

std::optional<EntryRequest> listItemRequest(Dictionary dictionary, std::string_view item) {
  auto value = numberValue(item);
  if (!value) return std::nullopt;
  // Example: item "00009" gives value 9, search text "00009" as listed, stop line "00010" and no
  // verb code.
  return EntryRequest{dictionaryFile(dictionary), std::string(item), fiveDigits(*value + 1), {}};
}

std::optional<ListPlace> listPlace(std::string_view file, std::string_view searchKey) {
  Dictionary dictionary;
  // The file is matched by content against the two dictionary names, so a request made by any
  // caller maps back to its list.
  if (file == kHebrewFile) {
    dictionary = Dictionary::Hebrew;
  } else if (file == kGreekFile) {
    dictionary = Dictionary::Greek;
  } else {
    return std::nullopt;
  }
  auto value = numberValue(searchKey);
  // Example: "0430" gives 430 and row 429; 0, or 8675 in the Hebrew dictionary, gives nothing.
  if (!value || *value < 1 || *value > lastNumber(dictionary)) return std::nullopt;
  return ListPlace{dictionary, int(*value - 1)};
}

ReferenceParse parseReference(std::string_view selection) {
  const std::string_view w = trimSpaces(selection);
  // The second case cannot follow the trim; it stays for a caller that
  // hands over an untrimmed blank.
  if (w.empty()) return {ReferenceKind::NoHighlight, {}};
  // A single space cannot survive the trim above, so this branch is reached only if the trim is
  // changed.
  if (w == " ") return {ReferenceKind::NothingHighlighted, {}};

  EntryRequest request;
  if (w.front() == 'G') {
    request.file = kGreekFile;
  } else if (w.front() == 'H') {
    request.file = kHebrewFile;
  } else {
    return {};
  }

  std::string_view r = w.substr(1);
  // The two-character pairs are tested first, so ")," loses both characters rather than only the
  // comma.
  constexpr std::array<std::string_view, 4> kCloseAndMark{");", "),", ").", "):"};
  constexpr std::array<std::string_view, 4> kMarks{",", ".", ":", ";"};
  bool closing = false;
  for (auto pair : kCloseAndMark) closing = closing || holds(r, pair);
  if (closing) {
    // Example: "G3056)." leaves r = "3056).", which holds ").", so r becomes "3056".
    r.remove_suffix(2);
  } else {
    bool mark = false;
    for (auto one : kMarks) mark = mark || holds(r, one);
    // Example: "H430," becomes "430"; a run with no mark is left unchanged.
    if (mark) r.remove_suffix(1);
  }

  // Example: "H1254-8804" gives search text "1254", stop line "01255" and verb code "8804".
  if (auto dash = r.find('-'); dash != std::string_view::npos) {
    std::string_view n = r.substr(0, dash);
    auto value = numberValue(n);
    // The part before the dash must be all digits, so "H-12" or "Habc-1" is ignored.
    if (!value) return {};
    request.searchKey = std::string(n);
    request.stopLine = fiveDigits(*value + 1);
    request.verbCode = std::string(r.substr(dash + 1));
  } else {
    auto value = numberValue(r);
    if (!value) return {};
    request.searchKey = std::string(r);
    // Examples: "5" becomes "0005", "43" becomes "0043" and "430" becomes "0430"; "999" and "1254"
    // stay as written.
    if (*value != 999 && *value < 1000 && r.size() < 4) request.searchKey.insert(0, 4 - r.size(), '0');
    request.stopLine = fiveDigits(*value + 1);
  }
  return {ReferenceKind::Lookup, std::move(request)};
}

EntryCopy lookUpEntry(const platform::WorkDir& dir, const EntryRequest& request) {
  EntryCopy result = copyStrongsEntry(dir, request.file, request.searchKey, request.stopLine);
  // The count of appended verb lines is discarded; only the entry copy's result reaches the
  // caller.
  if (result == EntryCopy::Copied && !request.verbCode.empty()) appendVerbLines(dir, request.verbCode);
  return result;
}

std::string signsEmployedText() {
  constexpr std::array<std::string_view, 8> kLines{
      "    + (addition) denotes a rendering in the Authorized Version of one or more Hebrew/Greek "
      "words in connection with the one under consideration.",
      "    X (multiplication) denotes a rendering in the Authorized Version (that results from an "
      "idiom peculiar to the Hebrew/Greek.",
      "    ( ) (parenthesis) in the renderings from the Authorized {Version} denotes a word or "
      "syllable sometimes given in connection with the principal word to which it is annexed.\"",
      "    [ ] (bracket) in the rendering from the Authorized {Version} denotes the inclusion of an "
      "additional word in the Hebrew/Greek.",
      "    Italics at the end of a rendering from the Authorized {Version} denote an explanation of "
      "the variations from the usual form.",
      "*  Italics not used in this program",
      "",
      "Exhaustive Concordance by James {Strong} {S.T.D.} {LL.D.} 1890.",
  };
  std::string text;
  // A separator goes before every line except the first, so there is no trailing CR LF; the empty
  // element gives the blank line before the last.
  for (std::size_t i = 0; i < kLines.size(); ++i) {
    if (i > 0) text.append(platform::kCrLf);
    text.append(kLines[i]);
  }
  return text;
}

}  // namespace lumen::reference
