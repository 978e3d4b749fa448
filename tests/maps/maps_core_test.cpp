// The maps without windows: the places table against the five lists, the
// projection, the placement of names, and the place look-up's rules over
// small invented indexes.
#include "maps/labels.h"
#include "maps/mapdefs.h"
#include "maps/places.h"

#include "platform/workdir.h"
#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace lumen::maps {
namespace {

TEST(PlacesTable, EveryListItemHasItsRowAndEveryPositionLiesOnItsMap) {
  std::vector<std::string> problems;
  // The shipped table parses whole.
  EXPECT_FALSE(places().empty());
  for (const MapDef& map : mapDefs()) {
    SCOPED_TRACE(std::string(map.window));
    std::set<std::string_view> seen;
    for (std::string_view item : map.items) {
      EXPECT_TRUE(seen.insert(item).second) << "twice in the list: " << item;
      const Place* p = placeOn(map.window, item);
      ASSERT_TRUE(p) << "no row for " << item;
      if (p->kind == PlaceKind::None) {
        EXPECT_FALSE(p->hasPosition()) << item;
        EXPECT_FALSE(p->note.empty()) << item;
      } else {
        EXPECT_TRUE(p->hasPosition()) << item;
      }
      if (map.window == "Form4") {
        EXPECT_TRUE(p->kind == PlaceKind::Site || p->kind == PlaceKind::Region) << item;
      } else {
        EXPECT_NE(p->kind, PlaceKind::Site) << item;
      }
    }
    for (const Place* p : placesOn(map.window)) {
      if (!p->hasPosition()) continue;
      EXPECT_GT(*p->latitude, map.box.south) << p->name;
      EXPECT_LT(*p->latitude, map.box.north) << p->name;
      EXPECT_GT(*p->longitude, map.box.west) << p->name;
      EXPECT_LT(*p->longitude, map.box.east) << p->name;
      // One row per name on a map.
      int rows = 0;
      for (const Place* q : placesOn(map.window)) rows += q->name == p->name;
      EXPECT_EQ(rows, 1) << p->name;
    }
  }
  // A few identifications, to the tenth of a degree.
  struct Fix {
    const char* window;
    const char* name;
    double lat, lon;
  };
  for (const Fix& f : {Fix{"Form10", "Capernaum", 32.9, 35.6}, Fix{"FORM21", "Ur", 31.0, 46.1},
                       Fix{"FORM21", "Nineveh", 36.4, 43.2}, Fix{"Form22a", "Rome", 41.9, 12.5},
                       Fix{"Form22a", "Troas", 39.8, 26.2}, Fix{"Form22c", "Megiddo", 32.6, 35.2},
                       Fix{"Form4", "Golgotha", 31.8, 35.2}}) {
    const Place* p = placeOn(f.window, f.name);
    ASSERT_TRUE(p) << f.name;
    EXPECT_NEAR(*p->latitude, f.lat, 0.06) << f.name;
    EXPECT_NEAR(*p->longitude, f.lon, 0.06) << f.name;
  }
}

TEST(PlacesTable, BadRowsAreLeftOutAndNamed) {
  std::vector<std::string> problems;
  const auto rows = parsePlaces(
      "# comment\n"
      "place\tlatitude\tlongitude\tkind\tmaps\tnote\n"
      "Tyre\t33.27\t35.20\tcity\tForm10,FORM21\tSur\r\n"
      "Moses\t\t\tnone\tFORM21\ta person\n"
      "Short\t1\t2\n"
      "Half\t31.0\t\tcity\tForm10\t\n"
      "Far\t95\t35\tcity\tForm10\t\n"
      "Word\tabc\t35\tcity\tForm10\t\n"
      "Odd\t31\t35\tcastle\tForm10\t\n",
      &problems);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].name, "Tyre");
  EXPECT_EQ(rows[0].maps, (std::vector<std::string>{"Form10", "FORM21"}));
  EXPECT_EQ(rows[0].note, "Sur");
  EXPECT_DOUBLE_EQ(*rows[0].latitude, 33.27);
  EXPECT_FALSE(rows[1].hasPosition());
  EXPECT_EQ(problems.size(), 5u);
}

TEST(Projection, CornersEdgesAndTheWayBack) {
  const Projection p({34.0, 36.0, 31.0, 33.0}, 600);
  EXPECT_GT(p.height(), 600);  // Mercator stretches north-south at 32 degrees
  EXPECT_LT(p.height(), 720);
  auto nw = p.toPixel(33.0, 34.0), se = p.toPixel(31.0, 36.0);
  EXPECT_NEAR(nw.x, 0, 1e-9);
  EXPECT_NEAR(nw.y, 0, 1e-9);
  EXPECT_NEAR(se.x, 600, 1e-9);
  EXPECT_NEAR(se.y, p.height(), 0.5);
  // Equal scale: a small step east and north cover the same pixels, allowing
  // for the cosine of the latitude.
  auto a = p.toPixel(32.0, 35.0), east = p.toPixel(32.0, 35.01), north = p.toPixel(32.01, 35.0);
  EXPECT_NEAR((a.y - north.y) * std::cos(32.0 * 3.14159265 / 180), east.x - a.x, 0.01);
  auto [lat, lon] = p.toGeo(a.x, a.y);
  EXPECT_NEAR(lat, 32.0, 1e-9);
  EXPECT_NEAR(lon, 35.0, 1e-9);
}

TEST(Projection, ScaleBarsAreRoundLengthsOfAboutTheWantedSize) {
  for (const MapDef& map : mapDefs()) {
    const ScaleBar bar = scaleBar(map.projection());
    EXPECT_GE(bar.pixels, 110 / 1.6) << map.window;
    EXPECT_LE(bar.pixels, 110 * 1.6) << map.window;
  }
  // Palestine: 245 pixels to a degree of longitude, 94 km at 32 degrees, so
  // about 2.6 pixels a kilometre and 50 km is 130 pixels.
  EXPECT_EQ(scaleBar(mapDef("Form10")->projection()).label, "50 km");
  EXPECT_EQ(scaleBar(mapDef("Form4")->projection()).label, "500 m");
}

TEST(Labels, CrowdedPlacesGetNamesThatDoNotOverlapAndKeepClearOfControls) {
  std::vector<LabelRequest> requests;
  // Twelve places in a small cluster, two lands centred among them.
  for (int i = 0; i < 12; ++i) requests.push_back({200.0 + (i % 4) * 9, 200.0 + (i / 4) * 8, 60, 14, false, true});
  requests.push_back({210, 205, 90, 16, true, false});
  requests.push_back({230, 215, 90, 16, true, false});
  const std::vector<Box> controls = {{100, 150, 80, 60}};
  const Box bounds{0, 0, 500, 400};
  const auto placed = placeLabels(requests, controls, bounds);
  ASSERT_EQ(placed.size(), requests.size());
  for (std::size_t i = 0; i < placed.size(); ++i) {
    EXPECT_TRUE(placed[i].box.inside(bounds)) << i;
    EXPECT_FALSE(placed[i].box.intersects(controls[0])) << i;
    for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(placed[i].box.intersects(placed[j].box)) << i << " " << j;
    // No name covers another place's marker.
    for (std::size_t k = 0; k < 12; ++k) {
      if (k == i) continue;
      const Box marker{requests[k].x - kMarkerRadius, requests[k].y - kMarkerRadius, 2 * kMarkerRadius, 2 * kMarkerRadius};
      EXPECT_FALSE(placed[i].box.intersects(marker)) << i << " over marker " << k;
    }
  }
  // A lone place keeps its name right beside it, without a leader.
  const auto lone = placeLabels({{50, 50, 40, 12, false, true}}, {}, bounds);
  EXPECT_FALSE(lone[0].leader);
  EXPECT_NEAR(lone[0].box.x, 50 + kMarkerRadius + 2, 1e-9);
  // At the right edge it goes to the left of its place.
  const auto edge = placeLabels({{495, 50, 40, 12, false, true}}, {}, bounds);
  EXPECT_LT(edge[0].box.right(), 495);
}

class PlaceLookUp : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.write("Easton.idx", "T0000001 A\r\nT0000500 Sea\r\nT0000600 Jesus\r\n");
    dir.write("Naves.idx", "T5000100 SEA\r\nT5002581 ISRAEL\r\nT5000500 JESUS\r\nT5000600 A\r\n");
    dir.write("Torry.idx", "T8000001 Sea\r\n");
  }
  reference::LookupResult run(const char* window, const char* word) {
    return reference::referenceLookup(work, word, placeLookupRules(*mapDef(window)));
  }
  test::TempDir dir;
  platform::WorkDir work{dir.path()};
};

TEST_F(PlaceLookUp, OnlyTheMapsFixedLinesApply) {
  // "Sea" on PALESTINE: Easton's fixed line without reading further; Nave's
  // "SEA" and Torrey's "Sea" searched normally.
  auto r = run("Form10", "Sea");
  EXPECT_EQ(dir.read("SELECTE.DAT"), "00003250 Sea, The\r\n");
  EXPECT_EQ(dir.read("SELECTN.DAT"), "05000100 SEA\r\n");
  EXPECT_EQ(dir.read("SELECTR.DAT"), "08000001 Sea\r\n");
  EXPECT_EQ(r.found, 3);
  run("Form10", "Israel");
  EXPECT_EQ(dir.read("SELECTN.DAT"), "05001556 EL-ELOHE-ISRAEL\r\n05002581 ISRAEL\r\n");
  // On another map "Israel" and the readers' words are searched as they are.
  run("FORM21", "Israel");
  EXPECT_EQ(dir.read("SELECTN.DAT"), "05002581 ISRAEL\r\n");
  r = run("FORM21", "Jesus");
  EXPECT_EQ(dir.read("SELECTN.DAT"), "05000500 JESUS\r\n");
  r = run("FORM21", "A");
  EXPECT_EQ(dir.read("SELECTE.DAT"), "00000001 A\r\n");
  EXPECT_EQ(dir.read("SELECTN.DAT"), "05000600 A\r\n");
  EXPECT_EQ(r.found, 2);  // Torrey's has no "A"
  r = run("FORM21", "Ezion-geber");
  EXPECT_EQ(dir.read("SELECTN.DAT"), "05001776 EZION-GABER (EZION-GEBER)\r\n");
  EXPECT_EQ(r.found, 1);
  run("Form22a", "Appii-Forum");
  EXPECT_EQ(dir.read("SELECTE.DAT"), "00000272 Appii Forum\r\n");
  run("Form4", "Olives");
  EXPECT_EQ(dir.read("SELECTE.DAT"), "00002780 Olives, Mount of\r\n");
  EXPECT_EQ(dir.read("SELECTN.DAT"), "05003641 OLIVES, MOUNT OF\r\n");
  run("Form4", "Skull");
  EXPECT_EQ(dir.read("SELECTE.DAT"), "00003457 Skull, The place of a\r\n");
  run("Form4", "Wall");
  EXPECT_EQ(dir.read("SELECTN.DAT"), "05005108 WALLS, OF THE CITIES\r\n");
  run("Form10", "Bethany");
  EXPECT_EQ(dir.read("SELECTN.DAT"), "05000726 BETHANY\r\n");
  run("Form10", "Syrophenician");
  EXPECT_EQ(dir.read("SELECTN.DAT"), "05004773 SYROPHENICIAN\r\n");
  // Found nowhere.
  EXPECT_EQ(run("Form22c", "Ziklag").found, 0);
}

TEST(PlaceChoice, EmptyAndSingleSpaceMessages) {
  EXPECT_EQ(placeChoiceMessage(""), kNoPlaceChosen);
  EXPECT_EQ(placeChoiceMessage(" "), kNothingHighlighted);
  EXPECT_FALSE(placeChoiceMessage("Tyre"));
}

}  // namespace
}  // namespace lumen::maps
