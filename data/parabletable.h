// The parables: for every parable its name exactly as the list shows it and
// its account in each Gospel that tells it, as start and stop keys in
// "nwtsmt.asc": Matthew, Mark, Luke, a second Luke passage, John. A Gospel
// without an account holds its sentinel key ("M't:0:0:", "M'r:0:0:",
// "Lu:0:0:", "Joh:0:0:") as start and stop. The rows live in
// tables/parables.tsv, one a line, the name and then the ten keys,
// separated by tabs.
#pragma once

#include "data/prophecytable.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace lumen::data {

enum class ParableSlot { Matthew = 0, Mark = 1, Luke = 2, SecondLuke = 3, John = 4 };

struct ParableRow {
  std::string_view name;
  std::array<KeyRange, 5> ranges;  // by ParableSlot

  const KeyRange& range(ParableSlot slot) const { return ranges[std::size_t(slot)]; }
  bool has(ParableSlot slot) const;
};

// "M't:0:0:", "M'r:0:0:", "Lu:0:0:" (both Luke slots), "Joh:0:0:".
std::string_view parableSentinel(ParableSlot slot);

std::span<const ParableRow> parables();
const ParableRow* findParable(std::string_view name);

std::size_t parseParableTable(std::string_view text, std::vector<ParableRow>& rows);

}  // namespace lumen::data
