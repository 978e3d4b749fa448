// Between the stored forms of fonts and colours and Qt's.
#pragma once

#include "shell/settingsfile.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <string_view>

namespace lumen::platform {
class FontMapper;
}

namespace lumen::shell {

// Windows colour values keep red in the low byte and blue in the third.
inline QColor toQColor(ColorRef c) {
  return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}
inline ColorRef toColorRef(const QColor& c) {
  return ColorRef(c.red()) | (ColorRef(c.green()) << 8) | (ColorRef(c.blue()) << 16);
}

// File bytes (Windows-1252) as a plain text box shows them: each line end,
// CR LF or a lone CR, a line feed.
QString displayText(std::string_view bytes);

// The font to show; the family goes through the mapper when one is given, so
// that a stored "Georgia" shows in an installed serif face.
QFont toQFont(const FontSettings& font, const platform::FontMapper* mapper);
// The font as stored; `storedName` keeps the stored family name when the
// shown family is only its stand-in.
FontSettings fromQFont(const QFont& font, ColorRef color, const QString& storedName = {},
                       const platform::FontMapper* mapper = nullptr);

}  // namespace lumen::shell
