// The program's own reader of rich-text documents into Qt text documents.
// A file may hold several documents one after another; all of them are
// shown in turn. Damaged input never crashes or hangs: what can be read is
// shown.
#pragma once

#include <filesystem>
#include <string_view>

class QTextDocument;
class QTextEdit;

namespace lumen::richtext {

// Replaces the document's content with the rich text in `bytes`.
void readRtf(std::string_view bytes, QTextDocument& document);

// Loads a rich-text file into the box; false when the file cannot be read,
// and the box is then left empty.
bool loadRtfFile(QTextEdit& box, const std::filesystem::path& path);

}  // namespace lumen::richtext
