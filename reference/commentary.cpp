/*
 * Holds the document window's rules apart from its widgets: the fixed table of 66 commentary books
 * and their file keys, the mapping from a request line to a file and caption, the copy kept for
 * printing, and the Find helpers. requestedDocument reads the hand-off file's first line and
 * passes it to documentFor, as bookDocument does with a list key. findPattern builds the text that
 * findHit then looks for in the shown document.
 */
#include "reference/commentary.h"

#include "platform/textfile.h"
#include "store/handoff.h"

#include <algorithm>
#include <array>

namespace lumen::reference {
namespace {

// The window lists the books in this order, and commentaryKey needs a list name to equal a name
// here exactly.
constexpr std::array<CommentaryBook, 66> kBooks = {{
    {"GENESIS", "GEMHC"},
    {"EXODUS", "EXMHC"},
    {"LEVITICUS", "LEMHC"},
    {"NUMBERS", "NUMHC"},
    {"DEUTERONOMY", "DEMHC"},
    {"JOSHUA", "JOSMHC"},
    {"JUDGES", "JUDMHC"},
    {"RUTH", "RUMHC"},
    {"1SAMUEL", "1SAMHC"},
    {"2SAMUEL", "2SAMHC"},
    {"1KINGS", "1KIMHC"},
    {"2KINGS", "2KIMHC"},
    {"1CHRONICLES", "1CHMHC"},
    {"2CHRONICLES", "2CHMHC"},
    {"EZRA", "EZRMHC"},
    {"NEHEMIAH", "NEMHC"},
    {"ESTHER", "ESMHC"},
    {"JOB", "JOBMHC"},
    {"PSALMS", "PSMHC"},
    {"PROVERBS", "PRMHC"},
    {"ECCLESIASTES", "ECMHC"},
    {"SONG OF SOLOMON", "SOMHC"},
    {"ISAIAH", "ISAMHC"},
    {"JEREMIAH", "JERMHC"},
    {"LAMENTATIONS", "LAMHC"},
    {"EZEKIEL", "EZEMHC"},
    {"DANIEL", "DAMHC"},
    {"HOSEA", "HOMHC"},
    {"JOEL", "JOEMHC"},
    {"AMOS", "AMMHC"},
    {"OBADIAH", "OBMHC"},
    {"JONAH", "JONMHC"},
    {"MICAH", "MICMHC"},
    {"NAHUM", "NAMHC"},
    {"HABAKKUK", "HABMHC"},
    {"ZEPHANIAH", "ZEPMHC"},
    {"HAGGAI", "HAGMHC"},
    {"ZECHARIAH", "ZECMHC"},
    {"MALACHI", "MALMHC"},
    {"MATTHEW", "MTMHC"},
    {"MARK", "MRMHC"},
    {"LUKE", "LUMHC"},
    {"JOHN", "JOHMHC"},
    {"THE ACTS", "ACMHC"},
    {"ROMANS", "ROMHC"},
    {"I CORINTHIANS", "1COMHC"},
    {"II CORINTHIANS", "2COMHC"},
    {"GALATIANS", "GAMHC"},
    {"EPHESIANS", "EPHMHC"},
    {"PHILIPPIANS", "PHPMHC"},
    {"COLOSSIANS", "COLMHC"},
    {"I THESSALONIANS", "1THMHC"},
    {"II THESSALONIANS", "2THMHC"},
    {"I TIMOTHY", "1TIMHC"},
    {"II TIMOTHY", "2TIMHC"},
    {"TITUS", "TITMHC"},
    {"PHILEMON", "PHMMHC"},
    {"HEBREWS", "HEBMHC"},
    {"JAMES", "JASMHC"},
    {"I PETER", "1PEMHC"},
    {"II PETER", "2PEMHC"},
    {"I JOHN", "1JOMHC"},
    {"II JOHN", "2JOMHC"},
    {"III JOHN", "3JOMHC"},
    {"JUDE", "JUDEMHC"},
    {"REVELATION", "REMHC"},
}};

// A request names a file of the working directory, never a path.
bool isBareName(std::string_view name) {
  // Rejects any slash or backslash and the names "." and "..", so the name cannot step into
  // another directory by separators or dot names.
  return name.find_first_of("/\\") == std::string_view::npos && name != "." && name != "..";
}

}  // namespace

std::span<const CommentaryBook> commentaryBooks() { return kBooks; }

std::optional<std::string_view> commentaryKey(std::string_view listName) {
  auto it = std::find_if(kBooks.begin(), kBooks.end(),
                         [listName](const CommentaryBook& b) { return b.name == listName; });
  // A name not in the table gives nothing, and chooseBook then leaves the window as it is.
  if (it == kBooks.end()) return std::nullopt;
  return it->key;
}

DocumentChoice documentFor(std::string_view firstLine) {
  DocumentChoice choice;
  // An empty or rejected line keeps the defaults: no file and the commentary caption.
  if (firstLine.empty() || !isBareName(firstLine)) return choice;
  // Example: "Weight" gives "Weight.rtf" under the weights caption, "bndic" gives "bndic.dat"
  // under the names caption, and "GEMHC" gives "GEMHC.rtf" under the commentary caption.
  if (firstLine == kWeightsRequest) {
    choice.caption = kWeightsCaption;
  } else if (firstLine == kCalendarRequest) {
    choice.caption = kCalendarCaption;
  } else if (firstLine == kAllNamesRequest) {
    choice.caption = kNamesCaption;
    choice.file = std::string(firstLine) + ".dat";
    return choice;
  }
  choice.file = std::string(firstLine) + ".rtf";
  return choice;
}

DocumentChoice requestedDocument(const platform::WorkDir& work) {
  auto line = store::HandOffFile(work, store::kDocumentRequest).firstLine();
  // When there is no first line an empty one is used, which names nothing.
  return documentFor(line.value_or(std::string()));
}

// A list key goes through the same checks and special names as a hand-off request.
DocumentChoice bookDocument(std::string_view key) { return documentFor(key); }

bool keepForPrinting(const platform::WorkDir& work, std::string_view file) {
  if (file.empty()) return false;
  // Nothing is copied for an empty name; otherwise the result is what WorkDir::copy reports.
  return work.copy(file, kPrintCopy);
}

QString trimSpaces(const QString& text) {
  qsizetype start = 0;
  // Only the space character is stripped; tabs and other white space stay, and an all-space text
  // gives an empty string.
  qsizetype end = text.size();
  while (start < end && text.at(start) == QLatin1Char(' ')) ++start;
  while (end > start && text.at(end - 1) == QLatin1Char(' ')) --end;
  return text.mid(start, end - start);
}

std::optional<QString> findPattern(const QString& answer, bool wholeWord) {
  QString wanted = trimSpaces(answer);
  if (wanted.isEmpty()) return std::nullopt;
  // Padding follows trimming, so "  cat " with wholeWord becomes " cat " with exactly one space on
  // each side.
  if (wholeWord) wanted = QLatin1Char(' ') + wanted + QLatin1Char(' ');
  return wanted;
}

std::optional<FindHit> findHit(const QString& text, const QString& pattern, qsizetype from,
                               bool caseSensitive, bool wholeWord) {
  // A negative start or one past the end gives nothing; a start equal to the size is allowed and
  // finds nothing.
  if (pattern.isEmpty() || from < 0 || from > text.size()) return std::nullopt;
  const qsizetype found =
      text.indexOf(pattern, from, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
  if (found < 0) return std::nullopt;
  // Example: pattern " cat " found at 10 gives found 10, start 11, length 3, selecting just "cat".
  if (wholeWord && pattern.size() >= 2) return FindHit{found, found + 1, pattern.size() - 2};
  return FindHit{found, found, pattern.size()};
}

}  // namespace lumen::reference
