/*
 * Pins down the web-folder rules through their public functions: how categories are gathered from
 * the lines of a link file, which lines count as links of a category, how a saved link file is
 * decoded into lines, how choosing a file rewrites UseName.tmp, how webfold.ini is written and
 * read back, and when the Newfold.fld template is written. Each file test makes its own TempDir
 * and points a WorkDir at it, so the functions under test read and write only there.
 */
#include "webfolder/webfolder.h"

#include "platform/usertext.h"
#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

namespace lumen::webfolder {
namespace {

using test::TempDir;

// Each case gives listCategories some lines and the categories it must return in the order first
// met; a category is a line's text up to and including its first space, and a new one is passed
// over when a listed one holds it, compared case-blind, so "news " after "News " and "News " after
// "GoodNews " add nothing.
TEST(WebFolderCategories, UseNameRuleEdgeCases) {
  struct Case {
    const char* name;
    QStringList lines;
    QStringList categories;
  };
  const Case cases[] = {
      {"same word in another case counts as listed",
       {"News http://a", "news http://b", "Sports http://c"}, {"News ", "Sports "}},
      {"repeats in a row and later", {"A x", "A y", "B z", "a w"}, {"A ", "B "}},
      {"a category inside a longer listed one is passed over",
       {"GoodNews x", "News y"}, {"GoodNews "}},
      {"a line without a space has an empty category, listed only first",
       {"nospace", "Web x"}, {"", "Web "}},
      {"an empty category after the first is passed over", {"Web x", "nospace"}, {"Web "}},
      {"the first category is listed without looking", {"Only x"}, {"Only "}},
  };
  // The case name is streamed into the failure message so a failing case names itself.
  for (const Case& c : cases) EXPECT_EQ(listCategories(c.lines), c.categories) << c.name;
}

TEST(WebFolderCategories, LinksAreLinesThatHoldTheCategoryAnywhere) {
  const QStringList lines = {"News http://a", "news http://b", "Sports http://News c",
                             "Sport http://d"};
  EXPECT_EQ(linksOf(lines, "News "),
            (QStringList{" http://a", " http://b", " http://News c"}));
  EXPECT_EQ(linksOf(lines, "Sports "), QStringList{" http://News c"});
  // targetOf removes the leading space only; spaces inside an address or a path stay.
  EXPECT_EQ(targetOf(" http://News c"), "http://News c");
  EXPECT_EQ(targetOf(" c:\\my pages\\index.htm"), "c:\\my pages\\index.htm");
  // sortedForList orders case-blind, with " A" ahead of " a" when the words are otherwise equal.
  EXPECT_EQ(sortedForList({" b", " A", " a", " C"}), (QStringList{" A", " a", " b", " C"}));
}

// folderLines reads the bytes as UTF-8 when they form it and as Windows-1252 otherwise, drops a
// leading byte-order mark, splits on CR LF, LF or a lone CR, and drops lines that are empty or
// hold only spaces.
TEST(WebFolderCategories, LinkFilesReadAsTheUserSavedThem) {
  // UTF-8 from a modern editor, Windows-1252 from an old one, blank lines
  // and any line ends.
  EXPECT_EQ(folderLines("Caf\xC3\xA9 http://x\r\n\r\nMusic y\n  \rLast z"),
            (QStringList{"Caf\u00e9 http://x", "Music y", "Last z"}));
  EXPECT_EQ(folderLines("Caf\xE9 http://x\r\n"), QStringList{"Caf\u00e9 http://x"});
  EXPECT_EQ(folderLines("\xEF\xBB\xBFNews a\r\n"), QStringList{"News a"});
  // isUtf8UserText is true only for text holding a valid multi-byte sequence: a lone high byte
  // fails, and so does plain ASCII.
  EXPECT_TRUE(platform::isUtf8UserText("\xC3\xA9"));
  EXPECT_FALSE(platform::isUtf8UserText("\xE9"));
  EXPECT_FALSE(platform::isUtf8UserText("plain"));
}

TEST(WebFolderFiles, ChoosingAFileRewritesUseNameAndListsFldFilesOnly) {
  TempDir dir;
  platform::WorkDir work(dir.path());
  dir.write("Links.FLD", "News a\r\nnews b\r\nSports c\r\n");
  dir.write("other.fld", "X y\r\n");
  dir.write("notes.txt", "X y\r\n");
  dir.write("UseName.tmp", "News \r\nSports \r\nStale \r\n");
  // Only names ending in .fld, in any case, are listed; notes.txt and UseName.tmp are passed over.
  EXPECT_EQ(folderFiles(work), (std::vector<std::string>{"Links.FLD", "other.fld"}));
  // The file name matches case-blind ("links.fld" opens Links.FLD); its categories come back and
  // replace the stale list in UseName.tmp, one per CR LF line.
  EXPECT_EQ(chooseFolderFile(work, "links.fld"), (QStringList{"News ", "Sports "}));
  EXPECT_EQ(dir.read("UseName.tmp"), "News \r\nSports \r\n");
  // The links of "News " come from both "News a" and "news b", each from its first space on.
  EXPECT_EQ(chooseCategory(work, "Links.FLD", "News "), (QStringList{" a", " b"}));
  // A file that has gone lists nothing and leaves no stale UseName.tmp.
  EXPECT_TRUE(chooseFolderFile(work, "gone.fld").isEmpty());
  EXPECT_FALSE(dir.has("UseName.tmp"));
}

// createDefaults writes webfold.ini with CR LF line ends in three sections named by form and kind:
// a font block of name, size, four True/False flags and a colour, then the start address, then a
// colour.
TEST(WebFolderSettingsFile, DefaultsByteForByteAndRewrites) {
  TempDir dir;
  platform::WorkDir work(dir.path());
  WebFolderSettings settings(work);
  ASSERT_TRUE(settings.createDefaults());
  EXPECT_EQ(dir.read("webfold.ini"),
            "[frmMain=font]\r\nGeorgia\r\n9\r\nFalse\r\nFalse\r\nFalse\r\nFalse\r\n65535\r\n"
            "[frmMain=internet]\r\nhttps://www.wikipedia.org/\r\n"
            "[frmMain=color]\r\n4194304\r\n");
  EXPECT_EQ(settings.address(), "https://www.wikipedia.org/");
  // The font's colour is the last line of its block; applying the result to default settings shows
  // it.
  EXPECT_EQ(settings.readFont("frmMain").appliedTo({}).color, 65535u);
  EXPECT_EQ(settings.readColor("frmMain"), 4194304u);

  // Each write replaces its own section where it stands, and the size keeps its fraction, 11.5.
  shell::FontSettings font{"Arial", 11.5, true, false, true, false, 255};
  ASSERT_TRUE(settings.writeFont("frmMain", font));
  ASSERT_TRUE(settings.writeColor("frmMain", 8421504));
  ASSERT_TRUE(settings.writeInternet("frmMain", "https://example.org/"));
  EXPECT_EQ(dir.read("webfold.ini"),
            "[frmMain=font]\r\nArial\r\n11.5\r\nTrue\r\nFalse\r\nTrue\r\nFalse\r\n255\r\n"
            "[frmMain=internet]\r\nhttps://example.org/\r\n"
            "[frmMain=color]\r\n8421504\r\n");
  // After the writes no webfold.tmp is left behind and no tavora.ini has been made.
  EXPECT_FALSE(dir.has("webfold.tmp"));
  EXPECT_FALSE(dir.has("tavora.ini"));
  // An existing file is never replaced by the defaults.
  ASSERT_TRUE(settings.createDefaults());
  EXPECT_EQ(settings.address(), "https://example.org/");
}

// With every section written twice, the font and the address come from the last blocks and the
// colour from the first; numbers are read with the spaces around them, and writing the address
// replaces both internet sections with one, kept where the first stood, ahead of the first colour.
TEST(WebFolderSettingsFile, DoubledHeadersLastFontAndAddressFirstColour) {
  TempDir dir;
  platform::WorkDir work(dir.path());
  dir.write("webfold.ini",
            "[frmMain=font]\r\nArial\r\n8\r\nFalse\r\nFalse\r\nFalse\r\nFalse\r\n1\r\n"
            "[frmMain=internet]\r\nhttp://first\r\n[frmMain=color]\r\n 100\r\n"
            "[frmMain=font]\r\nTahoma\r\n 12 \r\nTrue\r\nFalse\r\nFalse\r\nFalse\r\n 2\r\n"
            "[frmMain=internet]\r\nhttp://second\r\n[frmMain=color]\r\n200\r\n");
  WebFolderSettings settings(work);
  shell::FontSettings font = settings.readFont("frmMain").appliedTo({});
  EXPECT_EQ(font.name, "Tahoma");
  EXPECT_EQ(font.size, 12);
  EXPECT_TRUE(font.bold);
  EXPECT_EQ(font.color, 2u);
  EXPECT_EQ(settings.address(), "http://second");
  EXPECT_EQ(settings.readColor("frmMain"), 100u);
  ASSERT_TRUE(settings.writeInternet("frmMain", "http://third"));
  const std::string text = dir.read("webfold.ini");
  EXPECT_EQ(text.find("http://first"), std::string::npos);
  EXPECT_EQ(text.find("http://second"), std::string::npos);
  EXPECT_NE(text.find("[frmMain=internet]\r\nhttp://third\r\n[frmMain=color]\r\n 100"),
            std::string::npos);
}

// templateText is five CR LF lines starting with "Category " and holding a "Category c:\index.htm"
// line; prepareTemplate writes it to Newfold.fld when that file is missing, blank or still equal
// to the template, and keeps a file the user has changed.
TEST(WebFolderTemplate, WrittenWhenMissingBlankOrUntouchedKeptOnceChanged) {
  TempDir dir;
  platform::WorkDir work(dir.path());
  const std::string tmpl = templateText();
  EXPECT_EQ(std::count(tmpl.begin(), tmpl.end(), '\n'), 5);
  EXPECT_EQ(tmpl.rfind("Category ", 0), 0u);
  EXPECT_NE(tmpl.find("Category c:\\index.htm\r\n"), std::string::npos);

  EXPECT_EQ(prepareTemplate(work), TemplateResult::Written);
  EXPECT_EQ(dir.read("Newfold.fld"), tmpl);
  EXPECT_EQ(prepareTemplate(work), TemplateResult::Written);  // still the template
  dir.write("Newfold.fld", "\r\n");
  EXPECT_EQ(prepareTemplate(work), TemplateResult::Written);
  EXPECT_EQ(dir.read("Newfold.fld"), tmpl);
  // The user's own file under another case of the name is found and kept, and no second
  // Newfold.fld is made beside it.
  const std::string mine = tmpl + "Psalms https://example.org/psalms\r\n";
  dir.write("newfold.FLD", mine);
  std::filesystem::remove(dir / "Newfold.fld");
  EXPECT_EQ(prepareTemplate(work), TemplateResult::Kept);
  EXPECT_EQ(dir.read("newfold.FLD"), mine);
  EXPECT_FALSE(dir.has("Newfold.fld"));
}

}  // namespace
}  // namespace lumen::webfolder
