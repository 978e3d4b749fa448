/*
 * Loads the SVG drawings compiled into the program's resources and renders them to pixmaps, builds
 * the program icon from them, and supplies the serif font and the sizing and centring used by the
 * shell windows. The resource set is registered once, on the first call of `artPixmap`.
 */
#include "shell/windows/art.h"

#include "shell/appcontext.h"
#include "shell/twips.h"

#include <QFile>
#include <QGuiApplication>
#include <QLayout>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QWidget>

#include <algorithm>

// Q_INIT_RESOURCE cannot be used inside a namespace, so it sits in a function at file scope.
static void initShellArt() { Q_INIT_RESOURCE(art); }

namespace lumen::shell {

QPixmap artPixmap(const QString& name, QSize size, qreal devicePixelRatio) {
  // The static is initialised only once, on the first call, so the resources are registered before
  // the first lookup.
  static const bool loaded = (initShellArt(), true);
  (void)loaded;
  QSvgRenderer renderer(QStringLiteral(":/shellart/%1.svg").arg(name));
  if (!renderer.isValid() || size.isEmpty()) return {};
  // The pixmap is sized in device pixels: 22x22 at a ratio of 2 is 44x44, drawn into a 22x22
  // logical rectangle.
  QPixmap pixmap(size * devicePixelRatio);
  pixmap.setDevicePixelRatio(devicePixelRatio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  return pixmap;
}

QIcon appIcon() {
  QIcon icon;
  // Each size is rendered separately, so every size is drawn sharp rather than scaled.
  for (int side : {16, 24, 32, 48, 64, 128, 256})
    icon.addPixmap(artPixmap(QString::fromLatin1(kArtAppIcon), QSize(side, side)));
  return icon;
}

QFont serifFont(qreal pointSize, bool bold, bool italic) {
  QString stored = QStringLiteral("Georgia");
  QStringList families;
  const platform::FontMapper* mapper = app().fonts;
  // The mapper's host family comes first, then the stored name, then the fallbacks; Qt uses the
  // first family it finds.
  if (mapper) families << mapper->hostFamily(stored);
  families << stored << QStringLiteral("Gelasio") << QStringLiteral("Caladea")
           << QStringLiteral("Liberation Serif") << QStringLiteral("DejaVu Serif");
  QFont font;
  font.setFamilies(families);
  font.setStyleHint(QFont::Serif);
  font.setPointSizeF(pointSize);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

void fixSizeAndCentre(QWidget* window, QLayout* layout, double widthTwips, double heightTwips) {
  QSize size = twipsToPixels(widthTwips, heightTwips, window);
  int width = std::max(size.width(), layout->minimumSize().width());
  // A layout whose height depends on its width is asked for its height at the width just chosen.
  int height = std::max(size.height(), layout->hasHeightForWidth()
                                           ? layout->totalHeightForWidth(width)
                                           : layout->totalMinimumSize().height());
  window->setFixedSize(width, height);
  centreOnScreen(window);
}

void centreOnScreen(QWidget* window) {
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect area = screen->availableGeometry();
  QRect frame = window->frameGeometry();
  // The frame, not the client area, is centred, since move() positions a window by its frame.
  frame.moveCenter(area.center());
  window->move(frame.topLeft());
}

}  // namespace lumen::shell
