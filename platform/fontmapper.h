// Font names as the settings files store them ("Georgia", "Arial") mapped to
// a face this host has, for display only: the stored name never changes.
#pragma once

#include <QString>
#include <QStringList>

namespace lumen::platform {

class FontMapper {
 public:
  // The host's installed families (QFontDatabase; needs a QGuiApplication).
  FontMapper();
  // A given list of installed families; `genericSerif`, `genericSans` and
  // `genericMono` are the last resort of each kind (may be empty).
  FontMapper(QStringList installedFamilies, QString genericSerif, QString genericSans = {},
             QString genericMono = {});

  // An installed family maps to itself (in its installed spelling; the
  // comparison ignores case and a "[foundry]" suffix). A family the host
  // lacks maps to an installed face of its kind: well-known sans-serif names
  // (Arial, Helvetica, Verdana, Tahoma, "MS Sans Serif", ...) to Liberation
  // Sans, DejaVu Sans, ...; well-known fixed-pitch names (Courier New,
  // Consolas, ...) to Liberation Mono, DejaVu Sans Mono, ...; everything else,
  // Georgia first of all, to Gelasio, Caladea, Liberation Serif, DejaVu
  // Serif, in that order, else the generic face. When nothing fits the
  // stored name is returned unchanged.
  QString hostFamily(const QString& storedName) const;

  static const QStringList& serifPreference();
  static const QStringList& sansPreference();
  static const QStringList& monoPreference();

 private:
  QString installed(const QString& family) const;  // "" when missing
  QString firstInstalled(const QStringList& preference, const QString& generic) const;

  QStringList families_;
  QString genericSerif_;
  QString genericSans_;
  QString genericMono_;
};

}  // namespace lumen::platform
