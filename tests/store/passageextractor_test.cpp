#include "store/passageextractor.h"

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
  // A seek position past every line of the plain file would find nothing.
  BookRow exodus = exodusRow(100000);
  EXPECT_EQ(chapter(exodus, "2"), closing("EXODUS"));
  EXPECT_EQ(chapter(exodus, "2", true),
            "Ex:2:1: Text S Ex 2.1\r\nEx:2:2: Text S Ex 2.2\r\n" + closing("EXODUS"));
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
