// One reference entry as a small rich-text document, and the window-free
// parts of the two dictionary windows: the tabbed "Form11" (entries found by
// the reference look-up), the two-pane "Form1" (entries chosen in the index
// windows), the jump to an entry whose id starts a selection, Back and Print.
//
// Data files (".dat") hold entries one after another: a line holding "$$" and
// the entry id, the headword line ("\Abraham\"), then the entry's text lines
// (rich-text fragments) up to the next line holding "$$".
#pragma once

#include "platform/workdir.h"
#include "reference/referencelookup.h"
#include "store/editorlauncher.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumen::reference {

// The lines of an entry document. Line 4 is the title line: 23 spaces,
// "\ul\ ", the title, "\ulnone\" (a red, underlined title).
inline constexpr std::string_view kEntryHeader1 =
    "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f2\\froman Times New Roman;}}";
inline constexpr std::string_view kEntryHeader2 =
    "{\\colortbl\\red0\\green0\\blue0;\\red0\\green0\\blue255;\\red255\\green0\\blue0;}";
inline constexpr std::string_view kEntryHeader3 = "\\deflang1033\\pard\\plain\\f2\\fs28\\cf2";
inline constexpr std::string_view kEntryLine5 = "\\plain\\f2\\fs28";
inline constexpr std::string_view kEntryEnd = "\\par }";
inline constexpr std::size_t kTitleIndent = 23;

std::string entryTitleLine(std::string_view title);

enum class WriteMode { Create, Append };

enum class EntryBuild {
  Written,   // the entry was found and written
  NotFound,  // the search ended without the entry
  Failed,    // the data file could not be read or the output not written
};

// EntryRtfBuilder by headword: the data file is read from its start to the
// first line holding backslash, headword, backslash; header lines 1 to 3,
// the title line with the headword, line 5 and a "\par " line for each
// non-blank text line up to the next "$$" line are written, and "\par }".
// A headword not found writes nothing (Create leaves the output empty).
// `dataFile` empty: no data file, as a headword not found. A data file that
// cannot be read writes nothing.
EntryBuild buildEntryByHeadword(const platform::WorkDir& dir, std::string_view dataFile,
                          std::string_view headword, std::string_view outputFile, WriteMode mode);

enum class HeadwordRule {
  WhenPresent,  // Form11: nothing is written when the headword line is empty
  Always,       // Form1
};

// EntryRtfBuilder by id (a cross reference): `outputFile` is created anew;
// the data file is read to the first line holding `marker` ("$$" and the
// id); the next line is the headword line, written between backslashes as
// the title; the entry text follows and "\par }" ends it. Without an entry
// written the output file is left empty.
EntryBuild buildEntryById(const platform::WorkDir& dir, std::string_view dataFile, std::string_view marker,
                    std::string_view outputFile, HeadwordRule rule);

// A hand-off line: characters 1 to 8 the number (read as a whole number from
// its leading digits), 1 and 2 the prefix, 10 on the headword.
struct DictionaryRef {
  std::string number;
  std::string prefix;
  long value = 0;
  std::string headword;
};
DictionaryRef parseDictionaryRef(std::string_view line);

// Form11's choice of data file for a hand-off line; nothing ends the opening.
std::optional<ReferenceWork> tabbedDataWork(const DictionaryRef& ref);
// The work whose working file a hand-off line is built into, by its prefix.
std::optional<ReferenceWork> workOfPrefix(std::string_view prefix);

// What Form11's opening did for one tab.
struct TabOpening {
  bool marked = false;  // the tab carries the marker picture (Back works)
  bool ready = false;   // the working file is complete: load it into the tab's box
};

// Form11 opening: builds "tmpe.rtf", "tmpn.rtf", "tmpt.rtf" from the three
// hand-off files in the order Easton's, Nave's, Torrey's and copies each to
// its print copy and Back copy. An empty hand-off line ends the whole
// opening; a failure in one hand-off file goes on with the next.
std::array<TabOpening, 3> openTabbedDictionary(const platform::WorkDir& dir);

// Form1 opening.
inline constexpr std::string_view kTwoPaneBuilt = "tmp.rtf";
inline constexpr std::string_view kTwoPaneBack = "tmp2.rtf";
inline constexpr std::string_view kUpperPrint = "prt1.rtf";
inline constexpr std::string_view kBottomPrint = "prt2.rtf";
// Bytes: entries of several hand-off lines that make "tmp.rtf" this long are
// refused, unless one of the lines is the headword the others were gathered
// by; then that entry alone is shown. One line's entry is never refused.
inline constexpr long kTwoPaneLimit = 32768;
inline constexpr std::string_view kTooLargeText = "Request is too large, please select a full word!";

struct TwoPaneOpening {
  enum class Outcome {
    Empty,     // "SELECTO.DAT" missing or its first line empty: nothing built
    TooLarge,  // several entries too large together: the message, then the window closes
    Ready,     // "tmp.rtf" copied to "prt1.rtf" and "tmp2.rtf": load it
    Failed,    // the copies could not be written
  };
  Outcome outcome = Outcome::Empty;
  std::string tabCaption;  // the caption the last line gave (empty: none)
};
// The tab caption a hand-off line gives (empty when none: exactly 4,000,000).
std::string_view twoPaneCaption(long number);
// The data file of a hand-off line in Form1 (empty when none fits).
std::string_view twoPaneDataFile(long number);
TwoPaneOpening openTwoPaneDictionary(const platform::WorkDir& dir);

// CrossReferenceJump: the boxes and their rules.
enum class JumpBox {
  TabEaston,    // Form11 RichTextBox1: only Easton's ids
  TabNave,      // Form11 RichTextBox2: only Nave's
  TabTorrey,    // Form11 RichTextBox3: only Torrey's
  TabBottom,    // Form11 RichTextBox4: any work
  TwoPaneUpper, // Form1 RichTextBox1: any work
  TwoPaneLower, // Form1 RichTextBox2: any work
};
std::string_view jumpPrintCopy(JumpBox box);
// The window caption after a jump in this box; empty: unchanged.
std::string_view jumpCaption(JumpBox box);
// The work a selection may jump to in this box: n is characters 2 to 8 of
// the selection; nothing when n is not a number or no rule fits.
std::optional<ReferenceWork> jumpWork(JumpBox box, std::string_view selection);

// The jump for a trimmed selection: true when "tmp.rtf" holds the entry and
// has been copied to the box's print copy; the box then loads "tmp.rtf".
bool crossReferenceJump(const platform::WorkDir& dir, std::string_view selection, JumpBox box);

// Back in Form11: with the tab's marker and its Back copy present, the Back
// copy goes to "prt2.rtf"; true when the bottom box is to load it.
bool tabbedBack(const platform::WorkDir& dir, ReferenceWork tab, bool marked);
// Back in Form1: "tmp2.rtf" to "prt2.rtf"; true when the lower box loads it.
bool twoPaneBack(const platform::WorkDir& dir);

// Printing through WordPad. Form11 "Top Window": "PRTE.rtf", "PRTN.rtf" or
// "PRTT.rtf" by the selected tab, copied to "PRINT.RTF"; "Bottom Window":
// "PRT2.rtf" itself. Form1: "PRT1.rtf" or "PRT2.rtf" copied to "BIBLE.RTF".
// A missing source does nothing. True when WordPad was started.
bool printTabbedTop(const platform::WorkDir& dir, const store::EditorLauncher& editors, int tab);
bool printTabbedBottom(const platform::WorkDir& dir, const store::EditorLauncher& editors);
bool printTwoPane(const platform::WorkDir& dir, const store::EditorLauncher& editors, bool upper);

inline constexpr std::string_view kHelpDictionaryTitle = "Help Dictionary";
inline constexpr std::string_view kTabbedHelpText =
    "If a word is the color blue then double click\n"
    "it to display that topic.\n"
    " \n"
    "To return to first topic click 'Back' then select\n"
    "Easton's, Nave's or Torry's and text will display\n"
    "in bottom window \n"
    " \n"
    " \n"
    "Click Print to print text from top or bottom window";
inline constexpr std::string_view kTwoPaneHelpText =
    "If a word is highlighted then double click and\n"
    "move the cursor to display that topic.\n"
    " \n"
    "To return to first topic click 'Back'\n"
    "and text will display in bottom window \n"
    " \n"
    " \n"
    "Click Print to print text from top or bottom window";

}  // namespace lumen::reference
