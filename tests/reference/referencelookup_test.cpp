// The reference look-up without a window: the three key rules, the fixed
// lines, the found count and the tab, over small invented indexes.
#include "reference/referencelookup.h"

#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

namespace lumen::reference {
namespace {

TEST(ReferenceKeys, PunctuationCapitalsAndWhatEachWorkDrops) {
  struct Case {
    const char* word;
    const char* easton;  // also Torrey's
    const char* nave;
  };
  const Case cases[] = {
      {"LORD,", "LORD", "LORD"},
      {"love,", "Love", "LOVE"},
      {"Israel;", "Israel", "ISRAEL"},
      {"a", "A", "A"},
      // Easton's drops one character for each mark the rest holds, checked
      // in the order , . : ; ? after each drop; Nave's drops one at most.
      {"Gen.1:2;", "Gen.1:", "GEN.1:2"},
      {"x,.", "X,", "X,"},
      // Only the rest counts for Easton's; Nave's looks at the whole word.
      {",ab", ",ab", ",A"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(eastonKey(c.word), c.easton) << c.word;
    EXPECT_EQ(torreyKey(c.word), c.easton) << c.word;
    EXPECT_EQ(naveKey(c.word), c.nave) << c.word;
  }
  // Windows-1252 letters take their capitals too.
  EXPECT_EQ(naveKey("\xe9lie"), "\xc9LIE");
  EXPECT_EQ(eastonKey("\xe9lie"), "\xc9lie");
}

TEST(ReferenceKeys, AnIndexLineMatchesByContainedKeyAndHeadwordLength) {
  struct Case {
    const char* line;
    const char* key;
    bool matches;
  };
  const Case cases[] = {
      {"T0000002 Ain", "Ain", true},
      {"T0000002 Ain", "Ai", false},   // a prefix of the headword
      {"T0000002 Ain", "ain", false},  // other capitals
      {"T5000010 MINISTER, Christian", "MINISTER", false},
      // The key may stand anywhere in the line, even in the id, as long as
      // the headword is as long as the key.
      {"T0000001 A", "1", true},
      {"T0000013 Abdon", "00001", true},
      {"T0000002", "T0000002", false},  // no space: no headword
  };
  for (const Case& c : cases) EXPECT_EQ(indexLineMatches(c.line, c.key), c.matches) << c.line << " / " << c.key;
  EXPECT_EQ(handOffLine("T5000223 ALPHA"), "05000223 ALPHA");
}

class ReferenceLookupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.write("Easton.idx",
              "T0000001 A\r\nT0000002 Ain\r\nT0000003 Lord\r\nT0000004 Jesus\r\nT0000005 Israel\r\n"
              "T0000006 Moses\r\nX0000007 Zion\r\nT5000001 Zoar\r\nT0000008 JESUS\r\n");
    dir.write("Naves.idx",
              "T5000001 ABADDON\r\nT5000002 LORD\r\nT5000003 MOSES\r\nT5000004 MINISTER, Christian\r\n"
              "T0000005 ZOAR\r\n");
    dir.write("Torry.idx", "T8000001 Lord\r\nT8000002 Moses\r\nT8000003 Jesus\r\n");
  }
  std::string handOff(const char* name) { return dir.read(name); }

  test::TempDir dir;
  platform::WorkDir work{dir.path()};
};

TEST_F(ReferenceLookupTest, WordsAndWhatEachWorkHandsOn) {
  struct Case {
    const char* word;
    LookupVariant variant;
    const char* easton;
    const char* nave;
    const char* torrey;
    int found;
    int tab;
  };
  const Case cases[] = {
      // The comma goes; Easton's searches "Lord", the others "LORD".
      {"LORD,", LookupVariant::Reader, "00000003 Lord\r\n", "05000002 LORD\r\n", "", 2, 0},
      {"Israel", LookupVariant::Reader, "00000005 Israel\r\n",
       "05001556 EL-ELOHE-ISRAEL\r\n05002581 ISRAEL\r\n", "", 2, 0},
      // Easton's "A" is written but counts as not found; its file still
      // brings the first tab forward.
      {"A", LookupVariant::Reader, "00000001 A\r\n", "05000223 ALPHA\r\n", "", 1, 0},
      {"a", LookupVariant::Topic, "00000001 A\r\n", "05000001 ALPHA\r\n", "", 1, 0},
      // "Ai" is only the start of "Ain": found nowhere.
      {"Ai", LookupVariant::Reader, "", "", "", 0, 0},
      // Only Nave's has it: its tab comes forward.
      {"Abaddon", LookupVariant::Reader, "", "05000001 ABADDON\r\n", "", 1, 1},
      {"moses.", LookupVariant::Reader, "00000006 Moses\r\n", "05000003 MOSES\r\n", "08000002 Moses\r\n", 3, 0},
      // "JESUS" becomes "Jesus" in Easton's for the readers only.
      {"JESUS", LookupVariant::Reader, "00000004 Jesus\r\n", "05002780 JESUS, THE CHRIST\r\n", "", 2, 0},
      {"JESUS", LookupVariant::Topic, "00000008 JESUS\r\n", "05002780 JESUS, THE CHRIST\r\n", "", 2, 0},
      // Nave's fixed lines, whatever the index holds.
      {"minister", LookupVariant::Reader, "", "05003381 MINISTER, Christian\r\n", "", 1, 1},
      {"Christ", LookupVariant::Reader, "", "05001100 CHRIST\r\n", "", 1, 1},
      {"God", LookupVariant::Topic, "", "05005400 GOD\r\n", "", 1, 1},
      // Lines without the work's id prefix are passed over.
      {"Zion", LookupVariant::Reader, "", "", "", 0, 0},
      {"Zoar", LookupVariant::Reader, "", "", "", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    const LookupResult result = referenceLookup(work, c.word, lookupRules(c.variant));
    EXPECT_EQ(result.outcome, LookupResult::Outcome::Searched);
    EXPECT_EQ(handOff("SELECTE.DAT"), c.easton);
    EXPECT_EQ(handOff("SELECTN.DAT"), c.nave);
    EXPECT_EQ(handOff("SELECTR.DAT"), c.torrey);
    EXPECT_EQ(result.found, c.found);
    EXPECT_EQ(result.tab, c.tab);
  }
}

TEST_F(ReferenceLookupTest, EmptyAndSpaceWordsSearchNothing) {
  dir.write("SELECTE.DAT", "00000006 Moses\r\n");
  EXPECT_EQ(referenceLookup(work, "", lookupRules(LookupVariant::Reader)).outcome,
            LookupResult::Outcome::NoHighlight);
  EXPECT_EQ(referenceLookup(work, " ", lookupRules(LookupVariant::Reader)).outcome,
            LookupResult::Outcome::NothingHighlighted);
  EXPECT_EQ(handOff("SELECTE.DAT"), "00000006 Moses\r\n");
}

TEST_F(ReferenceLookupTest, AnIndexThatCannotBeReadKeepsItsOldHandOffFile) {
  std::filesystem::remove(dir / "Torry.idx");
  dir.write("SELECTR.DAT", "08000099 Older\r\n");
  const LookupResult result = referenceLookup(work, "Abaddon", lookupRules(LookupVariant::Reader));
  EXPECT_EQ(handOff("SELECTR.DAT"), "08000099 Older\r\n");
  EXPECT_EQ(result.works[2], WorkSearch::Skipped);
  // Easton's missed; a skipped work does not lower the count.
  EXPECT_EQ(result.found, 2);
  EXPECT_EQ(result.tab, 1);
}

TEST_F(ReferenceLookupTest, FixedLinesWaitForTheIndexsFirstLine) {
  dir.write("Naves.idx", "");
  const LookupResult result = referenceLookup(work, "God", lookupRules(LookupVariant::Reader));
  EXPECT_EQ(handOff("SELECTN.DAT"), "");
  EXPECT_EQ(result.works[1], WorkSearch::NotFound);
}

TEST_F(ReferenceLookupTest, IndexNamesResolveWithoutRegardToCase) {
  std::filesystem::rename(dir / "Naves.idx", dir / "naves.idx");
  referenceLookup(work, "Abaddon", lookupRules(LookupVariant::Reader));
  EXPECT_EQ(handOff("SELECTN.DAT"), "05000001 ABADDON\r\n");
}

}  // namespace
}  // namespace lumen::reference
