/*
 * Checks name resolution in a working folder whatever the case: WorkDir::path splits a name on
 * either separator and matches each component against what is on disk, preferring the exact
 * spelling, so reads, writes, appends and removals made under any spelling all reach the existing
 * file. A name with no match resolves to the spelling given. The free helpers are tested on their
 * own: fileExists is true only for regular files, entryExists for any entry including a dangling
 * link, and wildcardMatch decides which names removeMatching deletes, which returns the count of
 * files removed.
 */
#include "platform/textfile.h"
#include "platform/workdir.h"
#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

#include <set>

namespace lumen::platform {
namespace {

using test::TempDir;

// Collects bare file names so a test can prove, for example, that a write under another spelling
// made no second file.
std::set<std::string> namesIn(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename());
  return names;
}

TEST(WorkDir, NamesResolveWithoutRegardToCase) {
  TempDir dir;
  dir.write("oldtsmt.asc", "Ge:1:1: In the beginning\r\n");
  fs::create_directory(dir / "maps");
  dir.write("maps/Egypt.BMP", "x");
  WorkDir wd(dir.path());

  // The resolved path carries the name as it is on disk, not as it was asked for.
  EXPECT_EQ(wd.path("OLDTSMT.ASC"), dir / "oldtsmt.asc");
  EXPECT_TRUE(wd.exists("OLDTSMT.ASC"));
  EXPECT_EQ(readFile(wd.path("OldTsmt.Asc")), "Ge:1:1: In the beginning\r\n");
  // Both separators, each component on its own.
  EXPECT_EQ(wd.path("MAPS\\egypt.bmp"), dir / "maps" / "Egypt.BMP");
  EXPECT_EQ(wd.path("Maps/EGYPT.bmp"), dir / "maps" / "Egypt.BMP");
  // A name that matches nothing is the file a write creates, as written.
  EXPECT_EQ(wd.path("New.TXT"), dir / "New.TXT");
  EXPECT_FALSE(wd.exists("New.TXT"));
}

TEST(WorkDir, ExactSpellingWinsThenNameOrder) {
  TempDir dir;
  dir.write("a.txt", "lower");
  dir.write("A.TXT", "upper");
  WorkDir wd(dir.path());
  // With both spellings on disk, an exact match is chosen over the other spelling.
  EXPECT_EQ(wd.path("a.txt"), dir / "a.txt");
  EXPECT_EQ(wd.path("A.TXT"), dir / "A.TXT");
  EXPECT_EQ(wd.path("A.txt"), dir / "A.TXT");  // "A.TXT" sorts before "a.txt"
}

TEST(WorkDir, WritingAnotherSpellingWritesTheExistingFile) {
  TempDir dir;
  dir.write("naves.idx", "old");
  WorkDir wd(dir.path());
  // Writing through a resolved other spelling overwrites the existing file, and the folder still
  // holds only the one name.
  ASSERT_TRUE(writeFile(wd.path("Naves.idx"), "new"));
  EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"naves.idx"});
  EXPECT_EQ(dir.read("naves.idx"), "new");
  ASSERT_TRUE(appendFile(wd.path("NAVES.IDX"), "er"));
  EXPECT_EQ(dir.read("naves.idx"), "newer");
  // Removal resolves case the same way as path().
  EXPECT_TRUE(wd.remove("NAVES.idx"));
  EXPECT_TRUE(namesIn(dir.path()).empty());
  EXPECT_TRUE(wd.remove("naves.idx"));  // nothing left is success too
}

TEST(WorkDir, FileExistsOnlyForFiles) {
  TempDir dir;
  dir.write("PRINT.FIL", "");
  fs::create_directory(dir / "sub");
  WorkDir wd(dir.path());

  struct Case {
    fs::path path;
    bool exists;
  };
  const Case cases[] = {
      {dir / "PRINT.FIL", true},      // an empty file is a file
      {dir / "sub", false},           // a folder
      {dir / "missing.fil", false},   // nothing there
      {dir / "missing" / "x", false}, // inside a missing folder
      {dir / "PRINT.FIL" / "x", false},  // through a file
      {dir / "sub" / "", false},      // no file name
      {fs::path(), false},            // empty path
      {fs::path(std::string(5000, 'x')), false},  // name too long for the host
  };
  // Every case must return false rather than fail, including a path through a file, a missing
  // folder and a name the host rejects as too long; only the empty regular file is true.
  for (const Case& c : cases) EXPECT_EQ(fileExists(c.path), c.exists) << c.path;
  EXPECT_TRUE(wd.exists("print.fil"));
  EXPECT_FALSE(wd.exists("SUB"));
  // An empty name does not count as a file.
  EXPECT_FALSE(wd.exists(""));
}

TEST(WorkDir, EntryExistsForAnythingWithTheName) {
  TempDir dir;
  dir.write("DICTION.dat", "");
  fs::create_directory(dir / "sub");
  // create_symlink takes the target first, so "dangling" points at a name that does not exist;
  // entryExists still reports the link itself.
  fs::create_symlink(dir / "gone", dir / "dangling");
  fs::create_symlink(dir / "DICTION.dat", dir / "link");
  for (const char* name : {"DICTION.dat", "sub", "dangling", "link"})
    EXPECT_TRUE(entryExists(dir / name)) << name;
  EXPECT_FALSE(entryExists(dir / "missing"));
  EXPECT_FALSE(entryExists(dir / "missing" / "x"));
  EXPECT_FALSE(fileExists(dir / "dangling"));  // while the file-exists test says no
}

TEST(WorkDir, WildcardDeletionOfTheWorkingFiles) {
  TempDir dir;
  for (const char* name : {"BK.FIL", "print.fil", "DUM.TMP", "x.tmp", "tmp1.rtf", "TMPA.RTF",
                           "tmp.rtf", "SELECTO.DAT", "tmp.txt", "x.rtf", "fil", "a.fil.bak",
                           "tmp1.rtf.old", "atmp1.rtf", ".tmp"})
    dir.write(name, "x");
  fs::create_directory(dir / "keep.tmp");  // folders are never deleted
  WorkDir wd(dir.path());

  // Case is ignored: "*.fil" removes BK.FIL and print.fil but not "fil" (no dot) or "a.fil.bak"
  // (the pattern must reach the end of the name), giving 2. "*.tmp" then takes DUM.TMP, x.tmp and
  // ".tmp" but skips the folder keep.tmp. "tmp*.rtf" takes tmp1.rtf, TMPA.RTF and tmp.rtf, since
  // "*" may be empty, but not atmp1.rtf or tmp1.rtf.old.
  EXPECT_EQ(wd.removeMatching("*.fil"), 2);
  EXPECT_EQ(wd.removeMatching("*.tmp"), 3);
  EXPECT_EQ(wd.removeMatching("tmp*.rtf"), 3);
  EXPECT_EQ(wd.removeMatching("*.tmp"), 0);
  EXPECT_EQ(namesIn(dir.path()),
            (std::set<std::string>{"SELECTO.DAT", "tmp.txt", "x.rtf", "fil", "a.fil.bak",
                                   "tmp1.rtf.old", "atmp1.rtf", "keep.tmp"}));
}

TEST(WorkDir, WildcardMatch) {
  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  };
  const Case cases[] = {
      {"*.tmp", "BK.TMP", true},     {"*.tmp", "bk.tmpx", false}, {"*.tmp", ".tmp", true},
      {"tmp*.rtf", "TMP.RTF", true}, {"tmp*.rtf", "xtmp.rtf", false},
      {"a?c", "abc", true},          {"a?c", "ac", false},        {"*a*a*", "banana", true},
      {"*ab", "aab", true},          {"*", "", true},             {"", "x", false},
      // A name holding "*" or "?" (possible here, unlike on Windows):
      // the pattern's "*" still stands for any run.
      {"*", "*x", true},             {"*x", "*yx", true},         {"a*", "a*", true},
      {"?", "*", true},              {"x*", "*x", false},
  };
  // "?" needs exactly one character, so "a?c" fails on "ac". "*ab" on "aab" succeeds only if "*"
  // gives back what it first took. An empty pattern matches no non-empty name.
  for (const Case& c : cases)
    EXPECT_EQ(wildcardMatch(c.pattern, c.name), c.match) << c.pattern << " ~ " << c.name;
}

}  // namespace
}  // namespace lumen::platform
