/*
 * Loads the Old and New Testament topic tables from embedded text and groups their rows into
 * sections, runs of rows with the same section name. Each section is tied to its book table row by
 * name or by key prefix. Both tables are built together on the first request for either, and a
 * damaged line throws std::logic_error then.
 */
#include "data/topictable.h"

#include <cctype>
#include <stdexcept>
#include <string>
#include <vector>

namespace lumen::data {
namespace {

#include "ot_topics.inc"
#include "nt_topics.inc"

// The book of a section: the section name in capitals is the book's name in
// the book table ("1Samuel" is "1SAMUEL"), except for the New Testament's
// short forms, which are found by the prefix of the section's first key.
const BookRow* bookOf(Testament testament, std::string_view section,
                      std::string_view firstKey) {
  // The first row matching by name or by key prefix wins. With an empty first key, as for the
  // psalm and proverb titles, only the name can match; with neither matching, the result is
  // nullptr.
  for (const BookRow& row : books(testament)) {
    std::string upper(section);
    for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
    // Example: section "1Samuel" becomes "1SAMUEL", which equals row 9's name.
    if (row.name == upper) return &row;
    std::string prefix(row.prefix);
    prefix += ':';
    // The appended colon makes the prefix match whole: "1Co:1:1:" matches "1Co:" but would not
    // match a row whose prefix were only "1C".
    if (!firstKey.empty() && firstKey.substr(0, prefix.size()) == prefix) return &row;
  }
  return nullptr;
}

struct Table {
  std::vector<TopicRow> rows;
  std::vector<TopicSection> sections;
};

Table load(Testament testament, std::string_view text) {
  Table table;
  if (std::size_t bad = parseTopicTable(text, table.rows))
    throw std::logic_error("topic table line " + std::to_string(bad) + " is damaged");
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    const TopicRow& row = table.rows[i];
    if (table.sections.empty() || table.sections.back().name != row.section)
      table.sections.push_back({row.section, i, 0, bookOf(testament, row.section, row.startKey)});
    ++table.sections.back().count;
  }
  return table;
}

const Table& table(Testament testament) {
  // Both statics sit on the one path, so the first call for either testament loads ot and then nt.
  static const Table ot = load(Testament::Old, k_ot_topics);
  static const Table nt = load(Testament::New, k_nt_topics);
  return testament == Testament::Old ? ot : nt;
}

}  // namespace

std::size_t parseTopicTable(std::string_view text, std::vector<TopicRow>& rows) {
  std::size_t number = 0;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    std::string_view fields[4];
    for (int f = 0; f < 4; ++f) {
      std::size_t tab = line.find('\t');
      // The first three fields must each end in a tab; fields may be empty, so "Psalms\tname\t\t"
      // gives empty start and stop keys.
      if (f < 3 && tab == std::string_view::npos) return number;
      fields[f] = line.substr(0, f < 3 ? tab : std::string_view::npos);
      line = f < 3 ? line.substr(tab + 1) : std::string_view{};
    }
    // A tab left in the fourth field means a fifth field, which is an error too: every line must
    // have exactly four fields.
    if (fields[3].find('\t') != std::string_view::npos) return number;
    rows.push_back({fields[0], fields[1], fields[2], fields[3]});
  }
  return 0;
}

std::span<const TopicRow> topics(Testament testament) { return table(testament).rows; }

std::span<const TopicSection> topicSections(Testament testament) {
  return table(testament).sections;
}

const TopicSection* topicSection(Testament testament, std::string_view name) {
  for (const TopicSection& s : table(testament).sections)
    if (s.name == name) return &s;
  return nullptr;
}

}  // namespace lumen::data
