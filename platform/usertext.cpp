/*
 * Reads hand-written text as UTF-8 when that is both needed and possible. Plain ASCII and bytes
 * that are not valid UTF-8 are read as Windows-1252.
 */
#include "platform/usertext.h"

#include "platform/cp1252.h"

#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace lumen::platform {
namespace {

bool allAscii(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The text as UTF-8, or nothing when the bytes are not valid UTF-8.
std::optional<QString> asUtf8(std::string_view bytes) {
  // Stateless: the decoder carries nothing between calls, and hasError reports any invalid
  // sequence in this one buffer.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
  if (utf8.hasError()) return std::nullopt;
  return text;
}

}  // namespace

bool isUtf8UserText(std::string_view bytes) {
  return !allAscii(bytes) && asUtf8(bytes).has_value();
}

QString decodeUserText(std::string_view bytes) {
  if (!allAscii(bytes)) {
    if (auto text = asUtf8(bytes)) return *text;
  }
  return fromCp1252(bytes);
}

}  // namespace lumen::platform
