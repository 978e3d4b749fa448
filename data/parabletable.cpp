/*
 * Builds the parable list once from the embedded tab-separated text and answers lookups by exact
 * name. Each row keeps five key ranges indexed by ParableSlot; an unused slot is recognised by
 * comparing its start key with that slot's own sentinel.
 */
#include "data/parabletable.h"

#include "data/tablefields.h"

#include <stdexcept>
#include <string>

namespace lumen::data {
namespace {

#include "parables.inc"

const std::vector<ParableRow>& table() {
  // A function-local static is initialised on the first call only. If parsing throws,
  // initialisation is not complete, so the next call tries again and throws again.
  static const std::vector<ParableRow> rows = [] {
    std::vector<ParableRow> made;
    if (std::size_t bad = parseParableTable(k_parables, made))
      throw std::logic_error("parable table line " + std::to_string(bad) + " is damaged");
    return made;
  }();
  return rows;
}

}  // namespace

std::string_view parableSentinel(ParableSlot slot) {
  switch (slot) {
    case ParableSlot::Matthew: return "M't:0:0:";
    case ParableSlot::Mark: return "M'r:0:0:";
    case ParableSlot::Luke:
    case ParableSlot::SecondLuke: return "Lu:0:0:";
    case ParableSlot::John: return "Joh:0:0:";
  }
  // Reached only for a value outside the five enumerators; the empty view then never equals a
  // start key read from a table line.
  return {};
}

// Only the start key is compared. Luke and SecondLuke share "Lu:0:0:", so either Luke slot may be
// empty independently.
bool ParableRow::has(ParableSlot slot) const { return range(slot).start != parableSentinel(slot); }

std::size_t parseParableTable(std::string_view text, std::vector<ParableRow>& rows) {
  return forEachRow<11>(text, [&rows](const std::array<std::string_view, 11>& f) {
    ParableRow row{f[0], {}};
    // Slot i takes fields 1+2i and 2+2i as start and stop: for Luke (i = 2) these are fields 5 and
    // 6.
    for (std::size_t i = 0; i < 5; ++i) row.ranges[i] = {f[1 + 2 * i], f[2 + 2 * i]};
    rows.push_back(row);
  });
}

std::span<const ParableRow> parables() { return table(); }

const ParableRow* findParable(std::string_view name) {
  for (const ParableRow& row : table())
    if (row.name == name) return &row;
  return nullptr;
}

}  // namespace lumen::data
