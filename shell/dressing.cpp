/*
 * Widget-free computations behind dressing.h: scanning a skin picture into per-row runs of
 * non-transparent pixels, fitting and placing window frames against a screen area, packing list
 * points and asking a list which item lies under one, building highlight changes for a tool strip,
 * and choosing the click sound name. No function keeps state; the pixel reader and item-from-point
 * callbacks supply all outside data. placeBeside builds on keepInside, and listItemUnderPointer on
 * packPoint.
 */
#include "shell/dressing.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lumen::shell {

std::vector<Rect> skinRegionRects(int width, int height, const PixelReader& pixel) {
  std::vector<Rect> rects;
  if (width <= 0 || height <= 0 || !pixel) return rects;
  const std::uint32_t transparent = pixel(0, 0);
  for (int y = 0; y < height; ++y) {
    int start = -1;  // no run open
    // x runs to width inclusive so a run reaching the right edge closes on the extra pass: in a
    // row of width 4 opaque from x = 2, x = 4 closes it as (2, y, 4, y + 1).
    for (int x = 0; x <= width; ++x) {
      // Pixel (0, 0) is the transparent colour itself; it is not read twice.
      const bool opaque = x < width && (x > 0 || y > 0) && pixel(x, y) != transparent;
      if (opaque) {
        if (start < 0) start = x;
      } else if (start >= 0) {
        rects.push_back({start, y, x, y + 1});
        start = -1;
      }
    }
  }
  return rects;
}

Rect keepInside(Rect frame, Rect area) {
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  // min pulls the frame left until its right edge fits, then max keeps it right of area.left: area
  // 0..100, frame 30 wide at 90 gives 70; frame 150 wide at 10 gives min(10, -50) = -50, raised to
  // 0.
  const int left = std::max(area.left, std::min(frame.left, area.right - width));
  const int top = std::max(area.top, std::min(frame.top, area.bottom - height));
  return {left, top, left + width, top + height};
}

namespace {

long long overlapArea(const Rect& a, const Rect& b) {
  // Disjoint rectangles give a negative extent, clamped to 0; long long keeps the product from
  // overflowing int.
  const long long width = std::max(0, std::min(a.right, b.right) - std::max(a.left, b.left));
  const long long height = std::max(0, std::min(a.bottom, b.bottom) - std::max(a.top, b.top));
  return width * height;
}

}  // namespace

Rect placeBeside(Rect frame, Rect area, Rect opener) {
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  const Rect sides[] = {
      {opener.right, opener.top, opener.right + width, opener.top + height},     // right
      {opener.left - width, opener.top, opener.left, opener.top + height},       // left
      {opener.left, opener.bottom, opener.left + width, opener.bottom + height}, // below
      {opener.left, opener.top - height, opener.left + width, opener.top},       // above
  };
  Rect best{};
  // -1 marks no candidate yet; the strict < keeps the earlier side on a tie, so the first side
  // covering nothing wins even if later ones also cover nothing.
  long long least = -1;
  for (const Rect& side : sides) {
    const Rect inside = keepInside(side, area);
    const long long covered = overlapArea(inside, opener);
    if (least < 0 || covered < least) {
      best = inside;
      least = covered;
    }
  }
  return best;
}

std::uint32_t packPoint(int x, int y) {
  // Unsigned arithmetic wraps, so packPoint(-1, 2) is 2 * 65536 - 1 = 0x0001FFFF.
  return static_cast<std::uint32_t>(x) + static_cast<std::uint32_t>(y) * 65536u;
}

PixelPoint unpackPoint(std::uint32_t packed) {
  // A negative x borrows from the high half; adding it back first undoes that.
  const int x = static_cast<std::int16_t>(packed & 0xFFFFu);
  // For 0x0001FFFF: x = -1, and (0x0001FFFF + 1) >> 16 gives y = 2.
  const int y = static_cast<std::int16_t>((packed - static_cast<std::uint32_t>(x)) >> 16);
  return {x, y};
}

namespace {

// A position in window units as whole pixels, or nothing when it is not a
// usable number.
std::optional<int> toPixels(double units, double unitsPerPixel) {
  if (!(unitsPerPixel > 0)) return std::nullopt;  // also catches NaN
  // std::round takes halves away from zero; the range check precedes the cast because converting
  // an out-of-range double to int is undefined.
  const double pixels = std::round(units / unitsPerPixel);
  if (!std::isfinite(pixels) || pixels < std::numeric_limits<int>::min() ||
      pixels > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(pixels);
}

}  // namespace

std::optional<int> listItemUnderPointer(double x, double y, double unitsPerPixelX,
                                        double unitsPerPixelY,
                                        const ItemFromPoint& itemFromPoint, int itemCount) {
  const auto px = toPixels(x, unitsPerPixelX);
  const auto py = toPixels(y, unitsPerPixelY);
  if (!px || !py || !itemFromPoint) return std::nullopt;
  const std::int32_t r = itemFromPoint(packPoint(*px, *py));
  // A reply such as 0x00010003 has its high half set and counts as outside; r >= itemCount rejects
  // indices the list has no text for.
  if (r < 0 || (r >> 16) != 0 || r >= itemCount) return std::nullopt;
  return r;
}

std::string listToolTip(std::optional<int> item, const std::vector<std::string>& itemTexts) {
  // A negative or too large index gives an empty tip rather than reading past the texts.
  if (!item || *item < 0 || static_cast<std::size_t>(*item) >= itemTexts.size()) return {};
  return itemTexts[static_cast<std::size_t>(*item)];
}

std::vector<HighlightChange> highlightOnEnter(std::span<const StripRun> strip,
                                              std::string_view button) {
  for (const StripRun& run : strip) {
    for (std::size_t i = 0; i < run.size(); ++i) {
      if (run[i] != button) continue;
      // The search stops at the first match, so a name found in two runs only changes the first;
      // the order is button on, left neighbour off, right neighbour off.
      std::vector<HighlightChange> changes{{run[i], kHighlightOn}};
      if (i > 0) changes.push_back({run[i - 1], kHighlightOff});
      if (i + 1 < run.size()) changes.push_back({run[i + 1], kHighlightOff});
      return changes;
    }
  }
  return {};
}

std::vector<HighlightChange> highlightAllOff(std::span<const StripRun> strip) {
  std::vector<HighlightChange> changes;
  for (const StripRun& run : strip)
    for (std::string_view button : run) changes.push_back({button, kHighlightOff});
  return changes;
}

std::string hoverSoundName(const platform::WorkDir& workDir) {
  // The name is handed over bare, relative to the working directory.
  return workDir.exists(kHoverSoundFile) ? std::string(kHoverSoundFile) : std::string();
}

}  // namespace lumen::shell
