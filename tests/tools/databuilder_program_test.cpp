// tavora-data as a program: usage and setup errors, and a second run that
// changes nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QProcess>
#include <QStringList>
#include <map>
#include <regex>

#include "tests/support/tempdir.h"

namespace lumen {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// No working folder is set, unlike the search tests, so every path a test needs goes in the
// arguments. A run longer than 120 seconds is killed and fails the test with exit code -1.
Outcome runBuilder(const QStringList& args) {
  QProcess process;
  process.start(QStringLiteral(TAVORA_DATA_EXE), args);
  Outcome run;
  if (!process.waitForFinished(120000)) {
    process.kill();
    process.waitForFinished();
    ADD_FAILURE() << "tavora-data did not finish";
    return run;
  }
  run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.out = process.readAllStandardOutput().toStdString();
  run.err = process.readAllStandardError().toStdString();
  return run;
}

// Converts a path to the QString form that QProcess arguments take.
QString q(const fs::path& p) { return QString::fromStdString(p.string()); }

// Exit code 2 marks a usage error: no --out at all, or an unknown option, which the message
// repeats.
TEST(DataBuilderProgram, UsageErrors) {
  Outcome none = runBuilder({});
  EXPECT_EQ(none.exitCode, 2);
  EXPECT_NE(none.err.find("--out DIR is required"), std::string::npos);

  Outcome unknown = runBuilder({"--out", "x", "--frobnicate"});
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_NE(unknown.err.find("--frobnicate"), std::string::npos);
}

TEST(DataBuilderProgram, MissingModulesNameTheirPackages) {
  test::TempDir dir;
  fs::create_directories(dir / "sword" / "mods.d");
  // An empty mods.d folder under --sword-dir leaves all three modules missing, and the error names
  // the package for each one.
  Outcome none = runBuilder({"--out", q(dir / "app"), "--sword-dir", q(dir / "sword")});
  EXPECT_EQ(none.exitCode, 1);
  for (const char* package : {"sword-text-kjv", "sword-dict-strongs-hebrew", "sword-dict-strongs-greek"})
    EXPECT_NE(none.err.find(package), std::string::npos) << package;

  // With only the Bible text present just the two dictionaries are missing.
  fs::path conf = "/usr/share/sword/mods.d/engKJV2006eb.conf";
  if (!fs::exists(conf)) GTEST_SKIP() << "sword-text-kjv not installed";
  // The conf is copied under a lower-case name, and the builder must still find the text; the
  // module files themselves are linked rather than copied.
  fs::copy_file(conf, dir / "sword" / "mods.d" / "engkjv2006eb.conf");
  fs::create_directory_symlink("/usr/share/sword/modules", dir / "sword" / "modules");
  Outcome some = runBuilder({"--out", q(dir / "app"), "--sword-dir", q(dir / "sword")});
  EXPECT_EQ(some.exitCode, 1);
  EXPECT_EQ(some.err.find("sword-text-kjv"), std::string::npos) << some.err;
  EXPECT_NE(some.err.find("sword-dict-strongs-hebrew"), std::string::npos);
  EXPECT_NE(some.err.find("sword-dict-strongs-greek"), std::string::npos);
  // A build with any module missing writes no verse file.
  EXPECT_FALSE(fs::exists(dir / "app" / "oldtsmt.asc"));
}

TEST(DataBuilderProgram, OutputFolderBlockedByAFile) {
  test::TempDir dir;
  dir.write("plainfile", "x");
  // The output path runs through a regular file, so the folder cannot be created and the run ends
  // with exit code 1.
  Outcome blocked = runBuilder({"--out", q(dir / "plainfile" / "app")});
  EXPECT_EQ(blocked.exitCode, 1);
  EXPECT_NE(blocked.err.find("cannot create the output folder"), std::string::npos) << blocked.err;
}

TEST(DataBuilderProgram, ReadOnlyOutputFolder) {
  // Root ignores permission bits, so the refusal would not happen.
  if (::geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
  test::TempDir dir;
  fs::create_directory(dir / "locked");
  // Read and search only, so nothing can be created in the folder. Full rights come back right
  // after the run so the TempDir destructor can remove it.
  fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);
  Outcome locked = runBuilder({"--out", q(dir / "locked")});
  fs::permissions(dir / "locked", fs::perms::owner_all);
  EXPECT_EQ(locked.exitCode, 1);
  EXPECT_NE(locked.err.find("not writable"), std::string::npos) << locked.err;
}

TEST(DataBuilderProgram, SecondRunChangesNothing) {
  if (!fs::exists("/usr/share/sword/mods.d/engKJV2006eb.conf")) GTEST_SKIP() << "SWORD modules not installed";
  test::TempDir dir;
  // --print-seeks lists the seek positions on standard output, and finding REVELATION there shows
  // that the listing was printed.
  Outcome first = runBuilder({"--out", q(dir.path()), "--print-seeks"});
  ASSERT_EQ(first.exitCode, 0) << first.err;
  EXPECT_NE(first.out.find("REVELATION"), std::string::npos);  // the seek listing

  // Keeps each file's bytes and modification time after the first run, keyed by file name.
  std::map<std::string, std::pair<std::string, fs::file_time_type>> before;
  for (const auto& entry : fs::directory_iterator(dir.path()))
    before[entry.path().filename().string()] = {dir.read(entry.path().filename().string()),
                                                 entry.last_write_time()};
  for (const char* name : {"oldtsmt.asc", "stronggrk.asc", "OT.VRB", "Naves.idx", "nave.dat", "GEMHC.rtf",
                           "REMHC.rtf", "Weight.rtf", "CALENDR.rtf", "DICTION.dat"})
    EXPECT_TRUE(before.count(name)) << name;

  Outcome second = runBuilder({"--out", q(dir.path())});
  ASSERT_EQ(second.exitCode, 0) << second.err;
  // Any report of one or more files written fails the test; "0 written" does not match the
  // pattern.
  EXPECT_FALSE(std::regex_search(second.out, std::regex("[1-9][0-9]* written"))) << second.out;
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    auto name = entry.path().filename().string();
    // The second run may add no file. Each file must keep both its bytes and its modification
    // time, so rewriting identical content also fails.
    ASSERT_TRUE(before.count(name)) << "new file " << name;
    EXPECT_EQ(dir.read(name), before[name].first) << name;
    EXPECT_EQ(entry.last_write_time(), before[name].second) << name;
  }
}

// True only when all three listed conf files exist in the system mods.d folder.
bool swordModulesInstalled() {
  for (const char* conf : {"engKJV2006eb.conf", "nave.conf", "mhcc.conf"})
    if (!fs::exists(fs::path("/usr/share/sword/mods.d") / conf)) return false;
  return true;
}

// A user's machine without the source texts: the three works are written
// empty and named, everything else is made, and the user's word dictionary
// stays as it is.
TEST(DataBuilderProgram, WithoutSourcesTheirWorksStayEmpty) {
  if (!swordModulesInstalled()) GTEST_SKIP() << "SWORD modules not installed";
  test::TempDir dir;
  fs::create_directory(dir / "app");
  // The user's file, its name spelt in another case.
  dir.write("app/diction.dat", "Mine - my own line\r\n");
  // The --sources folder does not exist, so the works built from it have nothing to read, yet the
  // run must still succeed.
  Outcome run = runBuilder({"--out", q(dir / "app"), "--sources", q(dir / "no-such-folder")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  for (const char* said : {"Easton's Bible Dictionary", "Torrey's Topics", "Hitchcock's Bible Names",
                           "no-such-folder", "README", "13 fixed lines resolve"})
    EXPECT_NE(run.out.find(said), std::string::npos) << said << " in " << run.out;
  // Each of these files exists and holds zero bytes.
  for (const char* empty : {"Easton.idx", "Easton.dat", "Torry.idx", "Torry.dat", "BNDIC.dat"}) {
    EXPECT_TRUE(fs::exists(dir / "app" / empty)) << empty;
    EXPECT_EQ(dir.read(std::string("app/") + empty), "") << empty;
  }
  // Works built from the installed modules are still made in full.
  EXPECT_GT(fs::file_size(dir / "app" / "nave.dat"), 1'000'000u);
  EXPECT_TRUE(fs::exists(dir / "app" / "JUDEMHC.rtf"));
  // The lower-case diction.dat counts as the dictionary: it is left untouched and no DICTION.dat
  // is written beside it.
  EXPECT_EQ(dir.read("app/diction.dat"), "Mine - my own line\r\n");
  EXPECT_FALSE(fs::exists(dir / "app" / "DICTION.dat"));
}

// A source whose headwords miss what the program's fixed lines name: the
// builder says which lines do not resolve and fails.
TEST(DataBuilderProgram, UnresolvedFixedLinesFailTheBuild) {
  if (!swordModulesInstalled()) GTEST_SKIP() << "SWORD modules not installed";
  test::TempDir dir;
  fs::create_directory(dir / "sources");
  // The source has only two headwords, so most fixed lines that name a headword cannot resolve.
  dir.write("sources/easton-zefania.xml",
            "<dictionary><item id=\"A\"><description>a letter</description></item>"
            "<item id=\"Christ\"><description>anointed</description></item></dictionary>");
  Outcome run = runBuilder({"--out", q(dir / "app"), "--sources", q(dir / "sources")});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("do not resolve"), std::string::npos) << run.err;
  // Lines whose headwords are absent are listed, while the line naming the Christ headword
  // resolves and stays out of the list.
  EXPECT_NE(run.err.find("00001513 God"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("00000272 Appii Forum"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("00000818 Christ"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("Tabernacle"), std::string::npos) << run.err;  // Torrey's was not built
}

}  // namespace
}  // namespace lumen
