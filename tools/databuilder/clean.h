// Text cleaning for the data builder: OSIS verses and dictionary entries of
// the SWORD modules into the plain 8-bit lines of our data files. Every
// function works on a snippet and knows nothing of SWORD itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumen::databuilder {

enum class VerseForm {
  Plain,    // the words only
  Strongs,  // each word followed by its Strong's numbers ("beginning 7225")
};

// One OSIS verse as plain text (UTF-8): markup, notes, titles and psalm
// superscriptions, pilcrows and brackets of added words removed (the added
// words stay), the divine name in capitals ("LORD", "JAH", "LORD's"),
// typographic apostrophes and quotes as ASCII, "æ" as "ae", whitespace
// collapsed to single spaces, trimmed. In the Strong's form each number of a
// <w lemma="strong:H0430"> element follows the end of its word as a bare
// decimal ("God 430"), in the order the lemma lists them.
std::string verseText(std::string_view osis, VerseForm form);

// Windows-1252 bytes for UTF-8 text. Characters the code page has are kept;
// others become the nearest letters it has ("ē" "e", "ḗ" "é", "ţ" "t", the
// ayin sign "‛" "`"); letters of other scripts (Hebrew, Greek) and lone
// combining marks are dropped; anything else becomes '?'.
std::string toPlainCp1252(std::string_view utf8);

// Runs of spaces, tabs and line ends become one space; the ends are trimmed.
std::string collapseWhitespace(std::string_view text);

enum class Lexicon { Hebrew, Greek };

// One dictionary entry (TEI markup of the Strong's modules) as its text
// lines (UTF-8), one per <lb/>: the original-script headword and its
// beta-code spelling left out, the transliteration and pronunciation kept,
// references to other entries written "H433" / "G3056" (also the older
// plain form "see HEBREW for 0433"), whitespace collapsed, empty lines
// dropped. Letters of the original script inside the text are left for
// toPlainCp1252 to drop.
std::vector<std::string> entryLines(std::string_view markup, Lexicon lexicon);

// True for a line that could be taken for a five-digit number line: five
// characters or fewer, at least one of them a digit.
bool looksLikeNumberLine(std::string_view line);

// Makes every line safe from looksLikeNumberLine: a short line with a digit
// is joined to the previous line, the first line to the next one; a line
// that is still short (or alone) is padded with spaces to six characters.
std::vector<std::string> fixShortLines(std::vector<std::string> lines);

// The Hebrew module writes "6" where the printed dictionary has a comma: a
// "6" right after a small letter or a closing bracket and not before another
// digit becomes ",", followed by a space where the next word follows at once
// ("straight6even" "straight, even", "(town6)" "(town,)"); before a mark of
// its own (";" "," ":" ".") it goes. Numbers ("H36", "Ps 1:6") stay.
std::string strayDigitCommas(std::string_view line);

// entryLines, then each line in Windows-1252 and tidied (spaces left by
// dropped script closed up, empty lines dropped, a line that starts with
// "," ";" ":" "." or ")" joined to the previous one; Hebrew lines through
// strayDigitCommas), then fixShortLines.
std::vector<std::string> entryFileLines(std::string_view markup, Lexicon lexicon);

}  // namespace lumen::databuilder
