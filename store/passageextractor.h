// Copies passages out of the verse files into working files, loads working
// files whole and keeps the passage on screen as "PRINT.FIL" for export.
// Nothing is kept between calls: every call opens and closes its own files.
#pragma once

#include "platform/workdir.h"
#include "store/versekey.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace lumen::store {

inline constexpr std::string_view kPrintFile = "PRINT.FIL";
inline constexpr std::string_view kBookTemp = "BK.TMP";
inline constexpr std::string_view kChapterTemp = "DUM.TMP";
inline constexpr std::string_view kTopicTemp = "PAR1.TMP";
inline constexpr std::string_view kEndOfChapter = " ***   END OF CHAPTER  *** ";

// A start key, a stop key and the verse file they index. A start key naming
// chapter 0 and verse 0 ("Ge:0:0:") marks an empty slot.
struct PassageRange {
  std::string startKey;
  std::string stopKey;
  bool isEmptySlot() const;
};

enum class WriteMode { Create, Append };

enum class CopyStatus {
  Copied,         // the start key was found and the range written
  NotFound,       // no line holds the start key; nothing written
  SourceMissing,  // the source could not be opened; the output is untouched
  WriteFailed,
};

class PassageExtractor {
 public:
  explicit PassageExtractor(const platform::WorkDir& dir) : dir_(dir) {}

  // The first line at or after `seek` (1-based byte position) that holds the
  // start key, and every later line up to, not including, the first later
  // line that holds the stop key, or to the end of the file. A seek position
  // inside a line makes the rest of that line the first line read.
  CopyStatus copyRange(std::string_view source, long seek, std::string_view startKey,
                       std::string_view stopKey, std::string_view output, WriteMode mode) const;

  // The reader's chapter copy: the book from the chapter on into "BK.TMP",
  // the chapter out of that into "DUM.TMP" with its two closing lines, the
  // text loaded whole and kept as "PRINT.FIL"; both working files are gone
  // afterwards. The chapter key uses the chapter text unchanged, the
  // next-chapter marker its value. Nothing when the verse file is missing
  // or a working file cannot be written (no working file is left then).
  std::optional<std::string> copyChapter(Testament testament, const BookRow& book,
                                         std::string_view chapterText, double chapterValue,
                                         bool strongs) const;

  // The topic copy: the topic name, then each used slot's range, into
  // "PAR1.TMP"; `show` receives the file's whole text after every slot.
  // Kept as "PRINT.FIL" at the end. Nothing when the source is missing.
  std::optional<std::string> copyTopic(std::string_view topicName,
                                       std::span<const PassageRange> slots,
                                       std::string_view source, long seek,
                                       const std::function<void(const std::string&)>& show) const;

  // Every byte of a working file; nothing when it cannot be read.
  std::optional<std::string> loadWhole(std::string_view file) const;

  // Copies a working file over "PRINT.FIL" (or another export copy) and
  // deletes the working file.
  bool keepForExport(std::string_view workingFile,
                     std::string_view exportFile = kPrintFile) const;

 private:
  const platform::WorkDir& dir_;
};

}  // namespace lumen::store
