// The reader's chapter display, without the window: the book and chapter as
// the two boxes hold them go in; the corrected box texts, the heading and
// the text to show come out. Font and colour are the window's part.
#pragma once

#include "platform/workdir.h"
#include "readers/readerprofile.h"

#include <optional>
#include <string>
#include <string_view>

namespace lumen::readers {

struct ChapterRequest {
  std::string bookText;     // the text of the book box
  std::string chapterText;  // the text of the chapter box
  bool strongs = false;     // the Strong's box is ticked
};

struct ChapterDisplay {
  enum class Status {
    Shown,          // `text` is the chapter, also kept as "PRINT.FIL"; when that
                    // file cannot be written `message` says so, and no
                    // earlier passage is left in it for an export
    OutOfRange,     // `message` is the limit message; the text box is unchanged
    SourceMissing,  // `message` says which verse file is missing
    CannotWrite,    // `message` names the working file that cannot be written
  };
  Status status = Status::Shown;
  std::string bookText;     // a name that is no book becomes the first book
  std::string chapterText;  // a chapter that is no number becomes "1"
  std::string heading;
  std::string text;
  std::string message;
};

// "The working file "BK.TMP" cannot be written in the program folder, "
// followed by what that prevents.
std::string cannotWriteMessage(std::string_view file, std::string_view consequence);

ChapterDisplay displayChapter(const platform::WorkDir& dir, const ReaderProfile& reader,
                              const ChapterRequest& request);

// The previous (`step` -1) or next (+1) chapter from the one the boxes hold,
// crossing into the previous or next book of the testament: its row in the
// book list (0-based) and its chapter number. Before anything is chosen the
// step goes to the first chapter of the chosen book, or of the first book;
// a chapter box that holds no number counts as chapter 1. Nothing beyond the
// first chapter of the first book or the last of the last book.
struct ChapterPlace {
  int bookRow = 0;
  int chapter = 1;
  friend bool operator==(const ChapterPlace&, const ChapterPlace&) = default;
};
std::optional<ChapterPlace> stepChapter(Testament testament, std::string_view bookText,
                                        std::string_view chapterText, int step);

}  // namespace lumen::readers
