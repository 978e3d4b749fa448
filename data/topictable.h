// The topic tables of the two topic browsers: for every topic its section
// (book), its name exactly as the lists show it (trailing and double spaces
// are part of a name) and the verse keys that bound its passage. The rows
// live in tables/ot_topics.tsv and tables/nt_topics.tsv, one a line:
// section, name, start key, stop key, separated by tabs.
#pragma once

#include "data/books.h"

#include <span>
#include <vector>
#include <string_view>

namespace lumen::data {

struct TopicRow {
  std::string_view section;   // "Genesis", "1Samuel", "Psalms", "Matthew", ...
  std::string_view name;
  std::string_view startKey;  // empty for the psalm and proverb titles
  std::string_view stopKey;
};

// A section of a topic table in table order, with where its rows lie.
struct TopicSection {
  std::string_view name;
  std::size_t first;          // index of its first row
  std::size_t count;
  const BookRow* book;        // its book in the book table
};

std::span<const TopicRow> topics(Testament testament);
std::span<const TopicSection> topicSections(Testament testament);

// The section of that name, or nullptr.
const TopicSection* topicSection(Testament testament, std::string_view name);

// Parses table text; rows view into `text`, which must outlive them. Blank
// lines are skipped; a line with fewer than four fields is an error (its
// 1-based number is returned, 0 when all is well).
std::size_t parseTopicTable(std::string_view text, std::vector<TopicRow>& rows);

}  // namespace lumen::data
