#include "readers/chapterdisplay.h"

#include "store/passageextractor.h"

namespace lumen::readers {

ChapterDisplay displayChapter(const platform::WorkDir& dir, const ReaderProfile& reader,
                              const ChapterRequest& request) {
  ChapterDisplay out;
  out.bookText = request.bookText;
  out.chapterText = request.chapterText;

  const data::BookRow* book = store::findBook(reader.testament, request.bookText);
  if (!book) {
    book = &data::books(reader.testament).front();
    out.bookText = std::string(book->name);
  }
  out.heading = std::string(book->heading);

  auto value = store::parseNumber(out.chapterText);
  if (!value) {
    out.chapterText = "1";
    value = 1;
  }
  if (!(*value > 0 && *value < reader.chapterLimit)) {
    out.status = ChapterDisplay::Status::OutOfRange;
    out.message = std::string(reader.limitMessage);
    return out;
  }

  store::PassageExtractor extractor(dir);
  auto text = extractor.copyChapter(reader.testament, *book, out.chapterText, *value,
                                    request.strongs);
  if (!text) {
    out.status = ChapterDisplay::Status::SourceMissing;
    out.message = "The scripture file \"" +
                  std::string(store::verseFile(reader.testament, request.strongs)) +
                  "\" is missing or cannot be read.";
    return out;
  }
  out.text = std::move(*text);
  return out;
}

}  // namespace lumen::readers
