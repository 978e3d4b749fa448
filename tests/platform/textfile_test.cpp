#include "platform/textfile.h"
#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace lumen::platform
