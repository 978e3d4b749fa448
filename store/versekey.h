// Verse keys and the book look-ups of the readers. A key is matched by an
// exact, case-sensitive test that a line contains it anywhere.
#pragma once

#include "data/books.h"
#include "platform/numbers.h"

#include <optional>
#include <string>
#include <string_view>

namespace lumen::store {

using data::BookRow;
using data::Testament;

inline constexpr std::string_view kEndOfBible = "Endofbible";

inline bool containsKey(std::string_view line, std::string_view key) {
  return line.find(key) != std::string_view::npos;
}

// "Ge:1:1:"
std::string verseKey(std::string_view prefix, long chapter, long verse);

// Prefix, colon, the chapter as typed, colon: "Ge:5:". The text is used
// unchanged, so "05" gives "Ge:05:", which no line contains.
std::string chapterKey(const BookRow& book, std::string_view chapterText);

// The next chapter's first verse without a book prefix: "6:1" after 5.
std::string nextChapterMarker(double chapterValue);

// The row whose display name equals the name exactly, or nullptr.
const BookRow* findBook(Testament testament, std::string_view name);

// The row for the name, or the testament's first book when none matches.
const BookRow& bookOrFirst(Testament testament, std::string_view name);

// The chapter count of the named book; nothing for a name that is no book.
std::optional<int> chapterCount(Testament testament, std::string_view name);

// The plain verse file ("oldtsmt.asc", "nwtsmt.asc") and the one with
// Strong's numbers ("oldtsms.asc", "nwtsmts.asc").
std::string_view verseFile(Testament testament, bool strongs);

using platform::formatNumber;
using platform::parseNumber;

}  // namespace lumen::store
