#include "platform/userfolder.h"
#include "platform/workdir.h"
#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

namespace lumen::platform {
namespace {

using test::TempDir;

TEST(UserFolder, WhereItLives) {
  EXPECT_EQ(userFolderPath("/x/data", "/home/ann"), fs::path("/x/data/lumenvale"));
  EXPECT_EQ(userFolderPath("", "/home/ann"), fs::path("/home/ann/.local/share/lumenvale"));
  EXPECT_EQ(userFolderPath(nullptr, "/home/ann"), fs::path("/home/ann/.local/share/lumenvale"));
  EXPECT_EQ(userFolderPath("relative", "/home/ann"), fs::path("/home/ann/.local/share/lumenvale"));
  EXPECT_EQ(userFolderPath(nullptr, nullptr), std::nullopt);

  TempDir prefix;
  fs::create_directories(prefix / "bin");
  EXPECT_EQ(installedDataFolder(prefix / "bin"), std::nullopt);  // a program folder of its own
  fs::create_directories(prefix / "share/lumenvale");
  EXPECT_EQ(installedDataFolder(prefix / "bin"), fs::canonical(prefix / "share/lumenvale"));
}

// First start: the folder is made, data files are linked, the user's own
// files copied. A later start adds only what is new and replaces nothing,
// whatever the case of the name the user's file has.
TEST(UserFolder, MadeOnFirstStartAndNeverOverwritten) {
  TempDir installed;
  installed.write("oldtsmt.asc", "Ge:1:1: text\r\n");
  installed.write("DICTION.dat", "shipped words\r\n");
  installed.write("help.rtf", "{\\rtf1 help}");
  fs::create_directories(installed / "scripts");
  TempDir home;
  const fs::path folder = home / "data/lumenvale";

  FolderSetup first = prepareUserFolder(installed.path(), folder);
  ASSERT_TRUE(first.ok) << first.error;
  EXPECT_TRUE(first.created);
  EXPECT_EQ(first.made, (std::vector<std::string>{"DICTION.dat", "help.rtf", "oldtsmt.asc"}));
  EXPECT_TRUE(fs::is_symlink(folder / "oldtsmt.asc"));
  EXPECT_EQ(fs::read_symlink(folder / "oldtsmt.asc"), installed / "oldtsmt.asc");
  EXPECT_FALSE(fs::is_symlink(folder / "DICTION.dat"));
  EXPECT_FALSE(fs::exists(folder / "scripts"));
  WorkDir work(folder);
  EXPECT_TRUE(work.exists("OLDTSMT.ASC"));

  // The user writes his words, keeps his help under another case, and
  // removes nothing; a new installation brings a new file and new words.
  std::FILE* f = std::fopen((folder / "DICTION.dat").c_str(), "wb");
  ASSERT_TRUE(f);
  std::fputs("my words\r\n", f);
  std::fclose(f);
  fs::remove(folder / "help.rtf");
  home.write("data/lumenvale/HELP.RTF", "mine");
  installed.write("DICTION.dat", "new shipped words\r\n");
  installed.write("nwtsmt.asc", "M't:1:1: text\r\n");

  FolderSetup again = prepareUserFolder(installed.path(), folder);
  ASSERT_TRUE(again.ok);
  EXPECT_FALSE(again.created);
  EXPECT_EQ(again.made, std::vector<std::string>{"nwtsmt.asc"});
  EXPECT_EQ(home.read("data/lumenvale/DICTION.dat"), "my words\r\n");
  EXPECT_EQ(home.read("data/lumenvale/HELP.RTF"), "mine");
  EXPECT_FALSE(fs::exists(folder / "help.rtf"));
}

TEST(UserFolder, AFileInTheWayIsReported) {
  TempDir installed;
  TempDir home;
  home.write("lumenvale", "not a folder");
  FolderSetup setup = prepareUserFolder(installed.path(), home / "lumenvale");
  EXPECT_FALSE(setup.ok);
  EXPECT_NE(setup.error.find("in the way"), std::string::npos) << setup.error;
  EXPECT_EQ(home.read("lumenvale"), "not a folder");
}

}  // namespace
}  // namespace lumen::platform
