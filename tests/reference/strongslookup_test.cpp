/*
 * Tests the Strong's reference parsing and entry look-up without a window. parseReference turns a
 * selected word into a Lookup request (dictionary file, search key, stop line, verb code) or
 * rejects it. listPlace, listItemRequest and numberList map between entries and rows of the number
 * lists. The fixture writes a small Hebrew dictionary and OT.VRB, and lookUpEntry copies the
 * matching entry, plus any verb lines, into SELECTS.DAT, which each case reads back. The "Signs
 * Employed" text is checked line by line.
 */
#include "reference/strongslookup.h"

#include "platform/textfile.h"
#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

namespace lumen::reference {
namespace {

using test::TempDir;

// Worked example: "H430)," loses the trailing marks, 430 is padded to at least four digits as
// "0430", and the stop line is the next number in five digits, "00431". "H999" keeps "999" as its
// key but still stops at "01000".
TEST(StrongsReference, DoubleClickedWordsBecomeLookUps) {
  struct Case {
    std::string_view selection;
    ReferenceKind kind;
    std::string_view file, key, stop, code;
  };
  // Short aliases keep each table row on one line.
  constexpr auto L = ReferenceKind::Lookup;
  constexpr auto I = ReferenceKind::Ignored;
  const Case cases[] = {
      {"H430", L, kHebrewFile, "0430", "00431", ""},
      {"H430),", L, kHebrewFile, "0430", "00431", ""},
      {"H430);", L, kHebrewFile, "0430", "00431", ""},
      {"H430).", L, kHebrewFile, "0430", "00431", ""},
      {"G25):", L, kGreekFile, "0025", "00026", ""},
      {"G3056.", L, kGreekFile, "3056", "03057", ""},
      {"H7225;", L, kHebrewFile, "7225", "07226", ""},
      {"  H430  ", L, kHebrewFile, "0430", "00431", ""},
      // Four digits at least, but 999 and numbers from 1000 stay as written.
      {"H9", L, kHebrewFile, "0009", "00010", ""},
      {"H99", L, kHebrewFile, "0099", "00100", ""},
      {"H998", L, kHebrewFile, "0998", "00999", ""},
      {"H999", L, kHebrewFile, "999", "01000", ""},
      {"H1000", L, kHebrewFile, "1000", "01001", ""},
      {"H08674", L, kHebrewFile, "08674", "08675", ""},
      // A verb code: the number as written is the key.
      {"H1254-8804", L, kHebrewFile, "1254", "01255", "8804"},
      {"H430-8799,", L, kHebrewFile, "430", "00431", "8799"},
      {"H9-8804", L, kHebrewFile, "9", "00010", "8804"},
      {"H1254-", L, kHebrewFile, "1254", "01255", ""},
      // Not a reference, or not a number: nothing happens.
      {"H12a", I, "", "", "", ""},
      {"Hx", I, "", "", "", ""},
      {"H", I, "", "", "", ""},
      {"H),", I, "", "", "", ""},
      {"H430)", I, "", "", "", ""},
      {"H-8804", I, "", "", "", ""},
      {"H12a-8804", I, "", "", "", ""},
      {"H99999999999999999999", I, "", "", "", ""},
      {"h430", I, "", "", "", ""},
      {"430", I, "", "", "", ""},
      {"God", I, "", "", "", ""},
      {"\t", I, "", "", "", ""},
      // Nothing left once the spaces are trimmed; the single-space message
      // cannot follow the trim.
      {"", ReferenceKind::NoHighlight, "", "", "", ""},
      {" ", ReferenceKind::NoHighlight, "", "", "", ""},
      {"   ", ReferenceKind::NoHighlight, "", "", "", ""},
  };
  // Only a Lookup carries a request worth comparing, so the other kinds check just their kind.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.selection));
    ReferenceParse parse = parseReference(c.selection);
    EXPECT_EQ(parse.kind, c.kind);
    if (c.kind != ReferenceKind::Lookup) continue;
    EXPECT_EQ(parse.request.file, c.file);
    EXPECT_EQ(parse.request.searchKey, c.key);
    EXPECT_EQ(parse.request.stopLine, c.stop);
    EXPECT_EQ(parse.request.verbCode, c.code);
  }
}

// The row is the entry number minus one, whether or not the number is padded: 430 and 0430 both
// give row 429. Zero, a number past kGreekLast, a non-digit number and a file that is not a
// dictionary give no place.
TEST(StrongsReference, ListPlaceOfAnEntry) {
  EXPECT_EQ(listPlace(kHebrewFile, "430"), (ListPlace{Dictionary::Hebrew, 429}));
  EXPECT_EQ(listPlace(kHebrewFile, "0430"), (ListPlace{Dictionary::Hebrew, 429}));
  EXPECT_EQ(listPlace(kGreekFile, "00001"), (ListPlace{Dictionary::Greek, 0}));
  EXPECT_EQ(listPlace(kGreekFile, std::to_string(kGreekLast)),
            (ListPlace{Dictionary::Greek, int(kGreekLast - 1)}));
  EXPECT_EQ(listPlace(kGreekFile, std::to_string(kGreekLast + 1)), std::nullopt);
  EXPECT_EQ(listPlace(kHebrewFile, "0"), std::nullopt);
  EXPECT_EQ(listPlace(kHebrewFile, "12a"), std::nullopt);
  EXPECT_EQ(listPlace("OT.VRB", "430"), std::nullopt);
}

// listItemRequest uses the list item's text as the search key unchanged and the next number in
// five digits as the stop line. It never carries a verb code.
TEST(StrongsReference, ListItemsAndNumberLists) {
  struct Case {
    Dictionary dictionary;
    std::string_view item, file, stop;
  };
  const Case cases[] = {
      {Dictionary::Hebrew, "00009", kHebrewFile, "00010"},
      {Dictionary::Hebrew, "00099", kHebrewFile, "00100"},
      {Dictionary::Hebrew, "00999", kHebrewFile, "01000"},
      {Dictionary::Hebrew, "08674", kHebrewFile, "08675"},
      {Dictionary::Greek, "05795", kGreekFile, "05796"},
  };
  for (const Case& c : cases) {
    auto request = listItemRequest(c.dictionary, c.item);
    ASSERT_TRUE(request) << c.item;
    EXPECT_EQ(*request, (EntryRequest{c.file, std::string(c.item), std::string(c.stop), ""}));
  }
  // An empty item and one with a non-digit give no request.
  EXPECT_FALSE(listItemRequest(Dictionary::Greek, ""));
  EXPECT_FALSE(listItemRequest(Dictionary::Greek, "0001x"));

  auto hebrew = numberList(Dictionary::Hebrew);
  auto greek = numberList(Dictionary::Greek);
  // Asserted so the indexing below stays within the lists.
  ASSERT_EQ(hebrew.size(), 8674u);
  ASSERT_EQ(greek.size(), 5795u);
  EXPECT_EQ(hebrew.front(), "00001");
  EXPECT_EQ(hebrew[8], "00009");
  EXPECT_EQ(hebrew.back(), "08674");
  EXPECT_EQ(greek.back(), "05795");
}

// Each entry is followed by the next number's line.
constexpr std::string_view kHebrew =
    "00009\r\nnine\r\n"
    "00010\r\nten\r\n"
    "00011\r\neleven\r\n"
    "00430\r\n'elohiym\r\ngods\r\n"
    "00431\r\n'aluw\r\n"
    "00998\r\nnine nine eight\r\n"
    "00999\r\nnine nine nine\r\n"
    "01000\r\nthousand\r\n";

// lookUp requires the selection to parse as a Lookup and the look-up to give `expected`. It then
// returns SELECTS.DAT as raw bytes, with CRLF line ends.
class StrongsLookUp : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.write("strongheb.asc", kHebrew);
    dir.write("OT.VRB", "Verb 8804 Qal Perfect\r\nVerb 8799 Qal Imperfect\r\nAgain 8804 here\r\n");
  }
  std::string lookUp(std::string_view selection, EntryCopy expected = EntryCopy::Copied) {
    ReferenceParse parse = parseReference(selection);
    EXPECT_EQ(parse.kind, ReferenceKind::Lookup);
    EXPECT_EQ(lookUpEntry(work, parse.request), expected);
    return dir.read("SELECTS.DAT");
  }
  TempDir dir;
  platform::WorkDir work{dir.path()};
};

// Each key is found as text inside a number line and copied up to its stop line. "H5000" gives key
// "5000", which no number line holds, so NotFound leaves the hand-off file empty.
TEST_F(StrongsLookUp, ReferencesFindTheirEntries) {
  EXPECT_EQ(lookUp("H9"), "nine\r\n");
  EXPECT_EQ(lookUp("H430),"), "'elohiym\r\ngods\r\n");
  // "999" as written still finds the five-digit number line that holds it.
  EXPECT_EQ(lookUp("H999"), "nine nine nine\r\n");
  EXPECT_EQ(lookUp("H998"), "nine nine eight\r\n");
  EXPECT_EQ(lookUp("H5000", EntryCopy::NotFound), "");
}

// Each OT.VRB line holding the verb code is appended after a line holding one space, in file
// order. "1234" matches no verb line, so only the entry is written.
TEST_F(StrongsLookUp, VerbCodeLinesFollowTheEntry) {
  EXPECT_EQ(lookUp("H430-8804"), "'elohiym\r\ngods\r\n \r\nVerb 8804 Qal Perfect\r\n \r\nAgain 8804 here\r\n");
  EXPECT_EQ(lookUp("H10-8799."), "ten\r\n \r\nVerb 8799 Qal Imperfect\r\n");
  EXPECT_EQ(lookUp("H10-1234"), "ten\r\n");
  // No entry: the verb lines alone would say nothing, so none are written.
  EXPECT_EQ(lookUp("H5000-8804", EntryCopy::NotFound), "");
}

// Without stronggrk.asc the old hand-off text "before" is emptied, not kept.
TEST_F(StrongsLookUp, MissingDictionary) {
  dir.write("SELECTS.DAT", "before\r\n");
  EXPECT_EQ(lookUp("G3056.", EntryCopy::DataMissing), "");
}

TEST(SignsEmployed, LinesInOrderWithAnEmptyLineBeforeTheLast) {
  const std::string text = signsEmployedText();
  std::vector<std::string_view> lines;
  // The text is split on CRLF only. Eight pieces with text in the last one show that the text does
  // not end with a CRLF, since a final CRLF would leave a ninth, empty piece.
  for (std::size_t from = 0;;) {
    std::size_t end = text.find("\r\n", from);
    // When no CRLF is left, substr with npos takes the rest of the text.
    lines.push_back(std::string_view(text).substr(from, end == std::string::npos ? end : end - from));
    if (end == std::string::npos) break;
    from = end + 2;
  }
  ASSERT_EQ(lines.size(), 8u);
  // The first line feed must be the one just after the first carriage return.
  EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);  // no bare line feeds
  EXPECT_EQ(lines[0].substr(0, 20), "    + (addition) den");
  EXPECT_EQ(lines[1],
            "    X (multiplication) denotes a rendering in the Authorized Version (that results from an "
            "idiom peculiar to the Hebrew/Greek.");
  EXPECT_EQ(lines[2],
            "    ( ) (parenthesis) in the renderings from the Authorized {Version} denotes a word or "
            "syllable sometimes given in connection with the principal word to which it is annexed.\"");
  EXPECT_EQ(lines[3].substr(0, 14), "    [ ] (brack");
  EXPECT_EQ(lines[4].substr(0, 13), "    Italics a");
  EXPECT_EQ(lines[5], "*  Italics not used in this program");
  EXPECT_EQ(lines[6], "");
  EXPECT_EQ(lines[7], "Exhaustive Concordance by James {Strong} {S.T.D.} {LL.D.} 1890.");
}

}  // namespace
}  // namespace lumen::reference
