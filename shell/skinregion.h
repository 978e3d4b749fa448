// The outline of a skinned window from its picture, as a Qt region.
#pragma once

#include <QImage>
#include <QRegion>

namespace lumen::shell {

// The rectangles of skinRegionRects() (shell/dressing.h) for the image's
// pixels, as one region. An empty region means no outline: the window keeps
// its full rectangle (QWidget::setMask with an empty region clears the mask).
QRegion skinRegion(const QImage& image);

}  // namespace lumen::shell
