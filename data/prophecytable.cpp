/*
 * Parses the embedded prophecy table once into rows and derives from them the list of books that
 * hold prophecies. Both vectors live in one function-local static, so prophecies() and
 * prophecyBooks() always describe the same parse. A damaged line throws on first use instead of
 * yielding a partial table.
 */
#include "data/prophecytable.h"

#include "data/tablefields.h"

#include <stdexcept>
#include <string>

namespace lumen::data {
namespace {

#include "prophecies.inc"

struct Table {
  std::vector<ProphecyRow> rows;
  std::vector<std::string_view> books;
};

const Table& table() {
  static const Table t = [] {
    Table made;
    if (std::size_t bad = parseProphecyTable(k_prophecies, made.rows))
      throw std::logic_error("prophecy table line " + std::to_string(bad) + " is damaged");
    for (const ProphecyRow& row : made.rows)
      if (made.books.empty() || made.books.back() != row.book) made.books.push_back(row.book);
    return made;
  }();
  return t;
}

}  // namespace

bool ProphecyRow::has(ProphecySlot slot) const {
  const std::string_view start = range(slot).start;
  // Either sentinel counts as empty in any slot, whichever testament the slot refers to.
  return start != kOldSentinel && start != kNewSentinel;
}

std::size_t parseProphecyTable(std::string_view text, std::vector<ProphecyRow>& rows) {
  return forEachRow<10>(text, [&rows](const std::array<std::string_view, 10>& f) {
    ProphecyRow row{f[0], f[1], {}};
    // Slot i reads fields 2+2i and 3+2i: the fulfilment (i = 3) is fields 8 and 9, the last two.
    for (std::size_t i = 0; i < 4; ++i) row.ranges[i] = {f[2 + 2 * i], f[3 + 2 * i]};
    rows.push_back(row);
  });
}

std::span<const ProphecyRow> prophecies() { return table().rows; }

std::span<const std::string_view> prophecyBooks() { return table().books; }

const ProphecyRow* findProphecy(std::string_view name) {
  for (const ProphecyRow& row : table().rows)
    if (row.name == name) return &row;
  return nullptr;
}

}  // namespace lumen::data
