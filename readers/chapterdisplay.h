// The reader's chapter display, without the window: the book and chapter as
// the two boxes hold them go in; the corrected box texts, the heading and
// the text to show come out. Font and colour are the window's part.
#pragma once

#include "platform/workdir.h"
#include "readers/readerprofile.h"

#include <string>

namespace lumen::readers {

struct ChapterRequest {
  std::string bookText;     // the text of the book box
  std::string chapterText;  // the text of the chapter box
  bool strongs = false;     // the Strong's box is ticked
};

struct ChapterDisplay {
  enum class Status {
    Shown,          // `text` is the chapter, also kept as "PRINT.FIL"
    OutOfRange,     // `message` is the limit message; the text box is unchanged
    SourceMissing,  // `message` says which verse file is missing
  };
  Status status = Status::Shown;
  std::string bookText;     // a name that is no book becomes the first book
  std::string chapterText;  // a chapter that is no number becomes "1"
  std::string heading;
  std::string text;
  std::string message;
};

ChapterDisplay displayChapter(const platform::WorkDir& dir, const ReaderProfile& reader,
                              const ChapterRequest& request);

}  // namespace lumen::readers
