#include "store/passageextractor.h"

#include "platform/textfile.h"

#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

#include <vector>

namespace lumen::store {
namespace {

using test::TempDir;

// A small testament: Genesis with ten chapters of three verses, Exodus with
// three chapters of two verses.
std::string fixtureText(std::string_view marker = "") {
  std::string text;
  auto book = [&](std::string_view prefix, int chapters, int verses) {
    for (int c = 1; c <= chapters; ++c)
      for (int v = 1; v <= verses; ++v)
        text += verseKey(prefix, c, v) + " Text " + std::string(marker) + std::string(prefix) +
                " " + std::to_string(c) + "." + std::to_string(v) + "\r\n";
  };
  book("Ge", 10, 3);
  book("Ex", 3, 2);
  return text;
}

BookRow genesisRow() { return {1, "GENESIS", "Ge", "Ex:1:1:", 1, 10, "GEN"}; }
BookRow exodusRow(long seek) { return {2, "EXODUS", "Ex", "Le:1:1:", seek, 3, "EXO"}; }

std::string closing(std::string_view name) {
  return " \r\n ***   END OF CHAPTER  *** " + std::string(name) + "\r\n";
}

class PassageExtractorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.write("oldtsmt.asc", fixtureText());
    dir.write("oldtsms.asc", fixtureText("S "));
  }
  std::string chapter(const BookRow& row, std::string_view text, bool strongs = false) {
    auto value = parseNumber(text);
    auto shown = extractor.copyChapter(Testament::Old, row, text, value.value_or(1), strongs);
    EXPECT_TRUE(shown.has_value());
    return shown.value_or("");
  }
  TempDir dir;
  platform::WorkDir work{dir.path()};
  PassageExtractor extractor{work};
};

TEST_F(PassageExtractorTest, ChapterIsCutOutAndKeptForExport) {
  std::string shown = chapter(genesisRow(), "2");
  EXPECT_EQ(shown,
            "Ge:2:1: Text Ge 2.1\r\nGe:2:2: Text Ge 2.2\r\nGe:2:3: Text Ge 2.3\r\n" + closing("GENESIS"));
  EXPECT_EQ(dir.read("PRINT.FIL"), shown);
  EXPECT_FALSE(dir.has("BK.TMP"));
  EXPECT_FALSE(dir.has("DUM.TMP"));
}

TEST_F(PassageExtractorTest, LastChapterOfABookStopsAtTheNextBook) {
  std::string shown = chapter(genesisRow(), "10");
  EXPECT_EQ(shown, "Ge:10:1: Text Ge 10.1\r\nGe:10:2: Text Ge 10.2\r\nGe:10:3: Text Ge 10.3\r\n" +
                       closing("GENESIS"));
}

TEST_F(PassageExtractorTest, ChapterOneIsNotChapterTen) {
  std::string shown = chapter(genesisRow(), "1");
  EXPECT_EQ(shown.find("Ge:10:"), std::string::npos);
  EXPECT_EQ(shown.substr(0, 20), "Ge:1:1: Text Ge 1.1\r");
}

TEST_F(PassageExtractorTest, ChaptersBeyondTheBookOrWithLeadingZerosShowOnlyTheClosingLines) {
  EXPECT_EQ(chapter(genesisRow(), "11"), closing("GENESIS"));
  EXPECT_EQ(chapter(genesisRow(), "05"), closing("GENESIS"));
  EXPECT_EQ(dir.read("PRINT.FIL"), closing("GENESIS"));
}

TEST_F(PassageExtractorTest, SeekInsideALineSkipsItsRest) {
  std::string text = fixtureText();
  // Land in the middle of the last line of Genesis.
  long seek = long(text.find("Ge:10:3:")) + 5 + 1;
  std::string shown = chapter(exodusRow(seek), "1");
  EXPECT_EQ(shown, "Ex:1:1: Text Ex 1.1\r\nEx:1:2: Text Ex 1.2\r\n" + closing("EXODUS"));
  // The last chapter of the testament runs to the end of the file.
  EXPECT_EQ(chapter(exodusRow(seek), "3"),
            "Ex:3:1: Text Ex 3.1\r\nEx:3:2: Text Ex 3.2\r\n" + closing("EXODUS"));
}

TEST_F(PassageExtractorTest, StrongsFileIsReadFromTheStartWhateverTheSeekPosition) {
  // A seek position past every line of the plain file finds nothing after
  // it, so the plain file too is read again from its start.
  BookRow exodus = exodusRow(100000);
  EXPECT_EQ(chapter(exodus, "2"), "Ex:2:1: Text Ex 2.1\r\nEx:2:2: Text Ex 2.2\r\n" + closing("EXODUS"));
  EXPECT_EQ(chapter(exodus, "2", true),
            "Ex:2:1: Text S Ex 2.1\r\nEx:2:2: Text S Ex 2.2\r\n" + closing("EXODUS"));
}

// Seek positions count the bytes of a file with CR LF line ends. With the
// line ends an editor or copy tool may leave (LF only, CR only) the same
// positions land inside the book, or past it; every chapter still comes out
// whole, as it does from a seek that lands inside the book's first lines.
TEST_F(PassageExtractorTest, WholeChaptersWhereverTheSeekLands) {
  const std::string crlf = fixtureText();
  auto withEnds = [&](std::string_view end) {
    std::string out;
    for (auto line : platform::splitLines(crlf)) out.append(line).append(end);
    return out;
  };
  const long exodus = long(crlf.find("Ex:1:1:")) + 1;
  const struct {
    const char* what;
    std::string text;
  } files[] = {{"CR LF", crlf}, {"LF", withEnds("\n")}, {"CR", withEnds("\r")}};
  for (const auto& file : files) {
    dir.write("oldtsmt.asc", file.text);
    // Before the book, inside the first key, inside the second verse's key,
    // inside chapter 2, past the end of the file.
    for (long seek : {exodus - 8, exodus + 3, exodus + 24, exodus + 50, 100000L}) {
      for (int c = 1; c <= 3; ++c) {
        SCOPED_TRACE(std::string(file.what) + ", seek " + std::to_string(seek) + ", chapter " +
                     std::to_string(c));
        const std::string n = std::to_string(c);
        EXPECT_EQ(chapter(exodusRow(seek), n), "Ex:" + n + ":1: Text Ex " + n + ".1\r\nEx:" + n +
                                                   ":2: Text Ex " + n + ".2\r\n" + closing("EXODUS"));
      }
    }
  }
}

// What could not be done is named: the verse file that cannot be read, the
// working file that cannot be written. When only "PRINT.FIL" cannot be
// written the chapter is still shown, and no earlier passage is left in
// "PRINT.FIL" for an export to send.
TEST_F(PassageExtractorTest, FailuresNameTheFile) {
  using Kind = CopyProblem::Kind;
  struct Case {
    const char* blocked;  // a folder with a file in it stands at this name
    bool shown;
    Kind kind;
    const char* file;
  };
  const Case cases[] = {
      {"oldtsmt.asc", false, Kind::SourceUnreadable, "oldtsmt.asc"},
      {"BK.TMP", false, Kind::CannotWrite, "BK.TMP"},
      {"DUM.TMP", false, Kind::CannotWrite, "DUM.TMP"},
      {"PRINT.FIL", true, Kind::CannotWrite, "PRINT.FIL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blocked);
    TempDir d;
    d.write("oldtsmt.asc", fixtureText());
    std::filesystem::remove(d / c.blocked);
    std::filesystem::create_directory(d / c.blocked);
    d.write(std::string(c.blocked) + "/inside", "x");
    platform::WorkDir w(d.path());
    CopyProblem problem;
    auto shown = PassageExtractor(w).copyChapter(Testament::Old, genesisRow(), "2", 2, false, &problem);
    EXPECT_EQ(shown.has_value(), c.shown);
    EXPECT_EQ(problem.kind, c.kind);
    EXPECT_EQ(problem.file, c.file);
    EXPECT_FALSE(d.has("BK.TMP") && !std::filesystem::is_directory(d / "BK.TMP"));
    EXPECT_FALSE(d.has("DUM.TMP") && !std::filesystem::is_directory(d / "DUM.TMP"));
  }

  // A read-only "PRINT.FIL" from an earlier display: the chapter is shown,
  // and the earlier passage is gone rather than exported in its place.
  dir.write("PRINT.FIL", "Ge:1:1: an earlier passage\r\n");
  std::filesystem::permissions(dir / "PRINT.FIL", std::filesystem::perms::owner_read);
  CopyProblem problem;
  auto shown = extractor.copyChapter(Testament::Old, genesisRow(), "2", 2, false, &problem);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->substr(0, 8), "Ge:2:1: ");
  EXPECT_EQ(problem.kind, CopyProblem::Kind::CannotWrite);
  EXPECT_EQ(problem.file, "PRINT.FIL");
  EXPECT_FALSE(dir.has("PRINT.FIL"));

  // Once it can be written again, no problem is reported.
  shown = extractor.copyChapter(Testament::Old, genesisRow(), "3", 3, false, &problem);
  EXPECT_EQ(problem.kind, CopyProblem::Kind::None);
  EXPECT_EQ(dir.read("PRINT.FIL"), *shown);
}

TEST_F(PassageExtractorTest, MissingVerseFileShowsNothingAndLeavesNoWorkingFiles) {
  TempDir empty;
  platform::WorkDir emptyWork(empty.path());
  PassageExtractor x(emptyWork);
  EXPECT_EQ(x.copyChapter(Testament::Old, genesisRow(), "1", 1, false), std::nullopt);
  EXPECT_TRUE(std::filesystem::is_empty(empty.path()));
}

TEST_F(PassageExtractorTest, RangeRules) {
  struct Case {
    std::string_view start, stop;
    std::string expected;
  };
  const Case cases[] = {
      // A start key without its last colon matches the verses it begins.
      {"Ge:5:2", "Ge:6:1:", "Ge:5:2: Text Ge 5.2\r\nGe:5:3: Text Ge 5.3\r\n"},
      // A start line that holds the stop key is still written.
      {"Ge:9:3:", "Ge 9.3", "Ge:9:3: Text Ge 9.3\r\nGe:10:1: Text Ge 10.1\r\nGe:10:2: Text Ge 10.2\r\n"
                            "Ge:10:3: Text Ge 10.3\r\nEx:1:1: Text Ex 1.1\r\nEx:1:2: Text Ex 1.2\r\n"
                            "Ex:2:1: Text Ex 2.1\r\nEx:2:2: Text Ex 2.2\r\nEx:3:1: Text Ex 3.1\r\n"
                            "Ex:3:2: Text Ex 3.2\r\n"},
      // A stop key that is never found copies to the end.
      {"Ex:3:", "Endofbible", "Ex:3:1: Text Ex 3.1\r\nEx:3:2: Text Ex 3.2\r\n"},
      {"Le:1:1:", "Nu:1:1:", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.start));
    CopyStatus status =
        extractor.copyRange("OLDTSMT.ASC", 1, c.start, c.stop, "out.tmp", WriteMode::Create);
    EXPECT_EQ(status, c.expected.empty() ? CopyStatus::NotFound : CopyStatus::Copied);
    EXPECT_EQ(dir.read("out.tmp"), c.expected);
  }
}

TEST_F(PassageExtractorTest, LinesEndInCrLfWhateverTheSource) {
  dir.write("odd.asc", "Ge:1:1: a\nGe:1:2: b\rGe:1:3: c\r\nGe:2:1: d");
  extractor.copyRange("odd.asc", 1, "Ge:1:2:", "Ex:1:1:", "out.tmp", WriteMode::Create);
  EXPECT_EQ(dir.read("out.tmp"), "Ge:1:2: b\r\nGe:1:3: c\r\nGe:2:1: d\r\n");
}

TEST_F(PassageExtractorTest, TopicSkipsEmptySlotsAndGrowsOnScreen) {
  const PassageRange slots[] = {
      {"Ge:3:2:", "Ge:3:3:"}, {"Ge:0:0:", "Ge:0:0:"}, {"Ex:2:", "Ex:3:1:"}};
  std::vector<std::string> screens;
  auto shown = extractor.copyTopic("Creation", slots, "oldtsmt.asc", 1,
                                   [&](const std::string& s) { screens.push_back(s); });
  const std::string first = "Creation\r\nGe:3:2: Text Ge 3.2\r\n";
  const std::string all = first + "Ex:2:1: Text Ex 2.1\r\nEx:2:2: Text Ex 2.2\r\n";
  EXPECT_EQ(screens, (std::vector<std::string>{first, first, all}));
  EXPECT_EQ(shown, all);
  EXPECT_EQ(dir.read("PRINT.FIL"), all);
  EXPECT_FALSE(dir.has("PAR1.TMP"));
}

TEST(PassageRange, EmptySlotSentinel) {
  EXPECT_TRUE((PassageRange{"Ge:0:0:", ""}.isEmptySlot()));
  EXPECT_TRUE((PassageRange{"M't:0:0:", ""}.isEmptySlot()));
  EXPECT_FALSE((PassageRange{"Ge:10:0:", ""}.isEmptySlot()));
  EXPECT_FALSE((PassageRange{"Ge:1:1:", ""}.isEmptySlot()));
}

}  // namespace
}  // namespace lumen::store
