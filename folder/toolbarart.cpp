/*
 * Paints the toolbar button faces and the page icon into pixmaps with antialiased QPainter calls.
 * toolPicture fills a square of kToolButtonSide pixels and draws a one-pixel bevel whose light and
 * dark edges swap when the button is pressed. It then shifts the origin and hands the painter to
 * drawPicture, which draws each picture in its own coordinates on a grid of about 24 units. The
 * page helper is shared by the New, Copy and Paste pictures and by the icon.
 */
#include "folder/toolbarart.h"

#include <QPainter>
#include <QPainterPath>

namespace lumen::folder {
namespace {

const QColor kInk(0x3b, 0x23, 0x12);
const QColor kPaper(0xfd, 0xf6, 0xe3);
const QColor kGold(0xd9, 0xb4, 0x6c);
const QColor kNavy(0x1f, 0x32, 0x60);

// Draws a sheet with its top-right corner cut off by 4 units, filled with the paper colour and
// ruled every 3 units from 6 below the top, keeping 2.5 units clear of each side.
void page(QPainter& p, QRectF r) {
  QPainterPath path;
  path.moveTo(r.left(), r.top());
  path.lineTo(r.right() - 4, r.top());
  path.lineTo(r.right(), r.top() + 4);
  path.lineTo(r.right(), r.bottom());
  path.lineTo(r.left(), r.bottom());
  path.closeSubpath();
  p.setPen(QPen(kInk, 1));
  p.setBrush(kPaper);
  p.drawPath(path);
  p.setPen(QPen(QColor(0xb3, 0x9a, 0x66), 0.8));
  for (qreal y = r.top() + 6; y < r.bottom() - 2; y += 3)
    p.drawLine(QPointF(r.left() + 2.5, y), QPointF(r.right() - 2.5, y));
}

void drawPicture(QPainter& p, ToolPicture picture) {
  switch (picture) {
    case ToolPicture::NewFile:
      page(p, QRectF(6, 3, 13, 17));
      p.setPen(QPen(kGold.darker(130), 1.6));
      p.drawLine(QPointF(17, 13), QPointF(17, 21));
      p.drawLine(QPointF(13, 17), QPointF(21, 17));
      break;
    case ToolPicture::OpenFile: {
      p.setPen(QPen(kInk, 1));
      p.setBrush(QColor(0xe0, 0xb9, 0x5d));
      p.drawRect(QRectF(3, 7, 17, 12));
      p.setBrush(QColor(0xf2, 0xcf, 0x78));
      QPolygonF front{QPointF(3, 19), QPointF(7, 11), QPointF(23, 11), QPointF(20, 19)};
      p.drawPolygon(front);
      p.setPen(QPen(kNavy, 1.6));
      p.drawLine(QPointF(15, 7), QPointF(20, 3));
      p.drawLine(QPointF(20, 3), QPointF(20, 7));
      break;
    }
    case ToolPicture::Cut:
      p.setPen(QPen(kInk, 1.4));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QPointF(8, 17), 3, 3);
      p.drawEllipse(QPointF(16, 17), 3, 3);
      p.setPen(QPen(QColor(0x55, 0x5b, 0x6e), 1.6));
      p.drawLine(QPointF(10, 15), QPointF(17, 3));
      p.drawLine(QPointF(14, 15), QPointF(7, 3));
      break;
    case ToolPicture::Copy:
      // The second page is drawn after the first, so it covers the first one's lower right.
      page(p, QRectF(3, 3, 11, 14));
      page(p, QRectF(9, 7, 11, 14));
      break;
    case ToolPicture::Paste:
      p.setPen(QPen(kInk, 1));
      p.setBrush(QColor(0x8a, 0x5a, 0x2e));
      p.drawRoundedRect(QRectF(4, 4, 13, 17), 2, 2);
      p.setBrush(kGold);
      p.drawRect(QRectF(7.5, 2.5, 6, 3));
      page(p, QRectF(10, 9, 10, 13));
      break;
  }
}

}  // namespace

QPixmap toolPicture(ToolPicture picture, bool down) {
  QPixmap pixmap(kToolButtonSide, kToolButtonSide);
  pixmap.fill(QColor(0xec, 0xe4, 0xd2));
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal s = kToolButtonSide - 1;
  // The bevel: light above and left when up, dark when pressed in.
  const QColor light = down ? QColor(0x8d, 0x7a, 0x5a) : QColor(Qt::white);
  const QColor dark = down ? QColor(Qt::white) : QColor(0x8d, 0x7a, 0x5a);
  p.setPen(QPen(light, 1));
  p.drawLine(QPointF(0.5, 0.5), QPointF(s - 0.5, 0.5));
  p.drawLine(QPointF(0.5, 0.5), QPointF(0.5, s - 0.5));
  p.setPen(QPen(dark, 1));
  p.drawLine(QPointF(0.5, s + 0.5), QPointF(s + 0.5, s + 0.5));
  p.drawLine(QPointF(s + 0.5, 0.5), QPointF(s + 0.5, s + 0.5));
  // A pressed button shifts the picture one more pixel right and down, on top of the two-pixel
  // margin, so it seems to sink in.
  if (down) p.translate(1, 1);
  p.translate(2, 2);
  drawPicture(p, picture);
  return pixmap;
}

QIcon pageIcon() {
  QIcon icon;
  for (int side : {16, 24, 32, 48}) {
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Scaling by side/24 lets the same 24-unit page drawing fill each size; at 16 pixels the page
    // is drawn at two thirds of its size.
    p.scale(side / 24.0, side / 24.0);
    page(p, QRectF(5, 2, 14, 20));
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace lumen::folder
