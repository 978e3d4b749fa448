/*
 * Converts between Windows-1252 bytes and Unicode one character at a time. Only 0x80..0x9F need
 * the table; every other byte is its own code point. fromUserText chooses UTF-8 or Windows-1252
 * for hand-edited files.
 */
#include "platform/cp1252.h"

#include <QList>
#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace lumen::platform {
namespace {

// 0x80..0x9F; 0 marks the bytes the code page leaves undefined.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

char16_t cp1252ToUnicode(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) {
    char16_t mapped = kHighControls[byte - 0x80];
    // A zero entry decodes to the byte's own code point, so those bytes survive a round trip.
    return mapped != 0 ? mapped : char16_t(byte);
  }
  return char16_t(byte);
}

int unicodeToCp1252(char32_t ch) {
  if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return int(ch);
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    char16_t mapped = kHighControls[i];
    // The second test maps such a C1 control back to its byte: U+0081 finds a zero slot at index 1
    // and gives 0x81.
    if ((mapped != 0 && mapped == ch) || (mapped == 0 && ch == 0x80 + i))
      return int(0x80 + i);
  }
  return -1;
}

QString fromCp1252(std::string_view bytes) {
  QString out;
  // One QChar per byte, so the string is exactly as long as the input.
  out.resize(qsizetype(bytes.size()));
  QChar* dst = out.data();
  for (std::size_t i = 0; i < bytes.size(); ++i)
    dst[i] = QChar(cp1252ToUnicode(static_cast<unsigned char>(bytes[i])));
  return out;
}

std::string toCp1252(const QString& text, char fallback) {
  std::string out;
  out.reserve(std::size_t(text.size()));
  // toUcs4 joins surrogate pairs, so a character outside the BMP becomes one fallback byte, not
  // two.
  for (char32_t ch : text.toUcs4()) {
    int b = unicodeToCp1252(ch);
    out.push_back(b < 0 ? fallback : static_cast<char>(b));
  }
  return out;
}

QString fromUserText(std::string_view bytes) {
  const bool ascii = std::all_of(bytes.begin(), bytes.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  // Pure ASCII reads the same either way, and invalid UTF-8 falls back to Windows-1252.
  if (!ascii) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    if (!utf8.hasError()) return text;
  }
  return fromCp1252(bytes);
}

std::string userTextToCp1252(std::string_view bytes) { return toCp1252(fromUserText(bytes)); }

}  // namespace lumen::platform
