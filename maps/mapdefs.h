// The five map windows as data: caption, list, index buttons, marker
// panels, Print item, the fixed lines of their place look-up, and the
// picture: the land it covers, its projection and size, and where the
// controls sit on it.
#pragma once

#include "reference/referencelookup.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lumen::maps {

// Degrees: west and east longitude, south and north latitude.
struct GeoBox {
  double west = 0, east = 0, south = 0, north = 0;
};

struct PixelPoint {
  double x = 0, y = 0;
};

// Mercator over a box: the west edge at x 0, the north edge at y 0, the
// width given and the height that keeps the scale equal along both axes.
class Projection {
 public:
  Projection(GeoBox box, int width);
  int width() const { return width_; }
  int height() const { return height_; }
  const GeoBox& box() const { return box_; }
  PixelPoint toPixel(double latitude, double longitude) const;
  // The inverse: the latitude and longitude of a pixel position.
  std::pair<double, double> toGeo(double x, double y) const;

 private:
  GeoBox box_;
  int width_ = 0, height_ = 0;
  double northY_ = 0, scale_ = 0;
};

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

struct IndexButton {
  std::string_view name;     // "SSPanel6"
  std::string_view caption;  // "Easton's Index"
  std::string_view toolTip;  // "Easton's"
  std::string_view window;   // "FormNH"
};

// A panel on the map that closes this map and opens another.
struct MarkerPanel {
  std::string_view name;     // "SSPanel4"
  std::string_view caption;  // and tool tip: "Jerusalem"
  std::string_view target;   // "Form4"
  double latitude = 0, longitude = 0;  // where it sits
};

struct FixedLookupLine {
  reference::ReferenceWork work;
  std::string_view key;
  std::vector<std::string> lines;
};

struct MapDef {
  std::string_view window;   // "Form10"
  std::string_view caption;  // "PALESTINE"
  std::vector<std::string_view> items;  // List1, in the order they are added
  std::vector<IndexButton> indexButtons;
  std::vector<MarkerPanel> markers;
  std::string_view printItem;           // "printform5"
  std::vector<FixedLookupLine> fixedLines;
  // Extra windows that "Exit" closes (Form22a closes Form10 and Form4).
  std::vector<std::string_view> exitAlsoCloses;

  // The picture: a rendered map in the program folder, or (empty) the city
  // plan drawn by the window.
  std::string_view image;
  GeoBox box;
  int width = 0;
  // Controls on the picture, in its pixels.
  PixelRect list;
  PixelPoint buttons;  // top left of the column of index buttons
  PixelPoint exit;     // top left of "Exit"

  Projection projection() const { return Projection(box, width); }
};

// A scale bar for the middle of a map: a round length whose bar is about
// `wanted` pixels long (never above 1.6 times it), in kilometres, or in
// metres below one.
struct ScaleBar {
  double kilometres = 0;
  double pixels = 0;
  std::string label;  // "50 km", "500 m"
};
ScaleBar scaleBar(const Projection& projection, double wanted = 110);

std::span<const MapDef> mapDefs();
const MapDef* mapDef(std::string_view window);

// The place look-up's rules for a map: only the map's own fixed lines, no
// other fixed lines or renamed keys.
reference::LookupRules placeLookupRules(const MapDef& map);

// The place look-up's message for an empty choice, or nothing when the
// choice (already trimmed) is a word to look up.
std::optional<std::string_view> placeChoiceMessage(std::string_view choice);
inline constexpr std::string_view kNoPlaceChosen = "You didn't select a Word in list box!";
inline constexpr std::string_view kNothingHighlighted = " Nothing was HIGHLIGHTED!";
inline constexpr std::string_view kTryAgain = "Try Again";
inline constexpr std::string_view kCantPrint = "The form can't be printed.";

// The picture sizes shared by the windows and the data builder.
inline constexpr std::string_view kMapImageSuffix = ".png";

}  // namespace lumen::maps
