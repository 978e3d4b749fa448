#include "store/passageextractor.h"

#include "platform/textfile.h"

#include <cstring>

namespace lumen::store {
namespace {

using platform::kCrLf;

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// Start of the line that holds position `pos`, not before `floor`.
std::size_t lineStart(std::string_view text, std::size_t pos, std::size_t floor) {
  while (pos > floor && !isLineEnd(text[pos - 1])) --pos;
  return pos;
}

// End of the line that holds `pos` (its line-end characters excluded).
std::size_t lineEnd(std::string_view text, std::size_t pos) {
  while (pos < text.size() && !isLineEnd(text[pos])) ++pos;
  return pos;
}

// Position after the line end that starts at `end`.
std::size_t skipLineEnd(std::string_view text, std::size_t end) {
  if (end >= text.size()) return end;
  if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') return end + 2;
  return end + 1;
}

// Appends whole lines of `region` to `out`, each ended by CR LF.
void appendLines(std::string& out, std::string_view region) {
  std::size_t pos = 0;
  while (pos < region.size()) {
    std::size_t end = lineEnd(region, pos);
    out.append(region.substr(pos, end - pos));
    out.append(kCrLf);
    pos = skipLineEnd(region, end);
  }
}

// Where the scan for `startKey` begins when asked to begin at `from`: there,
// unless the line before `from` or the line `from` lands in already holds the
// key (the seek lies inside the passage), and then at the start of the text.
std::size_t scanStart(std::string_view text, std::size_t from, std::string_view startKey) {
  if (from == 0 || from > text.size()) return from;
  std::size_t begin = lineStart(text, from, 0);
  if (begin > 0) {
    std::size_t prevEnd = begin;
    while (prevEnd > 0 && isLineEnd(text[prevEnd - 1])) --prevEnd;
    begin = lineStart(text, prevEnd, 0);
  }
  std::size_t end = lineEnd(text, from);
  return text.substr(begin, end - begin).find(startKey) == std::string_view::npos ? from : 0;
}

// The range rule over text already in memory. Returns false when no line
// holds the start key; a key found neither at nor after `from` is looked
// for from the start of the text.
bool extractRange(std::string_view text, std::size_t from, std::string_view startKey,
                  std::string_view stopKey, std::string& out) {
  from = scanStart(text, from, startKey);
  std::size_t hit = from > text.size() ? std::string_view::npos : text.find(startKey, from);
  if (hit == std::string_view::npos && from > 0) {
    from = 0;
    hit = text.find(startKey);
  }
  if (hit == std::string_view::npos) return false;
  std::size_t begin = lineStart(text, hit, from);
  std::size_t end = lineEnd(text, hit);
  out.append(text.substr(begin, end - begin));
  out.append(kCrLf);
  std::size_t rest = skipLineEnd(text, end);
  std::size_t stop = text.size();
  if (!stopKey.empty()) {
    std::size_t stopHit = text.find(stopKey, rest);
    if (stopHit != std::string_view::npos) stop = lineStart(text, stopHit, rest);
  }
  appendLines(out, text.substr(rest, stop - rest));
  return true;
}

bool writeOut(const std::filesystem::path& path, std::string_view bytes, WriteMode mode) {
  return mode == WriteMode::Create ? platform::writeFile(path, bytes)
                                   : platform::appendFile(path, bytes);
}

}  // namespace

bool PassageRange::isEmptySlot() const {
  std::size_t colon = startKey.find(':');
  return colon != std::string::npos && startKey.compare(colon, std::string::npos, ":0:0:") == 0;
}

CopyStatus PassageExtractor::copyRange(std::string_view source, long seek,
                                       std::string_view startKey, std::string_view stopKey,
                                       std::string_view output, WriteMode mode) const {
  platform::MappedFile in(dir_.path(source));
  if (!in.ok()) return CopyStatus::SourceMissing;
  std::string out;
  bool found = extractRange(in.bytes(), std::size_t(seek > 1 ? seek - 1 : 0), startKey,
                            stopKey, out);
  if (!writeOut(dir_.path(output), out, mode)) return CopyStatus::WriteFailed;
  return found ? CopyStatus::Copied : CopyStatus::NotFound;
}

std::optional<std::string> PassageExtractor::copyChapter(Testament testament, const BookRow& book,
                                                         std::string_view chapterText,
                                                         double chapterValue, bool strongs,
                                                         CopyProblem* problem) const {
  const std::string key = chapterKey(book, chapterText);
  const long seek = strongs ? 1 : book.seek;
  const std::string_view source = verseFile(testament, strongs);
  auto fail = [&](CopyProblem::Kind kind, std::string_view file) {
    if (problem) *problem = {kind, std::string(file)};
    dir_.remove(kBookTemp);
    dir_.remove(kChapterTemp);
    return std::nullopt;
  };
  if (problem) *problem = {};

  // Pass 1: the book from the chapter on.
  CopyStatus pass1 = copyRange(source, seek, key, book.stopKey, kBookTemp, WriteMode::Create);
  if (pass1 == CopyStatus::SourceMissing) return fail(CopyProblem::Kind::SourceUnreadable, source);
  if (pass1 == CopyStatus::WriteFailed) return fail(CopyProblem::Kind::CannotWrite, kBookTemp);

  // Pass 2: the chapter out of the book, up to the next chapter's marker.
  auto bookText = loadWhole(kBookTemp);
  if (!bookText) return fail(CopyProblem::Kind::CannotWrite, kBookTemp);
  std::string chapter;
  extractRange(*bookText, 0, key, nextChapterMarker(chapterValue), chapter);
  chapter += " ";
  chapter += kCrLf;
  chapter += kEndOfChapter;
  chapter += book.name;
  chapter += kCrLf;
  if (!platform::writeFile(dir_.path(kChapterTemp), chapter))
    return fail(CopyProblem::Kind::CannotWrite, kChapterTemp);

  auto shown = loadWhole(kChapterTemp);
  if (!shown) return fail(CopyProblem::Kind::CannotWrite, kChapterTemp);
  if (!keepForExport(kChapterTemp) && problem) *problem = {CopyProblem::Kind::CannotWrite, std::string(kPrintFile)};
  dir_.remove(kBookTemp);
  dir_.remove(kChapterTemp);
  return shown;
}

std::optional<std::string> PassageExtractor::copyTopic(
    std::string_view topicName, std::span<const PassageRange> slots, std::string_view source,
    long seek, const std::function<void(const std::string&)>& show, CopyProblem* problem) const {
  auto fail = [&](CopyProblem::Kind kind, std::string_view file) {
    if (problem) *problem = {kind, std::string(file)};
    dir_.remove(kTopicTemp);
    return std::nullopt;
  };
  if (problem) *problem = {};
  std::string head(topicName);
  head += kCrLf;
  if (!platform::writeFile(dir_.path(kTopicTemp), head))
    return fail(CopyProblem::Kind::CannotWrite, kTopicTemp);
  for (const PassageRange& slot : slots) {
    if (!slot.isEmptySlot()) {
      CopyStatus status =
          copyRange(source, seek, slot.startKey, slot.stopKey, kTopicTemp, WriteMode::Append);
      if (status == CopyStatus::SourceMissing) return fail(CopyProblem::Kind::SourceUnreadable, source);
      if (status == CopyStatus::WriteFailed) return fail(CopyProblem::Kind::CannotWrite, kTopicTemp);
    }
    if (show) {
      if (auto text = loadWhole(kTopicTemp)) show(*text);
    }
  }
  auto shown = loadWhole(kTopicTemp);
  if (!shown) return fail(CopyProblem::Kind::CannotWrite, kTopicTemp);
  if (!keepForExport(kTopicTemp) && problem) *problem = {CopyProblem::Kind::CannotWrite, std::string(kPrintFile)};
  dir_.remove(kTopicTemp);
  return shown;
}

std::optional<std::string> PassageExtractor::loadWhole(std::string_view file) const {
  return platform::readFile(dir_.path(file));
}

bool PassageExtractor::keepForExport(std::string_view workingFile,
                                     std::string_view exportFile) const {
  auto text = loadWhole(workingFile);
  bool ok = text && platform::writeFile(dir_.path(exportFile), *text);
  // An export copy that cannot be replaced must not stay behind with an
  // earlier passage in it.
  if (!ok) dir_.remove(exportFile);
  dir_.remove(workingFile);
  return ok;
}

}  // namespace lumen::store
