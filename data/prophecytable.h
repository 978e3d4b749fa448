// The Messianic prophecies: for every prophecy the Old Testament book it
// belongs to, its name exactly as the lists show it (double spaces and
// spellings are part of a name), and four passages: the prophecy and a
// second Old Testament passage in "oldtsmt.asc", a second New Testament
// passage and the fulfilment in "nwtsmt.asc". An unused slot holds the
// sentinel key "Ge:0:0:" or "M't:0:0:" as start and stop. The rows live in
// tables/prophecies.tsv, one a line: book, name, then start and stop key of
// each passage in that order, separated by tabs.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace lumen::data {

struct KeyRange {
  std::string_view start;
  std::string_view stop;
};

enum class ProphecySlot { Prophecy = 0, SecondOld = 1, SecondNew = 2, Fulfilment = 3 };

struct ProphecyRow {
  std::string_view book;  // "Genesis", "1Samuel", "Psalms", ...
  std::string_view name;
  std::array<KeyRange, 4> ranges;  // by ProphecySlot

  const KeyRange& range(ProphecySlot slot) const { return ranges[std::size_t(slot)]; }
  // Whether the slot holds a passage (its start key is no sentinel).
  bool has(ProphecySlot slot) const;
};

inline constexpr std::string_view kOldSentinel = "Ge:0:0:";
inline constexpr std::string_view kNewSentinel = "M't:0:0:";

std::span<const ProphecyRow> prophecies();

// The 19 books that hold prophecies, in table order.
std::span<const std::string_view> prophecyBooks();

// The row of that name (compared exactly), or nullptr.
const ProphecyRow* findProphecy(std::string_view name);

// Parses table text; rows view into `text`. 0, or the 1-based number of the
// first line without its ten fields.
std::size_t parseProphecyTable(std::string_view text, std::vector<ProphecyRow>& rows);

}  // namespace lumen::data
