/*
 * Builds the key strings that extracts and searches look for, and resolves book names against the
 * static book tables.
 */
#include "store/versekey.h"

#include "platform/numbers.h"


namespace lumen::store {

std::string verseKey(std::string_view prefix, long chapter, long verse) {
  return std::string(prefix) + ":" + std::to_string(chapter) + ":" + std::to_string(verse) + ":";
}

std::string chapterKey(const BookRow& book, std::string_view chapterText) {
  std::string key(book.prefix);
  key += ':';
  key += chapterText;
  key += ':';
  return key;
}

// Chapter 5 gives the formatted 6 followed by ":1", with no book prefix.
std::string nextChapterMarker(double chapterValue) {
  return platform::formatNumber(chapterValue + 1) + ":1";
}

const BookRow* findBook(Testament testament, std::string_view name) {
  for (const BookRow& row : data::books(testament))
    if (row.name == name) return &row;
  return nullptr;
}

const BookRow& bookOrFirst(Testament testament, std::string_view name) {
  const BookRow* row = findBook(testament, name);
  // Takes front() when no name matches, so the testament's table must not be empty.
  return row ? *row : data::books(testament).front();
}

std::optional<int> chapterCount(Testament testament, std::string_view name) {
  const BookRow* row = findBook(testament, name);
  if (!row) return std::nullopt;
  return row->chapters;
}

std::string_view verseFile(Testament testament, bool strongs) {
  // Returns one of four fixed names, chosen by testament and by the Strong's flag.
  if (testament == Testament::Old) return strongs ? "oldtsms.asc" : "oldtsmt.asc";
  return strongs ? "nwtsmts.asc" : "nwtsmt.asc";
}

}  // namespace lumen::store
