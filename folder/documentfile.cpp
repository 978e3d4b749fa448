/*
 * Loads a document file into text with "\n" line ends and saves text back as CR LF bytes, keeping
 * the encoding found on load. loadDocument decides between UTF-8 and Windows-1252 and returns it
 * with the text. documentBytes uses that encoding on save unless a character cannot be stored in
 * the code page. saveDocument writes through QSaveFile, so the old file is replaced only after a
 * complete write.
 */
#include "folder/documentfile.h"

#include "platform/cp1252.h"
#include "platform/usertext.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace lumen::folder {
namespace {

bool fitsCodePage(const QString& text) {
  // A surrogate half stands for a character outside the Basic Multilingual Plane, which the code
  // page cannot hold; a negative conversion result marks any other character it cannot hold.
  for (QChar c : text)
    if (c.isSurrogate() || platform::unicodeToCp1252(c.unicode()) < 0) return false;
  return true;
}

}  // namespace

bool tooLarge(const QString& fileName) {
  QFileInfo info(fileName);
  // A missing path or a directory gives false, so loadDocument goes on and reports CannotOpen.
  return info.exists() && info.isFile() && info.size() >= kTooLargeBytes;
}

LoadResult loadDocument(const QString& fileName) {
  LoadResult result;
  if (tooLarge(fileName)) {
    result.status = LoadResult::TooLarge;
    return result;
  }
  QFile file(fileName);
  if (!QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly)) return result;
  // At most kTooLargeBytes are read, so a file that grew past the limit after the size check is
  // still caught: exactly 65001 bytes read means too large.
  const QByteArray bytes = file.read(kTooLargeBytes);
  if (file.error() != QFileDevice::NoError) return result;
  if (bytes.size() >= kTooLargeBytes) {
    result.status = LoadResult::TooLarge;
    return result;
  }
  const std::string_view view(bytes.constData(), std::size_t(bytes.size()));
  // The encoding is decided on the raw bytes before decoding, so a save can write the same
  // encoding back.
  result.encoding = platform::isUtf8UserText(view) ? Encoding::Utf8 : Encoding::Cp1252;
  QString text = platform::decodeUserText(view);
  // "\r\n" is replaced before lone CRs so a CR LF pair becomes one line end, not two: "a\r\r\nb"
  // becomes "a\n\nb".
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(u'\r', u'\n');
  result.text = std::move(text);
  result.status = LoadResult::Loaded;
  return result;
}

std::string documentBytes(const QString& text, Encoding encoding) {
  QString out = text;
  out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  out.replace(u'\r', u'\n');
  // Line ends are made uniform first so the check sees every kind: "x" gets a final "\n", and
  // "x\r" has already become "x\n".
  if (!out.endsWith(u'\n')) out += u'\n';
  out.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  // One unmappable character sends the whole file out as UTF-8, even when it was loaded as
  // Windows-1252.
  if (encoding == Encoding::Cp1252 && fitsCodePage(out)) return platform::toCp1252(out);
  return out.toUtf8().toStdString();
}

SaveResult saveDocument(const QString& fileName, const QString& text, Encoding encoding) {
  const std::string bytes = documentBytes(text, encoding);
  QSaveFile file(fileName);
  SaveResult result;
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
      file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()) || !file.commit()) {
    result.error = file.errorString();
    file.cancelWriting();
    return result;
  }
  result.ok = true;
  return result;
}

}  // namespace lumen::folder
