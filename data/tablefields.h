// Splitting the text tables of data/tables into rows of tab-separated
// fields. A row is one line (CR LF or LF); blank lines are skipped.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string_view>

namespace lumen::data {

// Calls `row` with the N fields of every non-blank line, in order. A line
// with another number of fields stops the parse: its 1-based line number is
// returned (0 when every line had N fields). The fields view into `text`.
template <std::size_t N>
std::size_t forEachRow(std::string_view text,
                       const std::function<void(const std::array<std::string_view, N>&)>& row) {
  std::size_t number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    std::array<std::string_view, N> fields;
    for (std::size_t f = 0; f < N; ++f) {
      const std::size_t tab = line.find('\t');
      const bool last = f + 1 == N;
      if (last != (tab == std::string_view::npos)) return number;
      fields[f] = line.substr(0, tab);
      line = last ? std::string_view{} : line.substr(tab + 1);
    }
    row(fields);
  }
  return 0;
}

}  // namespace lumen::data
