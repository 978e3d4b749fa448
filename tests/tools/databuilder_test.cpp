// The data builder's cleaning and file-layout functions on small invented
// snippets of module markup.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <thread>

#include "tests/support/tempdir.h"
#include "tools/databuilder/clean.h"
#include "tools/databuilder/datafiles.h"
#include "tools/databuilder/markup.h"

namespace lumen::databuilder {
namespace {

// One table row for the verse tests: a label that names the row in failure messages, the module
// markup fed in, and the text expected in each of the two verse forms.
struct VerseCase {
  const char* what;
  const char* osis;
  const char* plain;
  // The Strongs form writes each lemma's number after its word with the letter and leading zeros
  // dropped, so "strong:H0430" on "Gods" gives "Gods 430".
  const char* strongs;
};

TEST(VerseText, PlainAndStrongsForms) {
  // The rows pin where a number lands: after letters glued to the word ("salts 1144"), before
  // following punctuation, after the previous word when the lemma has no text, and in listed order
  // when one word carries several lemmas.
  const VerseCase cases[] = {
      {"words with lemmas", R"(In the <w lemma="strong:H7225">start</w> <w lemma="strong:H0430">Gods</w> made it.)",
       "In the start Gods made it.", "In the start 7225 Gods 430 made it."},
      {"added words keep their text, lose their brackets",
       R"(the <w lemma="strong:H0776">land</w> <transChange type="added">was</transChange> dry: <transChange type="added">[yet] he <w lemma="strong:G3670">stood</w></transChange>.)",
       "the land was dry: yet he stood.", "the land 776 was dry: yet he stood 3670."},
      {"divine name in capitals, possessive kept small",
       R"(the <divineName><w lemma="strong:H3068">Lord</w></divineName>’s tent, by <divineName>Jah</divineName>)",
       "the LORD's tent, by JAH", "the LORD's 3068 tent, by JAH"},
      {"titles, notes and milestones dropped",
       R"(<div type="x-milestone" subType="x-preverse" sID="p1"/><title canonical="true" type="psalm">A <w lemma="strong:H4210">Song</w>.</title> <lg sID="a"/><l level="1" sID="b"/>The <w lemma="strong:H7462">keeper</w><note placement="foot"><reference type="annotateRef">9.1 </reference>keeper: or, <w lemma="strong:H1">guard</w></note> came.<l eID="b" level="1"/><chapter eID="Ps.9"/>)",
       "The keeper came.", "The keeper 7462 came."},
      {"pilcrow, spacing and line ends",
       "<q marker=\"\" who=\"X\">\xC2\xB6 And  the\n<w lemma=\"strong:G1\">sea</w>\t</q>  ",
       "And the sea", "And the sea 1"},
      {"several lemmas in the order listed, other lemma kinds ignored",
       R"(he <w lemma="strong:H0853 lemma.TR:xyz strong:H5414" morph="strongMorph:TH8799">gave</w> it)",
       "he gave it", "he gave 853 5414 it"},
      {"a number waits for the end of its word",
       R"(with <w lemma="strong:G1144">salt</w>s, to <w lemma="strong:G2316">sun</w>-<w lemma="strong:G4314">ward</w>; the <w lemma="strong:H1121">sons</w>’ caps)",
       "with salts, to sun-ward; the sons' caps", "with salts 1144, to sun-ward 2316 4314; the sons' 1121 caps"},
      {"a lemma with no word follows the word before it",
       R"(<w lemma="strong:H1254">made</w> <w lemma="strong:H0853"/> the <w lemma="strong:H8064">sky</w>)",
       "made the sky", "made 1254 853 the sky 8064"},
      {"character references and typographic letters",
       "Ben &amp; C\xC3\xA6sar\xE2\x80\x99s \xE2\x80\x9Cword\xE2\x80\x9D\xE2\x80\x94no",
       "Ben & Caesar's \"word\"\xE2\x80\x94no", "Ben & Caesar's \"word\"\xE2\x80\x94no"},
      {"damaged markup", R"(one</q> <w lemma="strong:H12">two <note>three)", "one two", "one two"},
  };
  // All rows share one test name, so streaming c.what into each expectation is what tells a
  // failing row apart.
  for (const VerseCase& c : cases) {
    EXPECT_EQ(verseText(c.osis, VerseForm::Plain), c.plain) << c.what;
    EXPECT_EQ(verseText(c.osis, VerseForm::Strongs), c.strongs) << c.what;
  }
}

TEST(VerseText, EmptyAndMarkupOnlyVersesAreEmpty) {
  EXPECT_EQ(verseText("", VerseForm::Plain), "");
  // Words inside a title count for nothing, so a verse holding only a title and a chapter end
  // marker comes out empty even in the Strongs form.
  EXPECT_EQ(verseText(R"(<title>Written <w lemma="strong:G1">here</w></title> <chapter eID="x"/>)",
                      VerseForm::Strongs),
            "");
}

TEST(PlainCp1252, KeepsWhatTheCodePageHasAndMapsTheRest) {
  // The array's count must match the rows listed: extra rows will not compile, and a count above
  // the rows would feed null pairs to the loop.
  const std::array<std::pair<const char*, const char*>, 11> cases = {{
      {"plain ascii", "plain ascii"},
      {"'\xC4\x95l\xC3\xB4h\xC3\xAEym", "'el\xF4h\xEEym"},   // ĕ lacks, ô î kept
      {"ag\xC3\xA1p\xC4\x93", "ag\xE1pe"},                 // ē becomes e
      {"\xE1\xB8\x97 \xE1\xB9\x93", "\xE9 \xF3"},            // ḗ ṓ keep their acute
      {"\xC5\xA3\xC4\x83", "ta"},                           // ţ ă
      {"za\xE2\x80\x9B" "aq", "za`aq"},                     // ‛ for ayin
      {"\xD7\x90\xD7\x91 ab", " ab"},                       // Hebrew letters dropped
      {"\xCE\xBB\xCF\x8C\xCE\xB3\xCE\xBF\xCF\x82!", "!"},   // Greek letters dropped
      {"\xEF\xAC\x81ne", "fine"},                           // ﬁ ligature spelled out
      {"e\xCC\x81", "\xE9"},                                // decomposed input composed
      {"a\xE2\x98\xBA" "b \xE2\x80\xA6", "a?b \x85"},         // no letter: '?'; … kept
  }};
  // Letters the code page has become single bytes (ô to 0xF4), others lose their marks or are
  // spelled out, Hebrew and Greek vanish, a symbol with no letter becomes '?', and the ellipsis
  // becomes 0x85.
  for (const auto& [in, out] : cases) EXPECT_EQ(toPlainCp1252(in), out) << in;
}

TEST(EntryLines, HebrewEntry) {
  const char* entry =
      "<entryFree n=\"9\"> \t<orth>\xD7\x90\xD7\x91</orth><lb/> \t<orth rend=\"bold\" type=\"trans\">"
      "yi\xCF\x8Er\xC3\xA2'\xC3\xAA<hi rend=\"super\">e</hi>l</orth> \t<pron rend=\"italic\">yis-raw-ale'</pron><lb/>"
      "<def>From <ref target=\"StrongsHebrew:00433\">H0433</ref>; a <hi rend=\"italic\">word</hi>, like "
      "<ref target=\"StrongsHebrew:1\">one</ref> (<ref osisRef=\"Gen.1.2\">Gen 1:2</ref>).</def></entryFree>";
  // The Hebrew orth is dropped and the transliteration stays UTF-8 with its superscript letter
  // folded in; references come out as H plus the number without zeros, even where the link text
  // was a word ("one" gives H1).
  EXPECT_EQ(entryLines(entry, Lexicon::Hebrew),
            (std::vector<std::string>{"yisr\xC3\xA2'\xC3\xAA" "el yis-raw-ale'",
                                      "From H433; a word, like H1 (Gen 1:2)."}));
}

TEST(EntryLines, GreekEntryAndReferenceForms) {
  const char* entry =
      "<entryFree n=\"00042\">   <orth>\xCE\xBB\xCF\x8C\xCE\xB3\xCE\xBF\xCF\x82</orth> <orth type=\"writing\">LO/GOS</orth>"
      "   <orth rend=\"bold\" type=\"trans\">l\xC3\xB3gos</orth>    <pron rend=\"italic\">log'-os</pron><lb/> <lb/>"
      " <def><orig>from <ref target=\"StrongsGreek:3004\">G3004</ref>;</orig><lb/> a say\n"
      "  [or compare <ref target=\"StrongsGreek:5689\">H5689</ref>]; see GREEK for 03056 and HEBREW for 0433.</def></entryFree>";
  // The orig part becomes its own line, breaks and runs of spaces collapse, and "GREEK for 03056"
  // and "HEBREW for 0433" are rewritten as G3056 and H433; the shown text H5689 survives though
  // its target is Greek.
  EXPECT_EQ(entryLines(entry, Lexicon::Greek),
            (std::vector<std::string>{"l\xC3\xB3gos log'-os", "from G3004;",
                                      "a say [or compare H5689]; see G3056 and H433."}));
}

TEST(ShortLines, NoLineCanPassForANumberLine) {
  // "H433." passes as a number line but "H4330." and "high;" do not, and an empty line never does.
  EXPECT_TRUE(looksLikeNumberLine("00001"));
  EXPECT_TRUE(looksLikeNumberLine("H433."));
  EXPECT_FALSE(looksLikeNumberLine("H4330."));
  EXPECT_FALSE(looksLikeNumberLine("high;"));
  EXPECT_FALSE(looksLikeNumberLine(""));

  using Lines = std::vector<std::string>;
  // A number line is joined to the line before it, or to the next when it comes first; several in
  // a row all join the earlier line; a result still short is padded with spaces to six characters
  // ("x 1" plus three, "H1" plus four).
  const std::array<std::pair<Lines, Lines>, 6> cases = {{
      {{"a long line", "H12."}, {"a long line H12."}},
      {{"G5.", "a long line"}, {"G5. a long line"}},
      {{"x", "1"}, {"x 1   "}},  // joined and still short: padded
      {{"H1"}, {"H1    "}},
      {{"high;", "fold;"}, {"high;", "fold;"}},
      {{"one line", "7", "8", "two line"}, {"one line 7 8", "two line"}},
  }};
  for (const auto& [in, out] : cases) {
    Lines fixed = fixShortLines(in);
    EXPECT_EQ(fixed, out);
    // Whatever the joins produce, no output line may still read as a number line.
    for (const auto& line : fixed) EXPECT_FALSE(looksLikeNumberLine(line)) << line;
  }
}

TEST(EntryFileLines, Cp1252TidyAndShortLines) {
  const char* entry =
      "<entryFree n=\"7\"><orth rend=\"bold\" type=\"trans\">h\xC4\x93ur\xC3\xADsk\xC5\x8D</orth> "
      "<pron>hyoo-ris'-ko</pron><lb/> , <lb/><def>a noun (\xD7\xA4\xD6\xBC\xD7\xA0\xD7\x94 {p\xC3\xA2neh} x) of "
      "<hi>za\xE2\x80\x9B" "aq</hi><lb/><ref target=\"StrongsGreek:12\">G12</ref>.</def></entryFree>";
  // Past entryLines, the lone "," joins the line before it, Hebrew letters in the definition go
  // with the space before them, the rest is mapped to Windows-1252, and the ayin mark becomes a
  // backtick.
  EXPECT_EQ(entryFileLines(entry, Lexicon::Greek),
            (std::vector<std::string>{"heur\xEDsko hyoo-ris'-ko,", "a noun ({p\xE2neh} x) of za`aq G12."}));
  // An entry whose only content is Hebrew leaves no lines at all, not one empty line.
  EXPECT_EQ(entryFileLines("<entryFree><orth>\xD7\x90</orth></entryFree>", Lexicon::Hebrew),
            std::vector<std::string>{});
}

// The Hebrew module's "6" for a comma, on invented words: after a word or a
// bracket it is a comma (with a space where a word follows at once), before
// a mark of its own it goes; digits of numbers and references stay.
TEST(Clean, StrayDigitCommasInHebrewEntries) {
  // Each row pairs an input with its cleaned form; the last three rows show digits of Strong's
  // numbers, verse references, years and a leading 6 left as they are.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"to be {even} straight6", "to be {even} straight,"},  // before a line break
      {"That is6of Zorah", "That is, of Zorah"},
      {"(hand-) basket (-lid6) cover", "(hand-) basket (-lid,) cover"},
      {"walled (town6) {tower}", "walled (town,) {tower}"},
      {"(figuratively)6", "(figuratively),"},
      {"of Median origin6; a scribe", "of Median origin; a scribe"},
      {"lemons6limes.", "lemons, limes."},
      {"across6to (-ward)", "across, to (-ward)"},
      {"near6 with", "near, with"},
      {"see H36 and H6; H5966 in Ps 1:6, G6", "see H36 and H6; H5966 in Ps 1:6, G6"},
      {"in the year 26 of x16", "in the year 26 of x16"},
      {"6 at the start", "6 at the start"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(strayDigitCommas(in), out) << in;

  // Through the whole entry path the "6" before a line break becomes a line-ending comma, and "6"
  // glued to a word before another word becomes a comma and a space.
  const std::string entry =
      "<entryFree n=\"9\"><orth rend=\"bold\" type=\"trans\">pal</orth> <pron>pawl</pron><lb/>"
      "<def>to be <hi>level</hi> <hi>even</hi>6<lb/> <hi>smooth</hi>); That is6of a walled (town6) "
      "{tower}: - H36.</def></entryFree>";
  // Only the Hebrew lexicon runs the digit clean-up, which is why the Greek call below keeps
  // "even6".
  EXPECT_EQ(entryFileLines(entry, Lexicon::Hebrew),
            (std::vector<std::string>{"pal pawl", "to be level even,",
                                      "smooth); That is, of a walled (town,) {tower}: - H36."}));
  // The Greek module has no such digits: its lines are left as they are.
  EXPECT_EQ(entryFileLines(entry, Lexicon::Greek).at(1), "to be level even6");
}

// Values may be double-quoted, single-quoted or bare, and are entity-decoded; an attribute that is
// absent gives nullopt rather than an empty string.
TEST(Markup, AttributesAndReferences) {
  EXPECT_EQ(attribute(R"( lemma="strong:H1" morph='x &amp; y' n=3)", "morph"), "x & y");
  EXPECT_EQ(attribute(R"( lemma="strong:H1" n=3)", "n"), "3");
  EXPECT_EQ(attribute(R"( lemma="strong:H1")", "morph"), std::nullopt);
  // Named, decimal and hex references decode to UTF-8, both forms of 233 giving the same two
  // bytes; unknown names and a lone ampersand are left untouched.
  EXPECT_EQ(decodeReferences("&lt;a&gt; &#233; &#xE9; &bogus; &"), "<a> \xC3\xA9 \xC3\xA9 &bogus; &");
}

TEST(DataFiles, KeysLinesAndDictionaryLayout) {
  // Keys are book, chapter and verse joined by colons with a closing colon, whatever the book
  // abbreviation holds.
  EXPECT_EQ(verseKey("Psalms", 119, 176), "Psalms:119:176:");
  EXPECT_EQ(verseKey("M't", 5, 44), "M't:5:44:");
  EXPECT_EQ(verseLine("Ge:1:1:", "text"), "Ge:1:1: text");
  // The space between key and text is written only when there is text.
  EXPECT_EQ(verseLine("Ge:1:1:", ""), "Ge:1:1:");

  // Entry 2 is absent here, so the file must still number it and fill it with "(no entry)";
  // numbers are five digits, zero-padded, and every line ends in CR LF.
  std::map<int, std::vector<std::string>> entries{{1, {"first entry", "more of it"}}, {3, {"third entry"}}};
  EXPECT_EQ(dictionaryFile(entries, 3),
            "00001\r\nfirst entry\r\nmore of it\r\n00002\r\n(no entry)\r\n00003\r\nthird entry\r\n");
}

TEST(DataFiles, BookStartsAndSeekCheck) {
  const std::array<data::BookRow, 3> rows = {{
      {1, "FIRST", "Ge", "Ex:1:1:", 1, 2, "h1"},
      {2, "SECOND", "Ex", "Jo:1:1:", 12, 1, "h2"},
      {3, "THIRD", "Jo", "Endofbible", 40, 1, "h3"},
  }};
  std::string file = "Ge:1:1: aa\r\nGe:2:1: Ex:1:1\r\nEx:1:1: bb\r\nJo:1:1: cc\r\n";
  // Results are 1-based byte offsets of the line that opens each book: the Ge line holds 12 bytes
  // and the next 16, so Ex starts at byte 29 and Jo twelve bytes later at 41.
  auto first = bookFirstLines(file, rows);
  // The "Ex:1:1" inside the second Ge line does not count, as it is not at the start of a line.
  EXPECT_EQ(first, (std::vector<long>{1, 29, 41}));

  // Each row's seek value (1, 12, 40) lies at or before its book's first line, so nothing is
  // reported.
  EXPECT_TRUE(seekProblems(rows, first).empty());  // at or before each first line
  // A seek of 30 passes Ex's first line at 29, giving one problem that names the book.
  const std::array<data::BookRow, 3> late = {{rows[0], {2, "SECOND", "Ex", "Jo:1:1:", 30, 1, "h2"}, rows[2]}};
  auto problems = seekProblems(late, first);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("SECOND"), std::string::npos);
  // With the Ex lines gone, the problem names the book and says it has no line.
  auto missing = seekProblems(rows, bookFirstLines("Ge:1:1: aa\r\nJo:1:1: cc\r\n", rows));
  ASSERT_FALSE(missing.empty());
  EXPECT_NE(missing[0].find("SECOND: no line"), std::string::npos);

  // Small line numbers give 1; 1000 gives 936.
  EXPECT_EQ(suggestedSeek(1), 1);
  EXPECT_EQ(suggestedSeek(60), 1);
  EXPECT_EQ(suggestedSeek(1000), 936);
}

TEST(DataFiles, WriteIfChangedLeavesSameBytesAlone) {
  test::TempDir dir;
  fs::path file = dir / "data.asc";
  EXPECT_EQ(writeIfChanged(file, "one\r\n"), WriteOutcome::Written);
  auto stamp = fs::last_write_time(file);
  // The pause gives a rewrite time to move the stamp, so an equal stamp below shows the file was
  // not touched.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(writeIfChanged(file, "one\r\n"), WriteOutcome::Unchanged);
  EXPECT_EQ(fs::last_write_time(file), stamp);
  EXPECT_EQ(writeIfChanged(file, "two\r\n"), WriteOutcome::Written);
  EXPECT_EQ(dir.read("data.asc"), "two\r\n");
  // A single directory entry shows the write leaves no temporary file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);  // no temp left
  // A parent folder that does not exist gives Failed instead of being created.
  EXPECT_EQ(writeIfChanged(dir / "missing" / "x.asc", "x"), WriteOutcome::Failed);
}

}  // namespace
}  // namespace lumen::databuilder
