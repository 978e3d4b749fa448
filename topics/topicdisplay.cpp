/*
 * Turns a clicked list entry into a topic row and writes that row's passage out for display. A
 * book row goes through PassageExtractor::copyTopic with the row's start and stop keys. A Psalms
 * or Proverbs title row instead collects every verse-file line holding its chapter key into a
 * temporary file, which is loaded whole, kept for export and then removed. seekFor and the split
 * of the books at 2 Kings decide where each scan of the verse file starts.
 */
#include "topics/topicdisplay.h"

#include "platform/textfile.h"
#include "store/passageextractor.h"

#include <array>

namespace lumen::topics {
namespace {

using data::TopicSection;

// Stored with two trailing spaces; bookListName drops them for the Deuteronomy row only.
constexpr std::string_view kGreatness = "The greatness of the Lord  ";
constexpr std::string_view kCrLf = "\r\n";

// Rows of these sections are chapter titles, shown by chapter key rather than by a start and stop
// key.
bool isTitleSection(std::string_view section) {
  return section == "Psalms" || section == "Proverbs";
}

// Index of a section's book in canonical order (Genesis 0 .. Malachi 38).
int bookIndex(const TopicSection& s) { return s.book ? s.book->number - 1 : -1; }

// The bookIndex of 2 Kings, the last book of the first half.
constexpr int kSecondKings = 11;

}  // namespace

std::string_view bookListName(const TopicRow& row) {
  // Only the Deuteronomy row of this name loses its last two characters; a row with the same name
  // in another section keeps them.
  if (row.section == "Deuteronomy" && row.name == kGreatness)
    return kGreatness.substr(0, kGreatness.size() - 2);
  return row.name;
}

const TopicRow* findOldTestamentRow(std::string_view entry, TopicList list,
                                    std::string_view bookListText) {
  auto rows = data::topics(Testament::Old);
  // The all-topics and search lists compare the raw names over the whole table, and the first
  // match wins.
  if (list != TopicList::Book) {
    for (const TopicRow& row : rows)
      if (row.name == entry) return &row;
    return nullptr;
  }
  const TopicSection* chosen = data::topicSection(Testament::Old, bookListText);
  if (!chosen || isTitleSection(chosen->name)) return nullptr;
  // Only sections in the chosen book's half are searched, and title sections are skipped, so an
  // entry whose only match is elsewhere finds nothing.
  const bool firstHalf = bookIndex(*chosen) <= kSecondKings;
  for (const TopicSection& s : data::topicSections(Testament::Old)) {
    if (isTitleSection(s.name) || (bookIndex(s) <= kSecondKings) != firstHalf) continue;
    // A section's rows are the contiguous run of count rows starting at index first.
    for (std::size_t i = s.first; i < s.first + s.count; ++i)
      if (bookListName(rows[i]) == entry) return &rows[i];
  }
  return nullptr;
}

const TopicRow* findNewTestamentRow(std::string_view entry) {
  for (const TopicRow& row : data::topics(Testament::New))
    if (row.name == entry) return &row;
  return nullptr;
}

// Positions are 1-based, and 1 means the start of the file. A row from a book after 2 Kings,
// clicked in the all-topics list, starts at the seek of 2 Kings.
long seekFor(Testament testament, const TopicRow& row, TopicList list) {
  if (testament == Testament::New) return 1;
  const TopicSection* s = data::topicSection(testament, row.section);
  if (!s || !s->book) return 1;
  if (list == TopicList::Book || isTitleSection(s->name)) return s->book->seek;
  if (bookIndex(*s) <= kSecondKings) return 1;
  return data::books(testament)[kSecondKings].seek;
}

std::string titleChapterKey(const TopicRow& row) {
  if (!isTitleSection(row.section)) return {};
  const TopicSection* s = data::topicSection(Testament::Old, row.section);
  auto rows = data::topics(Testament::Old);
  // The position comes from pointer arithmetic, so `row` must be an element of the Old Testament
  // table itself, not a copy. The section's first row gives 1, hence the key "Psalms:1:".
  const std::size_t position = std::size_t(&row - rows.data()) - s->first + 1;
  return std::string(row.section == "Psalms" ? "Psalms:" : "Proverb:") +
         std::to_string(position) + ":";
}

std::optional<TopicShown> showTopic(const platform::WorkDir& dir, Testament testament,
                                    const TopicRow& row, std::string_view entry,
                                    TopicList list) {
  const std::string_view source = store::verseFile(testament, false);
  const long seek = seekFor(testament, row, list);
  store::PassageExtractor extractor(dir);
  // New Testament rows never get a chapter key, so they always take the copyTopic path.
  std::string key = testament == Testament::Old ? titleChapterKey(row) : std::string();
  if (key.empty()) {
    const store::PassageRange range{std::string(row.startKey), std::string(row.stopKey)};
    // A single range of keys; when copyTopic yields no text, the caller gets nothing.
    auto text = extractor.copyTopic(entry, std::span(&range, 1), source, seek, nullptr);
    if (!text) return std::nullopt;
    return TopicShown{std::move(*text), {}};
  }

  // A psalm or proverb: every line from the book on that holds the chapter
  // key, to the end of the file, then a line holding one space.
  const std::string_view temp = row.section == "Psalms" ? kPsalmTemp : kProverbTemp;
  platform::MappedFile in(dir.path(source));
  if (!in.ok()) return std::nullopt;
  std::string out(entry);
  out += kCrLf;
  std::string_view bytes = in.bytes();
  // Converts the 1-based seek to a byte offset: seek 1 or less starts at byte 0, and the offset is
  // capped at the file size so every find stays in range.
  std::size_t from = std::min(std::size_t(seek > 1 ? seek - 1 : 0), bytes.size());
  // Every line that holds the key: found by the key itself rather than by
  // looking at each line in turn.
  for (std::size_t hit = bytes.find(key, from); hit != std::string_view::npos;) {
    // A hit's line runs from just after the previous CR or LF to the next one. A break that lies
    // before `from` is ignored, so no bytes before the scan's start are copied.
    std::size_t begin = bytes.find_last_of("\r\n", hit);
    begin = begin == std::string_view::npos || begin < from ? from : begin + 1;
    std::size_t end = bytes.find_first_of("\r\n", hit);
    if (end == std::string_view::npos) end = bytes.size();
    out += bytes.substr(begin, end - begin);
    out += kCrLf;
    // The next search starts at this line's end, so a line that holds the key twice is copied
    // once.
    hit = bytes.find(key, end);
  }
  out += " ";
  out += kCrLf;
  // On a failed write, whatever was written of the temporary file is removed and nothing is
  // returned.
  if (!platform::writeFile(dir.path(temp), out)) {
    dir.remove(temp);
    return std::nullopt;
  }
  // The loaded text and the exported copy both come from the temporary file before it is removed.
  auto text = extractor.loadWhole(temp);
  extractor.keepForExport(temp);
  dir.remove(temp);
  if (!text) return std::nullopt;
  return TopicShown{std::move(*text), std::move(key)};
}

std::string missingVerseFileText(Testament testament) {
  return "The scripture file \"" + std::string(store::verseFile(testament, false)) +
         "\" is missing or cannot be read.";
}

}  // namespace lumen::topics
