#include "reference/strongsentry.h"

#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

namespace lumen::reference {
namespace {

using test::TempDir;

// Entries 8, 9, 10 and 12 (11 missing), the last one running to the end.
constexpr std::string_view kData =
    "00008\r\nfirst line of 8\r\nsee H9\r\n"
    "00009\r\n'abad\r\nto perish 00010 times\r\n"
    "00010\r\nten\r\n"
    "00012\r\ntwelve\r\nlast line\r\n";

class StrongsEntryTest : public ::testing::Test {
 protected:
  void SetUp() override { dir.write("strongheb.asc", kData); }
  EntryCopy copy(std::string_view key, std::string_view stop) {
    return copyStrongsEntry(work, kHebrewFile, key, stop);
  }
  TempDir dir;
  platform::WorkDir work{dir.path()};
};

TEST_F(StrongsEntryTest, EntriesByNumber) {
  struct Case {
    std::string_view key, stop;
    EntryCopy result;
    std::string_view text;
  };
  const Case cases[] = {
      {"00009", "00010", EntryCopy::Copied, "'abad\r\nto perish 00010 times\r\n"},
      // Long lines never count as number lines, even when they hold the key.
      {"00010", "00011", EntryCopy::Copied, "ten\r\n00012\r\ntwelve\r\nlast line\r\n"},
      // The last entry runs to the end of the file.
      {"00012", "00013", EntryCopy::Copied, "twelve\r\nlast line\r\n"},
      // A gap: the copy runs on to the next line equal to the stop line.
      {"0008", "00009", EntryCopy::Copied, "first line of 8\r\nsee H9\r\n"},
      {"00011", "00012", EntryCopy::NotFound, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key));
    EXPECT_EQ(copy(c.key, c.stop), c.result);
    EXPECT_EQ(dir.read("SELECTS.DAT"), c.text);
  }
}

TEST_F(StrongsEntryTest, MissingDataLeavesAnEmptyHandOff) {
  dir.write("SELECTS.DAT", "old entry\r\n");
  EXPECT_EQ(copyStrongsEntry(work, kGreekFile, "00001", "00002"), EntryCopy::DataMissing);
  EXPECT_EQ(dir.read("SELECTS.DAT"), "");
}

TEST_F(StrongsEntryTest, VerbLinesFollowTheEntry) {
  dir.write("OT.VRB", "8804 Qal Perfect 8804\r\nx 8804 y\r\n88040 z\r\n 8799 w\r\n");
  copy("00009", "00010");
  EXPECT_EQ(appendVerbLines(work, "8804"), 1);
  EXPECT_EQ(dir.read("SELECTS.DAT"), "'abad\r\nto perish 00010 times\r\n \r\nx 8804 y\r\n");
  EXPECT_EQ(appendVerbLines(work, "1"), 0);
}

TEST(FiveDigits, Padding) {
  EXPECT_EQ(fiveDigits(9 + 1), "00010");
  EXPECT_EQ(fiveDigits(999 + 1), "01000");
  EXPECT_EQ(fiveDigits(8674), "08674");
}

}  // namespace
}  // namespace lumen::reference
