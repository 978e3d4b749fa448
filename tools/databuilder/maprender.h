// The map pictures: coastlines, lakes and rivers of the GSHHG data, taken
// from GMT (Debian's gmt and gmt-gshhg-high) and painted in the maps'
// projection into PNG files of the program folder. GMT is started with an
// argument list; nothing goes through a shell.
#pragma once

#include "maps/mapdefs.h"

#include <QImage>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace lumen::databuilder {

// One line of a GMT multi-segment dump: lines in degrees, each with the
// level its segment header names (1 coast, 2 lake shore ...; river levels
// for rivers).
struct GeoLine {
  int level = 0;
  std::vector<std::pair<double, double>> points;  // longitude, latitude
};
// Parses "> ... Level N" headers and "lon lat" rows; other lines are passed
// over.
std::vector<GeoLine> parseSegments(std::string_view text);

// What the painter needs of one map.
struct MapData {
  int columns = 0, rows = 0;         // of the land mask, north row first
  std::vector<unsigned char> land;   // 1 land, 0 water
  std::vector<GeoLine> shores;
  std::vector<GeoLine> rivers;
};

// The Suez canal is in the coastline data; these maps show the land before
// it: inside its strip water becomes land and shore lines are cut away.
inline constexpr maps::GeoBox kSuezCanal{32.25, 32.62, 29.99, 31.10};
void removeWaterway(MapData& data, const maps::GeoBox& map, const maps::GeoBox& strip);

// Paints the picture of a map from its data.
QImage paintMap(const maps::MapDef& map, const MapData& data);

// Runs a program with arguments; true with its standard output when it
// exits with 0, else false with its error output in `error`. GMT runs in
// `workDir`, where it leaves its history file.
using Runner = std::function<bool(const std::vector<std::string>& arguments, std::string& output,
                                  std::string& error)>;
Runner gmtRunner(const std::string& program, const std::string& workDir);

// Asks GMT for a map's data; false with a message when GMT fails.
bool fetchMapData(const maps::MapDef& map, const Runner& gmt, const std::filesystem::path& scratch,
                  MapData& data, std::string& error);

struct MapBuild {
  int written = 0, unchanged = 0;
  bool skipped = false;  // GMT or its coastline data missing: said so, nothing written
  bool failed = false;   // a file could not be written
  long long milliseconds = 0;
};
// Renders every map with a picture file into `out`, saying on `log` what
// it did or why it could not.
MapBuild buildMaps(const std::filesystem::path& out, std::ostream& log,
                   const std::string& gmtProgram = "gmt");

}  // namespace lumen::databuilder
