// Window sizes are given in twips, 1440 to the inch; the screen's logical
// resolution turns them into pixels.
#pragma once

#include <QSize>
#include <QWidget>

#include <cmath>

namespace lumen::shell {

inline constexpr double kTwipsPerInch = 1440.0;

inline int twipsToPixelsX(double twips, const QWidget* w) {
  return int(std::lround(twips * w->logicalDpiX() / kTwipsPerInch));
}
inline int twipsToPixelsY(double twips, const QWidget* w) {
  return int(std::lround(twips * w->logicalDpiY() / kTwipsPerInch));
}
inline QSize twipsToPixels(double width, double height, const QWidget* w) {
  return {twipsToPixelsX(width, w), twipsToPixelsY(height, w)};
}
inline double pixelsToTwipsX(int pixels, const QWidget* w) {
  return pixels * kTwipsPerInch / w->logicalDpiX();
}
inline double pixelsToTwipsY(int pixels, const QWidget* w) {
  return pixels * kTwipsPerInch / w->logicalDpiY();
}

}  // namespace lumen::shell
