/*
 * Supplies the readers' SVG artwork from compiled-in resources. The resources are registered once
 * before any lookup, and icons are drawn at fixed sizes.
 */
#include "readers/art.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

// Resources of a static library are registered by hand.
static void initReaderArtResources() { Q_INIT_RESOURCE(readers_art); }

namespace lumen::readers {

void initArt() {
  // A function-local static runs its initialiser once, also across threads.
  static const bool done = [] {
    initReaderArtResources();
    return true;
  }();
  (void)done;
}

QString artPath(const QString& name) { return QStringLiteral(":/readers/art/") + name + QStringLiteral(".svg"); }

QIcon artIcon(const QString& name) {
  initArt();
  QSvgRenderer renderer(artPath(name));
  QIcon icon;
  if (!renderer.isValid()) return icon;
  for (int side : {16, 22, 24, 32, 48, 64}) {
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, side, side));
    // The painter is ended before the pixmap is added, because the pixmap is still being painted
    // on until then.
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace lumen::readers
