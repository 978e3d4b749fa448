/*
 * Places map labels greedily, in request order. For each label, candidates lists boxes ring by
 * ring outward from its place. placeLabels slides each box inside the bounds and scores its
 * overlap with labels already placed, with the obstacles and with every marker, then takes the
 * first box that overlaps nothing, or else the cheapest. Each placed box counts as taken for every
 * later label, so earlier requests get the better spots.
 */
#include "maps/labels.h"

#include <algorithm>
#include <limits>

namespace lumen::maps {

// Returns the shared area of two boxes, or 0 when they only touch or do not meet.
double Box::overlap(const Box& o) const {
  const double w = std::min(right(), o.right()) - std::max(x, o.x);
  const double h = std::min(bottom(), o.bottom()) - std::max(y, o.y);
  return w > 0 && h > 0 ? w * h : 0;
}

namespace {

// Returns the marker's square plus one pixel on each side: 9 by 9 for the 3.5 radius.
Box markerBox(const LabelRequest& r) {
  return {r.x - kMarkerRadius - 1, r.y - kMarkerRadius - 1, 2 * kMarkerRadius + 2,
          2 * kMarkerRadius + 2};
}

// Candidate boxes for a label, nearest first.
std::vector<Box> candidates(const LabelRequest& r) {
  std::vector<Box> out;
  const double w = r.width, h = r.height;
  // A centred label first tries its own spot, then eight offsets in each of 8 rings, stepping
  // three quarters of its height vertically and a quarter of its width sideways: 65 boxes in all.
  if (r.centred) {
    for (int ring = 0; ring <= 8; ++ring) {
      const double dy = ring * h * 0.75, dx = ring * w * 0.25;
      const double cx = r.x - w / 2, cy = r.y - h / 2;
      out.push_back({cx, cy - dy, w, h});
      if (ring == 0) continue;
      out.push_back({cx, cy + dy, w, h});
      out.push_back({cx + dx, cy, w, h});
      out.push_back({cx - dx, cy, w, h});
      out.push_back({cx + dx, cy - dy, w, h});
      out.push_back({cx - dx, cy + dy, w, h});
      out.push_back({cx - dx, cy - dy, w, h});
      out.push_back({cx + dx, cy + dy, w, h});
    }
    return out;
  }
  // A label set beside its place gets 8 boxes in each of 8 rings, 64 in all; ring 0 touches the
  // marker, and each later ring moves 7 pixels farther sideways and 6 farther vertically.
  const double gap = kMarkerRadius + 2;
  for (int ring = 0; ring <= 7; ++ring) {
    const double e = ring * 7.0;  // how far beyond the marker
    const double ev = ring * 6.0;
    out.push_back({r.x + gap + e, r.y - h / 2, w, h});                // right
    out.push_back({r.x - gap - e - w, r.y - h / 2, w, h});            // left
    out.push_back({r.x + gap / 2 + e, r.y - gap - ev - h + 3, w, h});  // above right
    out.push_back({r.x + gap / 2 + e, r.y + gap + ev - 3, w, h});      // below right
    out.push_back({r.x - w / 2, r.y - gap - ev - h, w, h});            // above
    out.push_back({r.x - w / 2, r.y + gap + ev, w, h});                // below
    out.push_back({r.x - gap / 2 - e - w, r.y - gap - ev - h + 3, w, h});  // above left
    out.push_back({r.x - gap / 2 - e - w, r.y + gap + ev - 3, w, h});      // below left
  }
  return out;
}

}  // namespace

std::vector<PlacedLabel> placeLabels(const std::vector<LabelRequest>& requests,
                                     const std::vector<Box>& obstacles, const Box& bounds) {
  std::vector<Box> markers;
  for (const LabelRequest& r : requests)
    if (r.marker) markers.push_back(markerBox(r));
  std::vector<PlacedLabel> placed;
  std::vector<Box> taken;
  for (const LabelRequest& r : requests) {
    const auto options = candidates(r);
    double bestCost = std::numeric_limits<double>::max();
    std::size_t best = 0;
    for (std::size_t i = 0; i < options.size(); ++i) {
      Box b = options[i];
      // Keep inside the picture by sliding, then score what it covers.
      b.x = std::clamp(b.x, bounds.x, std::max(bounds.x, bounds.right() - b.width));
      b.y = std::clamp(b.y, bounds.y, std::max(bounds.y, bounds.bottom() - b.height));
      double cost = 0;
      // Overlap with labels and obstacles weighs four times as much as covering a marker.
      for (const Box& t : taken) cost += t.overlap(b) * 4;
      for (const Box& o : obstacles) cost += o.overlap(b) * 4;
      for (const Box& m : markers) cost += m.overlap(b);
      if (cost == 0) {
        best = i;
        bestCost = 0;
        break;
      }
      // Prefer the nearer of two equally bad spots.
      cost += double(i) * 0.01;
      if (cost < bestCost) {
        bestCost = cost;
        best = i;
      }
    }
    Box b = options[best];
    b.x = std::clamp(b.x, bounds.x, std::max(bounds.x, bounds.right() - b.width));
    b.y = std::clamp(b.y, bounds.y, std::max(bounds.y, bounds.bottom() - b.height));
    // Index 0 for centred labels and the first 8 boxes (ring 0) for the others count as at the
    // place; any other box gets a leader line, but only when a marker is drawn.
    const bool moved = r.centred ? best > 0 : best >= 8;
    placed.push_back({b, moved && r.marker});
    taken.push_back(b);
  }
  return placed;
}

}  // namespace lumen::maps
