/*
 * Tests SettingsFile against tavora.ini in a fresh temporary work folder for each test.
 * createDefaults writes the default twenty sections, but only when no file of that name exists in
 * any letter case. Reads look up a window's section by its header line; a FontRead carries
 * whatever values it got plus whether the section read in full, and appliedTo lays those values
 * over the caller's current settings. Writes replace one section's value lines by way of a
 * temporary tavora.tmp, so the old file stays whole when that file cannot be made. All lines end
 * in CRLF.
 */
#include "shell/settingsfile.h"

#include "platform/textfile.h"
#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

namespace lumen::shell {
namespace {

using test::TempDir;
namespace fs = std::filesystem;

// Members are built in declaration order, so the folder exists before WorkDir wraps its path, and
// SettingsFile is then given that WorkDir.
class SettingsFileTest : public ::testing::Test {
 protected:
  TempDir dir;
  platform::WorkDir work{dir.path()};
  SettingsFile settings{work};
};

TEST_F(SettingsFileTest, FirstStartWritesTheTwentySections) {
  ASSERT_TRUE(settings.createDefaults());
  const std::string text = dir.read("tavora.ini");
  EXPECT_EQ(text, defaultSettingsText());
  auto lines = platform::splitLines(text);
  // Twenty headers, nine font sections of seven lines, eleven one-line sections.
  ASSERT_EQ(lines.size(), 20u + 9 * 7 + 11);
  // A font section holds the name and size, then four True/False flags and a colour; the default
  // colour line carries a leading space, " 0".
  const std::vector<std::string_view> head(lines.begin(), lines.begin() + 13);
  EXPECT_EQ(head, (std::vector<std::string_view>{
                      "[otform1=font]", "Georgia", "10", "False", "False", "False", "False", " 0",
                      "[otform1=color]", "16777215", "[otform1=internet]", kDefaultFavorite,
                      "[ntform1=font]"}));
  // Lines starting with '[' give the headers in file order: each window's font section, then its
  // colour section, with internet sections only for otform1 and ntform1.
  std::vector<std::string_view> headers;
  for (auto l : lines)
    if (!l.empty() && l.front() == '[') headers.push_back(l);
  EXPECT_EQ(headers, (std::vector<std::string_view>{
                         "[otform1=font]", "[otform1=color]", "[otform1=internet]", "[ntform1=font]",
                         "[ntform1=color]", "[ntform1=internet]", "[form2f=font]", "[form2f=color]",
                         "[form13=font]", "[form13=color]", "[form3=font]", "[form3=color]",
                         "[form5=font]", "[form5=color]", "[form8=font]", "[form8=color]",
                         "[form9=font]", "[form9=color]", "[form23=font]", "[form23=color]"}));
  // Default sizes differ by window: form3 gets 9 and form23 gets 11, against 10 for otform1.
  EXPECT_NE(text.find("[form3=font]\r\nGeorgia\r\n9\r\n"), std::string::npos);
  EXPECT_NE(text.find("[form23=font]\r\nGeorgia\r\n11\r\n"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}

TEST_F(SettingsFileTest, AnExistingFileIsNeverRewrittenAtStart) {
  // A name in any case counts as existing: createDefaults still succeeds, leaves the empty file as
  // it is and makes no lower-case copy.
  dir.write("TAVORA.INI", "");
  ASSERT_TRUE(settings.createDefaults());
  EXPECT_EQ(dir.read("TAVORA.INI"), "");
  EXPECT_FALSE(dir.has("tavora.ini"));
  // An empty file has no colour: the window opens its colour dialog.
  EXPECT_EQ(settings.readColor("otform1"), std::nullopt);
}

TEST_F(SettingsFileTest, DefaultsReadBack) {
  settings.createDefaults();
  // appliedTo replaces every field the defaults supply, so none of Arial, 20, the set flags or
  // colour 5 survives.
  FontSettings font = settings.readFont("otform1").appliedTo({"Arial", 20, true, true, true, true, 5});
  EXPECT_EQ(font.name, "Georgia");
  EXPECT_EQ(font.size, 10);
  EXPECT_FALSE(font.bold || font.italic || font.underline || font.strikeout);
  EXPECT_EQ(font.color, kBlack);
  EXPECT_EQ(settings.readColor("form23"), kWhite);
  EXPECT_EQ(settings.readInternet("ntform1"), std::string(kDefaultFavorite));
}

TEST_F(SettingsFileTest, FontReadRules) {
  struct Case {
    std::string_view name;
    std::string_view file;
    bool ok;
    FontSettings expected;
  };
  const FontSettings current{"Arial", 20, false, false, false, false, 255};
  // A line holding the header amid other text still counts, and the later section overrides the
  // first. Reading stops at the end of the file or at a value that does not parse, ok turns false,
  // and only the fields read before that are applied. "big" as the size keeps Times but leaves
  // size 20 and every flag from current. Other windows' sections and other cases are skipped; with
  // none found, ok stays true and current is unchanged.
  const Case cases[] = {
      {"later section wins",
       "[otform1=font]\r\nTimes\r\n9.75\r\nTrue\r\nFalse\r\nFalse\r\nFalse\r\n 255\r\n"
       "x[otform1=font]x\r\nCourier\r\n12\r\nFalse\r\nTrue\r\nFalse\r\nFalse\r\n0\r\n",
       true, {"Courier", 12, false, true, false, false, 0}},
      {"section cut short by the end of the file keeps what was read",
       "[otform1=font]\r\nTimes\r\n14\r\nTrue\r\n", false, {"Times", 14, true, false, false, false, 255}},
      {"a bad value ends the read",
       "[otform1=font]\r\nTimes\r\nbig\r\nTrue\r\nTrue\r\nTrue\r\nTrue\r\n0\r\n", false,
       {"Times", 20, false, false, false, false, 255}},
      {"other windows and other case do not count",
       "[ntform1=font]\r\nTimes\r\n14\r\nTrue\r\nTrue\r\nTrue\r\nTrue\r\n0\r\n"
       "[OTFORM1=font]\r\nTimes\r\n14\r\nTrue\r\nTrue\r\nTrue\r\nTrue\r\n0\r\n",
       true, current},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dir.write("tavora.ini", c.file);
    FontRead read = settings.readFont("otform1");
    EXPECT_EQ(read.ok, c.ok);
    FontSettings got = read.appliedTo(current);
    EXPECT_EQ(got.name, c.expected.name);
    EXPECT_EQ(got.size, c.expected.size);
    EXPECT_EQ(got.bold, c.expected.bold);
    EXPECT_EQ(got.italic, c.expected.italic);
    EXPECT_EQ(got.color, c.expected.color);
  }
}

TEST_F(SettingsFileTest, ColourReadRules) {
  struct Case {
    std::string_view file;
    std::optional<ColorRef> color;
  };
  // Unlike fonts, colours take the first matching section, and the value is read with its
  // surrounding spaces trimmed.
  const Case cases[] = {
      {"[otform1=color]\r\n 65280 \r\n[otform1=color]\r\n1\r\n", 65280},  // the first wins
      {"[otform1=font]\r\nGeorgia\r\n", std::nullopt},                    // no section
      {"[otform1=color]\r\n", std::nullopt},                              // no value line
      {"[otform1=color]\r\nwhite\r\n", std::nullopt},                     // not a number
  };
  for (const Case& c : cases) {
    dir.write("tavora.ini", c.file);
    EXPECT_EQ(settings.readColor("otform1"), c.color) << c.file;
  }
  // Without the file, there is no colour and a font read reports not ok.
  std::filesystem::remove(dir / "tavora.ini");
  EXPECT_EQ(settings.readColor("otform1"), std::nullopt);
  EXPECT_FALSE(settings.readFont("otform1").ok);
}

TEST_F(SettingsFileTest, RewriteReplacesOnlyTheSectionsValues) {
  settings.createDefaults();
  const std::string before = dir.read("tavora.ini");
  // writeFont swaps only the seven lines under the header. It writes the flags as True/False, the
  // size as 13.5 and the colour without the default's leading space; everything after them stays
  // byte for byte.
  ASSERT_TRUE(settings.writeFont("otform1", {"Book Antiqua", 13.5, true, false, true, false, 8421504}));
  std::string expected = before;
  const std::string oldValues = "[otform1=font]\r\nGeorgia\r\n10\r\nFalse\r\nFalse\r\nFalse\r\nFalse\r\n 0\r\n";
  expected.replace(0, oldValues.size(),
                   "[otform1=font]\r\nBook Antiqua\r\n13.5\r\nTrue\r\nFalse\r\nTrue\r\nFalse\r\n8421504\r\n");
  EXPECT_EQ(dir.read("tavora.ini"), expected);
  EXPECT_FALSE(dir.has("tavora.tmp"));

  ASSERT_TRUE(settings.writeColor("form9", 12632256));
  ASSERT_TRUE(settings.writeInternet("ntform1", "https://example.org/psalms"));
  EXPECT_EQ(settings.readColor("form9"), 12632256u);
  EXPECT_EQ(settings.readInternet("ntform1"), "https://example.org/psalms");
  // Sections not rewritten keep their default values.
  EXPECT_EQ(settings.readColor("form8"), kWhite);
  EXPECT_EQ(settings.readFont("otform1").appliedTo({}).name, "Book Antiqua");
}

TEST_F(SettingsFileTest, RewriteOfAMissingSectionOrFileChangesNothing) {
  dir.write("tavora.ini", "[otform1=color]\r\n255\r\n");
  // With the file present but the section missing, writing reports success and leaves the file as
  // it was. With no file, it fails and creates nothing.
  EXPECT_TRUE(settings.writeFont("otform1", {}));
  EXPECT_EQ(dir.read("tavora.ini"), "[otform1=color]\r\n255\r\n");
  std::filesystem::remove(dir / "tavora.ini");
  EXPECT_FALSE(settings.writeColor("otform1", 0));
  EXPECT_FALSE(dir.has("tavora.ini"));
  EXPECT_FALSE(dir.has("tavora.tmp"));
}

TEST_F(SettingsFileTest, AFailedRewriteLeavesTheOldFileWhole) {
  settings.createDefaults();
  const std::string before = dir.read("tavora.ini");
  // The temporary file cannot be made: a folder stands in its way.
  std::filesystem::create_directory(dir / "tavora.tmp");
  // The write fails and tavora.ini keeps its bytes, since the old file is not touched when the
  // temporary file cannot be made.
  EXPECT_FALSE(settings.writeColor("otform1", 0));
  EXPECT_EQ(dir.read("tavora.ini"), before);
}


// A settings file the user made read-only is left alone, bytes and mode: every
// rewrite fails as a file that cannot be opened does, and reading goes on.
TEST_F(SettingsFileTest, AReadOnlyFileIsLeftAlone) {
  settings.createDefaults();
  const std::string before = dir.read("tavora.ini");
  const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  fs::permissions(dir / "tavora.ini", readOnly);
  EXPECT_FALSE(settings.writeFont("otform1", {"Arial", 14, true, false, false, false, 255}));
  EXPECT_FALSE(settings.writeColor("otform1", 0));
  EXPECT_FALSE(settings.writeInternet("otform1", "https://example.org/"));
  EXPECT_EQ(dir.read("tavora.ini"), before);
  // The file's mode must match exactly, not only its bytes.
  EXPECT_EQ(fs::status(dir / "tavora.ini").permissions(), readOnly);
  EXPECT_FALSE(dir.has("tavora.tmp"));
  EXPECT_TRUE(settings.readFont("otform1").ok);
  EXPECT_EQ(settings.readColor("otform1"), kWhite);
}

// A link planted at the temporary file's name is removed, never written
// through: the file it points to keeps its bytes.
TEST_F(SettingsFileTest, ALinkAtTheTemporaryNameIsNotFollowed) {
  settings.createDefaults();
  dir.write("elsewhere", "not the settings\r\n");
  fs::create_symlink(dir / "elsewhere", dir / "tavora.tmp");
  // The write succeeds, the value is read back from tavora.ini itself, and no link remains at the
  // temporary name.
  EXPECT_TRUE(settings.writeColor("otform1", 255));
  EXPECT_EQ(dir.read("elsewhere"), "not the settings\r\n");
  EXPECT_EQ(settings.readColor("otform1"), 255u);
  EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "tavora.tmp")));
}

}  // namespace
}  // namespace lumen::shell
