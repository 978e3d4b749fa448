// Copying one entry of a Strong's dictionary file ("strongheb.asc",
// "stronggrk.asc") into the hand-off file "SELECTS.DAT", and the verb-form
// lines of "OT.VRB". An entry is its five-digit number line followed by text
// lines up to the next number's line.
#pragma once

#include "platform/workdir.h"

#include <string>
#include <string_view>

namespace lumen::reference {

inline constexpr std::string_view kHebrewFile = "strongheb.asc";
inline constexpr std::string_view kGreekFile = "stronggrk.asc";
inline constexpr std::string_view kVerbFile = "OT.VRB";
inline constexpr long kHebrewLast = 8674;
inline constexpr long kGreekLast = 5795;

// The number in five digits with leading zeros ("00010").
std::string fiveDigits(long number);

enum class EntryCopy {
  Copied,       // the entry's text is in "SELECTS.DAT"
  NotFound,     // no number line holds the key; "SELECTS.DAT" is empty
  DataMissing,  // the data file cannot be read; "SELECTS.DAT" is empty
  WriteFailed,
};

// Creates "SELECTS.DAT" empty; then, in the data file, passes over every line
// longer than five characters and takes the first remaining line that holds
// `searchKey` as the number line; the line after it is written, and every
// following line up to one equal to `stopLine` (not written) or the end of
// the file.
EntryCopy copyStrongsEntry(const platform::WorkDir& dir, std::string_view dataFile,
                           std::string_view searchKey, std::string_view stopLine);

// Appends, for every line of "OT.VRB" that holds the code with a space on
// each side, a line holding one space and then that line. Returns how many.
int appendVerbLines(const platform::WorkDir& dir, std::string_view code);

}  // namespace lumen::reference
