// Reading and writing a document's file: 8-bit text with CR LF line ends,
// or UTF-8 where the user's own editor saved the file so.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace lumen::folder {

// Files this long or longer do not open.
inline constexpr long long kTooLargeBytes = 65001;
inline const QString kTooLargeText = QStringLiteral("The file is too large to open.");
inline const QString kCannotOpenText = QStringLiteral("Can't open file: ");

enum class Encoding { Cp1252, Utf8 };

struct LoadResult {
  enum Status { Loaded, TooLarge, CannotOpen } status = CannotOpen;
  QString text;  // line ends as "\n"
  Encoding encoding = Encoding::Cp1252;
};

// Whether the file is too large to open (false when it cannot be measured;
// opening it then reports that).
bool tooLarge(const QString& fileName);

// The whole file as a text box shows it.
LoadResult loadDocument(const QString& fileName);

// The text box's text as file bytes: CR LF line ends, and one closing CR LF
// unless the text already ends with a line end. Windows-1252 unless the file
// came as UTF-8 or holds a character the code page lacks.
std::string documentBytes(const QString& text, Encoding encoding);

struct SaveResult {
  bool ok = false;
  QString error;  // the system's text when it failed
};

// Writes a new file and puts it in the old one's place in one step: a
// failed save leaves the old file as it was.
SaveResult saveDocument(const QString& fileName, const QString& text, Encoding encoding);

}  // namespace lumen::folder
