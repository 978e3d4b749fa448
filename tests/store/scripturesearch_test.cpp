// The search window's search without its window: the scope list, the rules
// for the typed term, the book copy, the result file and its hand-over.
#include "store/scripturesearch.h"

#include "readers/testamentsearch.h"
#include "store/passageextractor.h"
#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace lumen::store {
namespace {

namespace fs = std::filesystem;
using test::TempDir;
using Verdict = SearchTerm::Verdict;
using Outcome = ScriptureSearch::Outcome;

// Two whole-testament entries come first, then the 66 books: 39 Old Testament books at 2 to 40,
// then 27 New Testament books at 41 to 67.
TEST(SearchScopes, SixtyEightEntriesInListOrder) {
  auto scopes = searchScopes();
  ASSERT_EQ(scopes.size(), 68u);
  EXPECT_EQ(scopes[0].entry, "ALL OTBOOKS");
  EXPECT_EQ(scopes[1].entry, "ALL NTBOOKS");
  EXPECT_EQ(scopes[2].entry, "GENESIS");
  EXPECT_EQ(scopes[40].entry, "MALACHI");
  EXPECT_EQ(scopes[41].entry, "MATTHEW");
  EXPECT_EQ(scopes[67].entry, "REVELATION");
  for (std::string_view name : {"1SAMUEL", "SONG OF SOLOMON", "THE ACTS", "I CORINTHIANS", "III JOHN"})
    EXPECT_NE(findScope(name), nullptr) << name;
  // findScope matches the entry text exactly, case included.
  EXPECT_EQ(findScope("Genesis"), nullptr);  // exact names only

  struct Case {
    std::string_view entry;
    Testament testament;
    std::string_view prefix, next;
  };
  // Whole-testament scopes have no book and no next prefix. The last book of each testament also
  // has an empty next prefix, so its copy runs to the end of the file.
  const Case cases[] = {
      {"ALL OTBOOKS", Testament::Old, "", ""}, {"ALL NTBOOKS", Testament::New, "", ""},
      {"JOB", Testament::Old, "Job", "Psalms"}, {"MALACHI", Testament::Old, "Mal", ""},
      {"MATTHEW", Testament::New, "M't", "M'r"}, {"REVELATION", Testament::New, "Re", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    const SearchScope* scope = findScope(c.entry);
    ASSERT_NE(scope, nullptr);
    EXPECT_EQ(scope->testament, c.testament);
    EXPECT_EQ(scope->book ? scope->book->prefix : std::string_view{}, c.prefix);
    EXPECT_EQ(scope->nextPrefix, c.next);
  }
  // The source file is chosen by testament and by the Strong's flag.
  EXPECT_EQ(scopeSourceFile(*findScope("PSALMS"), false), "oldtsmt.asc");
  EXPECT_EQ(scopeSourceFile(*findScope("PSALMS"), true), "oldtsms.asc");
  EXPECT_EQ(scopeSourceFile(*findScope("ALL NTBOOKS"), false), "nwtsmt.asc");
  EXPECT_EQ(scopeSourceFile(*findScope("JUDE"), true), "nwtsmts.asc");
}

// The cases show the order of checks. A whole-word term is wrapped in spaces first, so "" becomes
// "  ", which is a stop term. Likewise " a " is no longer flagged as a letter run, and " 666 " is
// not turned into the phrase.
TEST(SearchTerms, TheWindowsRulesInTheirOrder) {
  struct Case {
    std::string_view typed;
    bool whole;
    Verdict verdict;
    std::string_view term;
    bool letterRun = false;
  };
  // The stop list is case-sensitive: "the" is refused but "The" is searched. Only the flagged
  // lower-case runs carry letterRun.
  const Case cases[] = {
      {"", false, Verdict::NothingEntered, ""},
      {" ", false, Verdict::NothingEntered, " "},
      {"", true, Verdict::TooCommon, "  "},  // two spaces: the stop list's first term
      {"the", false, Verdict::TooCommon, "the"},
      {"The", false, Verdict::Search, "The"},
      {"the", true, Verdict::Search, " the "},
      {"I", false, Verdict::TooCommon, "I"},
      {"O", false, Verdict::TooCommon, "O"},
      {"are", false, Verdict::TooCommon, "are"},
      // The readers pass over these; this window searches them.
      {"shall", false, Verdict::Search, "shall"},
      {"upon", false, Verdict::Search, "upon"},
      {"ar", false, Verdict::Search, "ar"},
      // Lower-case letter runs are searched, their result always handed on.
      {"a", false, Verdict::Search, "a", true},
      {"xyz", false, Verdict::Search, "xyz", true},
      {"mno", false, Verdict::Search, "mno", true},
      {"XYZ", false, Verdict::Search, "XYZ"},
      {"a", true, Verdict::Search, " a "},
      // The symbol run ends the search silently.
      {"7", false, Verdict::NotSearched, "7"},
      {"456", false, Verdict::NotSearched, "456"},
      {"?", false, Verdict::NotSearched, "?"},
      {"\\", false, Verdict::NotSearched, "\\"},
      {"666", false, Verdict::Search, "Six hundred threescore and six"},
      {"666", true, Verdict::Search, " 666 "},
      {"12:3", false, Verdict::Search, "12:3"},
      {" love", false, Verdict::Search, " love"},  // used as typed, untrimmed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + (c.whole ? " (whole)" : ""));
    const SearchTerm t = checkSearchTerm(c.typed, c.whole);
    EXPECT_EQ(t.verdict, c.verdict);
    EXPECT_EQ(t.term, c.term);
    EXPECT_EQ(t.letterRun, c.letterRun);
  }
}

// These 43 terms, spaces included, must each count as stop terms.
TEST(SearchTerms, StopListHasTheFortyThreeTermsExactly) {
  const std::string_view stop[] = {
      "  ",  "are", "and",  "as",   "be",    "but",  "by",   "for",  "from", "he",  "her",
      "him", "his", "I",    "in",   "is",    "it",   "me",   "my",   "not",  "O",   "of",
      "our", "out", "she",  "that", "the",   "thee", "their", "them", "they", "thou", "thy",
      "to",  "unto", "up",  "us",   "was",   "we",   "were", "with", "ye",   "you"};
  for (std::string_view term : stop) EXPECT_TRUE(isStopTerm(term)) << "[" << term << "]";
  // Capitals, spaced words, and words outside the list are not stop terms. Neither are empty or
  // single-space input.
  for (std::string_view term : {"And", "THE", " the ", "shall", "shalt", "upon", "ar", "", " "})
    EXPECT_FALSE(isStopTerm(term)) << "[" << term << "]";
}

// A small Bible: three Old Testament books and two New Testament books.
constexpr std::string_view kOld =
    "Ge:1:1: In the beginning God created the heaven and the earth.\r\n"
    "Ge:1:2: Love is here, and love again.\r\n"
    "Job:1:1: There was a man in the land of Uz, whose name was Job; love,\r\n"
    "Job:1:2: And there were born unto him seven sons\r\n"
    "Job:42:17: So Job died, being old and full of days: love\r\n"
    "Psalms:1:1: Blessed is the man; love the law\r\n"
    "Psalms:1:2: But his delight is in the law of the LORD.\r\n";
// The last line has no line end; the Revelation copy at 585 must add one.
constexpr std::string_view kNew =
    "M't:1:1: The book of the generation of Jesus Christ\r\n"
    "M't:1:2: Abraham begat Isaac; love one another\r\n"
    "M'r:1:1: The beginning of the gospel\r\n"
    "Re:1:1: The Revelation of Jesus Christ\r\n"
    "Re:13:18: Here is wisdom. Six hundred threescore and six.\r\n"
    "Re:22:21: The grace of our Lord Jesus Christ be with you all. Amen.";

class ScriptureSearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.write("oldtsmt.asc", kOld);
    dir.write("nwtsmt.asc", kNew);
    // The Strong's files differ from the plain ones, so a search shows which file it read.
    dir.write("oldtsms.asc", "Ge:1:1: In the beginning 7225 God 430\r\nJob:1:1: There was 1961 a man 376\r\n"
                             "Psalms:1:1: Blessed 835\r\n");
    dir.write("nwtsmts.asc", "M't:1:1: The book 976\r\nRe:1:1: The Revelation 602\r\n");
  }
  // An unknown entry fails the expectation and yields a default result, so a later check fails
  // rather than crashing.
  ScriptureSearch run(std::string_view entry, std::string_view typed, ScriptureSearchOptions o = {}) {
    const SearchScope* scope = findScope(entry);
    EXPECT_NE(scope, nullptr) << entry;
    return scope ? searchScripture(work, *scope, typed, o) : ScriptureSearch{};
  }

  TempDir dir;
  platform::WorkDir work{dir.path()};
};

// The result holds the matching lines, an END OF SEARCH line padded with spaces, and the total
// line. The same text is written to "DUM2.TMP" and "PRINT.FIL".
TEST_F(ScriptureSearchTest, TestamentResultInTheSharedLayout) {
  ScriptureSearch s = run("ALL OTBOOKS", "love");
  ASSERT_EQ(s.outcome, Outcome::Shown);
  // The default match ignores case. Ge:1:1 has no "love", and Ge:1:2 holds it twice but counts
  // once: 4 lines.
  EXPECT_EQ(s.count, 4);  // lines, not occurrences: Ge:1:2 holds it twice
  const std::string expected =
      "Ge:1:2: Love is here, and love again.\r\n"
      "Job:1:1: There was a man in the land of Uz, whose name was Job; love,\r\n"
      "Job:42:17: So Job died, being old and full of days: love\r\n"
      "Psalms:1:1: Blessed is the man; love the law\r\n"
      "        *** END OF SEARCH *** \r\n"
      "Total occurrences for (love) is [ 4 ]\r\n";
  EXPECT_EQ(s.text, expected);
  EXPECT_EQ(s.total, "Total occurrences for (love) is [ 4 ]");
  EXPECT_EQ(dir.read("DUM2.TMP"), expected);
  EXPECT_EQ(dir.read("PRINT.FIL"), expected);
  EXPECT_TRUE(s.printCopied);
  EXPECT_FALSE(dir.has("BKS.TMP"));  // a testament is searched in its own file

  // The readers' testament search finds the same lines in the same layout.
  readers::TestamentSearch reader = readers::searchTestament(work, Testament::Old, "love", {});
  EXPECT_EQ(reader.text, expected);
}

TEST_F(ScriptureSearchTest, CaseWholeWordsKeysAndSixSixSix) {
  struct Case {
    std::string_view entry, typed;
    ScriptureSearchOptions options;
    long count;
    std::string_view total;
  };
  // Each case traced on the fixture: "Love" with case kept matches only Ge:1:2. " love " matches
  // Ge:1:2 (" Love ") and Psalms:1:1, but not "love," or a line-final "love", giving 2. "1:1"
  // matches the keys of Ge, Job and Psalms, giving 3. "666" becomes the phrase, even with case
  // kept, and finds Re:13:18.
  const Case cases[] = {
      {"ALL OTBOOKS", "Love", {.caseSensitive = true}, 1, "Total occurrences for (Love) is [ 1 ]"},
      {"ALL OTBOOKS", "LOVE", {}, 4, "Total occurrences for (LOVE) is [ 4 ]"},
      // A word before a comma or at the line's end is not a whole word.
      {"ALL OTBOOKS", "love", {.wholeWord = true}, 2, "Total occurrences for ( love ) is [ 2 ]"},
      // Digits and colons match the verse keys.
      {"ALL OTBOOKS", "1:1", {}, 3, "Total occurrences for (1:1) is [ 3 ]"},
      {"ALL NTBOOKS", "666", {}, 1, "Total occurrences for (Six hundred threescore and six) is [ 1 ]"},
      {"ALL NTBOOKS", "666", {.caseSensitive = true}, 1,
       "Total occurrences for (Six hundred threescore and six) is [ 1 ]"},
      {"ALL OTBOOKS", "God", {.strongs = true}, 1, "Total occurrences for (God) is [ 1 ]"},
      {"ALL NTBOOKS", "976", {.strongs = true}, 1, "Total occurrences for (976) is [ 1 ]"},
      {"JOB", "love", {}, 2, "Total occurrences for (love) is [ 2 ]"},
      {"GENESIS", "zebra", {}, 0, "Total occurrences for (zebra) is [ 0 ]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.entry) + " " + std::string(c.typed));
    ScriptureSearch s = run(c.entry, c.typed, c.options);
    EXPECT_EQ(s.outcome, Outcome::Shown);
    EXPECT_EQ(s.count, c.count);
    EXPECT_EQ(s.total, c.total);
    EXPECT_TRUE(s.text.ends_with(std::string(c.total) + "\r\n"));
  }
}

// The Job copy stops before the first "Psalms" line, the next book's prefix.
TEST_F(ScriptureSearchTest, BookCopyRunsFromItsFirstVerseToTheNextBook) {
  run("JOB", "love");
  EXPECT_EQ(dir.read("BKS.TMP"),
            "Job:1:1: There was a man in the land of Uz, whose name was Job; love,\r\n"
            "Job:1:2: And there were born unto him seven sons\r\n"
            "Job:42:17: So Job died, being old and full of days: love\r\n");
  // The last book of a testament runs to the end of its file; the last line
  // gains its line end in the copy.
  ScriptureSearch s = run("REVELATION", "Amen");
  EXPECT_EQ(dir.read("BKS.TMP"),
            "Re:1:1: The Revelation of Jesus Christ\r\n"
            "Re:13:18: Here is wisdom. Six hundred threescore and six.\r\n"
            "Re:22:21: The grace of our Lord Jesus Christ be with you all. Amen.\r\n");
  EXPECT_EQ(s.count, 1);
  // With Strong's numbers the numbered file is copied.
  run("PSALMS", "835", {.strongs = true});
  EXPECT_EQ(dir.read("BKS.TMP"), "Psalms:1:1: Blessed 835\r\n");
  // A book missing from the file gives an empty copy and no lines.
  s = run("EXODUS", "love");
  EXPECT_EQ(s.outcome, Outcome::Shown);
  EXPECT_EQ(dir.read("BKS.TMP"), "");
  EXPECT_EQ(s.count, 0);
}

// A stale "DUM2.TMP" is planted to prove that refused terms leave it and write no other file.
TEST_F(ScriptureSearchTest, RefusedTermsTouchNoFile) {
  dir.write("DUM2.TMP", "earlier\r\n");
  for (auto [typed, outcome] : {std::pair{"", Outcome::NothingEntered},
                                std::pair{"the", Outcome::TooCommon}, std::pair{"9", Outcome::NotSearched}}) {
    SCOPED_TRACE(typed);
    EXPECT_EQ(run("ALL OTBOOKS", typed).outcome, outcome);
  }
  EXPECT_EQ(dir.read("DUM2.TMP"), "earlier\r\n");
  EXPECT_FALSE(dir.has("PRINT.FIL"));
  EXPECT_FALSE(dir.has("BKS.TMP"));
}

// A lower-case letter run used to re-show whatever "DUM2.TMP" an earlier
// search left; now it is searched and its own result goes to the word
// processor, however small.
TEST_F(ScriptureSearchTest, LetterRunIsSearchedAndHandedOn) {
  // The stale result holds a different term, so the check at 623 shows it was replaced, not shown
  // again.
  dir.write("DUM2.TMP", "Total occurrences for (Jesus) is [ 2 ]\r\n");
  ScriptureSearch s = run("ALL NTBOOKS", "xyz");
  // A letter run is reported TooLarge even with no matches. Its text stays empty while its own
  // result goes to "PRINT.FIL".
  EXPECT_EQ(s.outcome, Outcome::TooLarge);
  EXPECT_EQ(s.count, 0);
  const std::string own = "        *** END OF SEARCH *** \r\nTotal occurrences for (xyz) is [ 0 ]\r\n";
  EXPECT_EQ(dir.read("DUM2.TMP"), own);
  EXPECT_EQ(dir.read("PRINT.FIL"), own);
  EXPECT_TRUE(s.printCopied);
  EXPECT_TRUE(s.text.empty());

  // On a first run there is nothing earlier to show either.
  TempDir fresh;
  fresh.write("nwtsmt.asc", kNew);
  platform::WorkDir freshWork{fresh.path()};
  // Both Matthew lines contain "e", and the book copy ends at the "M'r" line, giving 2.
  s = searchScripture(freshWork, *findScope("MATTHEW"), "e", {});
  EXPECT_EQ(s.outcome, Outcome::TooLarge);
  EXPECT_EQ(s.count, 2);
  EXPECT_TRUE(fresh.read("PRINT.FIL").ends_with("Total occurrences for (e) is [ 2 ]\r\n"));
}

// The result is built to land one byte below the limit and then exactly at it, to pin where
// TooLarge begins.
TEST_F(ScriptureSearchTest, ResultsFrom32768BytesGoToTheWordProcessor) {
  // 151 matching lines; the last one padded to reach the size wanted.
  auto resultOf = [&](std::size_t padding) {
    std::string file;
    for (int i = 1; i <= 150; ++i)
      file += "Ge:1:" + std::to_string(i) + ": love " + std::string(180, 'x') + "\r\n";
    file += "Ge:2:1: love " + std::string(padding, 'y') + "\r\n";
    dir.write("oldtsmt.asc", file);
    return run("ALL OTBOOKS", "love");
  };
  resultOf(0);
  const std::size_t base = dir.read("DUM2.TMP").size();
  // This keeps base below the limit, so fill cannot wrap around as an unsigned value.
  ASSERT_LT(base, kTextBoxLimit);
  // Each padding byte adds one byte to the result, so padding fill gives limit - 1 bytes and fill
  // + 1 gives exactly the limit.
  const std::size_t fill = kTextBoxLimit - 1 - base;
  ScriptureSearch below = resultOf(fill);
  ASSERT_EQ(dir.read("DUM2.TMP").size(), kTextBoxLimit - 1);
  EXPECT_EQ(below.outcome, Outcome::Shown);
  EXPECT_EQ(below.text.size(), kTextBoxLimit - 1);

  ScriptureSearch at = resultOf(fill + 1);
  ASSERT_EQ(dir.read("DUM2.TMP").size(), kTextBoxLimit);
  EXPECT_EQ(at.outcome, Outcome::TooLarge);
  // At the limit no text is returned for display; the whole result is in "PRINT.FIL" instead.
  EXPECT_TRUE(at.text.empty());
  EXPECT_EQ(dir.read("PRINT.FIL").size(), kTextBoxLimit);
}

// A missing source ends both a testament and a book search before any copy. The earlier "DUM2.TMP"
// and "PRINT.FIL" are kept.
TEST_F(ScriptureSearchTest, FilesThatCannotBeOpenedEndTheSearchAndKeepTheLastResult) {
  dir.write("DUM2.TMP", "earlier\r\n");
  dir.write("PRINT.FIL", "earlier\r\n");
  fs::remove(dir / "oldtsmt.asc");
  for (std::string_view entry : {"ALL OTBOOKS", "JOB"}) {
    ScriptureSearch s = run(entry, "love");
    EXPECT_EQ(s.outcome, Outcome::SourceMissing) << entry;
    EXPECT_EQ(s.failedFile, "oldtsmt.asc");
  }
  EXPECT_FALSE(dir.has("BKS.TMP"));

  // "BKS.TMP" or "DUM2.TMP" that cannot be written (a folder of that name).
  fs::create_directory(dir / "BKS.TMP");
  // With Strong's set, Genesis reads oldtsms.asc, which still exists, so the search gets as far as
  // writing "BKS.TMP".
  ScriptureSearch s = run("GENESIS", "love", {.strongs = true});
  EXPECT_EQ(s.outcome, Outcome::CannotWrite);
  EXPECT_EQ(s.failedFile, "BKS.TMP");
  fs::remove(dir / "BKS.TMP");
  fs::remove(dir / "DUM2.TMP");
  fs::create_directory(dir / "DUM2.TMP");
  // Matthew reads nwtsmt.asc and reaches "DUM2.TMP"; the earlier "PRINT.FIL" stays untouched.
  s = run("MATTHEW", "love");
  EXPECT_EQ(s.outcome, Outcome::CannotWrite);
  EXPECT_EQ(s.failedFile, "DUM2.TMP");
  EXPECT_EQ(dir.read("PRINT.FIL"), "earlier\r\n");
}

// A term with line ends in it (from a script) still gives a result with
// CR LF throughout.
TEST_F(ScriptureSearchTest, ResultHasCrLfThroughout) {
  // No verse holds a line break, so the count is 0. The term's "\n" becomes CR LF in the total
  // line.
  ScriptureSearch s = run("ALL NTBOOKS", "Christ\nX");
  EXPECT_EQ(s.outcome, Outcome::Shown);
  EXPECT_EQ(s.text, "        *** END OF SEARCH *** \r\nTotal occurrences for (Christ\r\nX) is [ 0 ]\r\n");
}

// The shipped verse files: each book copy holds exactly that book.
TEST(ShippedScriptureSearch, BookCopiesAndTestamentCounts) {
  const fs::path app = test::appDir();
  // Skipped unless the shipped verse files are found; they are linked into a temporary folder
  // rather than copied.
  if (app.empty() || !fs::exists(app / "oldtsmt.asc")) GTEST_SKIP() << "no shipped data";
  TempDir dir;
  for (const char* name : {"oldtsmt.asc", "nwtsmt.asc", "oldtsms.asc", "nwtsmts.asc"})
    fs::create_symlink(app / name, dir.path() / name);
  platform::WorkDir work{dir.path()};
  for (const SearchScope& scope : searchScopes()) {
    if (!scope.book) continue;
    for (bool strongs : {false, true}) {
      SCOPED_TRACE(std::string(scope.entry) + (strongs ? " strongs" : ""));
      // ":1:" matches chapter 1 keys and each chapter's first verse, so every book yields lines.
      // About 2000 lines is taken as the size limit.
      ScriptureSearch s = searchScripture(work, scope, ":1:", {.strongs = strongs});
      ASSERT_EQ(s.outcome, s.count < 2000 ? Outcome::Shown : Outcome::TooLarge);
      const std::string copy = dir.read("BKS.TMP");
      const std::string prefix = std::string(scope.book->prefix) + ":";
      EXPECT_TRUE(copy.starts_with(prefix + "1:1: "));
      // The search starts three bytes before the end to step over the final CR LF and find the
      // start of the last line.
      const std::size_t lastLine = copy.rfind("\r\n", copy.size() - 3);
      const std::string last = copy.substr(lastLine == std::string::npos ? 0 : lastLine + 2);
      // The last copied line must belong to the book's last chapter, so the copy stopped at the
      // next book.
      EXPECT_TRUE(last.starts_with(prefix + std::to_string(scope.book->chapters) + ":")) << last;
    }
  }
  // Over a whole testament both searches count the same lines.
  for (auto [entry, testament] : {std::pair{"ALL OTBOOKS", Testament::Old},
                                  std::pair{"ALL NTBOOKS", Testament::New}}) {
    ScriptureSearch s = searchScripture(work, *findScope(entry), "love", {});
    readers::TestamentSearch r = readers::searchTestament(work, testament, "love", {});
    EXPECT_GT(s.count, 100);
    EXPECT_EQ(s.count, r.count) << entry;
    // The testament totals above 100 lines agree between both searches and exceed the on-screen
    // limit.
    EXPECT_EQ(s.outcome, Outcome::TooLarge);
  }
  // A fixed count of Psalms lines from the shipped data pins that book's copy.
  EXPECT_EQ(searchScripture(work, *findScope("PSALMS"), "love", {}).count, 46);
}

}  // namespace
}  // namespace lumen::store
