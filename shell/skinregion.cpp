#include "shell/skinregion.h"

#include <QRect>
#include <vector>

#include "shell/dressing.h"

namespace lumen::shell {

QRegion skinRegion(const QImage& image) {
  if (image.isNull()) return {};
  const auto rects = skinRegionRects(image.width(), image.height(), [&image](int x, int y) {
    return static_cast<std::uint32_t>(image.pixel(x, y));
  });
  std::vector<QRect> qrects;
  qrects.reserve(rects.size());
  for (const Rect& r : rects) qrects.emplace_back(r.left, r.top, r.right - r.left, r.bottom - r.top);
  // The rows come sorted top to bottom and left to right, one pixel high,
  // and runs in a row never touch, so they form a valid region as they are.
  QRegion region;
  region.setRects(qrects.data(), static_cast<int>(qrects.size()));
  return region;
}

}  // namespace lumen::shell
