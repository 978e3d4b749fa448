// Showing a topic of the two topic browsers without a window: the row that
// a clicked list entry names, its passage copied out of the verse file into
// "PAR1.TMP" (a psalm or proverb title: its chapter into "PSALM.TMP" or
// "Proverb.TMP"), loaded whole and kept as "PRINT.FIL" for export.
#pragma once

#include "data/topictable.h"
#include "platform/workdir.h"

#include <optional>
#include <string>
#include <string_view>

namespace lumen::topics {

using data::Testament;
using data::TopicRow;

inline constexpr std::string_view kPsalmTemp = "PSALM.TMP";
inline constexpr std::string_view kProverbTemp = "Proverb.TMP";
inline constexpr std::string_view kAllTopics = "All Topics";

// The list a topic was clicked in: a book's own list, all topics, or the
// search results.
enum class TopicList { Book, All, Search };

// The one Deuteronomy row that a book's list writes without its two
// trailing spaces (the all-topics list keeps them, and there the short form
// is a psalm's title).
std::string_view bookListName(const TopicRow& row);

// The Old Testament row a list entry names. A book list searches only the
// half of the books its book belongs to (Genesis to 2 Kings, or 1 Chronicles
// to Malachi without Psalms and Proverbs), comparing the book-list form of
// the names; `bookListText` is the book list's text, and a text that is no
// book name finds nothing. The other lists search every row.
const TopicRow* findOldTestamentRow(std::string_view entry, TopicList list,
                                    std::string_view bookListText);

// The New Testament row of that name (every list searches the whole table).
const TopicRow* findNewTestamentRow(std::string_view entry);

// Where the scan of the verse file starts: the book's own position for a
// book list, the coarse all-topics position otherwise (the start for
// Genesis to 2 Kings, 2 Kings' position for 1 Chronicles to Malachi, each
// title book's own position for Psalms and Proverbs). The New Testament
// always reads from the start.
long seekFor(Testament testament, const TopicRow& row, TopicList list);

// "Psalms:23:" for the 23rd psalm title, "Proverb:3:" for the third proverb;
// empty for a book row.
std::string titleChapterKey(const TopicRow& row);

struct TopicShown {
  std::string text;      // the whole working file as shown
  std::string chapterKey;  // the psalm or proverb chapter key, else empty
};

// Shows one row: the passage as the window shows it, left in "PRINT.FIL".
// Nothing when the verse file is missing or a working file cannot be
// written (no working file is left then).
std::optional<TopicShown> showTopic(const platform::WorkDir& dir, Testament testament,
                                    const TopicRow& row, std::string_view entry,
                                    TopicList list);

// What the text box says when a topic could not be shown: the verse file
// is missing or cannot be read (or no working file could be written).
std::string missingVerseFileText(Testament testament);

}  // namespace lumen::topics
