/*
 * Turns the embedded psalm, Psalm 119 heading and proverb tables into typed rows, each parsed once
 * on first request. The parsers add a number check on top of forEachRow's field-count check, and
 * psalm rows also record whether their title is complete as written. The views in every row point
 * into the embedded text, which lasts for the whole program.
 */
#include "data/psalmtable.h"

#include "data/tablefields.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace lumen::data {
namespace {

#include "psalms.inc"
#include "psalm119.inc"
#include "proverbs.inc"

// Psalms whose title in the table is complete: the superscription is
// already part of it, or the psalm has none.
constexpr int kWholeTitles[] = {1, 2, 3, 22, 23, 51, 71, 119, 150};

// Linear scan of the nine listed numbers; a row whose number failed to parse (0) is never a whole
// title.
bool isWholeTitle(int number) {
  for (int n : kWholeTitles)
    if (n == number) return true;
  return false;
}

int numberOf(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole field must be a positive decimal number. "", "0", "-3", "+3" and "12a" all give 0,
  // and so does a value too large for int.
  if (error != std::errc() || end != text.data() + text.size() || value < 1) return 0;
  return value;
}

template <typename Row>
const std::vector<Row>& loaded(std::string_view text, const char* what,
                               std::size_t (*parse)(std::string_view, std::vector<Row>&)) {
  static const std::vector<Row> rows = [&] {
    std::vector<Row> made;
    if (std::size_t bad = parse(text, made))
      throw std::logic_error(std::string(what) + " table line " + std::to_string(bad) +
                             " is damaged");
    return made;
  }();
  return rows;
}

}  // namespace

std::size_t parsePsalmTable(std::string_view text, std::vector<PsalmRow>& rows) {
  std::size_t bad = 0, line = 0;
  std::size_t result = forEachRow<5>(text, [&](const std::array<std::string_view, 5>& f) {
    ++line;
    const int number = numberOf(f[0]);
    // line counts the rows passed to the callback, not blank lines. A bad row is still pushed with
    // number 0 so parsing goes on. A field-count error reported by forEachRow is returned in
    // preference to this.
    if (number == 0 && bad == 0) bad = line;
    rows.push_back({number, f[1], f[2], f[3], f[4], isWholeTitle(number)});
  });
  return result ? result : bad;
}

std::size_t parseHeadingTable(std::string_view text, std::vector<SectionHeading>& rows) {
  return forEachRow<2>(text, [&rows](const std::array<std::string_view, 2>& f) {
    rows.push_back({f[0], f[1]});
  });
}

std::size_t parseProverbTable(std::string_view text, std::vector<ProverbRow>& rows) {
  std::size_t bad = 0, line = 0;
  std::size_t result = forEachRow<3>(text, [&](const std::array<std::string_view, 3>& f) {
    ++line;
    const int number = numberOf(f[0]);
    if (number == 0 && bad == 0) bad = line;
    // Same number check as for psalms; proverb rows carry no title flag.
    rows.push_back({number, f[1], f[2]});
  });
  return result ? result : bad;
}

std::span<const PsalmRow> psalms() { return loaded<PsalmRow>(k_psalms, "psalm", parsePsalmTable); }

std::span<const SectionHeading> psalm119Headings() {
  return loaded<SectionHeading>(k_psalm119, "Psalm 119 heading", parseHeadingTable);
}

std::span<const ProverbRow> proverbs() {
  return loaded<ProverbRow>(k_proverbs, "proverb", parseProverbTable);
}

}  // namespace lumen::data
