/*
 * Holds the fixed definitions of the map windows and the Mercator projection that turns their
 * geographic boxes into pixel sizes. makeDefs builds the five definitions once, the first time
 * mapDefs is called. It then places the controls that are measured from the picture's bottom,
 * using each projection's height. Projection maps latitude and longitude to pixels and back, at a
 * scale set by the box's width in degrees and the picture's width, and scaleBar picks a round
 * distance from it. The remaining helpers turn a definition's fixed lines into reference lookup
 * rules and a list choice into a message.
 */
#include "maps/mapdefs.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace lumen::maps {
namespace {

using reference::ReferenceWork;

// Returns the Mercator ordinate ln(tan(pi/4 + phi/2)) of a latitude given in degrees; it grows
// without bound towards the poles.
double mercatorY(double latitude) {
  const double phi = latitude * std::numbers::pi / 180.0;
  return std::log(std::tan(std::numbers::pi / 4.0 + phi / 2.0));
}

constexpr IndexButton kEaston{"", "Easton's Index", "Easton's", "FormNH"};
constexpr IndexButton kNave{"", "Nave's Index", "Nave's", "FormNa"};
constexpr IndexButton kTorrey{"", "Torry's Index", "Torry's", "FormTa"};

// Copies a shared index button and gives it this control name and, when one is given, a different
// caption; an empty caption keeps the shared one.
IndexButton named(IndexButton b, std::string_view name, std::string_view caption = {}) {
  b.name = name;
  if (!caption.empty()) b.caption = caption;
  return b;
}

std::vector<MapDef> makeDefs() {
  std::vector<MapDef> defs;

  MapDef palestine;
  palestine.window = "Form10";
  palestine.caption = "PALESTINE";
  palestine.items = {"Agriculture", "Dead Sea", "Jerusalem", "Tiberias", "Tyre", "Capernaum",
                     "Caesarea", "Joppa", "Bethlehem", "Hebron", "Beersheba", "Gaza",
                     "Bethany", "Jordan", "Rivers of Judah", "Nazareth", "Shechem",
                     "Jacob's Well", "Galilee", "Caesarea Philippi", "Decapolis", "Samaria",
                     "Judea", "Juda", "Sea", "Idumaea", "Syrophenician", "Israel", "Palestine"};
  palestine.indexButtons = {named(kEaston, "SSPanel6"), named(kNave, "SSPanel7"),
                            named(kTorrey, "SSPanel2")};
  palestine.markers = {{"SSPanel4", "Jerusalem", "Form4", 31.64, 35.43}};
  palestine.printItem = "printform5";
  palestine.fixedLines = {
      {ReferenceWork::Easton, "Sea", {"00003250 Sea, The"}},
      {ReferenceWork::Nave, "BETHANY", {"05000726 BETHANY"}},
      {ReferenceWork::Nave, "ISRAEL", {"05001556 EL-ELOHE-ISRAEL", "05002581 ISRAEL"}},
      {ReferenceWork::Nave, "SYROPHENICIAN", {"05004773 SYROPHENICIAN"}},
  };
  palestine.image = "map-palestine.png";
  palestine.box = {33.55, 36.65, 30.85, 33.55};
  palestine.width = 760;
  palestine.list = {10, 10, 150, 300};
  palestine.buttons = {10, 322};
  palestine.exit = {10, 748};
  defs.push_back(palestine);

  MapDef jerusalem;
  jerusalem.window = "Form4";
  jerusalem.caption = "Jerusalem";
  jerusalem.items = {"Jerusalem", "Caiaphas", "Gate", "Gethsemane", "Pool", "Mount", "Golgotha",
                     "Skull", "Gardens", "Dung-gate", "Temple", "Potters field", "Siloam",
                     "Olives", "Tomb", "Wall", "Watch", "Wilderness", "Sanhedrin", "Ascension",
                     "Hinnom", "Herod", "Kidron", "Bethesda", "Tabernacle", "Beautiful gate"};
  jerusalem.indexButtons = {named(kEaston, "SSCommand2", "Eastons's Index"),
                            named(kNave, "SSCommand1"), named(kTorrey, "SSPanel1")};
  jerusalem.printItem = "printform4";
  jerusalem.fixedLines = {
      {ReferenceWork::Easton, "Skull", {"00003457 Skull, The place of a"}},
      {ReferenceWork::Easton, "Olives", {"00002780 Olives, Mount of"}},
      {ReferenceWork::Nave, "OLIVES", {"05003641 OLIVES, MOUNT OF"}},
      {ReferenceWork::Nave, "WALL", {"05005108 WALLS, OF THE CITIES"}},
  };
  jerusalem.box = {35.2180, 35.2515, 31.7660, 31.7875};
  jerusalem.width = 800;
  jerusalem.list = {10, 10, 150, 290};
  jerusalem.buttons = {10, 312};
  jerusalem.exit = {10, 0};  // set below, from the height
  defs.push_back(jerusalem);

  MapDef oldWorld;
  oldWorld.window = "FORM21";
  oldWorld.caption = "The Old World";
  oldWorld.items = {"Eden", "Ezion-geber", "Moses", "Abraham", "Isaac", "Jacob", "Noah",
                    "Pharaoh", "Erech", "Goshen", "Memphis", "Moab", "Succoth", "Canaan",
                    "Sinai", "Horeb", "Midian", "Edom", "Ammon", "Jerusalem", "Jericho",
                    "Arabia", "Sidon", "Tyre", "Cyprus", "Damascus", "Hittites", "Euphrates",
                    "Hermon", "Chaldea", "Ur", "Elam", "Red Sea", "River", "Babylon", "Raamses",
                    "Nineveh", "Asshur", "Ararat", "Haran", "Assyria", "Nile", "Media", "Persia"};
  oldWorld.indexButtons = {named(kEaston, "SSPanel1"), named(kNave, "SSPanel4"),
                           named(kTorrey, "SSPanel5")};
  oldWorld.markers = {{"SSPanel2", "Palestine", "Form22c", 32.9, 32.2}};
  oldWorld.printItem = "printform2";
  oldWorld.fixedLines = {
      {ReferenceWork::Nave, "EZION-GEBER", {"05001776 EZION-GABER (EZION-GEBER)"}},
  };
  oldWorld.image = "map-oldworld.png";
  oldWorld.box = {24.0, 56.0, 22.0, 42.5};
  oldWorld.width = 960;
  oldWorld.list = {770, 520, 180, 200};
  oldWorld.buttons = {10, 10};
  oldWorld.exit = {10, 0};
  defs.push_back(oldWorld);

  MapDef paul;
  paul.window = "Form22a";
  paul.caption = "Jerusalem to Rome";
  paul.items = {"Alexandria", "Appii-Forum", "Apollonia", "Antioch", "Athens", "Amphipolis",
                "Assos", "Attalia", "Berea", "Colossae", "Cyrene", "Caesarea", "Corinth",
                "Damascus", "Derbe", "Ephesus", "Egypt", "Galatia", "Iconium", "Jerusalem",
                "Lystra", "Miletus", "Memphis", "Melita", "Mitylene", "Macedonia", "Neapolis",
                "Paphos", "Patara", "Philippi", "Ptolemais", "Puteoli", "Perga", "Rhegium",
                "Rhodes", "Rome", "Sea", "Syracuse", "Salamis", "Seleucia", "Sidon",
                "Thessalonica", "Three Taverns", "Troas", "Tarsus", "Tyre"};
  paul.indexButtons = {named(kEaston, "SSPanel8"), named(kNave, "SSPanel9"),
                       named(kTorrey, "SSPanel11")};
  paul.markers = {{"SSPanel3", "Palestine", "Form10", 33.0, 33.3},
                  {"SSPanel4", "Jerusalem", "Form4", 30.7, 35.9}};
  paul.printItem = "printmap1";
  paul.fixedLines = {
      {ReferenceWork::Easton, "Appii-Forum", {"00000272 Appii Forum"}},
      {ReferenceWork::Easton, "Sea", {"00003250 Sea, The"}},
  };
  paul.exitAlsoCloses = {"Form10", "Form4"};
  paul.image = "map-paul.png";
  paul.box = {11.5, 37.5, 27.6, 43.2};
  paul.width = 980;
  paul.list = {330, 560, 190, 150};
  // A y of 0 is filled in below from the picture's height, and the exit of this window is set
  // there outright.
  paul.buttons = {10, 0};
  paul.exit = {0, 0};
  defs.push_back(paul);

  MapDef kingdom;
  kingdom.window = "Form22c";
  kingdom.caption = "Kingdom of David and Solomon";
  kingdom.items = {"Sidon", "Tyre", "Kadesh", "Accho", "Megiddo", "Taanach", "Shechem", "Joppa",
                   "Gezer", "Philistia", "Ashdod", "Gaza", "Desert", "Ziklag", "Jordan", "Gath",
                   "Hebron", "Beersheba", "Jerusalem", "Gibeah", "Tamar", "Edom", "Moab",
                   "Chinnereth", "Kir-haraseth", "Dan", "Hazor", "Aram", "Ashtaroth", "Edrei",
                   "Ramoth", "Rabbah", "Medeba", "Salt Sea", "David", "Solomon"};
  kingdom.indexButtons = {named(kEaston, "SSPanel1"), named(kNave, "SSPanel5"),
                          named(kTorrey, "SSPanel2")};
  kingdom.printItem = "printform3";
  kingdom.image = "map-kingdom.png";
  kingdom.box = {33.6, 37.4, 29.9, 33.9};
  kingdom.width = 630;
  kingdom.list = {10, 10, 140, 250};
  kingdom.buttons = {10, 272};
  kingdom.exit = {10, 0};
  defs.push_back(kingdom);

  // Controls measured from the bottom of the picture.
  for (MapDef& d : defs) {
    // The height comes from each definition's projection, and a y of 0 means not yet placed. The
    // exit goes 34 pixels above the bottom and the index buttons 90 pixels above that, three rows
    // of 30. The journeys window's exit moves to the bottom right, 80 pixels in from the right
    // edge.
    const int height = d.projection().height();
    if (d.exit.y == 0) d.exit.y = height - 34;
    if (d.buttons.y == 0) d.buttons.y = height - 34 - 3 * 30;
    if (d.window == "Form22a") d.exit = {double(d.width) - 80, double(height) - 34};
  }
  return defs;
}

}  // namespace

// The scale is pixels per radian of longitude, so the width spans the box exactly, and the height
// is the Mercator span from north to south at that scale. For the Jerusalem box, 0.0335 degrees
// over 800 pixels gives about 1.37 million pixels per radian and a height of about 604. A box with
// no east-west span gets a scale of 0.
Projection::Projection(GeoBox box, int width) : box_(box), width_(width) {
  northY_ = mercatorY(box.north);
  const double span = (box.east - box.west) * std::numbers::pi / 180.0;
  scale_ = span > 0 ? width / span : 0;
  height_ = int(std::lround((northY_ - mercatorY(box.south)) * scale_));
}

PixelPoint Projection::toPixel(double latitude, double longitude) const {
  // Longitude maps linearly across and latitude through Mercator; y is measured down from the
  // north edge, so points south of it have positive y.
  const double x = (longitude - box_.west) * std::numbers::pi / 180.0 * scale_;
  const double y = (northY_ - mercatorY(latitude)) * scale_;
  return {x, y};
}

// Inverts toPixel: longitude undoes the linear step, and latitude undoes Mercator with 2·atan(e^y)
// − pi/2.
std::pair<double, double> Projection::toGeo(double x, double y) const {
  const double longitude = box_.west + x / scale_ * 180.0 / std::numbers::pi;
  const double my = northY_ - y / scale_;
  const double latitude = (2.0 * std::atan(std::exp(my)) - std::numbers::pi / 2.0) * 180.0 / std::numbers::pi;
  return {latitude, longitude};
}

ScaleBar scaleBar(const Projection& projection, double wanted) {
  const GeoBox& b = projection.box();
  // Measures pixels per kilometre along a step of one hundredth of the box's latitude span at its
  // middle, taking 111.195 km to a degree; a picture with no positive scale returns the empty bar.
  const double middle = (b.north + b.south) / 2, step = (b.north - b.south) / 100;
  const PixelPoint a = projection.toPixel(middle, b.west), c = projection.toPixel(middle + step, b.west);
  const double pixelsPerKm = (a.y - c.y) / (step * 111.195);
  ScaleBar bar;
  if (!(pixelsPerKm > 0)) return bar;
  static constexpr double kLengths[] = {0.1, 0.2, 0.25, 0.5, 1, 2, 5, 10, 20, 25, 50, 100, 200, 250, 500, 1000};
  // The first loop takes the largest length whose bar is at most 1.6 times the wanted pixels, or
  // 0.1 km when none is; the second loop then prefers the first length whose bar falls between the
  // wanted pixels and 1.6 times that. At 30 px per km with 100 wanted, the first loop stops at 5
  // km (150 px) and the second also picks 5 km.
  bar.kilometres = kLengths[0];
  for (double length : kLengths)
    if (length * pixelsPerKm <= wanted * 1.6) bar.kilometres = length;
    else break;
  for (double length : kLengths)
    if (length * pixelsPerKm >= wanted && length * pixelsPerKm <= wanted * 1.6) {
      bar.kilometres = length;
      break;
    }
  bar.pixels = bar.kilometres * pixelsPerKm;
  char text[32];
  // Under one kilometre the label is in metres, so 0.25 km gives "250 m".
  if (bar.kilometres < 1) std::snprintf(text, sizeof text, "%d m", int(std::lround(bar.kilometres * 1000)));
  else std::snprintf(text, sizeof text, "%d km", int(std::lround(bar.kilometres)));
  bar.label = text;
  return bar;
}

// The definitions are built on the first call and kept for the program's life, so the returned
// span and the pointers from mapDef stay valid.
std::span<const MapDef> mapDefs() {
  static const std::vector<MapDef> defs = makeDefs();
  return defs;
}

// Finds a definition by its window name and returns null when no map has that name.
const MapDef* mapDef(std::string_view window) {
  for (const MapDef& d : mapDefs())
    if (d.window == window) return &d;
  return nullptr;
}

// Collects each fixed lookup line under the rules of its reference work, in definition order.
reference::LookupRules placeLookupRules(const MapDef& map) {
  reference::LookupRules rules;
  for (const FixedLookupLine& f : map.fixedLines)
    rules.of(f.work).fixed.push_back({std::string(f.key), f.lines, true});
  return rules;
}

// An empty choice and a single space each have their own message; any other choice gets no
// message.
std::optional<std::string_view> placeChoiceMessage(std::string_view choice) {
  if (choice.empty()) return kNoPlaceChosen;
  if (choice == " ") return kNothingHighlighted;
  return std::nullopt;
}

}  // namespace lumen::maps
