/*
 * Checks the fixed book table and the verse-key helpers built on it: each testament's rows and the
 * stop key that ends each book, the headings kept as stored, lookup by exact name, and the text
 * and number forms used to build and match keys.
 */
#include "store/versekey.h"

#include <gtest/gtest.h>

#include <numeric>

namespace lumen::store {
namespace {

using data::books;

// Numbers run from 1 to n, and each book's stopKey is the first verse key of the next book, or
// kEndOfBible for the last book. The chapters add up to 929 and 260.
TEST(BookTable, RowsChainIntoEachOther) {
  for (Testament t : {Testament::Old, Testament::New}) {
    auto rows = books(t);
    ASSERT_EQ(rows.size(), t == Testament::Old ? 39u : 27u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      SCOPED_TRACE(std::string(rows[i].name));
      EXPECT_EQ(rows[i].number, int(i + 1));
      EXPECT_GE(rows[i].seek, 1);
      if (i + 1 < rows.size())
        EXPECT_EQ(rows[i].stopKey, verseKey(rows[i + 1].prefix, 1, 1));
      else
        EXPECT_EQ(rows[i].stopKey, kEndOfBible);
    }
  }
  auto chapters = [](Testament t) {
    auto rows = books(t);
    return std::accumulate(rows.begin(), rows.end(), 0,
                           [](int sum, const BookRow& r) { return sum + r.chapters; });
  };
  EXPECT_EQ(chapters(Testament::Old), 929);
  EXPECT_EQ(chapters(Testament::New), 260);
}

// A sample key for each book (chapter 3, verse 16) must not contain any other book's prefix
// followed by a colon, so searching for "prefix:" never matches the wrong book.
TEST(BookTable, NoPrefixWithColonOccursInsideAnotherBooksKey) {
  std::vector<const BookRow*> all;
  for (Testament t : {Testament::Old, Testament::New})
    for (const BookRow& r : books(t)) all.push_back(&r);
  for (const BookRow* a : all)
    for (const BookRow* b : all) {
      if (a == b) continue;
      std::string needle = std::string(a->prefix) + ":";
      EXPECT_FALSE(containsKey(verseKey(b->prefix, 3, 16), needle))
          << a->prefix << " inside " << b->prefix;
    }
}

// Headings are stored exactly as written, with their mixed commas and dashes, "Bk" beside "Bk.",
// and a singular "Chapter".
TEST(BookTable, HeadingsKeepTheirOwnPunctuation) {
  struct Case {
    Testament testament;
    std::string_view name;
    std::string_view heading;
  };
  const Case cases[] = {
      {Testament::Old, "GENESIS", "THE FIRST BOOK OF MOSES,CALLED GENESIS 50 Chapters, Bk 1 of 39"},
      {Testament::Old, "ECCLESIASTES", "ECCLESIASTES; or, THE PREACHER 12 Chapters, Bk 21 of 39"},
      {Testament::Old, "OBADIAH", "OBADIAH 1 Chapter Bk 31 of 39"},
      {Testament::New, "LUKE", "The Gospel According To Luke - 24 Chapters, Bk 3 of 27"},
      {Testament::New, "JOHN", "The Gospel According To John - 21 Chapters, Bk. 4 of 27"},
      {Testament::New, "PHILEMON", "The Epistle of Paul the Apostle to Philemon - 1 Chapter, Bk. 18 of 27"},
      {Testament::New, "REVELATION", "The Revelation of St. John the divine - 22 Chapters, Bk. 27 of 27"},
  };
  for (const Case& c : cases) {
    const BookRow* row = findBook(c.testament, c.name);
    ASSERT_NE(row, nullptr) << c.name;
    EXPECT_EQ(row->heading, c.heading);
  }
}

// Lookup needs the exact upper-case name. bookOrFirst falls back to the testament's first book,
// and chapterCount gives nullopt for a name that is not in that testament.
TEST(BookLookup, ExactNamesOnly) {
  EXPECT_EQ(findBook(Testament::Old, "PSALMS")->prefix, "Psalms");
  EXPECT_EQ(findBook(Testament::Old, "Psalms"), nullptr);
  EXPECT_EQ(findBook(Testament::Old, "PSALMS "), nullptr);
  EXPECT_EQ(findBook(Testament::Old, "MATTHEW"), nullptr);
  EXPECT_EQ(bookOrFirst(Testament::Old, "Psalmz").name, "GENESIS");
  EXPECT_EQ(bookOrFirst(Testament::New, "").name, "MATTHEW");
  EXPECT_EQ(chapterCount(Testament::Old, "PSALMS"), 150);
  EXPECT_EQ(chapterCount(Testament::New, "PHILEMON"), 1);
  EXPECT_EQ(chapterCount(Testament::New, "GENESIS"), std::nullopt);
}

TEST(VerseKeys, KeysAndMarkers) {
  const BookRow& genesis = bookOrFirst(Testament::Old, "GENESIS");
  // The chapter text is used as typed, so "05" makes a different key from "5".
  EXPECT_EQ(chapterKey(genesis, "5"), "Ge:5:");
  EXPECT_EQ(chapterKey(genesis, "05"), "Ge:05:");
  EXPECT_EQ(chapterKey(*findBook(Testament::New, "MATTHEW"), "5"), "M't:5:");
  EXPECT_EQ(nextChapterMarker(5), "6:1");
  EXPECT_EQ(nextChapterMarker(9), "10:1");
  // Adds one to the number and appends ":1", so 5.5 gives "6.5:1".
  EXPECT_EQ(nextChapterMarker(5.5), "6.5:1");
  EXPECT_EQ(verseKey("Proverb", 30, 4), "Proverb:30:4:");
  // The trailing colon keeps chapter 1 from matching chapter 10.
  EXPECT_FALSE(containsKey("Ge:10:1: And", chapterKey(genesis, "1")));
  EXPECT_TRUE(containsKey("Ge:1:10: And", chapterKey(genesis, "1")));
}

TEST(VerseKeys, NumbersAsTyped) {
  struct Case {
    std::string_view text;
    std::optional<double> value;
  };
  // Surrounding spaces, a plus sign, decimals and exponents are accepted. Empty or blank text,
  // trailing letters, a bare sign, an unfinished exponent and inner spaces give no value.
  const Case cases[] = {
      {"5", 5},      {" 119 ", 119}, {"05", 5},       {"+3", 3},        {"2.5", 2.5},
      {".5", 0.5},   {"1e2", 100},   {"abc", {}},     {"", {}},         {"  ", {}},
      {"5a", {}},    {"-", {}},      {"1e", {}},      {"1 2", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(parseNumber(c.text), c.value) << "'" << c.text << "'";
  EXPECT_EQ(formatNumber(151), "151");
  EXPECT_EQ(formatNumber(9.75), "9.75");
}

}  // namespace
}  // namespace lumen::store
