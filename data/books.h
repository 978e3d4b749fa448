// The two book tables: for each book of a testament its display name, key
// prefix, stop key, seek position in the plain verse file, chapter count and
// heading. Order is canonical order, the order of the books in the files.
#pragma once

#include <span>
#include <string_view>

namespace lumen::data {

enum class Testament { Old, New };

struct BookRow {
  int number;                 // 1-based within the testament
  std::string_view name;      // shown in the book list
  std::string_view prefix;    // verse key prefix ("Ge", "M't", "Psalms")
  std::string_view stopKey;   // first key of the next book, or "Endofbible"
  long seek;                  // 1-based byte position in the plain verse file
  int chapters;
  std::string_view heading;   // shown above the chapter
};

std::span<const BookRow> books(Testament testament);

}  // namespace lumen::data
