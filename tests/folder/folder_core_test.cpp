/*
 * Tests the editor's non-window pieces: the slot table for open documents, find-next over a
 * string, the recent-file list kept in a settings store, and converting, loading and saving
 * document files. Each test builds its object directly over in-memory settings or a temporary
 * folder and checks results case by case.
 */
#include "folder/documentfile.h"
#include "folder/documenttable.h"
#include "folder/recentfiles.h"
#include "folder/search.h"

#include "tests/support/fakes.h"
#include "tests/support/tempdir.h"

#include <QFile>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace lumen::folder {
namespace {

// A new table already holds slot 1 open. take() gives 2 and 3, and after 1 and 2 are closed it
// gives back 1 then 2 before growing to 4, so the test expects the lowest closed slot to be used
// before a new one.
TEST(DocumentTable, SlotsAreReusedLowestFirstAndGrowByOne) {
  DocumentTable table;
  EXPECT_EQ(table.size(), 1);
  EXPECT_TRUE(table.isOpen(1));
  EXPECT_EQ(table.take(), 2);
  EXPECT_EQ(table.take(), 3);
  table.setChanged(2, true);
  table.close(2);
  table.close(1);
  EXPECT_FALSE(table.isOpen(2));
  EXPECT_EQ(table.take(), 1);
  EXPECT_EQ(table.take(), 2);
  EXPECT_FALSE(table.changed(2));  // a reused slot starts unchanged
  EXPECT_EQ(table.take(), 4);
  for (int slot : {1, 2, 3, 4}) table.close(slot);
  EXPECT_FALSE(table.anyOpen());
  // A slot beyond size() answers false rather than failing.
  EXPECT_FALSE(table.changed(9));
}

TEST(FindNextMatch, UpDownCaseAndTheStepPastTheLastMatch) {
  const QString text = "Abc abc ABC xabc";
  struct Case {
    const char* name;
    QString find;
    bool matchCase;
    int direction;
    bool firstSearch;
    int lastPosition;
    int caret;
    std::optional<Match> expected;
  };
  // Ignoring case, "abc" starts at 0, 4, 8 and 13. When firstSearch is false and the caret still
  // sits on lastPosition, the search starts one past it: caret 0 gives 4, and caret 13 gives
  // nothing. A caret moved away from lastPosition (4 against 8) searches from the caret itself and
  // finds 4. Searching up from caret 1 does not reach the match at 0.
  const Case cases[] = {
      {"down from the start finds the first", "abc", false, 1, true, 0, 0, Match{0, 3}},
      {"down with case skips other cases", "abc", true, 1, true, 0, 0, Match{4, 3}},
      {"again from the same caret steps past it", "abc", false, 1, false, 0, 0, Match{4, 3}},
      {"a moved caret searches from the caret", "abc", false, 1, false, 8, 4, Match{4, 3}},
      {"down past the last finds nothing", "abc", false, 1, false, 13, 13, std::nullopt},
      {"up from the very beginning finds nothing", "abc", false, 0, true, 0, 0, std::nullopt},
      {"up finds the nearest one before", "abc", false, 0, false, 8, 8, Match{4, 3}},
      {"up needs the match two places before the caret", "abc", false, 0, true, 0, 1,
       std::nullopt},
      {"up from the end", "ABC", true, 0, true, 0, 16, Match{8, 3}},
      {"an empty find text finds nothing", "", false, 1, true, 0, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    SearchState state;
    state.findText = c.find;
    state.matchCase = c.matchCase;
    state.direction = c.direction;
    state.firstSearch = c.firstSearch;
    state.lastPosition = c.lastPosition;
    EXPECT_EQ(findNextMatch(text, c.caret, state), c.expected) << c.name;
    EXPECT_FALSE(state.firstSearch) << c.name;
    // Every call clears firstSearch and records lastPosition, which is the match start, or the
    // caret when nothing is found.
    EXPECT_EQ(state.lastPosition, c.expected ? c.expected->start : c.caret) << c.name;
  }
  EXPECT_EQ(cannotFindText("abc"), "Cannot find \"abc\"");
}

// Each match start is fed back as the caret. Going down this yields 0, 4, 8, 13. Going up from 13
// yields 8, 4, 0 and then stops, because with firstSearch cleared the match under the caret is
// skipped.
TEST(FindNextMatch, RepeatedSearchesWalkThroughEveryMatch) {
  SearchState state;
  state.findText = "abc";
  int caret = 0;
  std::vector<int> found;
  while (auto m = findNextMatch("abc abc ABC xabc", caret, state)) {
    found.push_back(m->start);
    caret = m->start;
  }
  EXPECT_EQ(found, (std::vector<int>{0, 4, 8, 13}));
  // The first loop ran down with direction at its default; 0 turns the search upward.
  state.direction = 0;
  found.clear();
  while (auto m = findNextMatch("abc abc ABC xabc", caret, state)) {
    found.push_back(m->start);
    caret = m->start;
  }
  EXPECT_EQ(found, (std::vector<int>{8, 4, 0}));
}

// remember() puts the newest name first and keeps four names. shown() reflects the store as it is
// now, so blanking RecentFile1 empties the list even though three other keys remain.
TEST(RecentFiles, FiveOpenedKeepTheLastFourNewestFirst) {
  test::MemoryUserSettings store;
  RecentFiles recent(store);
  EXPECT_TRUE(recent.shown().isEmpty());
  for (const char* name : {"/a.fld", "/b.fld", "/c.fld", "/d.fld", "/e.fld"}) recent.remember(name);
  EXPECT_EQ(recent.shown(), (QStringList{"/e.fld", "/d.fld", "/c.fld", "/b.fld"}));
  EXPECT_EQ(store.data["Ravenote"]["Recent Files"].size(), 4u);
  EXPECT_EQ(store.get("Ravenote", "Recent Files", "RecentFile1"), "/e.fld");
  // An empty first value shows nothing.
  store.set("Ravenote", "Recent Files", "RecentFile1", "");
  EXPECT_TRUE(recent.shown().isEmpty());
}

TEST(DocumentFile, LineEndsEncodingsAndTheClosingLineEnd) {
  // Each \n becomes \r\n, and the text ends with exactly one line end, so empty text becomes a
  // lone \r\n.
  EXPECT_EQ(documentBytes("a\nb", Encoding::Cp1252), "a\r\nb\r\n");
  EXPECT_EQ(documentBytes("a\nb\n", Encoding::Cp1252), "a\r\nb\r\n");  // not a second one
  EXPECT_EQ(documentBytes("", Encoding::Cp1252), "\r\n");
  // The same é is one byte 0xE9 in the code page but two bytes in UTF-8.
  EXPECT_EQ(documentBytes("Caf\u00e9", Encoding::Cp1252), "Caf\xE9\r\n");
  EXPECT_EQ(documentBytes("Caf\u00e9", Encoding::Utf8), "Caf\xC3\xA9\r\n");
  // A character the code page lacks keeps the file in UTF-8 rather than lose it.
  EXPECT_EQ(documentBytes("\u0416", Encoding::Cp1252), "\xD0\x96\r\n");
}

// Loading turns \r\n into \n and saving turns it back, so three load-save rounds leave the bytes
// as they were. The limit is 65000 bytes; one byte more gives TooLarge, and a missing file or a
// folder gives CannotOpen.
TEST(DocumentFile, LoadsUpToTheLimitAndSavesWithoutGrowing) {
  test::TempDir dir;
  const QString name = QString::fromStdString((dir / "links.fld").string());
  dir.write("links.fld", "News a\r\nSports b\r\n");
  LoadResult loaded = loadDocument(name);
  ASSERT_EQ(loaded.status, LoadResult::Loaded);
  EXPECT_EQ(loaded.text, "News a\nSports b\n");
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(saveDocument(name, loadDocument(name).text, Encoding::Cp1252).ok);
  EXPECT_EQ(dir.read("links.fld"), "News a\r\nSports b\r\n");

  // Bytes that form valid UTF-8 load with the Utf8 encoding.
  dir.write("utf8.fld", "Caf\xC3\xA9 x\r\n");
  loaded = loadDocument(QString::fromStdString((dir / "utf8.fld").string()));
  EXPECT_EQ(loaded.encoding, Encoding::Utf8);
  EXPECT_EQ(loaded.text, "Caf\u00e9 x\n");

  dir.write("limit.fld", std::string(65000, 'x'));
  EXPECT_EQ(loadDocument(QString::fromStdString((dir / "limit.fld").string())).status, LoadResult::Loaded);
  dir.write("big.fld", std::string(65001, 'x'));
  EXPECT_TRUE(tooLarge(QString::fromStdString((dir / "big.fld").string())));
  EXPECT_EQ(loadDocument(QString::fromStdString((dir / "big.fld").string())).status, LoadResult::TooLarge);
  EXPECT_EQ(loadDocument(QString::fromStdString((dir / "none.fld").string())).status, LoadResult::CannotOpen);
  EXPECT_EQ(loadDocument(QString::fromStdString(dir.path().string())).status, LoadResult::CannotOpen);
}

// A disk that fills up in the middle of the save: the file keeps its old
// text.
TEST(DocumentFile, AFailedSaveLeavesTheOldFileAndGivesTheSystemsText) {
  test::TempDir dir;
  dir.write("links.fld", "keep\r\n");
  const QString name = QString::fromStdString((dir / "links.fld").string());
  // The old limit is saved so it can be put back after the save.
  struct rlimit old {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  // SIGXFSZ is ignored so that a write past the limit returns an error instead of the signal
  // ending the test process.
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  small.rlim_cur = 16;
  // A 16-byte file size limit makes the 200-character save fail partway through.
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  SaveResult result = saveDocument(name, QString(200, u'x'), Encoding::Cp1252);
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(result.error.isEmpty());
  // The original bytes survive the failed write.
  EXPECT_EQ(dir.read("links.fld"), "keep\r\n");
  // Nothing of the attempt is left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                          std::filesystem::directory_iterator()), 1);
  // A folder that does not exist fails the same way.
  EXPECT_FALSE(saveDocument(QString::fromStdString((dir / "no" / "x.fld").string()), "x",
                            Encoding::Cp1252).ok);
}

}  // namespace
}  // namespace lumen::folder
