#include "readers/chapterdisplay.h"

#include "store/passageextractor.h"

namespace lumen::readers {

std::string cannotWriteMessage(std::string_view file, std::string_view consequence) {
  return "The working file \"" + std::string(file) +
         "\" cannot be written in the program folder, " + std::string(consequence);
}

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
  store::CopyProblem problem;
  auto text = extractor.copyChapter(reader.testament, *book, out.chapterText, *value,
                                    request.strongs, &problem);
  if (!text) {
    if (problem.kind == store::CopyProblem::Kind::CannotWrite) {
      out.status = ChapterDisplay::Status::CannotWrite;
      out.message = cannotWriteMessage(problem.file, "so the chapter cannot be shown.");
    } else {
      out.status = ChapterDisplay::Status::SourceMissing;
      out.message = "The scripture file \"" +
                    std::string(store::verseFile(reader.testament, request.strongs)) +
                    "\" is missing or cannot be read.";
    }
    return out;
  }
  if (problem.kind == store::CopyProblem::Kind::CannotWrite)
    out.message = cannotWriteMessage(problem.file, "so this chapter cannot be exported.");
  out.text = std::move(*text);
  return out;
}

}  // namespace lumen::readers
