// The chapter copy over the verse files the data builder ships.
#include "platform/textfile.h"
#include "store/passageextractor.h"

#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace lumen::store {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

std::string closing(std::string_view name) {
  return " \r\n" + std::string(kEndOfChapter) + std::string(name) + "\r\n";
}

class ShippedText : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::path app = test::appDir();
    if (app.empty() || !fs::exists(app / "oldtsmt.asc")) GTEST_SKIP() << "no shipped data";
    for (const char* name : {"oldtsmt.asc", "nwtsmt.asc", "oldtsms.asc", "nwtsmts.asc"})
      fs::create_symlink(app / name, dir.path() / name);
  }
  std::vector<std::string> lines(Testament t, const BookRow& row, std::string_view chapter,
                                 bool strongs = false) {
    auto shown = extractor.copyChapter(t, row, chapter, *parseNumber(chapter), strongs);
    EXPECT_TRUE(shown.has_value());
    const std::string text = shown.value_or("");
    std::vector<std::string> out;
    for (auto l : platform::splitLines(text)) out.emplace_back(l);
    return out;
  }

  TempDir dir;
  platform::WorkDir work{dir.path()};
  PassageExtractor extractor{work};
};

// Every chapter of every book, plain and with Strong's numbers: verses 1..n
// of exactly that chapter, then the two closing lines, the same keys in both
// files, and nothing left behind but "PRINT.FIL".
TEST_F(ShippedText, EveryChapterOfEveryBook) {
  long verses = 0;
  for (Testament t : {Testament::Old, Testament::New}) {
    for (const BookRow& row : data::books(t)) {
      for (int c = 1; c <= row.chapters; ++c) {
        SCOPED_TRACE(std::string(row.name) + " " + std::to_string(c));
        std::string number = std::to_string(c);
        auto plain = lines(t, row, number);
        auto strongs = lines(t, row, number, true);
        ASSERT_GE(plain.size(), 3u);
        ASSERT_EQ(plain.size(), strongs.size());
        EXPECT_EQ(plain[plain.size() - 2], " ");
        EXPECT_EQ(plain.back(), std::string(kEndOfChapter) + std::string(row.name));
        EXPECT_EQ(strongs.back(), plain.back());
        for (std::size_t v = 0; v + 2 < plain.size(); ++v) {
          std::string key = verseKey(row.prefix, c, long(v + 1)) + " ";
          ASSERT_EQ(plain[v].rfind(key, 0), 0u) << plain[v];
          ASSERT_EQ(strongs[v].rfind(key, 0), 0u) << strongs[v];
        }
        verses += long(plain.size() - 2);
      }
    }
  }
  EXPECT_EQ(verses, 23145 + 7957);
  EXPECT_TRUE(dir.has("PRINT.FIL"));
  EXPECT_FALSE(dir.has("BK.TMP"));
  EXPECT_FALSE(dir.has("DUM.TMP"));
}

TEST_F(ShippedText, ChaptersThatCatchFaults) {
  const BookRow& john = *findBook(Testament::New, "JOHN");
  auto john3 = lines(Testament::New, john, "3");
  EXPECT_EQ(john3.size(), 36u + 2);
  for (std::size_t i = 0; i + 2 < john3.size(); ++i) EXPECT_EQ(john3[i].rfind("Joh:3:", 0), 0u);

  auto psalm119 = lines(Testament::Old, *findBook(Testament::Old, "PSALMS"), "119");
  EXPECT_EQ(psalm119.size(), 176u + 2);
  EXPECT_EQ(psalm119.back(), " ***   END OF CHAPTER  *** PSALMS");

  // Second Peter's seek position lies before First Peter's.
  auto peter = lines(Testament::New, *findBook(Testament::New, "II PETER"), "1");
  EXPECT_EQ(peter.front().rfind("2Pe:1:1: ", 0), 0u);

  // A chapter within the limit but beyond the book.
  auto romans28 = lines(Testament::New, *findBook(Testament::New, "ROMANS"), "28");
  EXPECT_EQ(romans28.size(), 2u);
}

TEST_F(ShippedText, LastChaptersRunToTheEndOfTheFile) {
  struct Case {
    Testament testament;
    std::string_view book, chapter, file;
  };
  for (const Case& c : {Case{Testament::Old, "MALACHI", "4", "oldtsmt.asc"},
                        Case{Testament::New, "REVELATION", "22", "nwtsmt.asc"}}) {
    auto shown = extractor.copyChapter(c.testament, *findBook(c.testament, c.book), c.chapter,
                                       *parseNumber(c.chapter), false);
    ASSERT_TRUE(shown);
    std::string file = dir.read(c.file);
    std::size_t start = file.find(std::string(findBook(c.testament, c.book)->prefix) + ":" +
                                  std::string(c.chapter) + ":1: ");
    ASSERT_NE(start, std::string::npos);
    EXPECT_EQ(*shown, file.substr(start) + closing(c.book));
  }
}

TEST_F(ShippedText, SeekPositionsLieAtOrBeforeEachBooksFirstLine) {
  for (Testament t : {Testament::Old, Testament::New}) {
    std::string file = dir.read(verseFile(t, false));
    for (const BookRow& row : data::books(t)) {
      std::string first = verseKey(row.prefix, 1, 1) + " ";
      std::size_t at = row.number == 1 ? file.rfind(first, 0) : file.find("\n" + first);
      ASSERT_NE(at, std::string::npos) << row.name;
      long firstLine = long(row.number == 1 ? 1 : at + 2);
      EXPECT_LE(row.seek, firstLine) << row.name;
    }
  }
}


// The shipped verse files with the line ends an editor or copy tool may
// leave (LF only, CR only): the seek positions, counted in the CR LF files,
// land inside or past the books, yet the first and last chapter of every
// book come out as from the shipped file.
TEST_F(ShippedText, ChangedLineEndsShowTheSameChapters) {
  TempDir changed;
  platform::WorkDir changedWork(changed.path());
  PassageExtractor changedExtractor(changedWork);
  for (std::string_view end : {"\n", "\r"}) {
    for (Testament t : {Testament::Old, Testament::New}) {
      const std::string shipped = dir.read(verseFile(t, false));
      std::string out;
      for (auto line : platform::splitLines(shipped)) out.append(line).append(end);
      changed.write(verseFile(t, false), out);
      for (const BookRow& row : data::books(t)) {
        for (int c : {1, row.chapters}) {
          SCOPED_TRACE(std::string(row.name) + " " + std::to_string(c) + (end == "\n" ? ", LF" : ", CR"));
          const std::string n = std::to_string(c);
          auto want = extractor.copyChapter(t, row, n, c, false);
          auto got = changedExtractor.copyChapter(t, row, n, c, false);
          ASSERT_TRUE(want && got);
          ASSERT_GT(want->size(), closing(row.name).size());
          EXPECT_EQ(*got, *want);
        }
      }
    }
  }
}

}  // namespace
}  // namespace lumen::store
