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

}  // namespace lumen::platform
