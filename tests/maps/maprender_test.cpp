// The map painting of the data builder: GMT's multi-segment dumps read,
// the Suez canal taken out, land and water painted where the mask says,
// and a missing GMT reported without writing anything.
#include "tools/databuilder/maprender.h"

#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

#include <sstream>

namespace lumen::databuilder {
namespace {

TEST(MapRender, ReadsSegmentsWithTheirLevels) {
  const auto lines = parseSegments(
      "> Shore Bin # 4876, Level 1\n35.0 32.0\n35.1\t32.1\n"
      "> Shore Bin # 4876, Level 2\r\n35.5 32.8\r\n35.6 32.9\r\n35.7 32.8\r\n"
      "> River Bin # 1, Level 3\n36.0 33.0\n"  // one point: dropped
      "garbage\n");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].level, 1);
  EXPECT_EQ(lines[0].points.size(), 2u);
  EXPECT_DOUBLE_EQ(lines[0].points[1].first, 35.1);
  EXPECT_DOUBLE_EQ(lines[0].points[1].second, 32.1);
  EXPECT_EQ(lines[1].level, 2);
  EXPECT_EQ(lines[1].points.size(), 3u);
}

TEST(MapRender, CanalStripBecomesLandAndItsShoresGo) {
  MapData data;
  data.columns = 11;
  data.rows = 11;
  data.land.assign(121, 0);
  const maps::GeoBox box{32.0, 33.0, 30.0, 31.0};
  data.shores = {{1, {{32.1, 30.5}, {32.4, 30.5}, {32.9, 30.5}}}};
  removeWaterway(data, box, {32.3, 32.5, 30.2, 30.8});
  // Column 4 (32.4) in rows 2..8 is land now; column 1 stays water.
  EXPECT_EQ(data.land[5 * 11 + 4], 1);
  EXPECT_EQ(data.land[5 * 11 + 1], 0);
  EXPECT_EQ(data.land[0 * 11 + 4], 0);
  // The shore line lost its point in the strip and was cut in two runs of
  // one point each: both too short to keep.
  EXPECT_TRUE(data.shores.empty());
}

TEST(MapRender, PaintsLandAndSeaWhereTheMaskSays) {
  const maps::MapDef* map = maps::mapDef("Form22c");
  ASSERT_TRUE(map);
  MapData data;
  data.columns = 20;
  data.rows = 20;
  data.land.assign(400, 0);
  for (int r = 0; r < 20; ++r)
    for (int c = 10; c < 20; ++c) data.land[std::size_t(r * 20 + c)] = 1;  // the east half is land
  const QImage image = paintMap(*map, data);
  EXPECT_EQ(image.width(), map->width);
  EXPECT_EQ(image.height(), map->projection().height());
  const QColor west = image.pixelColor(20, image.height() / 2), east = image.pixelColor(image.width() - 20, image.height() / 2);
  EXPECT_GT(west.blue(), west.red());   // sea
  EXPECT_GT(east.red(), east.blue());   // land
}

TEST(MapRender, WithoutGmtItSaysSoAndWritesNothing) {
  test::TempDir out;
  std::ostringstream log;
  const MapBuild build = buildMaps(out.path(), log, "no-such-gmt-program");
  EXPECT_TRUE(build.skipped);
  EXPECT_FALSE(build.failed);
  EXPECT_EQ(build.written, 0);
  EXPECT_NE(log.str().find("not found (apt-get install gmt gmt-gshhg-high)"), std::string::npos);
  EXPECT_NE(log.str().find("plain background"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_empty(out.path()));
}

TEST(MapRender, FailingGmtIsReportedAsMissingData) {
  test::TempDir scratch;
  MapData data;
  std::string error;
  const Runner failing = [](const std::vector<std::string>&, std::string&, std::string& err) {
    err = "grdlandmask [ERROR]: GSHHG version 2.3.7 not found";
    return false;
  };
  EXPECT_FALSE(fetchMapData(*maps::mapDef("Form10"), failing, scratch.path(), data, error));
  EXPECT_NE(error.find("GSHHG"), std::string::npos);
  // The arguments GMT is given: a list, the region of the map, high
  // resolution, no shell.
  std::vector<std::vector<std::string>> calls;
  const Runner recording = [&](const std::vector<std::string>& args, std::string& out, std::string&) {
    calls.push_back(args);
    out.clear();
    if (args[0] == "grd2xyz") out.assign(std::size_t(data.columns) * std::size_t(data.rows), '\0');
    if (args[0] == "coast") out = "> Shore Bin # 1, Level 1\n34.0 31.0\n34.1 31.1\n";
    return true;
  };
  ASSERT_TRUE(fetchMapData(*maps::mapDef("Form10"), recording, scratch.path(), data, error)) << error;
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0][0], "grdlandmask");
  EXPECT_EQ(calls[0][1], "-R33.5500/36.6500/30.8500/33.5500");
  EXPECT_EQ(calls[2], (std::vector<std::string>{"coast", "-R33.5500/36.6500/30.8500/33.5500", "-Dh", "-A0.5", "-W", "-M"}));
}

}  // namespace
}  // namespace lumen::databuilder
