// The document window's rules without the window: the 66 commentary books
// and their keys, the document a request in "SELECTO.DAT" names, the copy
// kept for printing, Find in the shown text, and the window's texts.
#pragma once

#include "platform/workdir.h"

#include <QString>

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace lumen::reference {

// One commentary book: its name in the window's list and the key that names
// its file (key + ".rtf") and that the readers' menus hand over.
struct CommentaryBook {
  std::string_view name;  // "GENESIS"
  std::string_view key;   // "GEMHC"
};

// The 66 books in canonical order.
std::span<const CommentaryBook> commentaryBooks();
// The key of a list name ("EXODUS" -> "EXMHC"), compared exactly.
std::optional<std::string_view> commentaryKey(std::string_view listName);

inline constexpr std::string_view kCommentaryCaption = "Matthew Henry Commentary";
inline constexpr std::string_view kWeightsCaption = "Weights and Measurements";
inline constexpr std::string_view kCalendarCaption = "Jewish Calendar";
inline constexpr std::string_view kNamesCaption = "Hitchcocks Bible Names";

inline constexpr std::string_view kWeightsRequest = "Weight";
inline constexpr std::string_view kCalendarRequest = "CALENDR";
inline constexpr std::string_view kAllNamesRequest = "bndic";

// The copy of the shown document that "WordPad & Print" opens; the name on
// WordPad's command line is written in capitals.
inline constexpr std::string_view kPrintCopy = "DICPRT.rtf";
inline constexpr std::string_view kPrintCopyArgument = "DICPRT.RTF";

// The window that brought up the weights or calendar document and comes back
// when the document window closes.
inline constexpr std::string_view kPictureWindow = "Form6";

// What a request names: the file to show (empty: nothing) and the caption.
struct DocumentChoice {
  std::string file;
  std::string caption{kCommentaryCaption};

  bool operator==(const DocumentChoice&) const = default;
};

// The document for a request's first line: "Weight" and "CALENDR" name
// ".rtf" files under their own captions, "bndic" the names file (".dat"),
// any other text a commentary file (".rtf"). An empty line, or one that
// would reach outside the working directory, names nothing.
DocumentChoice documentFor(std::string_view firstLine);

// The document named by the first line of "SELECTO.DAT" (nothing when the
// file is missing or empty).
DocumentChoice requestedDocument(const platform::WorkDir& work);

// The file of a book chosen in the list.
DocumentChoice bookDocument(std::string_view key);

// Copies the shown document to "DICPRT.rtf"; false (and nothing written)
// when the document cannot be read.
bool keepForPrinting(const platform::WorkDir& work, std::string_view file);

// Find: the text sought for a prompt's answer: trimmed of spaces, nothing
// for an empty answer, and with `wholeWord` one space added on each side.
std::optional<QString> findPattern(const QString& answer, bool wholeWord);

// A hit of the pattern: where it was found and the part to select (without
// the added spaces of a whole-word search).
struct FindHit {
  qsizetype found = 0;
  qsizetype start = 0;
  qsizetype length = 0;

  bool operator==(const FindHit&) const = default;
};

// The first hit at or after `from`; the next search starts at
// `hit.found + 2`.
std::optional<FindHit> findHit(const QString& text, const QString& pattern, qsizetype from,
                               bool caseSensitive, bool wholeWord);

// Removes spaces (only spaces) from both ends.
QString trimSpaces(const QString& text);

// The window's texts.
namespace form12 {
inline constexpr std::string_view kFindTitle = "FIND";
inline constexpr std::string_view kFindPrompt = "Enter word to be found:";
inline constexpr std::string_view kNotFound = "String not found.";
inline constexpr std::string_view kFindNext = "Find next occurrence?";
inline constexpr std::string_view kSearchFor = "search for ";

inline constexpr std::string_view kFindTip = "Find";
inline constexpr std::string_view kWholeWordTip = "Check For Whole  Word ";
inline constexpr std::string_view kCaseTip = "Check for Case Sensitive";
inline constexpr std::string_view kNotepadTip = "Notepad";
inline constexpr std::string_view kWordPadTip = "WordPad";
inline constexpr std::string_view kPrintTip = "WordPad & Print";
inline constexpr std::string_view kExitTip = "Close Window";

inline constexpr std::string_view kWholeWordText = "Whole Word";
inline constexpr std::string_view kCaseText = "Case Sensitive";
inline constexpr std::string_view kExitText = "Exit";

inline constexpr std::string_view kCaseHint = "Check box to make find case sensitive";
inline constexpr std::string_view kWholeWordHint = "Check box to make find match complete word";
inline constexpr std::string_view kExitHint = "Click to exit";
inline constexpr std::string_view kNotepadHint = "Click to start a new session of NotePad";
inline constexpr std::string_view kWordPadHint = "Click to bring up a new session of WordPad";
inline constexpr std::string_view kFindHint = "Click to find a word in textbox";
inline constexpr std::string_view kPrintHint = "Click to start WordPad with text";
inline constexpr std::string_view kTextHint = "To find a reference to a word, double click the word";
inline constexpr std::string_view kListHint = "To select, click a commentary from the list";

// Sizes in twips: the window's width, its least height, and how much lower
// than the window the text box and the list are.
inline constexpr double kWidth = 11880;
inline constexpr double kMinHeight = 7020;
inline constexpr double kTextShorter = 1000;
inline constexpr double kListShorter = 2100;
}  // namespace form12

}  // namespace lumen::reference
