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

// Why a copy showed nothing, or why the passage it shows could not be kept
// for export: the file concerned, by its name in the working directory.
struct CopyProblem {
  enum class Kind {
    None,
    SourceUnreadable,  // the verse file is missing, unreadable or no regular file
    CannotWrite,       // a working file cannot be written (BK.TMP, DUM.TMP, PRINT.FIL ...)
  };
  Kind kind = Kind::None;
  std::string file;
};

class PassageExtractor {
 public:
  explicit PassageExtractor(const platform::WorkDir& dir) : dir_(dir) {}

  // The first line at or after `seek` (1-based byte position) that holds the
  // start key, and every later line up to, not including, the first later
  // line that holds the stop key, or to the end of the file. A seek position
  // inside a line makes the rest of that line the first line read.
  //
  // Seek positions are byte counts of files with CR LF line ends, and a file
  // whose line ends an editor or copy tool changed is shorter, so a seek may
  // land past the lines it is meant to precede. The scan therefore starts at
  // the seek only when the line before it and the line it lands in do not
  // yet hold the start key, and it reads again from the start of the file
  // when no line at or after the seek holds the key: a passage that is in
  // the file is always found whole.
  CopyStatus copyRange(std::string_view source, long seek, std::string_view startKey,
                       std::string_view stopKey, std::string_view output, WriteMode mode) const;

  // The reader's chapter copy: the book from the chapter on into "BK.TMP",
  // the chapter out of that into "DUM.TMP" with its two closing lines, the
  // text loaded whole and kept as "PRINT.FIL"; both working files are gone
  // afterwards. The chapter key uses the chapter text unchanged, the
  // next-chapter marker its value. Nothing when the verse file is missing
  // or a working file cannot be written (no working file is left then).
  // `problem` says which file failed; when only "PRINT.FIL" cannot be
  // written the text still comes back, with that problem.
  std::optional<std::string> copyChapter(Testament testament, const BookRow& book,
                                         std::string_view chapterText, double chapterValue,
                                         bool strongs, CopyProblem* problem = nullptr) const;

  // The topic copy: the topic name, then each used slot's range, into
  // "PAR1.TMP"; `show` receives the file's whole text after every slot.
  // Kept as "PRINT.FIL" at the end. Nothing when the source is missing or
  // "PAR1.TMP" cannot be written; `problem` as for copyChapter.
  std::optional<std::string> copyTopic(std::string_view topicName,
                                       std::span<const PassageRange> slots,
                                       std::string_view source, long seek,
                                       const std::function<void(const std::string&)>& show,
                                       CopyProblem* problem = nullptr) const;

  // Every byte of a working file; nothing when it cannot be read.
  std::optional<std::string> loadWhole(std::string_view file) const;

  // Copies a working file over "PRINT.FIL" (or another export copy) and
  // deletes the working file. When the copy cannot be written the old one is
  // deleted too, so that no export ever sends an earlier passage.
  bool keepForExport(std::string_view workingFile,
                     std::string_view exportFile = kPrintFile) const;

 private:
  const platform::WorkDir& dir_;
};

}  // namespace lumen::store
