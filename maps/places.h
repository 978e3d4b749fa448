// The places of the five maps: where each lies and on which maps, read from
// the table data/tables/places.tsv that is built into the program.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lumen::maps {

enum class PlaceKind { City, Region, Water, River, Mountain, Island, Site, None };

struct Place {
  std::string name;
  std::optional<double> latitude;   // degrees north; nothing: no marker
  std::optional<double> longitude;  // degrees east
  PlaceKind kind = PlaceKind::None;
  std::vector<std::string> maps;    // window names
  std::string note;

  bool hasPosition() const { return latitude && longitude; }
  bool onMap(std::string_view window) const;
};

// Parses the table: "#" lines and the header line are skipped; each row has
// six tab-separated fields. A row that does not parse (too few fields, a
// coordinate that is not a number or out of range, one coordinate without
// the other, an unknown kind) is left out and described in `problems`.
std::vector<Place> parsePlaces(std::string_view text, std::vector<std::string>* problems = nullptr);

// The shipped table.
std::span<const Place> places();

// The rows of one map, in table order.
std::vector<const Place*> placesOn(std::string_view window);
// The row of a map for a name, or nullptr.
const Place* placeOn(std::string_view window, std::string_view name);

}  // namespace lumen::maps
