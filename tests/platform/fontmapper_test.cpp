/*
 * Checks FontMapper's choice of an installed family for a stored family name. Mappers built from a
 * chosen family list with serif, sans and mono fallbacks are probed case by case, and a default
 * mapper is checked against QFontDatabase.
 */
#include "platform/fontmapper.h"

#include <QFontDatabase>
#include <gtest/gtest.h>

namespace lumen::platform {
namespace {

TEST(FontMapper, MapsToFacesTheHostHas) {
  struct Case {
    QStringList installed;
    QString stored;
    QString shown;
  };
  const QStringList debian = {"DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono", "Caladea",
                              "Liberation Serif", "Liberation Sans", "Liberation Mono"};
  // Georgia prefers Gelasio, then Caladea, then Liberation Serif, then a DejaVu Serif variant,
  // else the serif fallback; an installed Georgia matches despite case and a trailing space.
  const Case cases[] = {
      {debian, "Georgia", "Caladea"},
      {debian + QStringList{"Gelasio"}, "Georgia", "Gelasio"},
      {{"DejaVu Serif", "Liberation Serif"}, "Georgia", "Liberation Serif"},
      {{"DejaVu Serif [Bitstream]"}, "Georgia", "DejaVu Serif [Bitstream]"},
      {{"Some Sans"}, "Georgia", "Generic Serif"},
      {debian + QStringList{"Georgia"}, "Georgia", "Georgia"},
      {debian + QStringList{"Georgia"}, "georgia ", "Georgia"},
      {debian, "DejaVu Sans", "DejaVu Sans"},
      {debian, "Book Antiqua", "Caladea"},
      {debian, "Arial", "Liberation Sans"},
      {{"DejaVu Sans", "DejaVu Serif"}, "MS Sans Serif", "DejaVu Sans"},
      {debian, "Courier New", "Liberation Mono"},
      {{"DejaVu Serif"}, "Courier New", "Generic Mono"},
  };
  for (const Case& c : cases) {
    FontMapper mapper(c.installed, "Generic Serif", "Generic Sans", "Generic Mono");
    EXPECT_EQ(mapper.hostFamily(c.stored), c.shown) << c.stored.toStdString();
  }
  // With nothing to offer the name stays.
  EXPECT_EQ(FontMapper({}, {}).hostFamily("Georgia"), "Georgia");
}

TEST(FontMapper, GeorgiaIsShownInAnInstalledFamily) {
  FontMapper mapper;
  const QStringList families = QFontDatabase::families();
  ASSERT_FALSE(families.isEmpty());
  QString shown = mapper.hostFamily("Georgia");
  EXPECT_TRUE(families.contains(shown)) << shown.toStdString();
  // A family the host already has maps to itself.
  EXPECT_EQ(mapper.hostFamily(families.front()), families.front());
}

}  // namespace
}  // namespace lumen::platform
