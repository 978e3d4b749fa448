// The reference works' layout functions of the data builder on small
// invented snippets: Zefania items, Torrey's sections, Nave's module
// entries, cross references, the commentary, the names CSV and the fixed
// line check.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/tempdir.h"
#include "tools/databuilder/commentary.h"
#include "tools/databuilder/documents.h"
#include "tools/databuilder/fixedlines.h"
#include "tools/databuilder/names.h"
#include "tools/databuilder/reference.h"

namespace lumen::databuilder {
namespace {

using Lines = std::vector<std::string>;

// Escaping doubles each backslash and puts a backslash before each brace, while bytes above 0x7F
// pass through unchanged. The ids in these cases fit a T and seven digits: Easton numbers as they
// are, Nave numbers counting from 5000001 and Torrey numbers from 8000001.
TEST(ReferenceText, RtfEscapeAndIds) {
  EXPECT_EQ(rtfEscape("a\\b {c} \x93q\x94"), "a\\\\b \\{c\\} \x93q\x94");
  // The id and the escaped headword sit between \cf1 and \cf0, and a space follows \cf0 because a
  // space ends an RTF control word.
  EXPECT_EQ(blueReference("T0000002", "Mo{s}es"), "\\cf1 T0000002 Mo\\{s\\}es\\cf0 ");
  EXPECT_EQ(topicId(Work::Easton, 818), "T0000818");
  EXPECT_EQ(topicId(Work::Nave, 1), "T5000001");
  EXPECT_EQ(topicId(Work::Torrey, 557), "T8000557");
}

// Ten headwords get Easton ids in list order, so Moses is T0000001, Israel, Kingdom of T0000002,
// Israel T0000003 and Darius T0000010. The expected ids in the tests below depend on this order.
HeadwordResolver sampleResolver() {
  HeadwordResolver r;
  int n = 0;
  for (const char* name : {"Moses", "Israel, Kingdom of", "Israel", "Teil tree", "Law of God, the", "Goats",
                           "AFFLICTIONS AND ADVERSITIES", "Sea, The", "Sea of glass", "Darius"})
    r.add(name, {topicId(Work::Easton, ++n), name});
  r.add("Moses", {"T0000099", "Moses again"});  // the first entry of a name wins
  return r;
}

// Each case pairs the text looked up with the headword it must resolve to, or with null where no
// single headword fits. Matching ignores case, outer quotes, spaces and a full stop. It takes a
// hyphen for a space and a singular for a plural.
TEST(ReferenceText, ResolverFindsFormsOfAHeadword) {
  HeadwordResolver r = sampleResolver();
  const std::pair<const char*, const char*> cases[] = {
      {"MOSES", "Moses"},
      {"  \"moses\". ", "Moses"},                        // quotes, spaces, full stop
      {"ISRAEL,  KINGDOM OF", "Israel, Kingdom of"},
      {"TEIL-TREE", "Teil tree"},                        // hyphen for space
      {"GOAT", "Goats"},                                 // plural
      {"Law of God", "Law of God, the"},                 // the one headword going on with ","
      {"AFFLICTION", "AFFLICTIONS AND ADVERSITIES"},     // ... from the plural, with a space
      {"Sea", nullptr},                                  // "Sea, The" and "Sea of glass": ambiguous
      {"Mo", nullptr},                                   // a prefix of a word is not enough
      {"Egypt", nullptr},
      {"", nullptr},
  };
  for (const auto& [name, headword] : cases) {
    const HeadwordResolver::Target* t = r.find(name);
    if (headword == nullptr) {
      // The streamed message is only built when the check fails, that is when t is not null, so
      // t->headword is never read through a null pointer.
      EXPECT_EQ(t, nullptr) << name << " found " << t->headword;
    } else {
      ASSERT_NE(t, nullptr) << name;
      EXPECT_EQ(t->headword, headword) << name;
    }
  }
  // The second add of Moses was ignored, so the id is still the one from the list.
  EXPECT_EQ(r.find("moses")->id, "T0000001");
}

// A comma inside a headword such as ISRAEL, KINGDOM OF keeps the name whole, while a comma or
// semicolon between two names splits them. Names that do not resolve, like EGYPT, stay as written.
// Trailing text such as [2] or 5 stays plain after \cf0.
TEST(ReferenceText, CrossReferencesInBlue) {
  HeadwordResolver r = sampleResolver();
  const std::pair<const char*, const char*> cases[] = {
      {"See MOSES.", "See \\cf1 T0000001 Moses\\cf0 ."},
      {"see MOSES; ISRAEL", "see \\cf1 T0000001 Moses\\cf0 ; \\cf1 T0000003 Israel\\cf0 "},
      {"See ISRAEL, KINGDOM OF; MOSES.", "See \\cf1 T0000002 Israel, Kingdom of\\cf0 ; \\cf1 T0000001 Moses\\cf0 ."},
      {"See MOSES, ISRAEL.", "See \\cf1 T0000001 Moses\\cf0 , \\cf1 T0000003 Israel\\cf0 ."},
      {"See DARIUS [2].", "See \\cf1 T0000010 Darius\\cf0  [2]."},      // the sense number in plain text
      {"See MOSES, 5.", "See \\cf1 T0000001 Moses\\cf0 , 5."},
      {"See also EGYPT; MOSES", "See also EGYPT; \\cf1 T0000001 Moses\\cf0 "},
      {"See Dr. Smith on {Acts}.", "See Dr. Smith on \\{Acts\\}."},      // nothing resolves
  };
  for (const auto& [text, rtf] : cases) EXPECT_EQ(crossReferenceRtf(text, r), rtf) << text;
}

TEST(Easton, ItemBecomesIndexLineAndEntryLines) {
  const char* xml =
      "\xEF\xBB\xBF<?xml version=\"1.0\"?><!-- a comment --><dictionary><INFORMATION><title>T</title>"
      "<description>not an item</description></INFORMATION>"
      "<item id=\"Aaron\"><strong_id /><title /><description>the elder (<reflink target=\"XXX\">Ex. 6:20"
      "</reflink>) of _two_  brothers, {a} \\ b.\n (<see target=\"x-self\">See MOSES.</see>)</description>"
      "<description>Then (<see target=\"x-self\">see PHARAOH; MOSES</see>) and \xC4\x93 (See ISRAEL, KINGDOM OF.) "
      "costs $$5.</description><reflink target=\"XXX\" /><see target=\"x-self\" /></item>"
      "<item id=\"Moses\"><description>a leader</description></item>"
      "<item id=\"Israel, Kingdom of\"><description /></item>"
      "<item id=\"Olves, Mount of\"><description>a hill</description></item>"
      "</dictionary>";
  auto items = parseEastonXml(xml);
  // The INFORMATION block's description is not an item, so four items remain. The first item's two
  // description elements become its two paragraphs, and its self-closing tags add nothing.
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].headword, "Aaron");
  ASSERT_EQ(items[0].paragraphs.size(), 2u);

  auto entries = eastonEntries(items);
  // Ids follow item order, and the index shows Olives for the item written Olves.
  EXPECT_EQ(indexFile(entries),
            "T0000001 Aaron\r\nT0000002 Moses\r\nT0000003 Israel, Kingdom of\r\nT0000004 Olives, Mount of\r\n");
  // Entry lines escape braces and backslashes and turn _two_ into italics. A run of spaces, or a
  // line break with its indent, becomes one space. Reflink text stays plain. A See reference turns
  // blue both inside a see element and in plain parentheses, but PHARAOH has no headword and stays
  // plain. A $$ in the text comes out as $ $, so entry text never holds the $$ that dataFile puts
  // before each id.
  EXPECT_EQ(entries[0].lines,
            (Lines{"the elder (Ex. 6:20) of {\\i two} brothers, \\{a\\} \\\\ b. (See \\cf1 T0000002 Moses\\cf0 .)",
                   "Then (see PHARAOH; \\cf1 T0000002 Moses\\cf0 ) and e (See \\cf1 T0000003 Israel, Kingdom of\\cf0 .) "
                   "costs $ $5."}));
  // An empty description gives an entry with no lines, yet dataFile still writes its id and
  // headword lines.
  EXPECT_TRUE(entries[2].lines.empty());
  // Each record is $$ and the id, then the headword between backslashes, then the entry's lines,
  // each ending in CR LF.
  EXPECT_EQ(dataFile(entries),
            "$$T0000001\r\n\\Aaron\\\r\n" + entries[0].lines[0] + "\r\n" + entries[0].lines[1] +
                "\r\n$$T0000002\r\n\\Moses\\\r\na leader\r\n$$T0000003\r\n\\Israel, Kingdom of\\\r\n"
                "$$T0000004\r\n\\Olives, Mount of\\\r\na hill\r\n");
}

// Damaged nesting (found by fuzzing): an item opened inside another, a
// title or cross reference whose section closes first. Each is read as far
// as it makes sense, never into an entry or section that is not open.
TEST(ZefaniaXml, DamagedNestingStaysInsideOpenElements) {
  // B opens inside A's description, so the </description> after it closes A's paragraph and B
  // keeps no text. C opens inside a see element and likewise gets none.
  auto easton = parseEastonXml(
      "<item id=\"A\"><description>one<item id=\"B\">two</description>"
      "<see>x<item id=\"C\"></see>three</item>");
  ASSERT_EQ(easton.size(), 3u);
  ASSERT_EQ(easton[0].paragraphs.size(), 1u);
  EXPECT_EQ(easton[0].paragraphs[0][0].text, "one");
  EXPECT_TRUE(easton[1].paragraphs.empty());
  EXPECT_TRUE(easton[2].paragraphs.empty());

  // In T the title is cut short by its section's close, so it stays empty. The see element closed
  // by its section adds no cross reference, but that second section still counts. Item U parses
  // normally after the damage.
  auto torrey = parseTorreyXml(
      "<item id=\"T\"><description><title>cut</description></title>"
      "<description><see>gone</description></see></item>"
      "<item id=\"U\"><description><title>kept</title></description></item>");
  ASSERT_EQ(torrey.size(), 2u);
  ASSERT_EQ(torrey[0].sections.size(), 2u);
  EXPECT_EQ(torrey[0].sections[0].title, "");
  EXPECT_TRUE(torrey[0].sections[1].crossReferences.empty());
  ASSERT_EQ(torrey[1].sections.size(), 1u);
  EXPECT_EQ(torrey[1].sections[0].title, "kept");
}

// A scope is book;chapter;verse, or book;chapter-range, and the book number from 1 to 66 picks the
// short form. Any other part count, an empty or non-numeric part, a book outside that range or a
// negative chapter gives no reference.
TEST(Torrey, ScopesInShortBookForms) {
  const std::pair<const char*, const char*> cases[] = {
      {"19;65;4", "Ps 65:4"},     {"43;10;7", "Joh 10:7"},   {"20;3;5", "Pr 3:5"},
      {"1;1;1", "Ge 1:1"},         {"7;2;3", "J'g 2:3"},       {"40;5;48", "M't 5:48"},
      {"66;22;21", "Re 22:21"},    {"2;25;1-8", "Ex 25:1-8"},  {"15;1-2", "Ezr 1-2"},
      {"0;1;1", nullptr},          {"67;1;1", nullptr},        {"x;1;1", nullptr},
      {"19", nullptr},             {"19;;1", nullptr},         {"19;1;a", nullptr},
      {"19;1;2;3", nullptr},       {"19;-1;2", nullptr},
  };
  for (const auto& [scope, ref] : cases) {
    if (ref == nullptr) EXPECT_EQ(scopeReference(scope), std::nullopt) << scope;
    else EXPECT_EQ(scopeReference(scope), ref) << scope;
  }
}

// Reflinks in one section join on one line, with the text between them reduced to "; ". A
// description nested in another becomes a sub-topic, with its title and references indented three
// spaces. A reference with book 99 resolves to nothing and is dropped. In the last section, the
// byte runs in the title become plain quotes, and those around Prayer drop out so the name still
// resolves to the second item.
TEST(Torrey, SubTopicsReferencesAndCrossReferences) {
  const char* xml =
      "<dictionary><item id=\"Access to God\"><description><title>Is of God</title>"
      "<reflink mscope=\"19;65;4\" />; \n\t<reflink mscope=\"43;10;7\" /></description>"
      "<description><title>Is declared to be</title><description><title>Light</title>"
      "<reflink mscope=\"62;1;5\" /></description></description>"
      "<description><title>In prayer</title><reflink mscope=\"99;1;1\" /><description><title>See Prayer</title>"
      "<see target=\"x-self\">Prayer</see></description></description>"
      "<description><title>Called \xC3\x82\xC2\xBBThe Way\xC3\x82\xC2\xAB {x}</title><see target=\"x-self\">"
      "\xC3\x83\xC2\xA2\xC3\xA2\xE2\x80\x9A\xC2\xAC\xC3\x85\xE2\x80\x9CPrayer\xC3\x83\xC2\xA2\xC3\xA2\xE2\x80\x9A\xC2\xAC?"
      "</see></description></item>"
      "<item id=\"Prayer\"><description><title>Enjoined</title><reflink mscope=\"40;7;7\" /></description></item>"
      "</dictionary>";
  auto topics = parseTorreyXml(xml);
  ASSERT_EQ(topics.size(), 2u);
  auto entries = torreyEntries(topics);
  // Torrey ids follow item order from T8000001.
  EXPECT_EQ(entries[0].id, "T8000001");
  EXPECT_EQ(entries[1].id, "T8000002");
  EXPECT_EQ(entries[0].lines, (Lines{
                                  "Is of God",
                                  "Ps 65:4; Joh 10:7",
                                  "Is declared to be",
                                  "   Light",
                                  "   1Jo 1:5",
                                  "In prayer",  // its one reference has no book: left out
                                  "   See \\cf1 T8000002 Prayer\\cf0 ",
                                  "Called \"The Way\" \\{x\\}",
                                  "See \\cf1 T8000002 Prayer\\cf0 ",
                              }));
}

// Each <lb/> starts a line, and the arrow after it is dropped; list items become lines indented
// three spaces. A ref to PRIEST followed by ", HIGH" resolves to the PRIEST, HIGH headword.
// NOWHERE has no entry and stays plain, and ids follow module order from T5000001.
TEST(Nave, EntryLinesListsAndCrossReferences) {
  std::vector<ModuleEntry> module = {
      {"PRIEST", "<entryFree n=\"PRIEST\"> <def> <lb/>\xE2\x86\x92 Duties of <ref osisRef=\"Exod.28.1\">Ex 28:1</ref>; "
                 "<ref osisRef=\"Lev.8\">Le 8</ref> <list> <item>Garments <ref osisRef=\"Exod.28.2\">Ex 28:2</ref></item> "
                 "<item>See <ref target=\"Nave:PRIEST\">PRIEST</ref>, HIGH</item> </list> <lb/>2. {Other} "
                 "<lb/>\xE2\x86\x92 See <ref target=\"Nave:SIN\">SIN</ref>; <ref target=\"Nave:NOWHERE\">NOWHERE</ref>"
                 "</def> </entryFree>"},
      {"PRIEST, HIGH", "<entryFree n=\"PRIEST, HIGH\"> <def> <lb/>\xE2\x86\x92 See PRIEST</def> </entryFree>"},
      {"SIN", "<entryFree n=\"SIN\"> <def> <lb/>1. Desert of</def> </entryFree>"},
      {"SIN", "<entryFree n=\"SIN\"> <def> <lb/>Its wages</def> </entryFree>"},
      {"MINISTER, CHRISTIAN", "<entryFree><def><lb/>Called</def></entryFree>"},
  };
  auto entries = naveEntries(module);
  ASSERT_EQ(entries.size(), 5u);
  EXPECT_EQ(entries[0].lines, (Lines{
                                  "Duties of Ex 28:1; Le 8",
                                  "   Garments Ex 28:2",
                                  "   See \\cf1 T5000002 PRIEST, HIGH\\cf0 ",
                                  "2. \\{Other\\}",
                                  "See \\cf1 T5000003 SIN\\cf0 ; NOWHERE",
                              }));
  // A plain-text See PRIEST in a definition turns blue too.
  EXPECT_EQ(entries[1].lines, (Lines{"See \\cf1 T5000001 PRIEST\\cf0 "}));
  // The first of two entries of one headword points on to the second.
  EXPECT_EQ(entries[2].lines, (Lines{"1. Desert of", "See also \\cf1 T5000004 SIN\\cf0 "}));
  // The last entry of a headword gets no See also line.
  EXPECT_EQ(entries[3].lines, (Lines{"Its wages"}));
  // The program's spelling of a headword.
  EXPECT_EQ(entries[4].headword, "MINISTER, Christian");
}

TEST(FixedLines, TableAndCheck) {
  // Every fixed line's number must be exactly eight decimal digits.
  for (const FixedLine& f : kFixedLines) {
    EXPECT_EQ(f.number.size(), 8u) << f.headword;
    EXPECT_EQ(f.number.find_first_not_of("0123456789"), std::string_view::npos) << f.headword;
  }
  EXPECT_EQ(fixedLineWork(kFixedLines[0]), Work::Easton);
  // Nave ships this headword under another spelling, while Easton keeps the one given.
  EXPECT_EQ(shippedHeadword(Work::Nave, "SYRO-PHOENICIAN"), "SYROPHENICIAN");
  EXPECT_EQ(shippedHeadword(Work::Easton, "SYRO-PHOENICIAN"), "SYRO-PHOENICIAN");

  // Both Torrey headwords appear as the headword lines of their own records, so no problem is
  // reported.
  std::string good = "$$T8000246\r\n\\God\\\r\ntext\r\n$$T8000557\r\n\\Tabernacle\\\r\n";
  EXPECT_TRUE(fixedLineProblems(Work::Torrey, good).empty());

  // One headword missing; the other first met inside an entry's text.
  std::string bad = "$$T8000001\r\n\\Gods\\\r\nsee \\God\\ here\r\n$$T8000002\r\n\\God\\\r\n";
  auto problems = fixedLineProblems(Work::Torrey, bad);
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].find("08000246 God"), std::string::npos) << problems[0];
  EXPECT_NE(problems[0].find("see \\God\\ here"), std::string::npos) << problems[0];
  EXPECT_NE(problems[1].find("08000557 Tabernacle"), std::string::npos) << problems[1];
  EXPECT_NE(problems[1].find("no line holds"), std::string::npos) << problems[1];
}

TEST(Commentary, BookDocument) {
  // The first entry shows nothing. The x-ms title becomes the bold book heading, replacing the
  // name passed in, and the commentary's name follows in italics. An x-s2 title is a bold chapter
  // heading and an x-IS title an italic one. A row's cells join with a space, bold hi becomes
  // {\b}, reference text stays plain and the three-byte quote marks become single bytes. The
  // introduction's close and the table's end each add an empty paragraph.
  std::vector<std::string> entries = {
      "<milestone type=\"x-importer\"/>",
      "<div sID=\"a\" type=\"x-p\"/><title type=\"x-ms\">1 Kings</title> <div sID=\"b\" type=\"introduction\"/> "
      "An opening {word}. <div eID=\"b\" type=\"introduction\"/> <title type=\"x-s2\">Chapter 1</title> "
      "<title type=\"x-IS\">Chapter Outline</title> <table> <row><cell>David old.</cell><cell>(1-4)</cell></row>"
      " </table> <div sID=\"c\" type=\"x-p\"/><hi type=\"bold\">Verses 1-4</hi> <div eID=\"c\" type=\"x-p\"/> "
      "He grew old, <reference osisRef=\"Ps.90.10\">Ps 90:10</reference>.\n  Still \xE2\x80\x9Cking\xE2\x80\x9D."
      " <div eID=\"a\" type=\"x-p\"/>",
  };
  EXPECT_EQ(commentaryRtf("I Kings", entries),
            "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}}\r\n"
            "\\viewkind4\\pard\\f0\\fs24\r\n"
            "{\\b\\fs32 1 Kings}\\par\r\n"
            "{\\i Matthew Henry's Concise Commentary}\\par\r\n"
            "An opening \\{word\\}.\\par\r\n"
            "\\par\r\n"
            "{\\b\\fs28 Chapter 1}\\par\r\n"
            "{\\i Chapter Outline}\\par\r\n"
            "David old. (1-4)\\par\r\n"
            "\\par\r\n"
            "{\\b Verses 1-4}\\par\r\n"
            "He grew old, Ps 90:10. Still \x93king\x94.\\par\r\n"
            "}\r\n");
  // Without a title of its own the book takes the name given.
  EXPECT_NE(commentaryRtf("Jude", {"Text."}).find("{\\b\\fs32 Jude}\\par"), std::string::npos);
  // Keys run from GEMHC first to JUDEMHC at index 64.
  EXPECT_EQ(kCommentaryKeys.front(), "GEMHC");
  EXPECT_EQ(kCommentaryKeys[64], "JUDEMHC");
}

TEST(Names, CsvQuoting) {
  // The header comes back as an ordinary record. A quoted field keeps its commas and line break,
  // and a doubled quote stands for one quote. The empty line is skipped, and the last record needs
  // no line end. The bytes before Name do not reach the first field.
  std::string csv =
      "\xEF\xBB\xBFName,Meaning\r\n"
      "Abinadab,\"father of a vow, or of willingness\"\r\n"
      "\"Q\"\"x\",\"said \"\"hi\"\"\nover two lines\"\n"
      "\r\n"
      "Last,no line end";
  auto records = parseCsv(csv);
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0], (Lines{"Name", "Meaning"}));
  EXPECT_EQ(records[1], (Lines{"Abinadab", "father of a vow, or of willingness"}));
  EXPECT_EQ(records[2], (Lines{"Q\"x", "said \"hi\"\nover two lines"}));
  EXPECT_EQ(records[3], (Lines{"Last", "no line end"}));
  // Empty fields are kept even at the end of a record: "a,," gives three fields.
  EXPECT_EQ(parseCsv("a,,\n"), (std::vector<Lines>{{"a", "", ""}}));
}

TEST(Names, BibleNamesFile) {
  std::string out, error;
  int names = 0;
  // The header record is dropped and each name becomes "Name - Meaning" ending in CR LF. names
  // counts the three records, and the multi-byte characters come out as single bytes.
  ASSERT_TRUE(bibleNamesFile("\xEF\xBB\xBFName,Meaning\nAaron,a teacher; lofty\n"
                             "Abinadab,\"father of a vow, or of willingness\"\nZo\xC3\xA9,life \xE2\x80\x94 breath\n",
                             out, error, names))
      << error;
  EXPECT_EQ(names, 3);
  EXPECT_EQ(out,
            "Aaron - a teacher; lofty\r\nAbinadab - father of a vow, or of willingness\r\n"
            "Zo\xE9 - life \x97 breath\r\n");

  // A header not split by commas is rejected with an error that names the header. A record with no
  // meaning is reported by its number, counting the header as record 1, so Abel is record 3.
  EXPECT_FALSE(bibleNamesFile("Name;Meaning\nAaron;x\n", out, error, names));
  EXPECT_NE(error.find("header"), std::string::npos);
  EXPECT_FALSE(bibleNamesFile("Name,Meaning\nAaron,a teacher\nAbel\n", out, error, names));
  EXPECT_NE(error.find("record 3"), std::string::npos) << error;
}

TEST(Documents, WeightsCalendarAndWordDictionary) {
  struct Doc {
    std::string bytes;
    std::vector<const char*> terms;
  };
  // The term Ab} includes its brace because Ab alone would also be found inside Abib.
  const Doc docs[] = {
      {weightsDocument(),
       {"Gerah", "Bekah", "Shekel", "Mina", "Talent", "Finger", "Handbreadth", "Span", "Cubit", "Reed",
        "Furlong", "Mile", "Sabbath day's journey", "Log", "Cab", "Omer", "Hin", "Seah", "Ephah", "Bath", "Homer",
        "Mite", "Farthing", "Penny", "Drachma", "Stater", "approximate"}},
      {calendarDocument(),
       {"Nisan", "Abib", "Iyar", "Sivan", "Tammuz", "Ab}", "Elul", "Tishri", "Marchesvan", "Chislev", "Tebeth",
        "Shebat", "Adar", "Second Adar", "Passover", "Unleavened Bread", "Firstfruits", "Pentecost", "Trumpets",
        "Day of Atonement", "Tabernacles", "Dedication", "Purim"}},
  };
  for (const Doc& doc : docs) {
    // Both documents must open with {\rtf1\ansi, end with }\r\n, balance their braces outside
    // escapes, end every line with CR LF and hold only bytes below 0x80.
    EXPECT_TRUE(doc.bytes.starts_with("{\\rtf1\\ansi")) << doc.bytes.substr(0, 40);
    EXPECT_TRUE(doc.bytes.ends_with("}\r\n"));
    int depth = 0;
    for (std::size_t i = 0; i < doc.bytes.size(); ++i) {
      char c = doc.bytes[i];
      if (c == '\\') {
        ++i;  // an escaped character
      } else if (c == '{') {
        ++depth;
      } else if (c == '}') {
        // The depth before the decrement must be above zero, so a close brace with nothing open
        // fails.
        ASSERT_GT(depth--, 0);
      } else if (c == '\n') {
        ASSERT_EQ(doc.bytes[i - 1], '\r');
      }
      ASSERT_LT(static_cast<unsigned char>(c), 0x80);
    }
    EXPECT_EQ(depth, 0);
    for (const char* term : doc.terms) EXPECT_NE(doc.bytes.find(term), std::string::npos) << term;
  }
  // The word dictionary example needs at least four line ends, a closing CR LF and no line that
  // starts with a space.
  std::string dictionary = wordDictionaryExample();
  EXPECT_TRUE(dictionary.ends_with("\r\n"));
  EXPECT_GE(std::count(dictionary.begin(), dictionary.end(), '\n'), 4);
  EXPECT_EQ(dictionary.find("\r\n "), std::string::npos);  // every word in column 1
}


// The word dictionary's example goes in only while nothing has its name: a
// file of any case, a folder or a link, even one whose target is gone, is
// the user's.
TEST(Names, TheUsersWordDictionaryIsNeverReplaced) {
  namespace fs = std::filesystem;
  // Each case names its setup, builds it in a fresh folder, and says whether userHasWordDictionary
  // must find a dictionary of the user's.
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
    bool users;
  };
  const Case cases[] = {
      {"nothing", [](const fs::path&) {}, false},
      {"a file", [](const fs::path& d) { std::ofstream(d / "DICTION.dat") << "Mine\r\n"; }, true},
      {"a file in other case", [](const fs::path& d) { std::ofstream(d / "diction.DAT") << "x"; }, true},
      {"a dangling link", [](const fs::path& d) { fs::create_symlink(d / "gone.dat", d / "DICTION.dat"); }, true},
      {"a link to a file", [](const fs::path& d) {
         std::ofstream(d / "words.txt") << "x";
         fs::create_symlink(d / "words.txt", d / "DICTION.dat");
       }, true},
      {"a folder", [](const fs::path& d) { fs::create_directory(d / "Diction.dat"); }, true},
  };
  // Each case runs in its own TempDir, and SCOPED_TRACE tags any failure with the case's name. The
  // differently cased names must be found as well.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir dir;
    c.make(dir.path());
    EXPECT_EQ(userHasWordDictionary(dir.path()), c.users);
  }
}

}  // namespace
}  // namespace lumen::databuilder
