/*
 * Builds the text of one psalm or proverb chapter by scanning the Old Testament verse file from
 * its book's stored byte position, and supplies the table look-ups that the Psalms and Proverbs
 * windows use. showPsalm and showProverb both go through buildChapter, which assembles the
 * matching lines in memory, writes them to a working file, has PassageExtractor load it and keep
 * it for export, then deletes it. psalmTitle joins a row's title with the superscription read from
 * the titles file. Each look-up is a linear scan that returns the first exact match, or null.
 */
#include "topics/psalmdisplay.h"

#include "data/books.h"
#include "platform/textfile.h"
#include "store/passageextractor.h"
#include "store/versekey.h"
#include "topics/topicdisplay.h"

namespace lumen::topics {
namespace {

using data::PsalmRow;
using data::ProverbRow;
using platform::kCrLf;

constexpr std::string_view kPsalm119 = "Psalms:119:";

// Uses the seek of the first Old Testament row whose prefix matches exactly; an unknown prefix
// gives 1, which buildChapter reads as the start of the file.
long seekOf(std::string_view prefix) {
  for (const data::BookRow& row : data::books(data::Testament::Old))
    if (row.prefix == prefix) return row.seek;
  return 1;
}

// The verse key a line begins with: up to and including its third colon.
std::string_view lineKey(std::string_view line) {
  // Walks past three colons, so "a:b:c:rest" gives "a:b:c:". A line with fewer than three colons
  // gives an empty view, and that matches no heading key.
  std::size_t at = 0;
  for (int colons = 0; colons < 3; ++colons) {
    at = line.find(':', at);
    if (at == std::string_view::npos) return {};
    ++at;
  }
  return line.substr(0, at);
}

// The chapter file: `head`, the matching lines from `seek` on, the two
// closing lines; written to `temp`, loaded, kept as "PRINT.FIL".
std::optional<std::string> buildChapter(const platform::WorkDir& dir, std::string_view temp,
                                        long seek, std::string_view key, std::string head) {
  platform::MappedFile in(dir.path(store::verseFile(data::Testament::Old, false)));
  if (!in.ok()) return std::nullopt;
  std::string out = std::move(head);
  // Section headings go in only when the key is exactly "Psalms:119:", and never for other
  // chapters.
  const bool headings = key == kPsalm119;
  const auto sections = data::psalm119Headings();
  std::string_view bytes = in.bytes();
  // The seek is 1-based, so a seek of 5000 starts at byte 4999 and a seek of 1 or less starts at
  // byte 0. The min clamps a seek past the end to an empty tail, so substr cannot throw.
  const std::size_t from = std::min(std::size_t(seek > 1 ? seek - 1 : 0), bytes.size());
  for (std::string_view line : platform::splitLines(bytes.substr(from))) {
    if (!store::containsKey(line, key)) continue;
    if (headings) {
      const std::string_view verse = lineKey(line);
      for (std::size_t i = 0; i < sections.size(); ++i) {
        if (sections[i].key != verse) continue;
        // Each heading after the first gets a space line before it. The loop does not stop at the
        // first match, so a verse key listed twice would emit both headings.
        if (i > 0) out.append(" ").append(kCrLf);
        out.append(sections[i].heading).append(kCrLf);
      }
    }
    out.append(line).append(kCrLf);
  }
  out.append(" ").append(kCrLf);
  out.append(" ***   END OF ").append(key).append(" ***").append(kCrLf);
  // If the write fails, the partial working file is removed and nothing is returned.
  if (!platform::writeFile(dir.path(temp), out)) {
    dir.remove(temp);
    return std::nullopt;
  }
  // The working file is read and copied by name, so it must be loaded and kept before it is
  // removed.
  const store::PassageExtractor extractor(dir);
  auto text = extractor.loadWhole(temp);
  extractor.keepForExport(temp);
  dir.remove(temp);
  return text;
}

}  // namespace

std::optional<std::string> psalmSuperscription(const platform::WorkDir& dir,
                                               std::string_view chapterKey) {
  auto text = platform::readFile(dir.path(kPsalmTitlesFile));
  // A missing titles file or an empty key gives nothing.
  if (!text || chapterKey.empty()) return std::nullopt;
  for (std::string_view line : platform::splitLines(*text)) {
    // The key must be followed by a space, so "Psalms:1:" does not match a line for "Psalms:11:".
    // The first matching line wins, and only the text after the space is returned.
    if (line.size() > chapterKey.size() && line.substr(0, chapterKey.size()) == chapterKey &&
        line[chapterKey.size()] == ' ')
      return std::string(line.substr(chapterKey.size() + 1));
  }
  return std::nullopt;
}

std::string psalmTitle(const platform::WorkDir& dir, const PsalmRow& row) {
  std::string title(row.title);
  // Rows marked whole never read the titles file.
  if (row.wholeTitle) return title;
  // An empty superscription adds nothing, so the title gets no trailing space.
  if (auto words = psalmSuperscription(dir, row.key); words && !words->empty())
    title.append(" ").append(*words);
  return title;
}

const PsalmRow* psalmByKey(std::string_view key) {
  for (const PsalmRow& row : data::psalms())
    if (row.key == key) return &row;
  return nullptr;
}

const PsalmRow* psalmByTopic(std::string_view topic) {
  for (const PsalmRow& row : data::psalms())
    if (row.topic == topic) return &row;
  return nullptr;
}

const ProverbRow* proverbByKey(std::string_view key) {
  for (const ProverbRow& row : data::proverbs())
    if (row.key == key) return &row;
  return nullptr;
}

const ProverbRow* proverbByTopic(std::string_view topic) {
  for (const ProverbRow& row : data::proverbs())
    if (row.topic == topic) return &row;
  return nullptr;
}

std::string_view chapterOrFirst(std::string_view text, std::string_view first) {
  return text.empty() || text == " " ? first : text;
}

std::optional<std::string> showPsalm(const platform::WorkDir& dir, std::string_view chapterKey) {
  return buildChapter(dir, kPsalmTemp, seekOf("Psalms"), chapterKey, {});
}

std::optional<std::string> showProverb(const platform::WorkDir& dir, std::string_view chapterKey,
                                       std::optional<std::string_view> firstLine) {
  std::string head;
  if (firstLine) head.append(*firstLine).append(kCrLf);
  // The topic line, when given, heads the chapter ahead of its verses.
  return buildChapter(dir, kProverbTemp, seekOf("Proverb"), chapterKey, std::move(head));
}

}  // namespace lumen::topics
