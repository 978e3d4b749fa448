/*
 * Runs the reader core against tiny verse files in a temporary working folder. displayChapter
 * corrects the book and chapter boxes, applies the reader's chapter limit, and writes the shown
 * text to PRINT.FIL. stepChapter moves across book boundaries, and cleanWord trims trailing marks.
 * searchTestament passes over certain words, counts matching lines, refuses results at the
 * text-box limit and writes CR LF line ends. The fixture's helpers work on a WorkDir over the same
 * folder the tests inspect through dir. The failure tests block working files with folders, a FIFO
 * or a read-only file, and check that the message names what failed.
 */
#include "readers/chapterdisplay.h"
#include "readers/testamentsearch.h"

#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

namespace lumen::readers {
namespace {

using test::TempDir;
using Status = ChapterDisplay::Status;
using Outcome = TestamentSearch::Outcome;

// Verse files whose books start at byte 1, so that every seek position of the
// tables lands past the end and the scan reads again from the start.
class ReaderCoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.write("oldtsmt.asc",
              "Ge:1:1: In the beginning God created the heaven and the earth.\r\n"
              "Ge:1:2: And the earth was without form; the Godhead of love.\r\n"
              "Ge:2:1: Thus the heavens were finished, and loved.\r\n");
    // The Strong's file, read in place of oldtsmt.asc when the strongs flag is set, as the first
    // chapter test shows.
    dir.write("oldtsms.asc", "Ge:1:1: In the beginning 7225 God 430\r\nGe:2:1: Thus 3615\r\n");
    dir.write("nwtsmt.asc", "M't:1:1: The book of the generation of Jesus Christ.\r\n"
                            "M't:1:2: Abraham begat Isaac; six hundred threescore and six\r\n");
  }
  // book and chapter are passed as typed into the boxes; strongs selects the Strong's verse file.
  ChapterDisplay show(const ReaderProfile& reader, std::string book, std::string chapter,
                      bool strongs = false) {
    return displayChapter(work, reader, {std::move(book), std::move(chapter), strongs});
  }
  TestamentSearch search(Testament t, std::string_view highlight, SearchOptions options = {}) {
    return searchTestament(work, t, highlight, options);
  }

  TempDir dir;
  // Members are built in declaration order, so the temporary folder exists before the WorkDir over
  // it is made.
  platform::WorkDir work{dir.path()};
};

TEST_F(ReaderCoreTest, ChapterBoxesAreCorrectedAsTheReaderDoes) {
  // Nothing chosen yet, Strong's ticked: Genesis 1 from the Strong's file.
  ChapterDisplay first = show(oldTestamentReader(), "", "", true);
  // Empty boxes fall back to GENESIS 1. The text is the chapter's lines plus a blank line and an
  // end line naming the book, and the same bytes are written to PRINT.FIL.
  EXPECT_EQ(first.status, Status::Shown);
  EXPECT_EQ(first.bookText, "GENESIS");
  EXPECT_EQ(first.chapterText, "1");
  EXPECT_EQ(first.heading, "THE FIRST BOOK OF MOSES,CALLED GENESIS 50 Chapters, Bk 1 of 39");
  EXPECT_EQ(first.text, "Ge:1:1: In the beginning 7225 God 430\r\n \r\n ***   END OF CHAPTER  *** GENESIS\r\n");
  EXPECT_EQ(dir.read("PRINT.FIL"), first.text);

  // A chapter that is no number is corrected to 1 in the box.
  ChapterDisplay typed = show(oldTestamentReader(), "GENESIS", "abc");
  EXPECT_EQ(typed.chapterText, "1");
  EXPECT_EQ(typed.text.substr(0, 8), "Ge:1:1: ");

  // A book typed in mixed case is shown upper-cased and still found.
  ChapterDisplay notABook = show(oldTestamentReader(), "Genesis", "2");
  EXPECT_EQ(notABook.bookText, "GENESIS");
  EXPECT_EQ(notABook.text.substr(0, 8), "Ge:2:1: ");
}

TEST_F(ReaderCoreTest, ChapterLimits) {
  struct Case {
    const ReaderProfile* reader;
    std::string book, chapter;
    Status status;
  };
  // The limit belongs to the reader, not the book: Genesis has 50 chapters, yet 150 is shown (as
  // the closing lines only) and 151 is refused. The New Testament message allows numbers below 29,
  // so 28 passes and 29 fails even for ROMANS. Zero and negative numbers are refused too.
  const Case cases[] = {
      {&oldTestamentReader(), "GENESIS", "150", Status::Shown},
      {&oldTestamentReader(), "GENESIS", "151", Status::OutOfRange},
      {&oldTestamentReader(), "GENESIS", "200", Status::OutOfRange},
      {&oldTestamentReader(), "GENESIS", "0", Status::OutOfRange},
      {&oldTestamentReader(), "GENESIS", "-3", Status::OutOfRange},
      {&newTestamentReader(), "MATTHEW", "28", Status::Shown},
      {&newTestamentReader(), "ROMANS", "29", Status::OutOfRange},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.book + " " + c.chapter);
    ChapterDisplay d = show(*c.reader, c.book, c.chapter);
    EXPECT_EQ(d.status, c.status);
    if (c.status == Status::OutOfRange) {
      // A refused chapter carries the reader's own limit message and no text.
      EXPECT_EQ(d.message, c.reader->limitMessage);
      EXPECT_TRUE(d.text.empty());
    } else {
      // Within the limit but beyond the book: the two closing lines only.
      EXPECT_EQ(d.text, " \r\n ***   END OF CHAPTER  *** " + c.book + "\r\n");
    }
  }
  EXPECT_EQ(newTestamentReader().limitMessage,
            "Please select a chapter. You can enter a number greater than 0 and less than 29! ");
}

TEST_F(ReaderCoreTest, MissingVerseFileIsReportedAndLeavesNothingBehind) {
  std::filesystem::remove(dir / "nwtsmts.asc");
  // With the strongs flag the New Testament reader reads nwtsmts.asc, which SetUp never writes;
  // the message names that file, and BK.TMP and DUM.TMP are not left in the folder.
  ChapterDisplay d = show(newTestamentReader(), "MATTHEW", "1", true);
  EXPECT_EQ(d.status, Status::SourceMissing);
  EXPECT_NE(d.message.find("nwtsmts.asc"), std::string::npos);
  EXPECT_FALSE(dir.has("BK.TMP"));
  EXPECT_FALSE(dir.has("DUM.TMP"));
}

TEST(ChapterStep, PreviousAndNextAcrossBooks) {
  struct Case {
    Testament testament;
    const char* book;
    const char* chapter;
    int step;
    std::optional<ChapterPlace> place;
  };
  // A place is {book index, chapter}. Genesis 50 +1 gives {1, 1}, and Exodus 1 -1 gives {0, 50}.
  // There is no place before the first chapter or after the last one. A book with an empty chapter
  // gives chapter 1 of that book even when stepping back. " 2 " is trimmed, so +1 gives 3. "99" in
  // Ruth -1 gives 3, one before Ruth's last chapter.
  const Case cases[] = {
      {Testament::Old, "GENESIS", "5", +1, ChapterPlace{0, 6}},
      {Testament::Old, "GENESIS", "50", +1, ChapterPlace{1, 1}},     // into Exodus
      {Testament::Old, "EXODUS", "1", -1, ChapterPlace{0, 50}},      // back to Genesis 50
      {Testament::Old, "GENESIS", "1", -1, std::nullopt},            // the first chapter
      {Testament::Old, "MALACHI", "4", +1, std::nullopt},            // the last chapter
      {Testament::Old, "", "", +1, ChapterPlace{0, 1}},              // nothing chosen yet
      {Testament::Old, "RUTH", "", -1, ChapterPlace{7, 1}},          // a book, no chapter
      {Testament::Old, "RUTH", " 2 ", +1, ChapterPlace{7, 3}},
      {Testament::Old, "RUTH", "x", +1, ChapterPlace{7, 2}},         // no number counts as 1
      {Testament::Old, "RUTH", "99", -1, ChapterPlace{7, 3}},        // beyond the book: its last
      {Testament::New, "MARK", "1", -1, ChapterPlace{0, 28}},
      {Testament::New, "REVELATION", "22", +1, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.book) + " " + c.chapter + " " + std::to_string(c.step));
    EXPECT_EQ(stepChapter(c.testament, c.book, c.chapter, c.step), c.place);
  }
}

TEST(CleanWord, Marks) {
  struct Case {
    std::string_view in, out;
  };
  // One trailing mark is dropped, a closing quote included ("end.\"" keeps its period), marks
  // inside the word stay, and a word made of a single mark is kept.
  const Case cases[] = {{"love,", "love"}, {"earth.", "earth"}, {"Lord:", "Lord"},
                        {"day;", "day"},   {"why?", "why"},     {"a", "a"},
                        {",", ","},        {"end.\"", "end."},  {"x,y.", "x,y"},
                        {"", ""}};
  for (const Case& c : cases) EXPECT_EQ(cleanWord(c.in), c.out) << c.in;
  // The second argument also upper-cases the result.
  EXPECT_EQ(cleanWord("h430,", true), "H430");
}

TEST_F(ReaderCoreTest, WordsTheSearchPassesOver) {
  // Each listed word gives Skipped with a zero count in the title, and no PRINT.FIL is written.
  for (std::string_view w : {"the", "a", "abc", "de", "I", "7", "?", "upon"}) {
    TestamentSearch s = search(Testament::Old, w);
    EXPECT_EQ(s.outcome, Outcome::Skipped) << w;
    EXPECT_EQ(s.count, 0);
    EXPECT_EQ(s.foundTitle, "Search found ( 0 ) in the Old Testament for " + std::string(w));
  }
  EXPECT_FALSE(dir.has("PRINT.FIL"));
  // An empty highlight is its own outcome, and its title ends with the empty word.
  TestamentSearch none = search(Testament::New, "");
  EXPECT_EQ(none.outcome, Outcome::NoHighlight);
  EXPECT_EQ(none.foundTitle, "Search found ( 0 ) in the New Testament for ");
}

TEST_F(ReaderCoreTest, SearchWritesMatchingLinesAndTheTotal) {
  // Every line contains "the" in some case. Line one alone holds it three times, so the count of 3
  // is a count of lines.
  TestamentSearch s = search(Testament::Old, "The");
  EXPECT_EQ(s.outcome, Outcome::Shown);
  EXPECT_EQ(s.count, 3);
  EXPECT_EQ(s.searchingTitle, "Searching Old Testament books for The");
  EXPECT_EQ(s.foundTitle, "Search found ( 3 ) in the Old Testament for The");

  // The trailing comma is dropped, and "love" then matches inside "love." and "loved." on two
  // lines, followed by the end line and the total.
  s = search(Testament::Old, "love,");
  EXPECT_EQ(s.word, "love");
  EXPECT_EQ(s.text,
            "Ge:1:2: And the earth was without form; the Godhead of love.\r\n"
            "Ge:2:1: Thus the heavens were finished, and loved.\r\n"
            "        *** END OF SEARCH *** \r\n"
            "Total occurrences for (love) is [ 2 ]\r\n");
  EXPECT_EQ(dir.read("PRINT.FIL"), s.text);

  // With case kept, "god" misses "God". Whole words pads the word with spaces, so " god " matches
  // "God created" but not "Godhead".
  s = search(Testament::Old, "god", {.caseSensitive = true});
  EXPECT_EQ(s.count, 0);
  s = search(Testament::Old, "god", {.caseSensitive = false, .wholeWords = true});
  EXPECT_EQ(s.count, 1);  // not inside "Godhead"
  EXPECT_EQ(s.word, " god ");

  // "666" is replaced by the spelled-out phrase before searching, and the capitalised phrase still
  // finds the lower-case verse.
  s = search(Testament::New, "666");
  EXPECT_EQ(s.word, "Six hundred threescore and six");
  EXPECT_EQ(s.count, 1);
  EXPECT_EQ(s.searchingTitle, "Searching New Testament books for Six hundred threescore and six");
}

TEST_F(ReaderCoreTest, ResultsFromTheTextBoxLimitOnGoToTheEditor) {
  // Lines whose total result is exactly 32,767 bytes and then one byte more.
  auto resultSize = [&](std::size_t padding) {
    std::string file;
    for (int i = 1; i <= 250; ++i) file += "Ge:1:" + std::to_string(i) + ": love " + std::string(100, 'x') + "\r\n";
    file += "Ge:2:1: love " + std::string(padding, 'y') + "\r\n";
    dir.write("oldtsmt.asc", file);
    return search(Testament::Old, "love");
  };
  TestamentSearch probe = resultSize(0);
  ASSERT_EQ(probe.outcome, Outcome::Shown);
  const std::size_t base = probe.text.size();
  ASSERT_LT(base, kTextBoxLimit);
  // Each added 'y' lengthens the one padded result line by one byte, so fill brings the text to
  // one byte under the limit and fill + 1 reaches the limit itself.
  const std::size_t fill = kTextBoxLimit - 1 - base;

  TestamentSearch below = resultSize(fill);
  EXPECT_EQ(below.outcome, Outcome::Shown);
  EXPECT_EQ(below.text.size(), kTextBoxLimit - 1);

  TestamentSearch at = resultSize(fill + 1);
  EXPECT_EQ(at.outcome, Outcome::TooLarge);
  EXPECT_TRUE(at.text.empty());
  EXPECT_TRUE(at.foundTitle.empty());
  // PRINT.FIL still receives the whole result even though the box refuses it.
  EXPECT_EQ(dir.read("PRINT.FIL").size(), kTextBoxLimit);
}

TEST_F(ReaderCoreTest, SelectionAcrossLinesDoesNotHang) {
  // A highlight that spans a line end is still searched to the end and counted once.
  TestamentSearch s = search(Testament::Old, "\r\nGe:1:2:");
  EXPECT_EQ(s.outcome, Outcome::Shown);
  EXPECT_EQ(s.count, 1);
}


// Bytes that are line ends other than CR LF.
std::size_t bareLineEnds(std::string_view text) {
  std::size_t bare = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) ++bare;
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) ++bare;
  }
  return bare;
}

// A highlight over several lines comes with line feeds; "PRINT.FIL" still
// has CR LF throughout.
TEST_F(ReaderCoreTest, SearchResultOfASelectionOverLinesHasCrLfLineEnds) {
  // The highlights join lines with LF, CR and a doubled LF; each must still be shown, and
  // PRINT.FIL must hold exactly the returned text.
  for (std::string_view highlight : {"love.\nGe:2:1:", "love.\rGe:2:1:", "earth\n\nThus"}) {
    SCOPED_TRACE(highlight);
    TestamentSearch s = search(Testament::Old, highlight);
    ASSERT_EQ(s.outcome, Outcome::Shown);
    EXPECT_EQ(bareLineEnds(dir.read("PRINT.FIL")), 0u) << dir.read("PRINT.FIL");
    EXPECT_EQ(s.text, dir.read("PRINT.FIL"));
  }
}

// What really failed is said: a verse file that is no regular file reads as
// missing; a working file that cannot be written is named. A "PRINT.FIL"
// that cannot be written leaves the chapter shown with a warning, and no
// earlier passage behind for an export.
TEST_F(ReaderCoreTest, FailuresSayWhatFailed) {
  std::filesystem::remove(dir / "oldtsmt.asc");
  // A FIFO is no regular file, so it is reported as a missing verse file.
  ASSERT_EQ(::mkfifo((dir / "oldtsmt.asc").c_str(), 0644), 0);
  ChapterDisplay fifo = show(oldTestamentReader(), "GENESIS", "1");
  EXPECT_EQ(fifo.status, Status::SourceMissing);
  EXPECT_EQ(fifo.message, "The scripture file \"oldtsmt.asc\" is missing or cannot be read.");
  // A regular verse file is restored before the working files are blocked.
  std::filesystem::remove(dir / "oldtsmt.asc");
  dir.write("oldtsmt.asc", "Ge:1:1: In the beginning\r\n");

  for (const char* blocked : {"BK.TMP", "DUM.TMP"}) {
    // The file inside keeps the folder non-empty, so it can be neither removed nor opened for
    // writing under the working file's name.
    std::filesystem::create_directory(dir / blocked);
    dir.write(std::string(blocked) + "/inside", "x");
    ChapterDisplay d = show(oldTestamentReader(), "GENESIS", "1");
    EXPECT_EQ(d.status, Status::CannotWrite) << blocked;
    EXPECT_EQ(d.message, "The working file \"" + std::string(blocked) +
                             "\" cannot be written in the program folder, so the chapter cannot be shown.");
    std::filesystem::remove_all(dir / blocked);
  }

  dir.write("PRINT.FIL", "an earlier passage\r\n");
  // With PRINT.FIL read-only the chapter is still shown, with an export warning, and afterwards no
  // PRINT.FIL is left holding the earlier passage.
  std::filesystem::permissions(dir / "PRINT.FIL", std::filesystem::perms::owner_read);
  ChapterDisplay kept = show(oldTestamentReader(), "GENESIS", "1");
  EXPECT_EQ(kept.status, Status::Shown);
  EXPECT_EQ(kept.text.substr(0, 8), "Ge:1:1: ");
  EXPECT_EQ(kept.message,
            "The working file \"PRINT.FIL\" cannot be written in the program folder, so this chapter "
            "cannot be exported.");
  EXPECT_FALSE(dir.has("PRINT.FIL"));

  // The search cannot show a result it cannot keep: the box and "PRINT.FIL"
  // stay as they were.
  std::filesystem::create_directory(dir / "PRINT.FIL");
  dir.write("PRINT.FIL/inside", "x");
  TestamentSearch s = search(Testament::Old, "beginning");
  EXPECT_EQ(s.outcome, Outcome::CannotWrite);
  EXPECT_EQ(s.message, "The working file \"PRINT.FIL\" cannot be written in the program folder, so the "
                       "search result cannot be shown.");
}

}  // namespace
}  // namespace lumen::readers
