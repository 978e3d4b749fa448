/*
 * Converts between stored Windows-1252 text and font settings and Qt strings and fonts. Family
 * names can pass through an optional font mapper, and fromQFont turns a mapped family back into
 * its stored name, so the name survives a round trip.
 */
#include "shell/qtconvert.h"

#include "platform/cp1252.h"
#include "platform/fontmapper.h"

namespace lumen::shell {

QString displayText(std::string_view bytes) {
  QString text = platform::fromCp1252(bytes);
  // CR LF is replaced before lone CRs, because the second pass would otherwise turn each pair into
  // two line feeds.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

QFont toQFont(const FontSettings& font, const platform::FontMapper* mapper) {
  QString family = platform::fromCp1252(font.name);
  QFont f(mapper ? mapper->hostFamily(family) : family);
  // A stored size of zero or below falls back to 10 points; fromQFont does the same when reading
  // the size back.
  f.setPointSizeF(font.size > 0 ? font.size : 10);
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  f.setStrikeOut(font.strikeout);
  return f;
}

FontSettings fromQFont(const QFont& font, ColorRef color, const QString& storedName,
                       const platform::FontMapper* mapper) {
  FontSettings s;
  QString family = font.family();
  // The stand-in of the stored name is written back as the stored name.
  if (!storedName.isEmpty() && mapper && mapper->hostFamily(storedName) == family) family = storedName;
  s.name = platform::toCp1252(family);
  s.size = font.pointSizeF() > 0 ? font.pointSizeF() : 10;
  s.bold = font.bold();
  s.italic = font.italic();
  s.underline = font.underline();
  s.strikeout = font.strikeOut();
  s.color = color;
  return s;
}

}  // namespace lumen::shell
