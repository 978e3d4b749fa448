/*
 * Turns the built-in tab-separated place table into Place rows and answers lookups by map window.
 * parsePlaces walks the text line by line, skips comments, blanks and the first remaining line,
 * and drops any row that fails a check, reporting it through the optional problems list. places()
 * parses the built-in text once, and placesOn and placeOn filter that one table by window name.
 */
#include "maps/places.h"

#include <charconv>
#include <cmath>

namespace lumen::maps {
namespace {

#include "places.inc"

// Empty pieces are kept, so "a,,b" gives "a", "", "b" and an empty line gives one empty piece; the
// views point into `line`, which must outlive them.
std::vector<std::string_view> split(std::string_view line, char by) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t at = line.find(by, start);
    parts.push_back(line.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  return parts;
}

// Only text that from_chars reads whole is accepted: "31.7" passes, while "", " 31.7" and "31.7x"
// fail, as do infinities and NaN.
std::optional<double> number(std::string_view text) {
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<PlaceKind> kindOf(std::string_view text) {
  static constexpr std::pair<std::string_view, PlaceKind> kKinds[] = {
      {"city", PlaceKind::City},         {"region", PlaceKind::Region}, {"water", PlaceKind::Water},
      {"river", PlaceKind::River},       {"mountain", PlaceKind::Mountain},
      {"island", PlaceKind::Island},     {"site", PlaceKind::Site},     {"none", PlaceKind::None}};
  for (auto [name, kind] : kKinds)
    if (name == text) return kind;
  return std::nullopt;
}

}  // namespace

bool Place::onMap(std::string_view window) const {
  for (const std::string& m : maps)
    if (m == window) return true;
  return false;
}

std::vector<Place> parsePlaces(std::string_view text, std::vector<std::string>* problems) {
  std::vector<Place> rows;
  int lineNumber = 0;
  auto problem = [&](const std::string& what) {
    if (problems) problems->push_back("line " + std::to_string(lineNumber) + ": " + what);
  };
  // The first non-blank, non-comment line is taken as the header and skipped, whatever it holds.
  bool header = true;
  for (std::string_view line : split(text, '\n')) {
    // Every physical line counts, comments and blanks included, so a problem names the line as it
    // stands in the text.
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    if (header) {  // the column names
      header = false;
      continue;
    }
    auto fields = split(line, '\t');
    if (fields.size() < 6) {
      problem("fewer than six fields");
      continue;
    }
    Place place;
    place.name = std::string(fields[0]);
    if (place.name.empty()) {
      problem("no name");
      continue;
    }
    // Both coordinates empty gives a place with no marker; exactly one empty rejects the row.
    if (fields[1].empty() != fields[2].empty()) {
      problem(place.name + ": one coordinate without the other");
      continue;
    }
    if (!fields[1].empty()) {
      place.latitude = number(fields[1]);
      place.longitude = number(fields[2]);
      if (!place.latitude || !place.longitude || std::abs(*place.latitude) > 90 ||
          std::abs(*place.longitude) > 180) {
        problem(place.name + ": a coordinate is not a number of degrees");
        continue;
      }
    }
    auto kind = kindOf(fields[3]);
    if (!kind) {
      problem(place.name + ": unknown kind \"" + std::string(fields[3]) + "\"");
      continue;
    }
    place.kind = *kind;
    // "Form4,,Form10" gives two map names; duplicates are kept.
    for (std::string_view m : split(fields[4], ','))
      if (!m.empty()) place.maps.emplace_back(m);
    place.note = std::string(fields[5]);
    rows.push_back(std::move(place));
  }
  return rows;
}

std::span<const Place> places() {
  // Built once, on the first call, with no problem list, so bad rows are dropped without a word;
  // the span and the pointers handed out by placesOn and placeOn refer into this table and stay
  // valid.
  static const std::vector<Place> table = parsePlaces(k_places);
  return table;
}

std::vector<const Place*> placesOn(std::string_view window) {
  std::vector<const Place*> rows;
  for (const Place& p : places())
    if (p.onMap(window)) rows.push_back(&p);
  return rows;
}

const Place* placeOn(std::string_view window, std::string_view name) {
  for (const Place& p : places())
    if (p.name == name && p.onMap(window)) return &p;
  return nullptr;
}

}  // namespace lumen::maps
