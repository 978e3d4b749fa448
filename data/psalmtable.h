// The psalm and proverb tables of the Psalms and Proverbs windows.
//
// Psalms (tables/psalms.tsv): number, chapter key ("Psalms:23:"), topic,
// title and Messianic mark (empty for most psalms). Most titles are a short
// heading of our own in single quotes, to which the psalm's superscription
// is added when it is shown (the superscriptions come with the verse files,
// see psalmTitle in topics/); a few are written out whole.
// Psalm 119's section headings (tables/psalm119.tsv): the key of the verse
// that opens the section and the heading.
// Proverbs (tables/proverbs.tsv): number, chapter key ("Proverb:3:"),
// topic.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace lumen::data {

struct PsalmRow {
  int number;
  std::string_view key;    // "Psalms:23:"
  std::string_view topic;  // "The Lord is my shepherd"
  std::string_view title;
  std::string_view mark;   // "6th Messianic Psalm", or empty
  bool wholeTitle;         // the title is complete as written
};

struct SectionHeading {
  std::string_view key;      // "Psalms:119:9:"
  std::string_view heading;  // "The second: Beth"
};

struct ProverbRow {
  int number;
  std::string_view key;    // "Proverb:30:"
  std::string_view topic;  // "Words of Agur"
};

std::span<const PsalmRow> psalms();
std::span<const SectionHeading> psalm119Headings();
std::span<const ProverbRow> proverbs();

// Parsers over table text (rows view into it): 0, or the 1-based number of
// the first damaged line (a wrong field count or a number that is no
// number).
std::size_t parsePsalmTable(std::string_view text, std::vector<PsalmRow>& rows);
std::size_t parseHeadingTable(std::string_view text, std::vector<SectionHeading>& rows);
std::size_t parseProverbTable(std::string_view text, std::vector<ProverbRow>& rows);

}  // namespace lumen::data
