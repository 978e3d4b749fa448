// Where the names go on a map: each label beside its place (or centred on
// it, for lands and waters), never over another label, a marker or a
// control, and inside the picture.
#pragma once

#include <vector>

namespace lumen::maps {

struct Box {
  double x = 0, y = 0, width = 0, height = 0;
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  bool intersects(const Box& o) const {
    return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
  }
  double overlap(const Box& o) const;
  bool inside(const Box& o) const {
    return x >= o.x && y >= o.y && right() <= o.right() && bottom() <= o.bottom();
  }
};

struct LabelRequest {
  double x = 0, y = 0;           // the place, in picture pixels
  double width = 0, height = 0;  // the text's size
  bool centred = false;          // a land or water name: centred on the place
  bool marker = true;            // a dot is drawn at the place
};

struct PlacedLabel {
  Box box;
  bool leader = false;  // moved away from its place: draw a line to it
};

inline constexpr double kMarkerRadius = 3.5;

// Places the labels in the order given, each at the first free spot of a
// widening ring of candidates; a label with no free spot takes the one that
// overlaps least. Markers of every request and the obstacles are kept
// clear, and everything stays inside `bounds`.
std::vector<PlacedLabel> placeLabels(const std::vector<LabelRequest>& requests,
                                     const std::vector<Box>& obstacles, const Box& bounds);

}  // namespace lumen::maps
