/*
 * Looks a word up in the three reference works: searchKey builds each work's key, and searchWork
 * empties that work's hand-off file and writes the first matching index line or a fixed key's
 * lines. referenceLookup runs the works in kReferenceWorks order, counts the finds and picks the
 * tab from the hand-off files left on disk, so each search must finish before firstFilledTab reads
 * them.
 */
#include "reference/referencelookup.h"

#include "platform/cp1252.h"
#include "platform/textfile.h"
#include "store/handoff.h"

#include <QChar>

#include <system_error>

namespace lumen::reference {

namespace {

constexpr std::string_view kMarks = ",.:;?";

// Indexed by the ReferenceWork value, so the rows must stay in the enum's order: Easton 0, Nave 1,
// Torrey 2.
constexpr ReferenceFiles kFiles[3] = {
    {"Easton.idx", "T00", "00", "Easton.dat", store::kEastonFound, "tmpe.rtf", "tmpe2.rtf", "prte.rtf"},
    {"Naves.idx", "T50", "05", "nave.dat", store::kNaveFound, "tmpn.rtf", "tmpn2.rtf", "prtn.rtf"},
    {"Torry.idx", "T80", "08", "Torry.dat", store::kTorreyFound, "tmpt.rtf", "tmpt2.rtf", "prtt.rtf"},
};

// A Windows-1252 byte in capitals (one character for one character).
char capital(char c) {
  // The byte goes to Unicode, is capitalised and comes back; a capital with no Windows-1252 byte
  // (negative) leaves the original byte.
  const char16_t upper = QChar(platform::cp1252ToUnicode(static_cast<unsigned char>(c))).toUpper().unicode();
  const int byte = platform::unicodeToCp1252(upper);
  return byte < 0 ? c : static_cast<char>(byte);
}

bool holdsAnyMark(std::string_view text) { return text.find_first_of(kMarks) != std::string_view::npos; }

}  // namespace

const ReferenceFiles& referenceFiles(ReferenceWork work) { return kFiles[std::size_t(work)]; }

LookupRules lookupRules(LookupVariant variant) {
  const bool topic = variant == LookupVariant::Topic;
  LookupRules rules;
  WorkRules& easton = rules.of(ReferenceWork::Easton);
  // found false: Easton's "A" writes its line yet lowers the found count.
  easton.fixed.push_back({"A", {"00000001 A"}, false});
  easton.renamed.emplace_back("LORD", "Lord");
  if (!topic) easton.renamed.emplace_back("JESUS", "Jesus");

  WorkRules& nave = rules.of(ReferenceWork::Nave);
  nave.fixed = {
      {"A", {topic ? "05000001 ALPHA" : "05000223 ALPHA"}, true},
      {"CHRIST", {"05001100 CHRIST"}, true},
      {"JESUS", {"05002780 JESUS, THE CHRIST"}, true},
      {"ISRAEL", {"05001556 EL-ELOHE-ISRAEL", "05002581 ISRAEL"}, true},
      {"MINISTER", {"05003381 MINISTER, Christian"}, true},
      {"GOD", {"05005400 GOD"}, true},
  };
  return rules;
}

std::string eastonKey(std::string_view word) {
  if (word.empty()) return {};
  std::string rest(word.substr(1));
  for (char mark : kMarks)
    if (rest.find(mark) != std::string::npos && !rest.empty()) rest.pop_back();
  return std::string(1, capital(word.front())) + rest;
}

std::string naveKey(std::string_view word) {
  std::string key;
  key.reserve(word.size());
  for (char c : word) key += capital(c);
  if (holdsAnyMark(word) && !key.empty()) key.pop_back();
  return key;
}

std::string torreyKey(std::string_view word) { return eastonKey(word); }

std::string searchKey(ReferenceWork work, std::string_view word) {
  return work == ReferenceWork::Nave ? naveKey(word) : eastonKey(word);
}

bool indexLineMatches(std::string_view line, std::string_view key) {
  const std::size_t space = line.find(' ');
  if (space == std::string_view::npos) return false;
  // Example: "T0000054 Abraham" with key "Abraham": the space is at 8, 16 - 8 - 1 = 7 matches the
  // key's length, and the line holds it.
  return line.size() - space - 1 == key.size() && line.find(key) != std::string_view::npos;
}

std::string handOffLine(std::string_view indexLine) {
  std::string line(indexLine);
  if (!line.empty() && line.front() == 'T') line.front() = '0';
  return line;
}

WorkSearch searchWork(const platform::WorkDir& dir, ReferenceWork work, std::string_view key,
                      const WorkRules& rules) {
  const ReferenceFiles& files = referenceFiles(work);
  // An index that cannot be opened skips the work before its hand-off file
  // is touched.
  platform::MappedFile index(dir.path(files.index));
  if (!index.ok()) return WorkSearch::Skipped;
  const store::HandOffFile handOff(dir, files.handOff);
  // The index is opened before this, so an unreadable index leaves the old hand-off file
  // untouched.
  if (!handOff.write({})) return WorkSearch::Skipped;

  const std::vector<std::string_view> lines = platform::splitLines(index.bytes());
  if (lines.empty()) return WorkSearch::NotFound;

  // The fixed keys answer as soon as the first line has been read.
  for (const FixedLines& fixed : rules.fixed)
    if (key == fixed.key) {
      handOff.write(fixed.lines);
      return fixed.found ? WorkSearch::Found : WorkSearch::NotFound;
    }
  std::string_view wanted = key;
  // Every matching pair is applied in turn, so with duplicates the last one wins; fixed keys are
  // compared with the unrenamed key.
  for (const auto& [from, to] : rules.renamed)
    if (key == from) wanted = to;

  for (std::string_view line : lines) {
    if (line.substr(0, files.idPrefix.size()) != files.idPrefix) continue;
    if (!indexLineMatches(line, wanted)) continue;
    // Only the first matching line is written; a failed write counts as not found.
    if (!handOff.write({handOffLine(line)})) return WorkSearch::NotFound;
    return WorkSearch::Found;
  }
  return WorkSearch::NotFound;
}

int firstFilledTab(const platform::WorkDir& dir) {
  for (ReferenceWork work : kReferenceWorks) {
    std::error_code error;
    const auto size = std::filesystem::file_size(dir.path(referenceFiles(work).handOff), error);
    if (!error && size > 0) return int(work);
  }
  return 0;
}

LookupResult referenceLookup(const platform::WorkDir& dir, std::string_view word,
                             const LookupRules& rules) {
  LookupResult result;
  if (word.empty()) {
    result.outcome = LookupResult::Outcome::NoHighlight;
    return result;
  }
  if (word == " ") {
    result.outcome = LookupResult::Outcome::NothingHighlighted;
    return result;
  }
  result.outcome = LookupResult::Outcome::Searched;
  // A Skipped work keeps its share of the count, so found reaches 0 only when every work searched
  // and missed.
  result.found = 3;
  for (ReferenceWork work : kReferenceWorks) {
    const WorkSearch search = searchWork(dir, work, searchKey(work, word), rules.of(work));
    result.works[std::size_t(work)] = search;
    if (search == WorkSearch::NotFound) --result.found;
  }
  // The tab comes from the files on disk, so a skipped work's old hand-off file can still choose
  // its tab.
  result.tab = firstFilledTab(dir);
  return result;
}

}  // namespace lumen::reference
