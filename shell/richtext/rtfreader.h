// The program's own reader of rich-text documents into Qt text documents.
// A file may hold several documents one after another; all of them are
// shown in turn. Damaged input never crashes or hangs: what can be read is
// shown.
//
// What is read: groups with their state, the font table (\fonttbl, \fN and
// the names; \f selects the family by name), the colour table (\colortbl,
// \red \green \blue; the first entry is the automatic colour), \par, \pard,
// \plain, \b, \i, \ul/\ulnone, \strike, \super/\sub, \v (hidden), \cf,
// \fs, \f, \qc \qr \qj \ql, \li \ri \fi \sb \sa, \'hh (Windows-1252), \u
// with \uc, \tab, \line, \page, \emdash and the other named punctuation,
// the control symbols \\ \{ \} \~ \- \_, and the text of fields (\fldrslt).
// Skipped: unknown control words, {\* ...} groups, the usual destinations
// that hold no text to show (\info, \stylesheet, \pict, \object, headers,
// footers, footnotes, \fldinst, list tables and the like) and \binN data.
//
// Only text inside {\rtf ...} groups is shown. Bytes that do not start with
// "{\rtf" (after blanks) are not rich text: they are shown as plain
// Windows-1252 text, one paragraph a line.
//
// Limits that keep damaged input harmless: groups deeper than kMaxDepth are
// flattened into the deepest group, numbers are clamped, control words
// longer than 32 letters are ignored, NUL bytes are dropped. Time is
// linear in the input.
#pragma once

#include <filesystem>
#include <string_view>

class QTextDocument;
class QTextEdit;

namespace lumen::richtext {

inline constexpr int kMaxDepth = 1000;

// Replaces the document's content with the rich text in `bytes`.
void readRtf(std::string_view bytes, QTextDocument& document);

// Loads a rich-text file into the box; false when the file cannot be read,
// and the box is then left empty.
bool loadRtfFile(QTextEdit& box, const std::filesystem::path& path);

}  // namespace lumen::richtext
