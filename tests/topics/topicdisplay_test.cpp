// Showing topics as the topic windows do, and the generated topic file.
#include "topics/topicdisplay.h"
#include "topics/topicfilegenerator.h"

#include "platform/textfile.h"
#include "store/versekey.h"
#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

namespace lumen::topics {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// Copies each piece from platform::splitLines into its own std::string, so the returned lines stay
// valid after the text they came from is gone.
std::vector<std::string> linesOf(std::string_view text) {
  std::vector<std::string> out;
  for (auto l : platform::splitLines(text)) out.emplace_back(l);
  return out;
}

// The verse key is the text before the first space, so "Ge:1:1: a" gives "Ge:1:1:". A line with no
// space is returned whole.
std::string keyOf(std::string_view line) { return std::string(line.substr(0, line.find(' '))); }

TEST(TopicRows, BookListsSearchTheirHalfAndTheirOwnForm) {
  // The Deuteronomy row is written without its trailing spaces in the book's
  // own list; in the all-topics list the short form is Psalm 135's title.
  const TopicRow* deut = findOldTestamentRow("The greatness of the Lord", TopicList::Book,
                                             "Deuteronomy");
  // ASSERT stops the test here, so the dereferences below never see a null row.
  ASSERT_NE(deut, nullptr);
  EXPECT_EQ(deut->section, "Deuteronomy");
  EXPECT_EQ(bookListName(*deut), "The greatness of the Lord");
  // In the All list the same bare name is found under Psalms, so what a name resolves to depends
  // on the list it was clicked in.
  const TopicRow* psalm = findOldTestamentRow("The greatness of the Lord", TopicList::All, "");
  ASSERT_NE(psalm, nullptr);
  EXPECT_EQ(psalm->section, "Psalms");
  // A Psalms title row has a chapter key ending in a colon in place of a start verse.
  EXPECT_EQ(titleChapterKey(*psalm), "Psalms:135:");
  // The Search list takes the exact stored name with its two trailing spaces and returns the very
  // row the Book list found.
  EXPECT_EQ(findOldTestamentRow("The greatness of the Lord  ", TopicList::Search, ""), deut);
  // The Book list does not accept the spaced form.
  EXPECT_EQ(findOldTestamentRow("The greatness of the Lord  ", TopicList::Book, "Deuteronomy"),
            nullptr);

  // A book list finds any row of its half, and nothing of the other half
  // or for a typed text that is no book.
  EXPECT_NE(findOldTestamentRow("Tower of Babel", TopicList::Book, "2Kings"), nullptr);
  // 2Kings, the twelfth book, lists Genesis rows, but Isaiah, the twenty-third book, does not.
  EXPECT_EQ(findOldTestamentRow("Tower of Babel", TopicList::Book, "Isaiah"), nullptr);
  EXPECT_NE(findOldTestamentRow("Zion's future hope", TopicList::Book, "Malachi"), nullptr);
  EXPECT_EQ(findOldTestamentRow("Zion's future hope", TopicList::Book, "Genesis"), nullptr);
  // Trailing text after a book name makes it no book at all, so nothing is found.
  EXPECT_EQ(findOldTestamentRow("Tower of Babel", TopicList::Book, "Genesis  x"), nullptr);
  // A Psalms title is not reachable from a book list, which is why the sweep below skips the Book
  // list for title rows.
  EXPECT_EQ(findOldTestamentRow("The Lord is my shepherd", TopicList::Book, "Job"), nullptr);
  // The name lookup is case-sensitive.
  EXPECT_EQ(findOldTestamentRow("tower of babel", TopicList::All, ""), nullptr);
  // Three trailing spaces name John's crucifixion row, and no row has four.
  EXPECT_NE(findNewTestamentRow("The crucifixion   "), nullptr);
  EXPECT_EQ(findNewTestamentRow("The crucifixion    "), nullptr);
}

TEST(TopicRows, SeekPositionsLieAtOrBeforeTheBook) {
  auto books = data::books(data::Testament::Old);
  struct Case {
    std::string_view name;
    TopicList list;
    long seek;
  };
  // books is indexed from 0, so books[11] is the twelfth book, 2Kings.
  const long kings2 = books[11].seek;
  for (const Case& c : std::vector<Case>{
           {"Tower of Babel", TopicList::Book, books[0].seek},
           {"Tower of Babel", TopicList::All, 1},
           {"The death of Ahaziah", TopicList::Book, kings2},
           {"The death of Ahaziah", TopicList::Search, 1},
           {"Zion's future hope", TopicList::Book, books[22].seek},
           {"Zion's future hope", TopicList::All, kings2},
           {"The coming day of the Lord", TopicList::Search, kings2},
           {"The Lord is my shepherd", TopicList::All, books[18].seek},
           {"Words of king Lemuel", TopicList::All, books[19].seek}}) {
    // Every row is looked up through the All list, and c.list only steers seekFor. Traced: a
    // first-half row seeks 1 from All or Search, a later row such as the Malachi one seeks 2Kings'
    // position, a title row seeks its own book (books[18] Psalms, books[19] Proverbs), and a Book
    // list seeks the row's own book.
    const TopicRow* row = findOldTestamentRow(c.name, TopicList::All, "");
    ASSERT_NE(row, nullptr) << c.name;
    EXPECT_EQ(seekFor(data::Testament::Old, *row, c.list), c.seek) << c.name;
  }
  // A New Testament row from a Book list still seeks 1, even Jude's last row.
  EXPECT_EQ(seekFor(data::Testament::New, *findNewTestamentRow("Conclusion"), TopicList::Book), 1);
}

// The generated file: the title line, then what each display left for
// export followed by an empty line, in list order; an entry that showed
// nothing repeats the passage before it.
TEST(TopicFileGeneratorTest, GathersEveryDisplayIntoOneFile) {
  TempDir dir;
  // Rooting the work dir in the temporary directory keeps PRINT.FIL and PRTALL.TXT there.
  platform::WorkDir work(dir.path());
  TopicFileGenerator generator(work);
  // The third display is empty, so the callback writes nothing and PRINT.FIL still holds the
  // second display. The expected file below shows that entry repeating "Second".
  const std::vector<std::string> shown = {"First\r\nGe:1:1: a\r\n", "Second\r\nPs:1:1: b\r\n \r\n", ""};
  // The callback runs once for each index below the count. After each call the generator takes
  // whatever PRINT.FIL then holds.
  ASSERT_TRUE(generator.generate(kOldTestamentTitle, shown.size(), [&](std::size_t i) {
    if (!shown[i].empty()) dir.write("PRINT.FIL", shown[i]);
  }));
  // The title is padded with fifteen spaces, and every block gets one extra "\r\n" after its own
  // text, even when that text already ends in a line holding a space.
  EXPECT_EQ(dir.read("PRTALL.TXT"),
            "               Old Testament Topics\r\n"
            "First\r\nGe:1:1: a\r\n\r\n"
            "Second\r\nPs:1:1: b\r\n \r\n\r\n"
            "Second\r\nPs:1:1: b\r\n \r\n\r\n");
  // With a count of 0 the file holds only the title. The earlier PRTALL.TXT is replaced, not
  // appended to.
  ASSERT_TRUE(generator.generate(kNewTestamentTitle, 0, [](std::size_t) {}));
  EXPECT_EQ(dir.read("PRTALL.TXT"), "               New Testament Topics\r\n");
}

class ShippedTopicDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::path app = test::appDir();
    // Skipping in SetUp skips the test body as well. The check looks only for the Old Testament
    // file.
    if (app.empty() || !fs::exists(app / "oldtsmt.asc")) GTEST_SKIP() << "no shipped data";
    // The verse files are linked, not copied, into the work dir, where showTopic reads them.
    for (const char* name : {"oldtsmt.asc", "nwtsmt.asc"})
      fs::create_symlink(app / name, dir.path() / name);
  }
  std::vector<std::string> show(data::Testament t, std::string_view name,
                                TopicList list = TopicList::All, std::string_view book = "") {
    // The New Testament lookup uses only the name, so list and book are ignored there.
    const TopicRow* row = t == data::Testament::Old ? findOldTestamentRow(name, list, book)
                                                    : findNewTestamentRow(name);
    EXPECT_NE(row, nullptr) << name;
    // On a failed lookup or display, the failure is recorded and an empty vector is returned, so
    // callers that index into it must assert its size first.
    if (!row) return {};
    auto shown = showTopic(work, t, *row, name, list);
    EXPECT_TRUE(shown.has_value()) << name;
    if (!shown) return {};
    // lastKey is updated only by a successful display.
    lastKey = shown->chapterKey;
    // showTopic leaves the same text in PRINT.FIL that it returns.
    EXPECT_EQ(dir.read("PRINT.FIL"), shown->text);
    return linesOf(shown->text);
  }
  TempDir dir;
  platform::WorkDir work{dir.path()};
  std::string lastKey;
};

TEST_F(ShippedTopicDisplay, PassagesAsTheWindowsShowThem) {
  using data::Testament;
  auto creation = show(Testament::Old, "Creation", TopicList::Book, "Genesis");
  // Name plus Ge:1:1 and Ge:1:2: the stop key Ge:1:3: is not shown, so a passage runs up to its
  // stop key and stops short of it.
  ASSERT_EQ(creation.size(), 3u);
  EXPECT_EQ(creation[0], "Creation");
  EXPECT_EQ(keyOf(creation[1]), "Ge:1:1:");
  EXPECT_EQ(keyOf(creation[2]), "Ge:1:2:");

  auto psalm = show(Testament::Old, "The Lord is my shepherd");
  ASSERT_EQ(psalm.size(), 8u);  // name, six verses, a line holding one space
  EXPECT_EQ(psalm[0], "The Lord is my shepherd");
  EXPECT_EQ(keyOf(psalm[1]), "Psalms:23:1:");
  EXPECT_EQ(keyOf(psalm[6]), "Psalms:23:6:");
  EXPECT_EQ(psalm[7], " ");
  EXPECT_EQ(lastKey, "Psalms:23:");
  // The Psalms display leaves no PSALM.TMP behind in the work dir.
  EXPECT_FALSE(dir.has("PSALM.TMP"));

  auto lemuel = show(Testament::Old, "Words of king Lemuel");
  EXPECT_EQ(keyOf(lemuel[1]), "Proverb:31:1:");
  // The whole of Proverbs 31 is shown, and the second-to-last line is verse 31 because the last
  // line is the one holding a space.
  EXPECT_EQ(keyOf(lemuel[lemuel.size() - 2]), "Proverb:31:31:");

  // Malachi's last row stops at Mal:1:1:, before its own start, yet the display runs to the end of
  // chapter 4 with no trailing space line.
  auto last = show(Testament::Old, "The coming day of the Lord", TopicList::Search);
  EXPECT_EQ(keyOf(last[1]), "Mal:4:1:");
  EXPECT_EQ(keyOf(last.back()), "Mal:4:6:");

  auto horses = show(Testament::Old, "The vision of the horses", TopicList::Book, "Zechariah");
  // The start key "Zec:1:7" has no final colon and still finds verse 7. The stop key Zec:1:18:
  // leaves 1:17 as the last verse.
  EXPECT_EQ(keyOf(horses[1]), "Zec:1:7:");
  EXPECT_EQ(keyOf(horses.back()), "Zec:1:17:");

  auto deut = show(Testament::Old, "The greatness of the Lord", TopicList::Book, "Deuteronomy");
  auto deutAll = show(Testament::Old, "The greatness of the Lord  ");
  ASSERT_EQ(deut.size(), 7u);
  EXPECT_EQ(keyOf(deut[1]), "De:11:1:");
  EXPECT_EQ(keyOf(deut[6]), "De:11:6:");
  EXPECT_EQ(std::vector(deut.begin() + 1, deut.end()),
            std::vector(deutAll.begin() + 1, deutAll.end()));
  auto ps135 = show(Testament::Old, "The greatness of the Lord");
  EXPECT_EQ(keyOf(ps135[1]), "Psalms:135:1:");

  auto rev = show(Testament::New, "Behold, I come quickly");
  EXPECT_EQ(keyOf(rev[1]), "Re:22:6:");
  EXPECT_EQ(keyOf(rev.back()), "Re:22:21:");
  // The New Testament display leaves no PAR1.TMP behind.
  EXPECT_FALSE(dir.has("PAR1.TMP"));
}

// Every topic of both tables, from every list it can be clicked in, shows
// its name and then verses starting at its start key.
TEST_F(ShippedTopicDisplay, EveryTopicShowsItsVerses) {
  for (data::Testament t : {data::Testament::Old, data::Testament::New}) {
    for (const auto& s : data::topicSections(t)) {
      for (std::size_t i = s.first; i < s.first + s.count; ++i) {
        const TopicRow& row = data::topics(t)[i];
        SCOPED_TRACE(std::string(row.name));
        for (TopicList list : {TopicList::Book, TopicList::All}) {
          // The Book list is tried only for Old Testament rows that are not Psalms or Proverbs
          // titles, because those are the only rows a book list can reach.
          if (list == TopicList::Book && (t == data::Testament::New || !titleChapterKey(row).empty()))
            continue;
          auto shown = showTopic(work, t, row, row.name, list);
          ASSERT_TRUE(shown.has_value());
          auto lines = linesOf(shown->text);
          ASSERT_GE(lines.size(), 2u);
          EXPECT_EQ(lines[0], row.name);
          // For a title row the first verse is its chapter key plus "1:", so "Psalms:23:" expects
          // "Psalms:23:1:".
          const std::string first = titleChapterKey(row).empty() ? std::string(row.startKey)
                                                                  : titleChapterKey(row) + "1:";
          EXPECT_TRUE(lines[1].starts_with(first)) << lines[1];
        }
      }
    }
  }
}

}  // namespace
}  // namespace lumen::topics
