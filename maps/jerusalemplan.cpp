/*
 * Paints the city plan onto a painter, turning every fixed latitude-longitude point into pixels
 * through the given Projection so the picture follows its box and width. The layers go in a fixed
 * order: ground, hills, valleys, groves, roads, the walled city, Golgotha, the Temple mount with
 * Antonia and the palace, and the pools last. Each later layer is drawn over the earlier ones.
 * Sizes given in metres go through the metres helper, so features keep their real size at any
 * scale, while pen widths and dot sizes stay in pixels.
 */
#include "maps/jerusalemplan.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <initializer_list>
#include <utility>

namespace lumen::maps {
namespace {

using LatLon = std::pair<double, double>;

// Outlines in latitude and longitude, from the plans of the city in the
// first century.
constexpr LatLon kWalls[] = {
    {31.7766, 35.2277}, {31.7740, 35.2270}, {31.7715, 35.2275}, {31.7700, 35.2290},
    {31.7692, 35.2315}, {31.7690, 35.2335}, {31.7697, 35.2354}, {31.7720, 35.2363},
    {31.7745, 35.2366}, {31.7760, 35.2370}, {31.7809, 35.2366}, {31.7808, 35.2340},
    {31.7806, 35.2320}, {31.7804, 35.2307}, {31.7770, 35.2303}, {31.7768, 35.2290},
};
constexpr LatLon kTempleMount[] = {
    {31.7761, 35.2345}, {31.7801, 35.2335}, {31.7809, 35.2366}, {31.7760, 35.2371}};
constexpr LatLon kAntonia[] = {{31.7801, 35.2331}, {31.7807, 35.2330}, {31.7808, 35.2339}, {31.7802, 35.2340}};
constexpr LatLon kPalace[] = {{31.7752, 35.2278}, {31.7768, 35.2278}, {31.7768, 35.2288}, {31.7752, 35.2288}};
constexpr LatLon kKidron[] = {{31.7880, 35.2362}, {31.7830, 35.2378}, {31.7800, 35.2385},
                              {31.7765, 35.2384}, {31.7730, 35.2373}, {31.7700, 35.2363},
                              {31.7675, 35.2366}, {31.7655, 35.2375}};
constexpr LatLon kHinnom[] = {{31.7800, 35.2240}, {31.7768, 35.2260}, {31.7735, 35.2262},
                              {31.7705, 35.2270}, {31.7688, 35.2290}, {31.7683, 35.2320},
                              {31.7685, 35.2345}, {31.7678, 35.2364}};
constexpr LatLon kTyropoeon[] = {{31.7830, 35.2316}, {31.7790, 35.2328}, {31.7760, 35.2338},
                                 {31.7720, 35.2346}, {31.7699, 35.2351}};
constexpr LatLon kEastRoad[] = {{31.7788, 35.2367}, {31.7792, 35.2394}, {31.7787, 35.2425},
                                {31.7781, 35.2452}, {31.7765, 35.2490}, {31.7745, 35.2530}};
constexpr LatLon kWestRoad[] = {{31.7767, 35.2276}, {31.7776, 35.2230}, {31.7784, 35.2170}};
constexpr LatLon kNorthRoad[] = {{31.7806, 35.2312}, {31.7850, 35.2312}, {31.7890, 35.2310}};

// Projects one point, reading the pair as latitude first and longitude second.
QPointF at(const Projection& p, LatLon ll) {
  PixelPoint q = p.toPixel(ll.first, ll.second);
  return {q.x, q.y};
}

// Projects each point in order into a polygon; drawPolygon closes it from the last point back to
// the first.
template <std::size_t N>
QPolygonF polygon(const Projection& p, const LatLon (&points)[N]) {
  QPolygonF poly;
  for (const LatLon& ll : points) poly << at(p, ll);
  return poly;
}

// Builds a curve through the midpoints: each inner point is a control point, and the curve runs to
// the midpoint between it and the next point, then straight to the last point. With A B C D it
// goes from A, via B to (B+C)/2, via C to (C+D)/2, then straight to D. At least one point is
// needed.
template <std::size_t N>
QPainterPath smooth(const Projection& p, const LatLon (&points)[N]) {
  QPainterPath path(at(p, points[0]));
  for (std::size_t i = 1; i + 1 < N; ++i) {
    QPointF a = at(p, points[i]), b = at(p, points[i + 1]);
    path.quadTo(a, (a + b) / 2);
  }
  path.lineTo(at(p, points[N - 1]));
  return path;
}

// Metres to pixels at the plan's scale.
double metres(const Projection& p, double m) {
  // Measures m metres as a step north from a point inside the plan, taking 111195 metres as one
  // degree of latitude, and returns its pixel length; screen y grows downward, so a.y minus b.y is
  // positive.
  PixelPoint a = p.toPixel(31.777, 35.23), b = p.toPixel(31.777 + m / 111195.0, 35.23);
  return a.y - b.y;
}

// The gradient fades the tone from alpha 110 at the centre to clear at the larger radius; faint
// contour rings follow at 0.35, 0.57 and 0.79 of the radii.
void hill(QPainter& painter, QPointF centre, double rx, double ry, QColor tone) {
  QRadialGradient g(centre, std::max(rx, ry));
  tone.setAlpha(110);
  g.setColorAt(0, tone);
  tone.setAlpha(0);
  g.setColorAt(1, tone);
  painter.setPen(Qt::NoPen);
  painter.setBrush(g);
  painter.drawEllipse(centre, rx, ry);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(150, 120, 80, 70), 1.0));
  for (double k = 0.35; k < 1.0; k += 0.22) painter.drawEllipse(centre, rx * k, ry * k);
}

// Draws a water rectangle wm by hm metres, centred on the point.
void pool(QPainter& painter, const Projection& p, LatLon centre, double wm, double hm) {
  const double w = metres(p, wm), h = metres(p, hm);
  QPointF c = at(p, centre);
  painter.setPen(QPen(QColor(60, 95, 120), 1.0));
  painter.setBrush(QColor(120, 170, 200));
  painter.drawRect(QRectF(c.x() - w / 2, c.y() - h / 2, w, h));
}

}  // namespace

void paintJerusalemPlan(QPainter& painter, const Projection& p) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF all(0, 0, p.width(), p.height());
  QLinearGradient ground(all.topLeft(), all.bottomRight());
  ground.setColorAt(0, QColor(241, 228, 194));
  ground.setColorAt(1, QColor(226, 206, 160));
  painter.fillRect(all, ground);

  // The hills: the western hill, the Temple mount and Ophel, the Mount of
  // Olives with its summit, and the rising ground north of the city.
  hill(painter, at(p, {31.7745, 35.2295}), metres(p, 420), metres(p, 520), QColor(205, 175, 120));
  hill(painter, at(p, {31.7760, 35.2357}), metres(p, 180), metres(p, 520), QColor(205, 175, 120));
  hill(painter, at(p, {31.7782, 35.2452}), metres(p, 520), metres(p, 1100), QColor(170, 160, 100));
  hill(painter, at(p, {31.7850, 35.2300}), metres(p, 500), metres(p, 260), QColor(205, 175, 120));

  // The valleys, broad and then their beds.
  auto valley = [&](const QPainterPath& path, double widthM, bool brook) {
    // Each valley is stroked twice: first a wide translucent band widthM metres across, then a
    // thin line down the middle, solid blue for a brook and dashed green otherwise.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(150, 165, 110, 120), metres(p, widthM), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.setPen(QPen(brook ? QColor(80, 130, 165) : QColor(140, 150, 100), brook ? 1.6 : 1.0,
                        brook ? Qt::SolidLine : Qt::DashLine, Qt::RoundCap));
    painter.drawPath(path);
  };
  valley(smooth(p, kKidron), 110, true);
  valley(smooth(p, kHinnom), 100, false);
  valley(smooth(p, kTyropoeon), 60, false);

  // Olive groves on the mount and the garden of Gethsemane.
  painter.setPen(Qt::NoPen);
  auto grove = [&](LatLon centre, double radiusM, int count) {
    QPointF c = at(p, centre);
    const double r = metres(p, radiusM);
    for (int i = 0; i < count; ++i) {
      // Each dot turns a fixed angle of about 2.4 radians from the one before, and its distance
      // grows with the square root of its index, so the dots spread evenly over the disc of radius
      // r instead of crowding the centre.
      const double a = i * 2.399963, d = r * std::sqrt((i + 0.5) / count);
      painter.setBrush(QColor(95, 120, 60, 200));
      painter.drawEllipse(c + QPointF(std::cos(a) * d, std::sin(a) * d), 2.6, 2.6);
    }
  };
  grove({31.7794, 35.2400}, 55, 22);
  grove({31.7815, 35.2425}, 70, 14);
  grove({31.7745, 35.2430}, 80, 14);
  grove({31.7696, 35.2366}, 40, 9);  // the King's garden

  // Roads.
  painter.setBrush(Qt::NoBrush);
  // Each road is drawn as a 3-pixel brown stroke with a 1.4-pixel light stroke over it, which
  // gives an edged track.
  for (const QPainterPath& road : {smooth(p, kEastRoad), smooth(p, kWestRoad), smooth(p, kNorthRoad)}) {
    painter.setPen(QPen(QColor(170, 140, 100), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(road);
    painter.setPen(QPen(QColor(245, 232, 200), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(road);
  }

  // The city: inside the walls a lighter ground, then the walls with towers.
  const QPolygonF walls = polygon(p, kWalls);
  // The wall area is filled first and outlined after, so the outline sits on top; a 7-pixel square
  // tower marks each corner of the outline.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(246, 236, 210, 200));
  painter.drawPolygon(walls);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(120, 80, 45), 4.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.drawPolygon(walls);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(120, 80, 45));
  for (const QPointF& corner : walls) painter.drawRect(QRectF(corner.x() - 3.5, corner.y() - 3.5, 7, 7));

  // Golgotha outside the second wall: a rocky knoll.
  {
    QPointF g = at(p, {31.7785, 35.2296});
    painter.setBrush(QColor(170, 140, 105));
    painter.setPen(QPen(QColor(110, 85, 60), 1.0));
    painter.drawEllipse(g, metres(p, 18), metres(p, 14));
  }

  // The Temple mount, its court and the sanctuary; Antonia at its corner.
  painter.setPen(QPen(QColor(110, 90, 60), 2.0));
  painter.setBrush(QColor(225, 210, 175));
  painter.drawPolygon(polygon(p, kTempleMount));
  // Antonia and the palace share this brush and the mount's 2-pixel pen.
  painter.setBrush(QColor(200, 175, 130));
  painter.drawPolygon(polygon(p, kAntonia));
  painter.drawPolygon(polygon(p, kPalace));
  {
    // The sanctuary court is 40 by 75 metres, centred on this point, with an inner block half as
    // wide and half as tall.
    QPointF t = at(p, {31.7780, 35.2354});
    const double w = metres(p, 40), h = metres(p, 75);
    painter.setBrush(QColor(238, 226, 196));
    painter.drawRect(QRectF(t.x() - w / 2, t.y() - h / 2, w, h));
    painter.setBrush(QColor(200, 160, 70));
    painter.drawRect(QRectF(t.x() - w / 4, t.y() - h / 4, w / 2, h / 2));
  }

  // The pools.
  pool(painter, p, {31.7815, 35.2355}, 45, 30);   // Bethesda, north basin
  pool(painter, p, {31.7811, 35.2361}, 45, 25);   // Bethesda, south basin
  pool(painter, p, {31.7706, 35.2352}, 45, 40);   // Siloam
  pool(painter, p, {31.7697, 35.2345}, 30, 25);   // the King's pool
  pool(painter, p, {31.7773, 35.2303}, 40, 60);   // Hezekiah's pool
  // Pairs with the save at the start, so the render hint, pens and brushes set here do not leak to
  // the caller.
  painter.restore();
}

}  // namespace lumen::maps
