/*
 * Turns the reader's book and chapter boxes into a chapter to show. The book is matched in the
 * testament's table, the chapter is checked against the reader's limit, and the passage extractor
 * copies the chapter out. stepChapter finds the neighbouring chapter from the same boxes.
 */
#include "readers/chapterdisplay.h"

#include "data/books.h"
#include "store/passageextractor.h"

#include <algorithm>
#include <charconv>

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
  // The limit is exclusive: with a chapterLimit of 23, only chapters 1 to 22 pass. The corrected
  // box texts and the heading are already set when this returns.
  if (!(*value > 0 && *value < reader.chapterLimit)) {
    out.status = ChapterDisplay::Status::OutOfRange;
    out.message = std::string(reader.limitMessage);
    return out;
  }

  store::PassageExtractor extractor(dir);
  store::CopyProblem problem;
  auto text = extractor.copyChapter(reader.testament, *book, out.chapterText, *value,
                                    request.strongs, &problem);
  // When there is no text, a working file that cannot be written is reported as such. Any other
  // problem is reported as the verse file, chosen by the Strong's box, being missing.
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
  // Here the chapter came out but a working file did not. The status stays Shown, and only the
  // message tells of it.
  if (problem.kind == store::CopyProblem::Kind::CannotWrite)
    out.message = cannotWriteMessage(problem.file, "so this chapter cannot be exported.");
  out.text = std::move(*text);
  return out;
}

}  // namespace lumen::readers

namespace lumen::readers {

std::optional<ChapterPlace> stepChapter(Testament testament, std::string_view bookText,
                                        std::string_view chapterText, int step) {
  const auto table = data::books(testament);
  if (table.empty()) return std::nullopt;
  // A name that is no book leaves row 0; when names repeat, the last match wins.
  int row = 0;
  for (std::size_t i = 0; i < table.size(); ++i)
    if (table[i].name == bookText) row = int(i);
  auto trimmed = chapterText;
  while (!trimmed.empty() && trimmed.front() == ' ') trimmed.remove_prefix(1);
  while (!trimmed.empty() && trimmed.back() == ' ') trimmed.remove_suffix(1);
  // A blank chapter box goes to the first chapter without applying the step.
  if (trimmed.empty()) return ChapterPlace{row, 1};

  int chapter = 1;
  auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), chapter);
  if (error != std::errc() || end != trimmed.data() + trimmed.size()) chapter = 1;
  // Clamping before the step keeps odd numbers in range. "-3" becomes 1, and "999" in a 50-chapter
  // book becomes 50, so +1 then moves into the next book.
  chapter = std::clamp(chapter, 1, table[std::size_t(row)].chapters) + step;
  if (chapter < 1) {
    if (row == 0) return std::nullopt;
    --row;
    chapter = table[std::size_t(row)].chapters;
  } else if (chapter > table[std::size_t(row)].chapters) {
    if (row + 1 >= int(table.size())) return std::nullopt;
    ++row;
    chapter = 1;
  }
  return ChapterPlace{row, chapter};
}

}  // namespace lumen::readers
