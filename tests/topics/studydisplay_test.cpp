// The prophecy, psalm, proverb and parable displays without a window: the
// boxes and export files on small invented verse files, and the edge cases
// of the shipped ones.
#include "platform/textfile.h"
#include "topics/parabledisplay.h"
#include "topics/prophecydisplay.h"
#include "topics/psalmdisplay.h"

#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

namespace lumen::topics {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// Copies the views from splitLines into strings, so the lines can be kept and compared after the
// text is gone.
std::vector<std::string> linesOf(std::string_view text) {
  std::vector<std::string> out;
  for (std::string_view l : platform::splitLines(text)) out.emplace_back(l);
  return out;
}

// The verse files hold the passages the prophecy rows below read, plus neighbours such as Ge:3:14
// and Ge:3:16 that must stay out of the boxes.
constexpr std::string_view kOld =
    "Ge:3:14: serpent\r\nGe:3:15: enmity\r\nGe:3:16: sorrow\r\nIsa:7:14: virgin\r\n"
    "Isa:7:15: butter\r\nMal:4:5: Elijah\r\nMal:4:6: turn\r\n";
constexpr std::string_view kNew =
    "M't:3:1: John\r\nM't:3:2: Repent\r\nM't:3:3: voice\r\nLu:1:16: many\r\nLu:1:17: Elias\r\n"
    "Lu:1:18: Zacharias\r\nLu:1:34: how\r\nLu:1:35: Holy Ghost\r\nLu:1:36: Elisabeth\r\n"
    "1Pe:3:18: suffered\r\n1Pe:3:19: spirits\r\n";

class ProphecyDisplayTest : public ::testing::Test {
 protected:
  // The display reads oldtsmt.asc and nwtsmt.asc from the work folder, so each test starts with
  // both written there.
  void SetUp() override {
    dir.write("oldtsmt.asc", kOld);
    dir.write("nwtsmt.asc", kNew);
  }
  // An unknown name records a failure but returns an empty display, so the test can go on.
  ProphecyDisplay show(std::string_view name) {
    const data::ProphecyRow* row = data::findProphecy(name);
    EXPECT_NE(row, nullptr) << name;
    return row ? showProphecy(work, *row) : ProphecyDisplay{};
  }
  // dir is declared before work, so its path exists when work is built from it.
  TempDir dir;
  platform::WorkDir work{dir.path()};
};

TEST_F(ProphecyDisplayTest, ProphecyBesideFulfilmentWithFurtherScripture) {
  const std::string name = "Born of the seed of a woman. Genesis 3:15 Luke 1:34-35";
  auto shown = show(name);
  ASSERT_EQ(shown.status, ProphecyStatus::Shown);
  // Each box is a heading line, the name, a blank line of one space and the passage's verses only.
  // The left box ends with one more blank line.
  EXPECT_EQ(shown.shown.left, "Old Testament \r\n" + name + "\r\n \r\nGe:3:15: enmity\r\n \r\n");
  EXPECT_EQ(shown.shown.right,
            "New Testament \r\n" + name + "\r\n \r\nLu:1:34: how\r\nLu:1:35: Holy Ghost\r\n");
  // The bottom box holds the row's further scripture, here Isa:7:14, followed by a blank line.
  EXPECT_EQ(shown.shown.bottom, "Isa:7:14: virgin\r\n \r\n");
  // The export is the left and right boxes, two blank lines, an Other scripture heading and the
  // bottom box. The parable and psalm export files stay untouched.
  EXPECT_EQ(dir.read("PRINTP.FIL"), shown.shown.left + shown.shown.right +
                                        " \r\n \r\nOther scripture: \r\nIsa:7:14: virgin\r\n \r\n");
  EXPECT_FALSE(dir.has("PAR1.TMP"));
  EXPECT_FALSE(dir.has("PRINT.FIL"));

  // The last row: its prophecy runs to the end of the file; only a second
  // New Testament passage below.
  shown = show("Messiah's messenger would turn many to righteousness. Malachi 4:6 Luke 1:16-17");
  // Mal:4:6 is the last line of kOld, so reading stops at the end of the file. The box has five
  // lines, with the verse fourth.
  EXPECT_EQ(linesOf(shown.shown.left).at(3), "Mal:4:6: turn");
  EXPECT_EQ(linesOf(shown.shown.left).size(), 5u);
  EXPECT_EQ(shown.shown.bottom, "M't:3:1: John\r\nM't:3:2: Repent\r\n \r\n");

  // Without further passages the export ends with the fulfilment.
  shown = show("Suffer while reconciling men to God. Genesis 3:15 1 Peter 3:18");
  EXPECT_TRUE(shown.shown.bottom.empty());
  EXPECT_EQ(dir.read("PRINTP.FIL"), shown.shown.left + shown.shown.right);
  EXPECT_EQ(linesOf(shown.shown.right).back(), "1Pe:3:18: suffered");
}

TEST_F(ProphecyDisplayTest, MissingScriptureLeavesTheExportAlone) {
  dir.write("PRINTP.FIL", "earlier\r\n");
  fs::remove(dir / "nwtsmt.asc");
  auto shown = show("Born of the seed of a woman. Genesis 3:15 Luke 1:34-35");
  // With the New Testament file gone, the status says so and PRINTP.FIL keeps its earlier
  // contents.
  EXPECT_EQ(shown.status, ProphecyStatus::SourceMissing);
  EXPECT_EQ(dir.read("PRINTP.FIL"), "earlier\r\n");
  EXPECT_FALSE(dir.has("PAR1.TMP"));
}

TEST_F(ProphecyDisplayTest, ListsAndGeneratedFile) {
  auto books = prophecyBookList();
  // There are twenty choices, from Genesis to All. Exodus has no prophecy row and gives no name
  // list.
  ASSERT_EQ(books.size(), 20u);
  EXPECT_EQ(books.front(), "Genesis");
  EXPECT_EQ(books.back(), "All");
  EXPECT_EQ(prophecyNames("All")->size(), 286u);
  EXPECT_EQ(prophecyNames("Isaiah")->size(), 119u);
  EXPECT_EQ(prophecyNames("Numbers")->front(), "He will be a King. Numbers 24:17 Hebrews 1:8");
  EXPECT_FALSE(prophecyNames("Exodus"));

  const std::vector<std::string> shown = {"A\r\nB\r\n", "C\r\n"};
  // The callback runs once per index and writes PRINTP.FIL as a display would. PRTALL.TXT gets a
  // title line, then each of those contents followed by the END line.
  ASSERT_TRUE(generateProphecyFile(work, shown.size(), [&](std::size_t i) {
    dir.write("PRINTP.FIL", shown[i]);
  }));
  const std::string end = "\r\n               ----------- END -----------\r\n\r\n";
  EXPECT_EQ(dir.read("PRTALL.TXT"),
            "               Messianic Scriptures\r\nA\r\nB\r\n" + end + "C\r\n" + end);
}

TEST(PsalmTitle, HeadingWithTheSuperscriptionUnlessWritten) {
  TempDir dir;
  platform::WorkDir work(dir.path());
  // psalms() is zero-based, so row(4) is the fourth psalm's row.
  auto row = [](int n) { return data::psalms()[std::size_t(n - 1)]; };
  // Without the file: the heading alone.
  EXPECT_EQ(psalmTitle(work, row(4)), std::string(row(4).title));
  dir.write("PSTITLES.DAT",
            "Psalms:3: A Psalm of David, when he fled from Absalom his son\r\n"
            "Psalms:4: To the chief Musician on Neginoth, A Psalm of David\r\n"
            "Psalms:10: Not this one\r\n");
  // With the file present, a listed psalm's title is its heading, a space and the text after its
  // key.
  EXPECT_EQ(psalmTitle(work, row(4)),
            std::string(row(4).title) + " To the chief Musician on Neginoth, A Psalm of David");
  // Written out whole: no second superscription.
  EXPECT_EQ(psalmTitle(work, row(3)),
            "'A prayer of confidence in God' A psalm of David, when he fled from Absalom his son");
  EXPECT_EQ(psalmTitle(work, row(10)), std::string(row(10).title) + " Not this one");
  // Psalm 1 has no line in the file, so it has no superscription, and Psalm 11 keeps its heading
  // alone.
  EXPECT_FALSE(psalmSuperscription(work, "Psalms:1:"));
  EXPECT_EQ(psalmTitle(work, row(11)), std::string(row(11).title));

  EXPECT_EQ(psalmByTopic("Present troubles")->number, 44);
  EXPECT_EQ(psalmByTopic("Mystery of prosperous wickedness")->number, 73);
  EXPECT_EQ(psalmByTopic("Prayer destruction Israel's enemies")->number, 83);
  EXPECT_EQ(psalmByKey("Psalms:150:")->number, 150);
  EXPECT_EQ(psalmByKey("Psalms:151:"), nullptr);
  // A key must end in its colon to match.
  EXPECT_EQ(psalmByKey("Psalms:1"), nullptr);
  EXPECT_EQ(proverbByTopic("Words of Agur")->number, 30);
  EXPECT_EQ(proverbByKey("Proverb:32:"), nullptr);
  // An empty or blank chapter falls back to the first key.
  EXPECT_EQ(chapterOrFirst("", "Psalms:1:"), "Psalms:1:");
  EXPECT_EQ(chapterOrFirst(" ", "Psalms:1:"), "Psalms:1:");
  EXPECT_EQ(chapterOrFirst("Psalms:9:", "Psalms:1:"), "Psalms:9:");
}

// Verses just outside each parable's range, such as M't:5:17, Lu:8:19 and Lu:11:37, show where an
// account must stop.
constexpr std::string_view kGospels =
    "M't:5:14: light\r\nM't:5:15: candle\r\nM't:5:16: shine\r\nM't:5:17: law\r\n"
    "M'r:4:21: bushel\r\nM'r:4:25: hath\r\nM'r:4:26: seed\r\nM'r:4:29: harvest\r\nM'r:4:30: liken\r\n"
    "Lu:8:16: vessel\r\nLu:8:18: heed\r\nLu:8:19: mother\r\n"
    "Lu:11:33: secret\r\nLu:11:36: shining\r\nLu:11:37: Pharisee\r\n";

TEST(ParableDisplay, AccountsPerGospelAndTheExport) {
  TempDir dir;
  platform::WorkDir work(dir.path());
  dir.write("nwtsmt.asc", kGospels);
  // An earlier John account must survive, since this parable has none.
  dir.write("PAR4.TMP", "an earlier John account\r\n");
  auto shown = showParable(work, *data::findParable("Candle under a bushel"));
  ASSERT_TRUE(shown);
  // front is the index of the first gospel that has an account, and 0 is Matthew.
  EXPECT_EQ(shown->front, 0);
  EXPECT_EQ(*shown->accounts[0],
            "Candle under a bushel\r\nM't:5:14: light\r\nM't:5:15: candle\r\nM't:5:16: shine\r\n \r\n");
  // Luke's account has two passages under one name line, each closed by a blank line.
  EXPECT_EQ(*shown->accounts[2],
            "Candle under a bushel\r\nLu:8:16: vessel\r\nLu:8:18: heed\r\n \r\n"
            "Lu:11:33: secret\r\nLu:11:36: shining\r\n \r\n");
  EXPECT_FALSE(shown->accounts[3]);
  EXPECT_EQ(dir.read("PAR1.TMP"), *shown->accounts[0]);
  EXPECT_EQ(dir.read("PAR3.TMP"), *shown->accounts[2]);
  EXPECT_EQ(dir.read("PAR4.TMP"), "an earlier John account\r\n");
  // PRINT.FIL joins the accounts that exist, in gospel order.
  EXPECT_EQ(dir.read("PRINT.FIL"), *shown->accounts[0] + *shown->accounts[1] + *shown->accounts[2]);

  shown = showParable(work, *data::findParable("Seed"));
  ASSERT_TRUE(shown);
  // Seed has only a Mark account, so front is 1 and PRINT.FIL holds Mark's account alone.
  EXPECT_EQ(shown->front, 1);
  EXPECT_EQ(*shown->accounts[1], "Seed\r\nM'r:4:26: seed\r\nM'r:4:29: harvest\r\n \r\n");
  EXPECT_EQ(dir.read("PRINT.FIL"), *shown->accounts[1]);

  fs::remove(dir / "nwtsmt.asc");
  // Without the verse file there is no display at all.
  EXPECT_FALSE(showParable(work, *data::findParable("Seed")));
}

// Over the shipped verse files.
class ShippedStudyDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::path app = test::appDir();
    // The test skips when there is no program folder or verse file. The shipped files are linked
    // into a temporary folder, so files the displays write, such as PRINT.FIL, land there and not
    // in the program folder.
    if (app.empty() || !fs::exists(app / "oldtsmt.asc")) GTEST_SKIP() << "no shipped data";
    for (const char* name : {"oldtsmt.asc", "nwtsmt.asc", "PSTITLES.DAT"})
      if (fs::exists(app / name)) fs::create_symlink(app / name, dir.path() / name);
  }
  TempDir dir;
  platform::WorkDir work{dir.path()};
};

TEST_F(ShippedStudyDisplay, PsalmsAndProverbs) {
  auto psalm = showPsalm(work, "Psalms:1:");
  ASSERT_TRUE(psalm);
  auto lines = linesOf(*psalm);
  ASSERT_EQ(lines.size(), 8u);  // six verses and the two closing lines
  EXPECT_EQ(lines[0].substr(0, 11), "Psalms:1:1:");
  EXPECT_EQ(lines[6], " ");
  EXPECT_EQ(lines[7], " ***   END OF Psalms:1: ***");
  EXPECT_EQ(dir.read("PRINT.FIL"), *psalm);
  // The psalm display leaves no PSALM.TMP behind.
  EXPECT_FALSE(dir.has("PSALM.TMP"));

  lines = linesOf(*showPsalm(work, "Psalms:119:"));
  EXPECT_EQ(lines[0], "The first: Aleph");
  EXPECT_EQ(lines[1].substr(0, 14), "Psalms:119:1: ");
  int headings = 0;
  // This counts the lines that start with "The " and checks that each one after the first follows
  // a blank line.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind("The ", 0) != 0) continue;
    ++headings;
    if (i > 0) {
      EXPECT_EQ(lines[i - 1], " ");
    }
  }
  EXPECT_EQ(headings, 22);
  const auto tau = std::find(lines.begin(), lines.end(), "The twenty-second: Tau");
  ASSERT_NE(tau, lines.end());
  // The twenty-second section starts at verse 169, which comes 21 sections of 8 verses after verse
  // 1.
  EXPECT_EQ(tau[1].substr(0, 16), "Psalms:119:169: ");
  // The total is 176 verses, 22 headings, 21 blank lines between sections and 2 closing lines.
  EXPECT_EQ(lines.size(), 176u + 22 + 21 + 2);

  lines = linesOf(*showProverb(work, "Proverb:30:", std::string_view("Words of Agur")));
  EXPECT_EQ(lines[0], "Words of Agur");
  EXPECT_EQ(lines[1].substr(0, 13), "Proverb:30:1:");
  EXPECT_EQ(lines.back(), " ***   END OF Proverb:30: ***");
  EXPECT_FALSE(dir.has("Proverb.TMP"));
  lines = linesOf(*showProverb(work, "Proverb:1:"));
  EXPECT_EQ(lines[0].substr(0, 12), "Proverb:1:1:");
  // No line of a chapter whose number merely starts with 1, like Proverb:10:, may appear.
  for (const std::string& l : lines) EXPECT_EQ(l.find("Proverb:1") == 0 && l.find("Proverb:1:") != 0, false) << l;

  // 116 psalms have a superscription; the title line joins it to our heading.
  if (dir.has("PSTITLES.DAT")) {
    // There is one line per superscription, and psalms()[21] is the row of Psalm 22.
    EXPECT_EQ(linesOf(dir.read("PSTITLES.DAT")).size(), 116u);
    EXPECT_EQ(psalmTitle(work, data::psalms()[21]),
              "'A cry of anguish and song of praise' To the chief musician upon Aijeleth Shahar. A psalm of David");
    EXPECT_EQ(*psalmSuperscription(work, "Psalms:3:"), "A Psalm of David, when he fled from Absalom his son");
    EXPECT_FALSE(psalmSuperscription(work, "Psalms:10:"));
  }
}

TEST_F(ShippedStudyDisplay, ParableEdgeCases) {
  auto shown = showParable(work, *data::findParable("Bread of Life"));
  ASSERT_TRUE(shown);
  // Bread of Life has only a John account, so front is 3. The second-to-last line is the last
  // verse, before the closing blank line.
  EXPECT_EQ(shown->front, 3);
  auto lines = linesOf(*shown->accounts[3]);
  EXPECT_EQ(lines[1].substr(0, 9), "Joh:6:25:");
  EXPECT_EQ(lines[lines.size() - 2].substr(0, 9), "Joh:6:59:");
  lines = linesOf(*showParable(work, *data::findParable("Hidden treasure"))->accounts[0]);
  // Hidden treasure shows a name line, one verse and a blank line.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1].substr(0, 11), "M't:13:44: ");

  shown = showParable(work, *data::findParable("Sower went out to sow his seed"));
  const std::string print = dir.read("PRINT.FIL");
  // PRINT.FIL joins the three accounts, and each one starts with the parable's name.
  EXPECT_EQ(print, *shown->accounts[0] + *shown->accounts[1] + *shown->accounts[2]);
  for (int g = 0; g < 3; ++g)
    EXPECT_EQ(linesOf(*shown->accounts[std::size_t(g)]).front(), "Sower went out to sow his seed");
}

}  // namespace
}  // namespace lumen::topics
