// What tells the two testament readers apart: their table, their limits,
// their settings sections and their texts.
#pragma once

#include "data/books.h"

#include <string_view>

namespace lumen::readers {

using data::Testament;

struct ReaderProfile {
  Testament testament;
  std::string_view settingsWindow;   // "otform1": its sections in the settings file
  int chapterLimit;                  // chapters must be above 0 and below this
  std::string_view limitMessage;     // shown with the title "Try Again"
  std::string_view strongsWindow;    // the Strong's dictionary window it opens
};

const ReaderProfile& oldTestamentReader();
const ReaderProfile& newTestamentReader();
const ReaderProfile& readerFor(Testament testament);

// Texts the testament search writes, by the testament searched.
std::string_view searchingTitle(Testament searched);  // "Searching Old Testament books for "
std::string_view foundIn(Testament searched);         // " ) in the Old Testament for "

}  // namespace lumen::readers
