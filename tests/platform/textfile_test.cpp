#include "platform/textfile.h"
#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <future>

namespace lumen::platform {
namespace {

using test::TempDir;

std::vector<std::string> split(std::string_view text) {
  std::vector<std::string> out;
  for (std::string_view line : splitLines(text)) out.emplace_back(line);
  return out;
}

TEST(TextFile, SplitLinesAtEveryKindOfLineEnd) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"Ge:1:1: a\r\nGe:1:2: b\r\n", {"Ge:1:1: a", "Ge:1:2: b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\nb", {"a", "b"}},              // no end after the last line
      {"a\r\n\r\nb\r\n", {"a", "", "b"}},  // an empty line
      {"a\n\rb", {"a", "", "b"}},          // LF then CR is two ends
      {"a\r\r\nb", {"a", "", "b"}},
      {"\r\n", {""}},
      {"", {}},
      {" \r\n", {" "}},                     // spaces are kept
      {std::string("x\0y\r\n", 5), {std::string("x\0y", 3)}},
  };
  for (const Case& c : cases) EXPECT_EQ(split(c.text), c.lines) << c.text;
}

TEST(TextFile, WholeFilesRoundTripEveryByte) {
  TempDir dir;
  std::vector<std::string> lines = {"Ge:1:1: In the beginning", "", std::string("\0\x93\xFF", 3)};
  std::string bytes = joinLines(lines);
  EXPECT_EQ(bytes, std::string("Ge:1:1: In the beginning\r\n\r\n\0\x93\xFF\r\n", 33));
  ASSERT_TRUE(writeFile(dir / "DUM.TMP", bytes));
  auto back = readFile(dir / "DUM.TMP");
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, bytes);
  EXPECT_EQ(split(*back), lines);

  ASSERT_TRUE(writeFile(dir / "DUM.TMP", "short"));  // replaces, never keeps a tail
  EXPECT_EQ(readFile(dir / "DUM.TMP"), "short");
  ASSERT_TRUE(writeFile(dir / "EMPTY.TMP", ""));
  EXPECT_EQ(readFile(dir / "EMPTY.TMP"), "");

  EXPECT_FALSE(readFile(dir / "missing.asc"));
  EXPECT_FALSE(readFile(dir.path()));  // a folder
  EXPECT_FALSE(writeFile(dir / "missing" / "x.tmp", "x"));
}

TEST(TextFile, ReplaceFileSwapsInOneStep) {
  TempDir dir;
  dir.write("tavora.ini", "old\r\n");
  ASSERT_TRUE(replaceFile(dir / "tavora.ini", dir / "tavora.tmp", "new\r\n"));
  EXPECT_EQ(dir.read("tavora.ini"), "new\r\n");
  EXPECT_FALSE(dir.has("tavora.tmp"));

  // A stale temp from an earlier crash is overwritten, not appended to.
  dir.write("tavora.tmp", "stale stale stale");
  ASSERT_TRUE(replaceFile(dir / "tavora.ini", dir / "tavora.tmp", "newer"));
  EXPECT_EQ(dir.read("tavora.ini"), "newer");
  EXPECT_FALSE(dir.has("tavora.tmp"));

  // A missing file is created.
  ASSERT_TRUE(replaceFile(dir / "webfold.ini", dir / "webfold.tmp", "w"));
  EXPECT_EQ(dir.read("webfold.ini"), "w");
}

TEST(TextFile, ReplaceFileKeepsTheOldFileWhenItCannotFinish) {
  TempDir dir;
  dir.write("tavora.ini", "old\r\n");
  // The temp cannot be written.
  EXPECT_FALSE(replaceFile(dir / "tavora.ini", dir / "missing" / "tavora.tmp", "new"));
  EXPECT_EQ(dir.read("tavora.ini"), "old\r\n");

  // The temp is written but cannot take the place of a folder.
  fs::create_directory(dir / "busy");
  dir.write("busy/inside", "x");
  EXPECT_FALSE(replaceFile(dir / "busy", dir / "busy.tmp", "new"));
  EXPECT_FALSE(dir.has("busy.tmp"));
  EXPECT_EQ(dir.read("busy/inside"), "x");
}

TEST(TextFile, MappedFileViews) {
  TempDir dir;
  dir.write("oldtsmt.asc", "Ge:1:1: In the beginning\r\n");
  dir.write("empty.asc", "");

  MappedFile mapped(dir / "oldtsmt.asc");
  ASSERT_TRUE(mapped.ok());
  EXPECT_EQ(mapped.bytes(), "Ge:1:1: In the beginning\r\n");

  MappedFile empty(dir / "empty.asc");
  EXPECT_TRUE(empty.ok());
  EXPECT_TRUE(empty.bytes().empty());

  EXPECT_FALSE(MappedFile(dir / "missing.asc").ok());
  EXPECT_FALSE(MappedFile(dir.path()).ok());
  EXPECT_FALSE(MappedFile().ok());

  // Moving keeps the view valid; the source is left empty.
  MappedFile moved(std::move(mapped));
  EXPECT_EQ(moved.bytes(), "Ge:1:1: In the beginning\r\n");
  EXPECT_FALSE(mapped.ok());  // NOLINT(bugprone-use-after-move)
  MappedFile assigned;
  assigned = std::move(empty);
  EXPECT_TRUE(assigned.ok());
  EXPECT_TRUE(assigned.bytes().empty());
  assigned = std::move(moved);
  EXPECT_EQ(assigned.bytes(), "Ge:1:1: In the beginning\r\n");
}


// Anything but a regular file in place of a data file is refused at once, as
// a missing one is: a FIFO would block the read forever, a device such as
// /dev/zero would be read until memory runs out.
TEST(TextFile, OnlyRegularFilesAreRead) {
  TempDir dir;
  ASSERT_EQ(::mkfifo((dir / "oldtsmt.asc").c_str(), 0644), 0);
  fs::create_directory(dir / "nave.dat");
  std::vector<fs::path> refused = {dir / "oldtsmt.asc", dir / "nave.dat", dir / "missing.asc"};
  if (fs::exists("/dev/zero")) refused.push_back("/dev/zero");
  for (const fs::path& path : refused) {
    SCOPED_TRACE(path.string());
    // Run apart, so that a read that blocks fails the test instead of
    // hanging it.
    auto read = std::async(std::launch::async, [&] { return readFile(path).has_value(); });
    auto mapped = std::async(std::launch::async, [&] { return MappedFile(path).ok(); });
    ASSERT_EQ(read.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    ASSERT_EQ(mapped.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_FALSE(read.get());
    EXPECT_FALSE(mapped.get());
  }
  // A link to a regular file is read as the file.
  dir.write("real.asc", "Ge:1:1:\r\n");
  fs::create_symlink(dir / "real.asc", dir / "link.asc");
  EXPECT_EQ(readFile(dir / "link.asc"), "Ge:1:1:\r\n");
  EXPECT_TRUE(MappedFile(dir / "link.asc").ok());
}

// No write goes through a link: one planted at a working file, at a rewrite's
// temporary file or at the file being replaced is replaced itself or refused,
// and the file it points to keeps its bytes.
TEST(TextFile, WritesNeverFollowLinks) {
  struct Case {
    const char* what;
    const char* linkName;
    std::function<bool(const TempDir&)> write;
    bool succeeds;
    const char* result;  // the file the write names afterwards
  };
  const Case cases[] = {
      {"working file", "BK.TMP", [](const TempDir& d) { return writeFile(d / "BK.TMP", "new"); }, true,
       "BK.TMP"},
      {"appended file", "PAR1.TMP", [](const TempDir& d) { return appendFile(d / "PAR1.TMP", "new"); },
       false, nullptr},
      {"rewrite's temp", "tavora.tmp",
       [](const TempDir& d) { return replaceFile(d / "tavora.ini", d / "tavora.tmp", "new"); }, true,
       "tavora.ini"},
      {"builder's temp", "oldtsmt.asc.new",
       [](const TempDir& d) { return replaceFile(d / "oldtsmt.asc", d / "oldtsmt.asc.new", "new"); },
       true, "oldtsmt.asc"},
      {"replaced file", "tavora.ini",
       [](const TempDir& d) { return replaceFile(d / "tavora.ini", d / "tavora.tmp", "new"); }, true,
       "tavora.ini"},
  };
  for (const Case& c : cases) {
    for (bool dangling : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (dangling ? ", dangling link" : ", link"));
      TempDir dir;
      if (std::string_view(c.linkName) != "tavora.ini") dir.write("tavora.ini", "old\r\n");
      if (!dangling) dir.write("victim", "precious");
      fs::create_symlink(dir / "victim", dir / c.linkName);
      EXPECT_EQ(c.write(dir), c.succeeds);
      EXPECT_EQ(dir.read("victim"), dangling ? "" : "precious");
      EXPECT_EQ(fs::exists(dir / "victim"), !dangling);
      if (c.result) {
        EXPECT_FALSE(fs::is_symlink(dir / c.result));
        EXPECT_EQ(dir.read(c.result), "new");
      }
      // Nothing else is left behind: only the names the test made, and the
      // file written.
      for (const auto& entry : fs::directory_iterator(dir.path())) {
        std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "tavora.ini" || name == "victim" || name == c.linkName ||
                    (c.result && name == c.result))
            << name;
      }
    }
  }
}

// A file the user made read-only is left alone, bytes and mode: a rewrite,
// a working-file write and an append fail instead. (Checked by its mode, so
// that it holds for the superuser too.)
TEST(TextFile, ReadOnlyFilesAreLeftAlone) {
  TempDir dir;
  dir.write("tavora.ini", "[otform1=font]\r\nGeorgia\r\n");
  dir.write("PRINT.FIL", "Ge:1:1:\r\n");
  for (const char* name : {"tavora.ini", "PRINT.FIL"})
    fs::permissions(dir / name, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_FALSE(replaceFile(dir / "tavora.ini", dir / "tavora.tmp", "new"));
  EXPECT_FALSE(writeFile(dir / "tavora.ini", "new"));
  EXPECT_FALSE(writeFile(dir / "PRINT.FIL", "new"));
  EXPECT_FALSE(appendFile(dir / "PRINT.FIL", "new"));
  EXPECT_EQ(dir.read("tavora.ini"), "[otform1=font]\r\nGeorgia\r\n");
  EXPECT_EQ(dir.read("PRINT.FIL"), "Ge:1:1:\r\n");
  for (const char* name : {"tavora.ini", "PRINT.FIL"}) {
    struct stat st {};
    ASSERT_EQ(::stat((dir / name).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0444u) << name;
  }
  EXPECT_FALSE(dir.has("tavora.tmp"));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
}

TEST(TextFile, WithCrLf) {
  const std::pair<std::string, std::string> cases[] = {
      {"a\nb\n", "a\r\nb\r\n"},   {"a\rb\r", "a\r\nb\r\n"}, {"a\r\nb\r\n", "a\r\nb\r\n"},
      {"a\n\nb", "a\r\n\r\nb"},   {"a\n\rb", "a\r\n\r\nb"}, {"", ""},
      {"no end", "no end"},       {"\n", "\r\n"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(withCrLf(in), out) << in;
}

}  // namespace
}  // namespace lumen::platform
