// The index windows' rules without a window: the letter lists, the search
// keys, the lines each work hands on (length rule, id prefix, fixed lines),
// "SELECTO.DAT" after a click, the resize rule; and the fixed lines against
// the shipped indexes.
#include "reference/indexwindows_core.h"

#include "platform/textfile.h"
#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

#include <set>

namespace lumen::reference {
namespace {

using Lines = std::vector<std::string>;

// Invented indexes, in no particular order, with lines the rules must pass
// over: another work's id, a small first letter, a line too short.
const char* const kEaston =
    "T0000158 Ai\r\n"
    "T0000159 Aijeleth Shahar\r\n"
    "T0000160 Air\r\n"
    "T0000162 Aims\r\n"
    "T0000002 Aaron\r\n"
    "X0000200 Ai\r\n"
    "T5000300 Ai\r\n"
    "T0000163 ai\r\n"
    "T0000817 Christ\r\n"
    "T0000900 Lord\r\n"
    "T0000901 Lords\r\n"
    "T0000902 Lo\r\n"
    "T00009\r\n"
    "T0000903 Zuph\r\n";

const char* const kNave =
    "T5000099 FAITH OF ABRAHAM\r\n"
    "T5000055 ABRAHAM\r\n"
    "T5000056 ABRAHAM'S BOSOM\r\n"
    "T5000057 Abraham\r\n"
    "T0000055 ABRAHAM\r\n"
    "T5003379 MINISTER, Christian\r\n"
    "T5000224 ALPHA\r\n"
    "T5001200 \xC9\x44\x45N\r\n";

const char* const kTorrey =
    "T8000190 Faith\r\n"
    "T8000191 Faith, Trial of\r\n"
    "T8000246 God\r\n"
    "T8000349 Love of God, the\r\n"
    "T0000190 Faith\r\n"
    "T8000003 Affections, the\r\n"
    "T8000557 Tabernacle\r\n";

const char* fixture(IndexWork work) {
  switch (work) {
    case IndexWork::Easton:
      return kEaston;
    case IndexWork::Nave:
      return kNave;
    case IndexWork::Torrey:
      break;
  }
  return kTorrey;
}

TEST(IndexRules, LettersListColumnTenOnwardsInIndexOrder) {
  struct Case {
    IndexWork work;
    char letter;
    Lines headwords;
  };
  const Case cases[] = {
      // Every line whose tenth character is the capital, whatever its id.
      {IndexWork::Easton, 'A', {"Ai", "Aijeleth Shahar", "Air", "Aims", "Aaron", "Ai", "Ai"}},
      {IndexWork::Easton, 'L', {"Lord", "Lords", "Lo"}},
      {IndexWork::Easton, 'Q', {}},
      {IndexWork::Nave, 'A', {"ABRAHAM", "ABRAHAM'S BOSOM", "Abraham", "ABRAHAM", "ALPHA"}},
      {IndexWork::Nave, 'F', {"FAITH OF ABRAHAM"}},
      {IndexWork::Torrey, 'F', {"Faith", "Faith, Trial of", "Faith"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.letter));
    EXPECT_EQ(headwordsOfLetter(fixture(c.work), c.letter), c.headwords);
  }
  // Small letters are not capitals: "ai" is under no button.
  for (char letter = 'A'; letter <= 'Z'; ++letter)
    for (const std::string& h : headwordsOfLetter(kEaston, letter)) EXPECT_NE(h, "ai");
}

TEST(IndexRules, KeysFollowEachWindowsRule) {
  struct Case {
    IndexWork work;
    const char* word;
    const char* key;
  };
  const Case cases[] = {
      {IndexWork::Easton, "Ai", " Ai"},
      {IndexWork::Easton, "aaron", " Aaron"},
      {IndexWork::Easton, "Lord.", " Lord"},
      {IndexWork::Easton, "Lord;:", " Lord"},        // two marks, two characters
      {IndexWork::Easton, "Lord:;", " Lord:"},       // ";" went for the ":"
      {IndexWork::Easton, "Affections, the", " Affections, the"},  // a comma stays in Easton's
      {IndexWork::Easton, "Xa.?", " Xa."},           // "?" went with the "." already
      {IndexWork::Easton, "x", " X"},
      {IndexWork::Torrey, "Affections, the", " Affections, th"},
      {IndexWork::Torrey, "faith", " Faith"},
      {IndexWork::Torrey, "God?", " God"},
      {IndexWork::Nave, "abraham", " ABRAHAM"},
      {IndexWork::Nave, "MINISTER, Christian", " MINISTER, CHRISTIA"},
      {IndexWork::Nave, "a.b:", " A.B"},             // one character at most
      {IndexWork::Nave, "\xE9\x64\x65n", " \xC9\x44\x45N"},  // accented capitals of the code page
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(headwordKey(indexRules(c.work), c.word), c.key);
  }
}

TEST(IndexRules, MatchesWriteTheWorksLinesWithTheirIdConverted) {
  struct Case {
    IndexWork work;
    const char* key;
    bool found;
    Lines lines;
  };
  const Case cases[] = {
      // Easton's: the headword itself (n + 8) and one a character longer
      // (n + 9), never two longer; another work's id and "ai" are passed over.
      {IndexWork::Easton, " Ai", true, {"00000158 Ai", "00000160 Air"}},
      {IndexWork::Easton, " Lord", true, {"00000900 Lord", "00000901 Lords"}},
      // Held by a longer headword only: found, but nothing is written.
      {IndexWork::Easton, " Aijeleth", true, {}},
      {IndexWork::Easton, " Zebra", false, {}},
      {IndexWork::Easton, " Christian", false, {}},
      // Nave's: every line holding the key, in capitals only.
      {IndexWork::Nave,
       " ABRAHAM",
       true,
       {"05000099 FAITH OF ABRAHAM", "05000055 ABRAHAM", "05000056 ABRAHAM'S BOSOM"}},
      {IndexWork::Nave, " MINISTER, CHRISTIA", false, {}},
      {IndexWork::Nave, " \xC9\x44\x45N", true, {"05001200 \xC9\x44\x45N"}},
      // Torrey's: every line holding the key, no length rule.
      {IndexWork::Torrey, " Faith", true, {"08000190 Faith", "08000191 Faith, Trial of"}},
      {IndexWork::Torrey, " Affections, th", true, {"08000003 Affections, the"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    IndexMatch match = matchKey(indexRules(c.work), fixture(c.work), c.key);
    EXPECT_EQ(match.found, c.found);
    EXPECT_EQ(match.lines, c.lines);
  }
}

TEST(IndexRules, FixedKeysWriteTheirLinesInsteadOfSearching) {
  struct Case {
    IndexWork work;
    const char* key;
    Lines lines;
  };
  const Case cases[] = {
      {IndexWork::Easton, " A", {"00000001 A"}},
      {IndexWork::Easton, " Christ", {"00000818 Christ"}},  // not the index's T0000817
      {IndexWork::Easton, " God", {"00001513 God"}},        // not in the index at all
      {IndexWork::Nave, " A", {"05000001 ALPHA"}},
      {IndexWork::Nave, " CHRIST", {"05001100 CHRIST"}},
      {IndexWork::Nave, " JESUS", {"05002780 JESUS, THE CHRIST"}},
      {IndexWork::Nave, " ISRAEL", {"05001556 EL-ELOHE-ISRAEL", "05002581 ISRAEL"}},
      {IndexWork::Nave, " MINISTER", {"05003381 MINISTER, Christian"}},
      {IndexWork::Nave, " GOD", {"05005400 GOD"}},
      // Torrey's "God" writes only its own line, not "Love of God, the".
      {IndexWork::Torrey, " God", {"08000246 God"}},
      {IndexWork::Torrey, " Tabernacle", {"08000557 Tabernacle"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    IndexMatch match = matchKey(indexRules(c.work), fixture(c.work), c.key);
    EXPECT_TRUE(match.found);
    EXPECT_EQ(match.lines, c.lines);
    // Written once the index gives a first line: an empty index finds nothing.
    EXPECT_FALSE(matchKey(indexRules(c.work), "", c.key).found);
  }
  // Each window has only its own fixed keys: Easton's " GOD" and Nave's
  // " God" are searched.
  EXPECT_FALSE(matchKey(indexRules(IndexWork::Easton), kEaston, " GOD").found);
  EXPECT_FALSE(matchKey(indexRules(IndexWork::Nave), kNave, " God").found);
  EXPECT_EQ(matchKey(indexRules(IndexWork::Torrey), kTorrey, " Christ").lines, Lines{});
}

class IndexClickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.write("easton.IDX", kEaston);  // names resolve without regard to case
    dir.write("Naves.idx", kNave);
    dir.write("torry.idx", kTorrey);
  }
  test::TempDir dir;
  platform::WorkDir work{dir.path()};
};

TEST_F(IndexClickTest, AClickReplacesSelectoDatWithTheFoundLines) {
  struct Case {
    IndexWork work;
    const char* selected;
    HeadwordOutcome outcome;
    const char* selecto;  // nullptr: left as it was
  };
  const Case cases[] = {
      {IndexWork::Easton, "  Ai ", HeadwordOutcome::Found, "00000158 Ai\r\n00000160 Air\r\n"},
      {IndexWork::Easton, "Christ", HeadwordOutcome::Found, "00000818 Christ\r\n"},
      {IndexWork::Easton, "Aijeleth", HeadwordOutcome::Found, ""},
      {IndexWork::Easton, "Zebra", HeadwordOutcome::NotFound, ""},
      {IndexWork::Easton, "", HeadwordOutcome::NoSelection, nullptr},
      {IndexWork::Easton, "   ", HeadwordOutcome::NoSelection, nullptr},
      {IndexWork::Nave, "ISRAEL", HeadwordOutcome::Found, "05001556 EL-ELOHE-ISRAEL\r\n05002581 ISRAEL\r\n"},
      {IndexWork::Nave, "MINISTER, Christian", HeadwordOutcome::NotFound, ""},
      {IndexWork::Torrey, "God", HeadwordOutcome::Found, "08000246 God\r\n"},
      {IndexWork::Torrey, "Faith, Trial of", HeadwordOutcome::Found, "08000191 Faith, Trial of\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selected);
    dir.write("SELECTO.DAT", "PSMHC\r\n");
    HeadwordClick click = clickHeadword(work, indexRules(c.work), c.selected);
    EXPECT_EQ(click.outcome, c.outcome);
    EXPECT_EQ(dir.read("SELECTO.DAT"), c.selecto ? c.selecto : "PSMHC\r\n");
    if (c.outcome == HeadwordOutcome::Found) {
      EXPECT_EQ(platform::joinLines(click.lines), c.selecto);
    }
  }
}

TEST_F(IndexClickTest, AMissingIndexEndsQuietlyAndListsNothing) {
  work.remove("Torry.idx");
  EXPECT_FALSE(headwordsOfLetter(work, indexRules(IndexWork::Torrey), 'F').has_value());
  EXPECT_EQ(clickHeadword(work, indexRules(IndexWork::Torrey), "God").outcome, HeadwordOutcome::Failed);
  auto listed = headwordsOfLetter(work, indexRules(IndexWork::Nave), 'A');
  ASSERT_TRUE(listed.has_value());
  EXPECT_EQ(listed->size(), 5u);
}

TEST(IndexRules, ResizeKeepsTheLeastSizeAndTheListFollowsTheHeight) {
  struct Case {
    double width, height;
    bool minimised;
    IndexWindowSize expected;
  };
  const Case cases[] = {
      {4000, 6000, false, {4000, 6000, 3600}},
      {2000, 6000, false, {2565, 6000, 3600}},
      {4000, 3000, false, {4000, 4780, 2380}},
      {2564, 4779, false, {2565, 4780, 2380}},
      {2565, 4780, false, {2565, 4780, 2380}},
      {1000, 500, true, {1000, 500, -1900}},  // a minimised window is left alone
  };
  for (const Case& c : cases) {
    IndexWindowSize size = indexWindowSize(c.width, c.height, c.minimised);
    EXPECT_EQ(size.width, c.expected.width);
    EXPECT_EQ(size.height, c.expected.height);
    EXPECT_EQ(size.listHeight, c.expected.listHeight);
  }
}

// The shipped indexes.
class ShippedIndexTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (test::appDir().empty() || !platform::fileExists(test::appDir() / "Easton.idx"))
      GTEST_SKIP() << "the data is not built";
  }
  platform::WorkDir work{test::appDir()};
};

TEST_F(ShippedIndexTest, EveryFixedLineNamesAHeadwordOfItsOwnIndex) {
  struct Work {
    IndexWork work;
    const char* number;   // the first two digits of its dictionary numbers
    const char* dataFile;
  };
  for (const Work& w : {Work{IndexWork::Easton, "00", "Easton.dat"}, Work{IndexWork::Nave, "05", "nave.dat"},
                        Work{IndexWork::Torrey, "08", "Torry.dat"}}) {
    const IndexRules& rules = indexRules(w.work);
    auto index = platform::readFile(work.path(rules.indexFile));
    auto data = platform::readFile(work.path(w.dataFile));
    ASSERT_TRUE(index && data) << rules.indexFile;
    std::set<std::string, std::less<>> headwords;
    for (std::string_view line : platform::splitLines(*index))
      if (line.starts_with(rules.idPrefix) && line.size() > 9) headwords.emplace(line.substr(9));
    ASSERT_FALSE(rules.fixed.empty());
    for (const FixedIndexKey& fixed : rules.fixed) {
      EXPECT_TRUE(matchKey(rules, *index, fixed.key).found) << fixed.key;
      for (std::string_view line : fixed.lines) {
        SCOPED_TRACE(std::string(line));
        ASSERT_GT(line.size(), 9u);
        EXPECT_EQ(line.substr(0, 2), w.number);
        EXPECT_EQ(line[8], ' ');
        const std::string_view headword = line.substr(9);
        EXPECT_TRUE(headwords.contains(headword));
        // The dictionary window builds the entry by this headword line.
        EXPECT_NE(data->find("\\" + std::string(headword) + "\\"), std::string::npos);
      }
    }
  }
}

TEST_F(ShippedIndexTest, LettersAndClicksOverTheShippedIndexes) {
  // No Torrey's headword begins with Q, nor any with X.
  for (IndexWork w : {IndexWork::Easton, IndexWork::Nave, IndexWork::Torrey}) {
    auto x = headwordsOfLetter(work, indexRules(w), 'X');
    ASSERT_TRUE(x);
    EXPECT_TRUE(x->empty());
  }
  EXPECT_TRUE(headwordsOfLetter(work, indexRules(IndexWork::Torrey), 'Q')->empty());
  // Every listed Easton's "A" headword, clicked, writes its own line.
  const IndexRules& easton = indexRules(IndexWork::Easton);
  auto index = platform::readFile(work.path(easton.indexFile));
  ASSERT_TRUE(index);
  auto listed = headwordsOfLetter(*index, 'A');
  ASSERT_GT(listed.size(), 100u);
  for (const std::string& headword : listed) {
    if (headword.find_first_of(".:;?") != std::string::npos || headword == "A") continue;
    IndexMatch match = matchKey(easton, *index, headwordKey(easton, headword));
    bool own = false;
    for (const std::string& line : match.lines) own = own || line.substr(9) == headword;
    EXPECT_TRUE(own) << headword;
  }
}

}  // namespace
}  // namespace lumen::reference
