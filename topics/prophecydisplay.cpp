/*
 * Supplies the Messianic prophecy data without a window: the book list, the names for a chosen
 * book, one prophecy's three boxes and the file that gathers every entry. showProphecy builds each
 * box by rewriting the topic temp file with a heading, appending a passage from the Old or New
 * Testament verse file and reading the file back. It then removes the temp file and writes the
 * export copy. generateProphecyFile depends on that export copy: after each show(i) it reads the
 * copy back, entry by entry.
 */
#include "topics/prophecydisplay.h"

#include "platform/textfile.h"
#include "store/passageextractor.h"
#include "topics/topicfilegenerator.h"

namespace lumen::topics {
namespace {

using data::ProphecyRow;
using data::ProphecySlot;
using platform::kCrLf;
using store::CopyStatus;
using store::WriteMode;

constexpr std::string_view kOldFile = "oldtsmt.asc";
constexpr std::string_view kNewFile = "nwtsmt.asc";

// Adds CRLF after the text, the line ending used in every file written here.
std::string line(std::string_view text) {
  std::string out(text);
  out += kCrLf;
  return out;
}

}  // namespace

std::vector<std::string_view> prophecyBookList() {
  auto books = data::prophecyBooks();
  std::vector<std::string_view> list(books.begin(), books.end());
  // "All" always comes last, after every book the table lists.
  list.push_back(kAllProphecies);
  return list;
}

std::optional<std::vector<std::string_view>> prophecyNames(std::string_view bookListText) {
  const bool all = bookListText == kAllProphecies;
  bool known = all;
  // Any match sets known, and "All" starts it true; a text that matches nothing gives nullopt, so
  // the caller can keep its lists as they are.
  for (std::string_view book : data::prophecyBooks()) known = known || book == bookListText;
  if (!known) return std::nullopt;
  std::vector<std::string_view> names;
  for (const ProphecyRow& row : data::prophecies())
    if (all || row.book == bookListText) names.push_back(row.name);
  return names;
}

ProphecyDisplay showProphecy(const platform::WorkDir& dir, const ProphecyRow& row) {
  const store::PassageExtractor extractor(dir);
  const std::string_view temp = store::kTopicTemp;
  ProphecyDisplay result;
  // Removes the temp file and returns the result with that status; boxes already filled stay in
  // the copy that is returned.
  auto fail = [&](ProphecyStatus status) {
    dir.remove(temp);
    result.status = status;
    return result;
  };
  // Writes `head`, then the slot's passage (when it has one) and `tail`.
  auto build = [&](std::string_view head, ProphecySlot slot, std::string_view source,
                   std::string_view tail) -> std::optional<ProphecyStatus> {
    // The head is written, not appended, so each build starts a fresh temp file; an empty head
    // only empties it.
    if (!platform::writeFile(dir.path(temp), head)) return ProphecyStatus::WriteFailed;
    // A slot the row lacks leaves just the head in the file, which is then what gets read back.
    if (!row.has(slot)) return std::nullopt;
    const data::KeyRange& range = row.range(slot);
    switch (extractor.copyRange(source, 1, range.start, range.stop, temp, WriteMode::Append)) {
      case CopyStatus::SourceMissing: return ProphecyStatus::SourceMissing;
      case CopyStatus::WriteFailed: return ProphecyStatus::WriteFailed;
      default: break;
    }
    if (!platform::appendFile(dir.path(temp), tail)) return ProphecyStatus::WriteFailed;
    return std::nullopt;
  };
  const std::string space = line(" ");

  // The prophecy, on the left.
  std::string head = line(kOldTestamentLine) + line(row.name) + space;
  if (auto failed = build(head, ProphecySlot::Prophecy, kOldFile, space)) return fail(*failed);
  result.shown.left = extractor.loadWhole(temp).value_or(std::string());

  // Further scripture, along the bottom.
  if (auto failed = build({}, ProphecySlot::SecondOld, kOldFile, space)) return fail(*failed);
  // The second passages are read only when the row has them, so bottom stays empty for rows with
  // neither, even though each build has emptied the temp file.
  if (row.has(ProphecySlot::SecondOld)) result.shown.bottom = extractor.loadWhole(temp).value_or("");
  if (auto failed = build({}, ProphecySlot::SecondNew, kNewFile, space)) return fail(*failed);
  if (row.has(ProphecySlot::SecondNew)) result.shown.bottom += extractor.loadWhole(temp).value_or("");

  // The fulfilment, on the right.
  head = line(kNewTestamentLine) + line(row.name) + space;
  // The fulfilment gets no trailing space line, so the right box ends with its passage.
  if (auto failed = build(head, ProphecySlot::Fulfilment, kNewFile, {})) return fail(*failed);
  result.shown.right = extractor.loadWhole(temp).value_or(std::string());
  dir.remove(temp);

  // The export copy: what the three boxes show.
  std::string exported = result.shown.left + result.shown.right;
  // Adds the separator and label only when there is further scripture; for example, a row with
  // only a prophecy and a fulfilment exports just left followed by right.
  if (!result.shown.bottom.empty())
    exported += space + space + line(kOtherScripture) + result.shown.bottom;
  if (!platform::writeFile(dir.path(kProphecyExport), exported))
    result.status = ProphecyStatus::WriteFailed;
  return result;
}

bool generateProphecyFile(const platform::WorkDir& dir, std::size_t entries,
                          const std::function<void(std::size_t)>& show) {
  std::string out = line(kProphecyTitle);
  for (std::size_t i = 0; i < entries; ++i) {
    show(i);
    // An entry whose export copy cannot be read adds nothing, but still gets its empty line, END
    // line and empty line.
    if (auto shown = platform::readFile(dir.path(kProphecyExport))) {
      // Each line is re-ended with CRLF, whatever ending it had in the export copy.
      for (std::string_view l : platform::splitLines(*shown)) out += line(l);
    }
    out += kCrLf;
    out += line(kProphecyEndLine);
    out += kCrLf;
  }
  return platform::writeFile(dir.path(kGeneratedFile), out);
}

}  // namespace lumen::topics
