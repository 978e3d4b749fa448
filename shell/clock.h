// Clock captions: a window's title, a run of spaces, the time and the date
// in the system's long formats.
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace lumen::shell {

inline QString clockCaption(const QString& title, int spaces, const QDateTime& now) {
  QLocale locale = QLocale::system();
  return title + QString(spaces, QLatin1Char(' ')) + locale.toString(now.time(), QLocale::LongFormat) +
         QStringLiteral("  ") + locale.toString(now.date(), QLocale::LongFormat);
}

}  // namespace lumen::shell
