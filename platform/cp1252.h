// Windows-1252, the 8-bit code page of every text file the programs read and
// write. Files are handled as bytes; these helpers turn them into Qt strings
// for display and back.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace lumen::platform {

// The character a Windows-1252 byte stands for. The five bytes the code page
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) decode to the C1 control of
// the same value, so that decoding and encoding again gives the same bytes.
char16_t cp1252ToUnicode(unsigned char byte);

// The Windows-1252 byte for a character, or -1 when the code page lacks it.
int unicodeToCp1252(char32_t ch);

QString fromCp1252(std::string_view bytes);

// Characters the code page lacks become `fallback`.
std::string toCp1252(const QString& text, char fallback = '?');

// The text of a file the user writes by hand in an editor of his own choice
// (the word dictionary, the notes file, the web folder's link files): UTF-8
// when the bytes are valid UTF-8 and hold a byte outside ASCII (a leading
// byte-order mark is dropped), else Windows-1252. The program's own files
// are always Windows-1252 and go through fromCp1252.
QString fromUserText(std::string_view bytes);

// The same text as Windows-1252 bytes, for code that works on bytes;
// characters the code page lacks become '?'.
std::string userTextToCp1252(std::string_view bytes);

}  // namespace lumen::platform
