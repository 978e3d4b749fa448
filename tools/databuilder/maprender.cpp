/*
 * Turns GMT's coastline data into map pictures. buildMaps finds the gmt program and makes a
 * scratch folder. For each map definition that names a picture file, fetchMapData runs GMT through
 * a gmtRunner to get a land-mask grid, shore lines and rivers, which parseSegments and
 * removeWaterway shape into MapData. paintMap then draws that data in the map's projection, and
 * the PNG goes through writeIfChanged. A GMT failure marks the build skipped and stops the
 * remaining maps, while a failed write marks it failed.
 */
#include "tools/databuilder/maprender.h"

#include "tools/databuilder/datafiles.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <charconv>
#include <chrono>
#include <cmath>

namespace lumen::databuilder {
namespace {

// Formats a value with four decimals into a fixed buffer.
std::string fmt(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.4f", v);
  return buffer;
}

// Builds GMT's region option in the order west/east/south/north. For example, a box of 30..36 east
// and 29..34 north gives "-R30.0000/36.0000/29.0000/34.0000".
std::string region(const maps::GeoBox& b) {
  return "-R" + fmt(b.west) + "/" + fmt(b.east) + "/" + fmt(b.south) + "/" + fmt(b.north);
}

// Skips leading spaces and tabs, reads one number and moves text past it, so two calls read a "lon
// lat" row in turn. Returns false when no number follows.
bool parseDouble(std::string_view& text, double& value) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc()) return false;
  text.remove_prefix(std::size_t(end - text.data()));
  return true;
}

// The larger maps show only the major rivers and leave out the smallest
// islands and lakes.
bool wideMap(const maps::MapDef& map) { return map.box.east - map.box.west > 10; }

// The colours of the picture: each pixel is blended from kSea towards kLand by its land share, and
// rivers and shores use their own pens.
QColor kSea(164, 196, 210);
QColor kLand(236, 222, 184);
QColor kShore(70, 104, 122);
QColor kRiver(76, 128, 160);

}  // namespace

// Splits on LF and drops a trailing CR. Each ">" header opens a new GeoLine and takes the number
// after "Level " when there is one; otherwise the level stays 0. Points before any header go into
// an unlabelled first line, and rows that do not start with two numbers are skipped. Lines with
// fewer than two points are dropped at the end, since they cannot form a path.
std::vector<GeoLine> parseSegments(std::string_view text) {
  std::vector<GeoLine> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    if (line.front() == '>') {
      GeoLine g;
      if (auto at = line.find("Level "); at != std::string_view::npos) {
        std::string_view rest = line.substr(at + 6);
        std::from_chars(rest.data(), rest.data() + rest.size(), g.level);
      }
      lines.push_back(std::move(g));
      continue;
    }
    double lon = 0, lat = 0;
    std::string_view rest = line;
    if (!parseDouble(rest, lon) || !parseDouble(rest, lat)) continue;
    if (lines.empty()) lines.emplace_back();
    lines.back().points.emplace_back(lon, lat);
  }
  std::erase_if(lines, [](const GeoLine& g) { return g.points.size() < 2; });
  return lines;
}

// Grid node (r,c) lies at longitude west+(east−west)·c/(columns−1) and latitude
// north−(north−south)·r/(rows−1), so row 0 is the north edge. Nodes inside the strip become land.
// Each shore line is cut at its points inside the strip, and only the outside runs of two or more
// points are kept, as separate lines. Rivers are left as they are.
void removeWaterway(MapData& data, const maps::GeoBox& map, const maps::GeoBox& strip) {
  auto inside = [&](double lon, double lat) {
    return lon >= strip.west && lon <= strip.east && lat >= strip.south && lat <= strip.north;
  };
  // The mask is edited only when its size matches columns×rows, which is the same test paintMap
  // uses before reading it.
  if (data.columns > 1 && data.rows > 1 && data.land.size() == std::size_t(data.columns) * std::size_t(data.rows)) {
    for (int r = 0; r < data.rows; ++r)
      for (int c = 0; c < data.columns; ++c) {
        const double lon = map.west + (map.east - map.west) * c / (data.columns - 1);
        const double lat = map.north - (map.north - map.south) * r / (data.rows - 1);
        if (inside(lon, lat)) data.land[std::size_t(r) * std::size_t(data.columns) + std::size_t(c)] = 1;
      }
  }
  std::vector<GeoLine> kept;
  for (const GeoLine& g : data.shores) {
    GeoLine run{g.level, {}};
    for (auto [lon, lat] : g.points) {
      if (inside(lon, lat)) {
        if (run.points.size() >= 2) kept.push_back(run);
        run.points.clear();
      } else {
        run.points.emplace_back(lon, lat);
      }
    }
    if (run.points.size() >= 2) kept.push_back(std::move(run));
  }
  data.shores = std::move(kept);
}

// Each pixel centre is projected back to geography, and its land share is interpolated bilinearly
// from the four surrounding mask nodes. For example, a point a quarter of the way from a water
// node to a land node gets t=0.25, a colour a quarter of the way from kSea to kLand. Without a
// usable mask the whole picture is sea. The graticule, rivers and shores are then drawn in that
// order, so shores lie on top.
QImage paintMap(const maps::MapDef& map, const MapData& data) {
  const maps::Projection projection = map.projection();
  const int width = projection.width(), height = projection.height();
  QImage image(width, height, QImage::Format_RGB32);
  const maps::GeoBox& box = map.box;
  const bool haveMask = data.columns > 1 && data.rows > 1 &&
                        data.land.size() == std::size_t(data.columns) * std::size_t(data.rows);
  auto landAt = [&](int c, int r) {
    // Clamping makes positions past the grid edge reuse the edge node, so the +1 neighbours of the
    // last row and column stay in range.
    c = std::clamp(c, 0, data.columns - 1);
    r = std::clamp(r, 0, data.rows - 1);
    return data.land[std::size_t(r) * std::size_t(data.columns) + std::size_t(c)] ? 1.0 : 0.0;
  };
  // Land and water: the mask sampled between its nodes, so the edges are
  // soft, with a faint darkening of the sea towards the shore.
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      auto [lat, lon] = projection.toGeo(x + 0.5, y + 0.5);
      double land = 0;
      if (haveMask) {
        const double gx = (lon - box.west) / (box.east - box.west) * (data.columns - 1);
        const double gy = (box.north - lat) / (box.north - box.south) * (data.rows - 1);
        const int c = int(std::floor(gx)), r = int(std::floor(gy));
        const double fx = gx - c, fy = gy - r;
        land = landAt(c, r) * (1 - fx) * (1 - fy) + landAt(c + 1, r) * fx * (1 - fy) +
               landAt(c, r + 1) * (1 - fx) * fy + landAt(c + 1, r + 1) * fx * fy;
      }
      const double t = std::clamp(land, 0.0, 1.0);
      line[x] = qRgb(int(kSea.red() + (kLand.red() - kSea.red()) * t),
                     int(kSea.green() + (kLand.green() - kSea.green()) * t),
                     int(kSea.blue() + (kLand.blue() - kSea.blue()) * t));
    }
  }
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // Builds the projected path through a line's points, moving to the first point and drawing lines
  // to the rest.
  auto path = [&](const GeoLine& g) {
    QPainterPath p;
    bool first = true;
    for (auto [lon, lat] : g.points) {
      maps::PixelPoint at = projection.toPixel(lat, lon);
      if (first) p.moveTo(at.x, at.y);
      else p.lineTo(at.x, at.y);
      first = false;
    }
    return p;
  };
  // A faint graticule every degree (every five on the wide maps).
  const int step = wideMap(map) ? 5 : 1;
  painter.setPen(QPen(QColor(120, 110, 90, 60), 0.8, Qt::DotLine));
  // Starts at the first multiple of step at or east of the west edge. With step 5 and west 27.3,
  // ceil(5.46)=6 gives 30.
  for (int lon = int(std::ceil(box.west / step)) * step; lon <= box.east; lon += step) {
    maps::PixelPoint a = projection.toPixel(box.north, lon), b = projection.toPixel(box.south, lon);
    painter.drawLine(QPointF(a.x, a.y), QPointF(b.x, b.y));
  }
  for (int lat = int(std::ceil(box.south / step)) * step; lat <= box.north; lat += step) {
    maps::PixelPoint a = projection.toPixel(lat, box.west), b = projection.toPixel(lat, box.east);
    painter.drawLine(QPointF(a.x, a.y), QPointF(b.x, b.y));
  }
  for (const GeoLine& g : data.rivers) {
    // Rivers of level 2 and below get the widest pen, and higher levels get thinner ones.
    const double w = g.level <= 2 ? 1.5 : (g.level == 3 ? 1.1 : 0.8);
    painter.setPen(QPen(kRiver, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path(g));
  }
  for (const GeoLine& g : data.shores) {
    painter.setPen(QPen(kShore, g.level == 1 ? 1.1 : 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path(g));
  }
  return image;
}

// The runner holds its own copies of program and workDir. Each call starts the program with the
// argument list and closes its input. It allows 30 s to start and 10 minutes to finish, killing
// the process after that. It returns true only on a normal exit with code 0, and once the program
// has run, output and error hold its two streams.
Runner gmtRunner(const std::string& program, const std::string& workDir) {
  return [program, workDir](const std::vector<std::string>& arguments, std::string& output, std::string& error) {
    QProcess process;
    QStringList args;
    for (const std::string& a : arguments) args << QString::fromStdString(a);
    process.setWorkingDirectory(QString::fromStdString(workDir));
    process.start(QString::fromStdString(program), args);
    if (!process.waitForStarted(30000)) {
      error = "cannot start " + program;
      return false;
    }
    process.closeWriteChannel();
    if (!process.waitForFinished(600000)) {
      process.kill();
      process.waitForFinished();
      error = program + " did not finish";
      return false;
    }
    QByteArray out = process.readAllStandardOutput();
    output.assign(out.constData(), std::size_t(out.size()));
    QByteArray err = process.readAllStandardError();
    error.assign(err.constData(), std::size_t(err.size()));
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
  };
}

bool fetchMapData(const maps::MapDef& map, const Runner& gmt, const std::filesystem::path& scratch,
                  MapData& data, std::string& error) {
  // The mask grid has twice the picture's pixels each way: a 600×400 picture asks grdlandmask for
  // 1200×800 nodes. grd2xyz -ZTLu dumps one unsigned byte per node, top row first, so its output
  // must be exactly columns×rows bytes. Shores come from coast -W -M, and rivers from coast -I
  // (levels 1 and 2 on wide maps, -Ir otherwise); each call reuses the same out string.
  const maps::Projection projection = map.projection();
  const std::string r = region(map.box);
  const std::string area = wideMap(map) ? "-A20" : "-A0.5";
  // Two mask nodes to a picture pixel each way.
  data.columns = projection.width() * 2;
  data.rows = projection.height() * 2;
  const std::string mask = (scratch / "land.nc").string();
  std::string out;
  if (!gmt({"grdlandmask", r, "-I" + std::to_string(data.columns) + "+n/" + std::to_string(data.rows) + "+n",
            "-Dh", area, "-N0/1/0/1/0", "-G" + mask},
           out, error))
    return false;
  if (!gmt({"grd2xyz", mask, "-ZTLu"}, out, error)) return false;
  if (out.size() != std::size_t(data.columns) * std::size_t(data.rows)) {
    error = "grd2xyz gave " + std::to_string(out.size()) + " bytes for a " +
            std::to_string(data.columns) + " by " + std::to_string(data.rows) + " land mask";
    return false;
  }
  data.land.assign(out.begin(), out.end());
  if (!gmt({"coast", r, "-Dh", area, "-W", "-M"}, out, error)) return false;
  data.shores = parseSegments(out);
  std::vector<std::string> rivers = {"coast", r, "-Dh", "-M"};
  if (wideMap(map)) {
    rivers.push_back("-I1");
    rivers.push_back("-I2");
  } else {
    rivers.push_back("-Ir");
  }
  if (!gmt(rivers, out, error)) return false;
  data.rivers = parseSegments(out);
  // The canal strip is removed before the emptiness check, so a region whose only shores lie
  // inside the strip fails.
  removeWaterway(data, map.box, kSuezCanal);
  if (data.shores.empty()) {
    error = "no coastline in the region " + r;
    return false;
  }
  return true;
}

// The program is looked up on the executable search path. A missing program or temporary folder
// skips every map with a message, which is not a failure, so the caller carries on.
MapBuild buildMaps(const std::filesystem::path& outDir, std::ostream& log, const std::string& gmtProgram) {
  MapBuild build;
  const auto started = std::chrono::steady_clock::now();
  const QString found = QStandardPaths::findExecutable(QString::fromStdString(gmtProgram));
  if (found.isEmpty()) {
    log << "tavora-data: maps: " << gmtProgram
        << " not found (apt-get install gmt gmt-gshhg-high); the maps open over a plain background\n";
    build.skipped = true;
    return build;
  }
  QTemporaryDir scratch;
  if (!scratch.isValid()) {
    log << "tavora-data: maps: no temporary folder; the maps open over a plain background\n";
    build.skipped = true;
    return build;
  }
  const Runner gmt = gmtRunner(found.toStdString(), scratch.path().toStdString());
  for (const maps::MapDef& map : maps::mapDefs()) {
    // Definitions that name no picture file are passed over.
    if (map.image.empty()) continue;
    MapData data;
    std::string error;
    if (!fetchMapData(map, gmt, scratch.path().toStdString(), data, error)) {
      while (!error.empty() && (error.back() == '\n' || error.back() == '\r')) error.pop_back();
      log << "tavora-data: maps: GMT could not give the coastlines of \"" << map.caption << "\" ("
          << error << "); is gmt-gshhg-high installed? The maps open over a plain background\n";
      // The first map GMT cannot serve ends the loop, and pictures already written stay as they
      // are.
      build.skipped = true;
      return build;
    }
    const QImage image = paintMap(map, data);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The picture is encoded to PNG in memory so that writeIfChanged receives its bytes.
    image.save(&buffer, "PNG");
    switch (writeIfChanged(outDir / std::string(map.image), std::string_view(bytes.constData(), std::size_t(bytes.size())))) {
      case WriteOutcome::Failed:
        log << "tavora-data: cannot write " << (outDir / std::string(map.image)) << "\n";
        build.failed = true;
        return build;
      case WriteOutcome::Written: ++build.written; break;
      case WriteOutcome::Unchanged: ++build.unchanged; break;
    }
  }
  build.milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::steady_clock::now() - started).count();
  log << "tavora-data: " << build.written + build.unchanged << " maps (" << build.written
      << " written, " << build.unchanged << " unchanged) in " << build.milliseconds << " ms\n";
  return build;
}

}  // namespace lumen::databuilder
