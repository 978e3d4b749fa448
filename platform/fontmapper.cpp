/*
 * Chooses a host font family for a stored font name. hostFamily first looks for the name itself
 * among the installed families. Failing that, kindOf sorts the name as sans, mono or serif, and
 * firstInstalled walks that kind's preference list, then the generic face captured at
 * construction. Sans and mono fall back to the serif search only when their own search comes back
 * empty, and the stored name is the last resort.
 */
#include "platform/fontmapper.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

namespace lumen::platform {
namespace {

enum class Kind { Serif, Sans, Mono };

// Names the settings files may hold that are not serif faces.
Kind kindOf(const QString& family) {
  static const QStringList sans = {
      "Arial",     "Arial Narrow", "Helvetica", "Verdana",   "Tahoma",        "MS Sans Serif",
      "Microsoft Sans Serif",      "Segoe UI",  "Calibri",   "Trebuchet MS",  "Century Gothic",
      "Franklin Gothic Medium",    "Lucida Sans Unicode",    "Comic Sans MS", "Small Fonts"};
  static const QStringList mono = {"Courier New", "Courier",       "Consolas",
                                   "Lucida Console", "Fixedsys", "Terminal"};
  if (sans.contains(family, Qt::CaseInsensitive)) return Kind::Sans;
  if (mono.contains(family, Qt::CaseInsensitive)) return Kind::Mono;
  return Kind::Serif;
}

// "DejaVu Serif [Bitstream]" is the family "DejaVu Serif" of one foundry.
QString withoutFoundry(const QString& family) {
  qsizetype bracket = family.indexOf(QLatin1String(" ["));
  // The test bracket > 0 keeps a name that begins with " [" whole, and a name with no closing
  // bracket is also left as is.
  return bracket > 0 && family.endsWith(u']') ? family.left(bracket) : family;
}

// Asks Qt which family it actually uses for the alias with this style hint; that family serves as
// the generic face of each kind.
QString genericFamily(QFont::StyleHint hint, const QString& alias) {
  QFont font(alias);
  font.setStyleHint(hint);
  return QFontInfo(font).family();
}

}  // namespace

FontMapper::FontMapper()
    : FontMapper(QFontDatabase::families(), genericFamily(QFont::Serif, "serif"),
                 genericFamily(QFont::SansSerif, "sans-serif"),
                 genericFamily(QFont::Monospace, "monospace")) {}

FontMapper::FontMapper(QStringList installedFamilies, QString genericSerif, QString genericSans,
                       QString genericMono)
    : families_(std::move(installedFamilies)),
      genericSerif_(std::move(genericSerif)),
      genericSans_(std::move(genericSans)),
      genericMono_(std::move(genericMono)) {}

const QStringList& FontMapper::serifPreference() {
  static const QStringList list = {"Gelasio", "Caladea", "Liberation Serif", "DejaVu Serif"};
  return list;
}

const QStringList& FontMapper::sansPreference() {
  static const QStringList list = {"Liberation Sans", "Arimo", "DejaVu Sans", "Noto Sans"};
  return list;
}

const QStringList& FontMapper::monoPreference() {
  static const QStringList list = {"Liberation Mono", "Cousine", "DejaVu Sans Mono",
                                   "Noto Sans Mono"};
  return list;
}

QString FontMapper::installed(const QString& family) const {
  QString wanted = family.trimmed();
  if (wanted.isEmpty()) return {};
  // An exact match, ignoring case, wins before any match that needs a foundry suffix removed, and
  // the installed spelling is returned.
  for (const QString& candidate : families_)
    if (candidate.compare(wanted, Qt::CaseInsensitive) == 0) return candidate;
  for (const QString& candidate : families_)
    if (withoutFoundry(candidate).compare(wanted, Qt::CaseInsensitive) == 0) return candidate;
  return {};
}

QString FontMapper::firstInstalled(const QStringList& preference, const QString& generic) const {
  for (const QString& family : preference) {
    QString found = installed(family);
    if (!found.isEmpty()) return found;
  }
  QString found = installed(generic);
  // The generic face is returned even when it is not installed, so the result is empty only when
  // the generic is empty.
  return found.isEmpty() ? generic : found;
}

QString FontMapper::hostFamily(const QString& storedName) const {
  QString found = installed(storedName);
  if (!found.isEmpty()) return found;
  // The name is trimmed here as installed() trims it, so " Arial " sorts as sans. For example,
  // "Arial" missing, Liberation Sans missing and Arimo installed gives "Arimo".
  switch (kindOf(storedName.trimmed())) {
    case Kind::Sans:
      found = firstInstalled(sansPreference(), genericSans_);
      break;
    case Kind::Mono:
      found = firstInstalled(monoPreference(), genericMono_);
      break;
    case Kind::Serif:
      break;
  }
  // Serif names arrive here with found empty. Sans and mono names arrive only when their list and
  // generic gave nothing.
  if (found.isEmpty()) found = firstInstalled(serifPreference(), genericSerif_);
  return found.isEmpty() ? storedName : found;
}

}  // namespace lumen::platform
