/*
 * Holds the window-free rules of the three index windows and ties them together in clickHeadword:
 * trim the selection, build its key with headwordKey, empty the hand-off file, read the index,
 * match with matchKey and write what matched. headwordsOfLetter fills a letter's list from the
 * same index file. indexRules hands out references to static tables, which stay valid for the
 * whole run.
 */
#include "reference/indexwindows_core.h"

#include "platform/textfile.h"
#include "store/handoff.h"

namespace lumen::reference {

namespace {

std::vector<FixedIndexKey> fixedKeys(std::initializer_list<FixedIndexKey> keys) { return keys; }

std::string_view trimSpaces(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

// The switch breaks out to the final return, so Torrey's rules also answer any value the cases do
// not name.
const IndexRules& indexRules(IndexWork work) {
  static const IndexRules easton{
      IndexWork::Easton, "Easton.idx", "T00", KeyRule::CapitalFirst, ".:;?", true,
      fixedKeys({{" A", {"00000001 A"}},
                 {" Christ", {"00000818 Christ"}},
                 {" God", {"00001513 God"}}})};
  static const IndexRules nave{
      IndexWork::Nave, "Naves.idx", "T50", KeyRule::AllCapitals, ",.:;?", false,
      fixedKeys({{" A", {"05000001 ALPHA"}},
                 {" CHRIST", {"05001100 CHRIST"}},
                 {" JESUS", {"05002780 JESUS, THE CHRIST"}},
                 {" ISRAEL", {"05001556 EL-ELOHE-ISRAEL", "05002581 ISRAEL"}},
                 {" MINISTER", {"05003381 MINISTER, Christian"}},
                 {" GOD", {"05005400 GOD"}}})};
  static const IndexRules torrey{
      IndexWork::Torrey, "Torry.idx", "T80", KeyRule::CapitalFirst, ",.:;?", false,
      fixedKeys({{" God", {"08000246 God"}}, {" Tabernacle", {"08000557 Tabernacle"}}})};
  switch (work) {
    case IndexWork::Easton:
      return easton;
    case IndexWork::Nave:
      return nave;
    case IndexWork::Torrey:
      break;
  }
  return torrey;
}

// Lowers a-z and 0xE0 to 0xFE (but 0xF7) by 0x20, so 0xE9 becomes 0xC9; the three listed letters
// drop by 0x10 (0x9A gives 0x8A), and any other byte comes back unchanged.
char capitalCp1252(char c) {
  const auto b = static_cast<unsigned char>(c);
  if (b >= 'a' && b <= 'z') return static_cast<char>(b - 0x20);
  if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return static_cast<char>(b - 0x20);
  switch (b) {
    case 0x9A:  // s caron
    case 0x9C:  // oe
    case 0x9E:  // z caron
      return static_cast<char>(b - 0x10);
    case 0xFF:  // y diaeresis
      return static_cast<char>(0x9F);
    default:
      return c;
  }
}

std::vector<std::string> headwordsOfLetter(std::string_view indexText, char letter) {
  std::vector<std::string> headwords;
  for (std::string_view line : platform::splitLines(indexText))
    if (line.size() >= 10 && line[9] == letter) headwords.emplace_back(line.substr(9));
  return headwords;
}

std::optional<std::vector<std::string>> headwordsOfLetter(const platform::WorkDir& work,
                                                          const IndexRules& rules, char letter) {
  auto text = platform::readFile(work.path(rules.indexFile));
  if (!text) return std::nullopt;
  return headwordsOfLetter(*text, letter);
}

std::string headwordKey(const IndexRules& rules, std::string_view word) {
  std::string key = " ";
  if (word.empty()) return key;
  // Either rule drops the last character, not the mark itself. AllCapitals drops one at most:
  // Nave's "alpha," gives " ALPHA". CapitalFirst drops one more for each mark of trimmedBy found
  // in the rest, so Easton's "Abraham." gives " Abraham".
  if (rules.keyRule == KeyRule::AllCapitals) {
    std::string_view kept = word;
    if (kept.find_first_of(rules.trimmedBy) != std::string_view::npos) kept.remove_suffix(1);
    for (char c : kept) key += capitalCp1252(c);
    return key;
  }
  std::string rest(word.substr(1));
  for (char mark : rules.trimmedBy)
    if (!rest.empty() && rest.find(mark) != std::string::npos) rest.pop_back();
  key += capitalCp1252(word.front());
  key += rest;
  return key;
}

std::string dictionaryRefOf(std::string_view indexLine) {
  std::string line(indexLine);
  if (!line.empty() && line.front() == 'T') line.front() = '0';
  return line;
}

IndexMatch matchKey(const IndexRules& rules, std::string_view indexText, std::string_view key) {
  IndexMatch match;
  const auto lines = platform::splitLines(indexText);
  // Fixed keys are checked before any search and end it either way; on an empty index they give
  // found false with no lines.
  for (const FixedIndexKey& fixed : rules.fixed) {
    if (fixed.key != key) continue;
    // Written once the index has given its first line.
    if (!lines.empty()) {
      match.found = true;
      for (std::string_view line : fixed.lines) match.lines.emplace_back(line);
    }
    return match;
  }
  for (std::string_view line : lines) {
    if (!line.starts_with(rules.idPrefix)) continue;
    if (line.find(key) == std::string_view::npos) continue;
    match.found = true;
    // found is set before the length test, so a line holding the key with another length counts as
    // found but adds no line. Easton's key " Abraham" (8) passes "T0000054 Abraham" (16).
    if (rules.lengthRule && line.size() != key.size() + 8 && line.size() != key.size() + 9) continue;
    match.lines.push_back(dictionaryRefOf(line));
  }
  return match;
}

HeadwordClick clickHeadword(const platform::WorkDir& work, const IndexRules& rules,
                            std::string_view selected) {
  HeadwordClick click;
  const std::string_view word = trimSpaces(selected);
  if (word.empty()) {
    click.outcome = HeadwordOutcome::NoSelection;
    return click;
  }
  const std::string key = headwordKey(rules, word);
  const store::HandOffFile handOff(work, store::kDocumentRequest);
  // The file is emptied before the index is read, so a failed read or a miss leaves it empty, with
  // the outcome Failed or NotFound.
  if (!handOff.write({})) return click;
  auto text = platform::readFile(work.path(rules.indexFile));
  if (!text) return click;
  IndexMatch match = matchKey(rules, *text, key);
  if (!match.found) {
    click.outcome = HeadwordOutcome::NotFound;
    return click;
  }
  if (!handOff.write(match.lines)) return click;
  click.outcome = HeadwordOutcome::Found;
  click.lines = std::move(match.lines);
  return click;
}

IndexWindowSize indexWindowSize(double width, double height, bool minimised) {
  // Example: 2000 by 3000, not minimised, becomes 2565 by 4780 with a list 2380 high; minimised,
  // both sizes pass through.
  if (minimised) return {width, height, height - kIndexListShorterBy};
  if (width < kIndexMinWidth) width = kIndexMinWidth;
  if (height < kIndexMinHeight) height = kIndexMinHeight;
  return {width, height, height - kIndexListShorterBy};
}

}  // namespace lumen::reference
