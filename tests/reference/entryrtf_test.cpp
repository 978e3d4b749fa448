// Entry documents byte for byte, and the window-free parts of the two
// dictionary windows (openings, jumps, Back, Print) on small invented data.
#include "reference/entryrtf.h"

#include "platform/drives.h"
#include "tests/support/fakes.h"
#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

namespace lumen::reference {
namespace {

// Appends CRLF after every line, the last one included; an empty list gives an empty string.
std::string crlf(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) (text += line) += "\r\n";
  return text;
}

// The three lines that open every built entry document, compared byte for byte.
const std::string kHeader = crlf({
    R"({\rtf1\ansi\deff0\deftab720{\fonttbl{\f2\froman Times New Roman;}})",
    R"({\colortbl\red0\green0\blue0;\red0\green0\blue255;\red255\green0\blue0;})",
    R"(\deflang1033\pard\plain\f2\fs28\cf2)",
});
// The title line of each entry begins with this many spaces.
const std::string kSpaces23(23, ' ');

// Builds the expected bytes of one entry: header, padded underlined title, a plain line, each text
// line after "\par ", and a closing "\par }". For example, document("A", {"x"}) ends in "\par
// x\r\n\par }\r\n".
std::string document(std::string_view title, std::initializer_list<std::string_view> text) {
  std::string out = kHeader + kSpaces23 + R"(\ul\ )" + std::string(title) + "\\ulnone\\\r\n" + "\\plain\\f2\\fs28\r\n";
  for (std::string_view line : text) out += "\\par " + std::string(line) + "\r\n";
  return out + "\\par }\r\n";
}

class EntryRtfTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Ain's text has an empty line and a line of spaces. The expected document drops both, keeping
    // two text lines. T0000009 has an empty headword line.
    dir.write("Easton.dat", crlf({"$$T0000001", "\\A\\", "The first letter.", "$$T0000002", "\\Ain\\",
                                  "An eye; a fountain.", "", "   ", "See \\cf1 T0000006 Moses\\cf0 .",
                                  "$$T0000006", "\\Moses\\", "Drawn out of the water.", "$$T0000009", "",
                                  "Text without a headword."}));
    dir.write("nave.dat", crlf({"$$T5000001", "\\ABADDON\\", "The angel of the bottomless pit Re 9:11",
                                "$$T5000002", "\\ALPHA\\", "First letter Re 1:8"}));
    // Without a final line end, the Torry entry ends at the end of the file.
    dir.write("Torry.dat", "$$T8000001\r\n\\Lord\\\r\nThe Lord is God");  // no line end at the end
  }

  test::TempDir dir;
  platform::WorkDir work{dir.path()};
};

TEST_F(EntryRtfTest, EntryByHeadwordByteForByte) {
  EXPECT_EQ(buildEntryByHeadword(work, "Easton.dat", "Ain", "tmpe.rtf", WriteMode::Create), EntryBuild::Written);
  const std::string ain =
      document("Ain", {"An eye; a fountain.", "See \\cf1 T0000006 Moses\\cf0 ."});
  EXPECT_EQ(dir.read("tmpe.rtf"), ain);

  // Appended after the first; the entry ends at the end of the file.
  EXPECT_EQ(buildEntryByHeadword(work, "Torry.dat", "Lord", "tmpe.rtf", WriteMode::Append), EntryBuild::Written);
  EXPECT_EQ(dir.read("tmpe.rtf"), ain + document("Lord", {"The Lord is God"}));

  // Not found: nothing, not even the closing line, which a box would show
  // as text. "A" does not stop at "\Ain\".
  EXPECT_EQ(buildEntryByHeadword(work, "Easton.dat", "Aaron", "tmpe.rtf", WriteMode::Create), EntryBuild::NotFound);
  EXPECT_EQ(dir.read("tmpe.rtf"), "");
  dir.write("tmpe.rtf", ain);
  EXPECT_EQ(buildEntryByHeadword(work, "Easton.dat", "Aaron", "tmpe.rtf", WriteMode::Append), EntryBuild::NotFound);
  EXPECT_EQ(dir.read("tmpe.rtf"), ain);
  // "A" matches only "\A\" and not "\Ain\": the headword is compared whole.
  buildEntryByHeadword(work, "Easton.dat", "A", "tmpe.rtf", WriteMode::Create);
  EXPECT_EQ(dir.read("tmpe.rtf"), document("A", {"The first letter."}));

  // A data file that cannot be read writes nothing.
  EXPECT_EQ(buildEntryByHeadword(work, "missing.dat", "A", "other.rtf", WriteMode::Create), EntryBuild::Failed);
  EXPECT_FALSE(dir.has("other.rtf"));
}

TEST_F(EntryRtfTest, EntryByIdTitlesTheStoredHeadwordLineBetweenBackslashes) {
  EXPECT_EQ(buildEntryById(work, "Easton.dat", "$$T0000006", "tmp.rtf", HeadwordRule::WhenPresent),
            EntryBuild::Written);
  EXPECT_EQ(dir.read("tmp.rtf"), document("\\\\Moses\\\\", {"Drawn out of the water."}));

  // An empty headword line: nothing in the tabbed window, written in Form1.
  EXPECT_EQ(buildEntryById(work, "Easton.dat", "$$T0000009", "tmp.rtf", HeadwordRule::WhenPresent),
            EntryBuild::NotFound);
  EXPECT_EQ(dir.read("tmp.rtf"), "");
  EXPECT_EQ(buildEntryById(work, "Easton.dat", "$$T0000009", "tmp.rtf", HeadwordRule::Always), EntryBuild::Written);
  EXPECT_EQ(dir.read("tmp.rtf"), document("\\\\", {"Text without a headword."}));

  // An id absent from the file gives NotFound and an empty file under either rule.
  EXPECT_EQ(buildEntryById(work, "Easton.dat", "$$T0000404", "tmp.rtf", HeadwordRule::Always), EntryBuild::NotFound);
  EXPECT_EQ(dir.read("tmp.rtf"), "");
}

TEST(DictionaryRefs, TabbedWindowChoosesTheDataFileByPrefixAndNumber) {
  struct Case {
    const char* line;
    std::optional<ReferenceWork> data;
  };
  const Case cases[] = {
      {"00000054 Abraham", ReferenceWork::Easton},
      {"05000055 ABRAHAM", ReferenceWork::Nave},
      {"05000000 X", ReferenceWork::Nave},
      {"08000246 God", ReferenceWork::Torrey},
      {"04500000 X", ReferenceWork::Easton},  // neither "05" nor "08", below 5,000,000
      {"04000000 X", ReferenceWork::Easton},
      {"05999999 X", ReferenceWork::Nave},
      {"06000000 X", std::nullopt},
      {"07000000 X", std::nullopt},
      {"07000001 X", ReferenceWork::Torrey},
      {"08", std::nullopt},  // "08" and a number of 8
  };
  // Prefix "05" chooses Nave's and "08" Torrey's. Other lines go to Easton's below 5,000,000 and
  // to Torrey's above 7,000,000, as 07000001 shows; 6,000,000 to 7,000,000 and a bare "08" choose
  // none.
  for (const Case& c : cases) EXPECT_EQ(tabbedDataWork(parseDictionaryRef(c.line)), c.data) << c.line;
  // The first eight characters are the number and the first two are the prefix. The rest after the
  // space, commas included, is the headword.
  const DictionaryRef ref = parseDictionaryRef("05002780 JESUS, THE CHRIST");
  EXPECT_EQ(ref.number, "05002780");
  EXPECT_EQ(ref.prefix, "05");
  EXPECT_EQ(ref.value, 5002780);
  EXPECT_EQ(ref.headword, "JESUS, THE CHRIST");
}

TEST(DictionaryRefs, TwoPaneCaptionsAndDataFilesByNumber) {
  struct Case {
    long number;
    const char* caption;
    const char* data;
  };
  const Case cases[] = {
      {54, "Easton's Bible Dictionary", "Easton.dat"},
      {3'999'999, "Easton's Bible Dictionary", "Easton.dat"},
      {4'000'000, "", "Easton.dat"},
      {4'000'001, "Nave's Topics", "nave.dat"},
      {5'999'999, "Nave's Topics", "nave.dat"},
      {6'500'000, "Nave's Topics", ""},
      {7'000'000, "Nave's Topics", ""},
      {7'000'001, "Torry's Topics", "Torry.dat"},
  };
  // Caption and data file use different bounds. At 4,000,000 the caption is empty while the data
  // stays Easton's. From 6,000,000 to 7,000,000 Nave's caption comes with no data file.
  for (const Case& c : cases) {
    EXPECT_EQ(twoPaneCaption(c.number), c.caption) << c.number;
    EXPECT_EQ(twoPaneDataFile(c.number), c.data) << c.number;
  }
}

TEST_F(EntryRtfTest, TabbedOpeningBuildsEachTabAndItsCopies) {
  dir.write("SELECTE.DAT", "00000002 Ain\r\n");
  // These Nave ids match no data id, yet both entries are built, so the tabbed opening finds
  // Nave's entries by headword. The empty SELECTR.DAT leaves Torrey's tab unmarked and not ready,
  // with no tmpt.rtf.
  dir.write("SELECTN.DAT", "05001556 ABADDON\r\n05002581 ALPHA\r\n");
  dir.write("SELECTR.DAT", "");
  const auto tabs = openTabbedDictionary(work);
  EXPECT_TRUE(tabs[0].marked && tabs[0].ready);
  EXPECT_TRUE(tabs[1].marked && tabs[1].ready);
  EXPECT_FALSE(tabs[2].marked || tabs[2].ready);
  EXPECT_EQ(dir.read("tmpe.rtf"), document("Ain", {"An eye; a fountain.", "See \\cf1 T0000006 Moses\\cf0 ."}));
  EXPECT_EQ(dir.read("tmpn.rtf"), document("ABADDON", {"The angel of the bottomless pit Re 9:11"}) +
                                      document("ALPHA", {"First letter Re 1:8"}));
  // Each built tab file is copied to its print copy (prte, prtn) and to its back copy (tmpe2,
  // tmpn2).
  for (const char* copy : {"prte.rtf", "tmpe2.rtf"}) EXPECT_EQ(dir.read(copy), dir.read("tmpe.rtf")) << copy;
  for (const char* copy : {"prtn.rtf", "tmpn2.rtf"}) EXPECT_EQ(dir.read(copy), dir.read("tmpn.rtf")) << copy;
  EXPECT_FALSE(dir.has("tmpt.rtf"));
}

TEST_F(EntryRtfTest, TabbedOpeningEndsOrSkipsAsItsLinesSay) {
  // An empty line ends the whole opening: neither this tab nor the next.
  dir.write("SELECTE.DAT", "00000002 Ain\r\n\r\n00000006 Moses\r\n");
  dir.write("SELECTN.DAT", "05000001 ABADDON\r\n");
  auto tabs = openTabbedDictionary(work);
  EXPECT_FALSE(tabs[0].marked || tabs[1].marked);

  // A number in no work's range ends the opening too.
  dir.write("SELECTE.DAT", "00000002 Ain\r\n");
  // 06500000 lies in no range and ends the opening at Nave's line. Easton's tab, opened before it,
  // stays marked.
  dir.write("SELECTN.DAT", "06500000 NOWHERE\r\n");
  dir.write("SELECTR.DAT", "08000001 Lord\r\n");
  tabs = openTabbedDictionary(work);
  EXPECT_TRUE(tabs[0].marked);
  EXPECT_FALSE(tabs[1].marked || tabs[2].marked);

  // A line whose prefix names no working file fails its own hand-off file
  // only; a missing data file likewise.
  dir.write("SELECTE.DAT", "04500000 Ain\r\n");
  dir.write("SELECTN.DAT", "05000001 ABADDON\r\n");
  std::filesystem::remove(dir / "Torry.dat");
  tabs = openTabbedDictionary(work);
  EXPECT_FALSE(tabs[0].marked);
  EXPECT_TRUE(tabs[1].marked && tabs[1].ready);
  EXPECT_FALSE(tabs[2].marked);
}

TEST_F(EntryRtfTest, TwoPaneOpeningBuildsCopiesAndRefusesLargeRequests) {
  dir.write("SELECTO.DAT", "00000006 Moses\r\n08000001 Lord\r\n");
  TwoPaneOpening opened = openTwoPaneDictionary(work);
  EXPECT_EQ(opened.outcome, TwoPaneOpening::Outcome::Ready);
  EXPECT_EQ(opened.tabCaption, "Torry's Topics");
  const std::string both = document("Moses", {"Drawn out of the water."}) + document("Lord", {"The Lord is God"});
  // Both entries are built into one file, which is copied to the print copy prt1.rtf and the back
  // copy tmp2.rtf.
  EXPECT_EQ(dir.read("tmp.rtf"), both);
  EXPECT_EQ(dir.read("prt1.rtf"), both);
  EXPECT_EQ(dir.read("tmp2.rtf"), both);

  // The limit is on the built file of several entries: 32,767 bytes pass,
  // 32,768 do not. One headword's entry passes whatever its size.
  const std::size_t fixedPart = document("Big", {""}).size() + document("Small", {"s"}).size();
  for (std::size_t total : {std::size_t(32767), std::size_t(32768)}) {
    SCOPED_TRACE(total);
    dir.write("Easton.dat", "$$T0000001\r\n\\Big\\\r\n" + std::string(total - fixedPart, 'x') +
                                "\r\n$$T0000002\r\n\\Small\\\r\ns\r\n");
    dir.write("SELECTO.DAT", "00000001 Big\r\n00000002 Small\r\n");
    // A refused request leaves "old" in prt1.rtf. An accepted one replaces it.
    dir.write("prt1.rtf", "old");
    opened = openTwoPaneDictionary(work);
    EXPECT_EQ(dir.read("tmp.rtf").size(), total);
    EXPECT_EQ(opened.outcome, total < 32768 ? TwoPaneOpening::Outcome::Ready : TwoPaneOpening::Outcome::TooLarge);
    EXPECT_EQ(dir.read("prt1.rtf") == "old", total == 32768);

    // The Big entry alone is accepted in both rounds and copied to prt1.rtf.
    dir.write("SELECTO.DAT", "00000001 Big\r\n");
    opened = openTwoPaneDictionary(work);
    EXPECT_EQ(opened.outcome, TwoPaneOpening::Outcome::Ready);
    EXPECT_EQ(dir.read("prt1.rtf"), dir.read("tmp.rtf"));
  }

  // Entries gathered by one headword and too large together: that
  // headword's own entry, whatever its size, under its own caption.
  const std::string huge(40000, 'g');
  // Every headword here holds "GOD". Only the middle entry's headword is exactly "GOD", and that
  // entry is 40,000 bytes.
  dir.write("nave.dat", "$$T5000001\r\n\\ATTRIBUTES OF GOD\\\r\nall\r\n$$T5000002\r\n\\GOD\\\r\n" + huge +
                            "\r\n$$T5000003\r\n\\GODLINESS\\\r\nfew\r\n");
  dir.write("SELECTO.DAT", "05000001 ATTRIBUTES OF GOD\r\n05000002 GOD\r\n05000003 GODLINESS\r\n08000001 Lord God\r\n");
  opened = openTwoPaneDictionary(work);
  EXPECT_EQ(opened.outcome, TwoPaneOpening::Outcome::TooLarge);  // "Lord God" does not hold "GOD"
  // With only the GOD lines, the opening falls back to the exact headword's own entry, over the
  // limit, under Nave's caption.
  dir.write("SELECTO.DAT", "05000001 ATTRIBUTES OF GOD\r\n05000002 GOD\r\n05000003 GODLINESS\r\n");
  opened = openTwoPaneDictionary(work);
  EXPECT_EQ(opened.outcome, TwoPaneOpening::Outcome::Ready);
  EXPECT_EQ(opened.tabCaption, "Nave's Topics");
  EXPECT_EQ(dir.read("tmp.rtf"), document("GOD", {huge}));
  EXPECT_EQ(dir.read("prt1.rtf"), dir.read("tmp.rtf"));

  std::filesystem::remove(dir / "SELECTO.DAT");
  // With no request file, the opening reports Empty.
  EXPECT_EQ(openTwoPaneDictionary(work).outcome, TwoPaneOpening::Outcome::Empty);
}

TEST(CrossReferenceRules, EachBoxAllowsItsWorks) {
  using W = ReferenceWork;
  struct Case {
    const char* selection;
    std::optional<W> easton, nave, torrey, anyWork;
  };
  // A tab box accepts only its own work's range, and a trailing headword after the id is allowed.
  // T4500000 lies in both Easton's and Nave's ranges, and the any-work boxes choose Easton's.
  // Words, a bare "T" and the empty string choose none.
  const Case cases[] = {
      {"T0000054", W::Easton, {}, {}, W::Easton},
      {"T0000054 Abraham", W::Easton, {}, {}, W::Easton},
      {"T5000055", {}, W::Nave, {}, W::Nave},
      {"T4500000", W::Easton, W::Nave, {}, W::Easton},  // both ranges: Easton's first
      {"T8000246", {}, {}, W::Torrey, W::Torrey},
      {"T6500000", {}, {}, {}, {}},
      {"T7000000", {}, {}, {}, {}},
      {"Abraham", {}, {}, {}, {}},
      {"fountain.", {}, {}, {}, {}},
      {"T", {}, {}, {}, {}},
      {"", {}, {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selection);
    EXPECT_EQ(jumpWork(JumpBox::TabEaston, c.selection), c.easton);
    EXPECT_EQ(jumpWork(JumpBox::TabNave, c.selection), c.nave);
    EXPECT_EQ(jumpWork(JumpBox::TabTorrey, c.selection), c.torrey);
    for (JumpBox box : {JumpBox::TabBottom, JumpBox::TwoPaneUpper, JumpBox::TwoPaneLower})
      EXPECT_EQ(jumpWork(box, c.selection), c.anyWork);
  }
}

TEST_F(EntryRtfTest, JumpWritesThePrintCopyOfItsBoxOnly) {
  // A bottom-box jump builds tmp.rtf and writes the bottom print copy prt2.rtf. The title keeps
  // the stored backslashes, doubled.
  EXPECT_TRUE(crossReferenceJump(work, "T5000001", JumpBox::TabBottom));
  const std::string abaddon = document("\\\\ABADDON\\\\", {"The angel of the bottomless pit Re 9:11"});
  EXPECT_EQ(dir.read("tmp.rtf"), abaddon);
  EXPECT_EQ(dir.read("prt2.rtf"), abaddon);

  // Another work's id in a tab box: nothing is built.
  dir.write("tmp.rtf", "before");
  // tmp.rtf keeps "before", and no prte.rtf is written.
  EXPECT_FALSE(crossReferenceJump(work, "T5000001", JumpBox::TabEaston));
  EXPECT_EQ(dir.read("tmp.rtf"), "before");
  EXPECT_FALSE(dir.has("prte.rtf"));

  EXPECT_TRUE(crossReferenceJump(work, "T0000006 Moses", JumpBox::TabEaston));
  EXPECT_EQ(dir.read("prte.rtf"), document("\\\\Moses\\\\", {"Drawn out of the water."}));
  // An upper-box jump in the two-pane window writes prt1.rtf.
  EXPECT_TRUE(crossReferenceJump(work, "T8000001", JumpBox::TwoPaneUpper));
  EXPECT_EQ(dir.read("prt1.rtf"), document("\\\\Lord\\\\", {"The Lord is God"}));

  // An id that is not in the data file: no entry, the print copy stays.
  EXPECT_FALSE(crossReferenceJump(work, "T0000404", JumpBox::TabEaston));
  EXPECT_EQ(dir.read("prte.rtf"), document("\\\\Moses\\\\", {"Drawn out of the water."}));
}

TEST_F(EntryRtfTest, BackNeedsTheMarkerAndTheBackCopy) {
  dir.write("tmpn2.rtf", "nave back");
  // tabbedBack needs both a marked tab and that tab's back copy. When it succeeds, it copies the
  // back copy to prt2.rtf.
  EXPECT_FALSE(tabbedBack(work, ReferenceWork::Nave, false));
  EXPECT_FALSE(dir.has("prt2.rtf"));
  EXPECT_FALSE(tabbedBack(work, ReferenceWork::Easton, true));  // no "tmpe2.rtf"
  EXPECT_FALSE(dir.has("prt2.rtf"));
  EXPECT_TRUE(tabbedBack(work, ReferenceWork::Nave, true));
  EXPECT_EQ(dir.read("prt2.rtf"), "nave back");

  // twoPaneBack needs tmp2.rtf only and copies it to prt2.rtf.
  EXPECT_FALSE(twoPaneBack(work));
  dir.write("tmp2.rtf", "two pane back");
  EXPECT_TRUE(twoPaneBack(work));
  EXPECT_EQ(dir.read("prt2.rtf"), "two pane back");
}

TEST_F(EntryRtfTest, PrintingCopiesAndStartsWordPad) {
  test::TempDir drivesDir;
  // WordPad is put under the Windows NT folder here. The window tests use the plain Accessories
  // folder, and the launcher starts it from either.
  std::filesystem::create_directories(drivesDir / "c/Program Files/Windows NT/Accessories");
  drivesDir.write("c/Program Files/Windows NT/Accessories/wordpad.exe", "");
  platform::DriveMap drives(drivesDir.path());
  test::RecordingProgramStarter starter;
  store::EditorLauncher editors(work, drives, starter);
  const std::string wordpad = "C:\\Program Files\\Windows NT\\Accessories\\wordpad.exe";

  // Missing sources print nothing.
  EXPECT_FALSE(printTabbedTop(work, editors, 1));
  EXPECT_FALSE(printTabbedBottom(work, editors));
  EXPECT_FALSE(printTwoPane(work, editors, true));
  EXPECT_TRUE(starter.commands.empty());

  dir.write("prtn.rtf", "nave");
  dir.write("prt2.rtf", "bottom");
  dir.write("prt1.rtf", "upper");
  EXPECT_TRUE(printTabbedTop(work, editors, 1));
  EXPECT_EQ(dir.read("PRINT.RTF"), "nave");
  EXPECT_TRUE(printTabbedBottom(work, editors));
  EXPECT_TRUE(printTwoPane(work, editors, true));
  EXPECT_EQ(dir.read("BIBLE.RTF"), "upper");
  EXPECT_TRUE(printTwoPane(work, editors, false));
  EXPECT_EQ(dir.read("BIBLE.RTF"), "bottom");
  ASSERT_EQ(starter.commands.size(), 4u);
  EXPECT_EQ(starter.commands[0].commandLine(), wordpad + " PRINT.RTF");
  EXPECT_EQ(starter.commands[1].commandLine(), wordpad + " PRT2.rtf");
  EXPECT_EQ(starter.commands[2].commandLine(), wordpad + " BIBLE.RTF");
  EXPECT_EQ(starter.commands[3].commandLine(), wordpad + " BIBLE.RTF");
  // WordPad is started in the normal window state.
  EXPECT_EQ(starter.commands[0].show, platform::kShowNormal);
}

}  // namespace
}  // namespace lumen::reference
