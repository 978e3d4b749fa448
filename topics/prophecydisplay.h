// The Messianic prophecies without a window: the book list and its lists of
// names, one prophecy shown as its three boxes (the prophecy, its
// fulfilment, further scripture) with "PRINTP.FIL" kept for export, and the
// prophecy variant of the generated topic file.
#pragma once

#include "data/prophecytable.h"
#include "platform/workdir.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumen::topics {

inline constexpr std::string_view kProphecyExport = "PRINTP.FIL";
inline constexpr std::string_view kAllProphecies = "All";
inline constexpr std::string_view kProphecyTitle = "               Messianic Scriptures";
inline constexpr std::string_view kProphecyEndLine = "               ----------- END -----------";
inline constexpr std::string_view kOldTestamentLine = "Old Testament ";
inline constexpr std::string_view kNewTestamentLine = "New Testament ";
inline constexpr std::string_view kOtherScripture = "Other scripture: ";

// The book list: the 19 books, then "All".
std::vector<std::string_view> prophecyBookList();

// The names the lists hold for a book-list text, in table order: the
// book's rows, or every row for "All". Nothing for a text that is not one
// of the list's entries (the lists then stay as they were).
std::optional<std::vector<std::string_view>> prophecyNames(std::string_view bookListText);

struct ProphecyShown {
  std::string left;    // "Old Testament ", the name, a space line, the prophecy, a space line
  std::string right;   // "New Testament ", the name, a space line, the fulfilment
  std::string bottom;  // the second passages, each followed by a space line; often empty
};

enum class ProphecyStatus { Shown, SourceMissing, WriteFailed };

struct ProphecyDisplay {
  ProphecyStatus status = ProphecyStatus::Shown;
  ProphecyShown shown;
};

// Shows one prophecy through "PAR1.TMP" and leaves "PRINTP.FIL" holding the
// left box, the right box and, when there is further scripture, two space
// lines, "Other scripture: " and the bottom box. "PAR1.TMP" is gone
// afterwards. A missing verse file or a working file that cannot be written
// ends the display with that status ("PRINTP.FIL" is then left alone).
ProphecyDisplay showProphecy(const platform::WorkDir& dir, const data::ProphecyRow& row);

// The generated file of the prophecy window: the title line, then for each
// entry, after `show(i)` has displayed it, every line of "PRINTP.FIL", an
// empty line, the END line and another empty line. False when "PRTALL.TXT"
// cannot be written.
bool generateProphecyFile(const platform::WorkDir& dir, std::size_t entries,
                          const std::function<void(std::size_t)>& show);

}  // namespace lumen::topics
