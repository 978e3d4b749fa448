// The search window's double-click look-ups without the window.
#include "search/searchlookup.h"

#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

namespace lumen::search {
namespace {

using reference::LookupResult;
using reference::WorkSearch;
using test::TempDir;

TEST(StrongsTarget, ByTheTestamentOfTheScopeEntry) {
  struct Case {
    std::string_view entry, file, window;
  };
  // The Hebrew entry shows in "Form15" and the Greek one in "Form14".
  const Case cases[] = {
      {"ALL OTBOOKS", "strongheb.asc", "Form15"}, {"GENESIS", "strongheb.asc", "Form15"},
      {"MALACHI", "strongheb.asc", "Form15"},     {"ALL NTBOOKS", "stronggrk.asc", "Form14"},
      {"MATTHEW", "stronggrk.asc", "Form14"},     {"REVELATION", "stronggrk.asc", "Form14"},
      {"", "stronggrk.asc", "Form14"},
  };
  // The target is chosen by the testament of the scope entry. An empty entry falls to the Greek
  // file and window.
  for (const Case& c : cases) {
    EXPECT_EQ(strongsTarget(c.entry).file, c.file) << c.entry;
    EXPECT_EQ(strongsTarget(c.entry).window, c.window) << c.entry;
  }
}

TEST(StrongsLookUp, NumbersWithMarksAndVerbCodesInEitherTestament) {
  TempDir dir;
  platform::WorkDir work{dir.path()};
  // Each entry begins with a five-digit number line and runs until the next number line.
  dir.write("strongheb.asc",
            "00429\r\nprevious\r\n00430\r\n'elohiym\r\ngods\r\n00431\r\nnext\r\n"
            "01254\r\nbara'\r\nto create\r\n01255\r\nnext\r\n");
  dir.write("stronggrk.asc", "00976\r\nbiblos\r\na book\r\n00977\r\nnext\r\n");
  dir.write("OT.VRB", "8799 Imperfect\r\n 8804 Perfect \r\n");

  // The trailing comma is dropped and 430 is matched as 00430. SELECTS.DAT gets just the lines
  // between 00430 and 00431, with CR LF ends.
  auto target = lookUpStrongs(work, "GENESIS", "430,");
  ASSERT_TRUE(target);
  EXPECT_EQ(target->window, "Form15");
  EXPECT_EQ(dir.read("SELECTS.DAT"), "'elohiym\r\ngods\r\n");

  target = lookUpStrongs(work, "ALL OTBOOKS", "1254-8804");
  ASSERT_TRUE(target);
  // After the dash comes a verb code. The entry is followed by a line holding one space and then
  // the matching OT.VRB line, spaces kept, even though that line begins with a blank.
  EXPECT_EQ(dir.read("SELECTS.DAT"), "bara'\r\nto create\r\n \r\n 8804 Perfect \r\n");

  // The verb step is this window's in the New Testament too.
  target = lookUpStrongs(work, "MATTHEW", "976-8804;");
  ASSERT_TRUE(target);
  EXPECT_EQ(target->window, "Form14");
  EXPECT_EQ(dir.read("SELECTS.DAT"), "biblos\r\na book\r\n \r\n 8804 Perfect \r\n");

  // A word that is no number looks nothing up.
  dir.write("SELECTS.DAT", "kept");
  // Input that is not a number returns nothing and leaves SELECTS.DAT as it was.
  EXPECT_FALSE(lookUpStrongs(work, "GENESIS", "God"));
  EXPECT_EQ(dir.read("SELECTS.DAT"), "kept");
}

TEST(ReferenceLookUp, JesusIsSearchedAsItIsInEastons) {
  TempDir dir;
  platform::WorkDir work{dir.path()};
  dir.write("Easton.idx", "T0000001 Jesus\r\nT0000002 Lord\r\nT0000003 JESUS\r\n");
  dir.write("Naves.idx", "T5000001 LORD\r\n");
  dir.write("Torry.idx", "T8000001 Lord\r\n");

  const LookupResult jesus = reference::referenceLookup(work, "JESUS", searchLookupRules());
  // The matching Easton's line is written without the leading letter of its tag.
  EXPECT_EQ(dir.read("SELECTE.DAT"), "00000003 JESUS\r\n");
  EXPECT_EQ(jesus.works[0], WorkSearch::Found);
  EXPECT_EQ(dir.read("SELECTN.DAT"), "05002780 JESUS, THE CHRIST\r\n");  // fixed as for the readers

  const LookupResult lord = reference::referenceLookup(work, "LORD", searchLookupRules());
  // For "LORD", the Easton's line written is the one spelled "Lord", in the index's own case.
  EXPECT_EQ(dir.read("SELECTE.DAT"), "00000002 Lord\r\n");  // still renamed
  EXPECT_EQ(lord.works[0], WorkSearch::Found);
}

TEST(ReferenceLookUp, SearchResultsMessageWhenTorreysLacksTheWord) {
  struct Case {
    WorkSearch easton, nave, torrey;
    std::optional<std::string> text;
  };
  using enum WorkSearch;
  // A message comes only when Torrey's reports NotFound. Its three lines are the Easton's, Nave's
  // and Torrey's notices, each empty when that work found the word. So Found, Found, NotFound
  // gives two empty lines and then the Torrey's notice.
  const Case cases[] = {
      {Found, Found, Found, std::nullopt},
      {NotFound, NotFound, Found, std::nullopt},
      {Found, Found, NotFound, "\n\nWord not in Torry's Topics!"},
      {NotFound, Found, NotFound, "Word not in Easton's dictionary!\n\nWord not in Torry's Topics!"},
      {Found, NotFound, NotFound, "\nWord not in Nave's Topics!\nWord not in Torry's Topics!"},
      {NotFound, NotFound, NotFound,
       "Word not in Easton's dictionary!\nWord not in Nave's Topics!\nWord not in Torry's Topics!"},
      {Found, Found, Skipped, std::nullopt},  // an index that cannot be read says nothing
  };
  for (const Case& c : cases) {
    LookupResult r;
    r.outcome = LookupResult::Outcome::Searched;
    r.works = {c.easton, c.nave, c.torrey};
    EXPECT_EQ(lookupMessage(r), c.text);
  }
  EXPECT_EQ(lookupMessage(LookupResult{}), std::nullopt);  // nothing highlighted
}

}  // namespace
}  // namespace lumen::search
