// The dictionary lines that the program writes itself instead of searching an
// index: ReferenceLookup's own keys ("JESUS" writes "05002780 JESUS, THE
// CHRIST"), the index windows' and the map windows' fixed lines. A window
// then builds each entry by its headword from the data file, so every
// headword named here must be the headword line ("\JESUS, THE CHRIST\") of
// an entry in the shipped data.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "tools/databuilder/reference.h"

namespace lumen::databuilder {

struct FixedLine {
  std::string_view number;    // the eight-digit dictionary number
  std::string_view headword;  // from column 10 of the line
  std::string_view writtenBy;
};

inline constexpr std::array<FixedLine, 22> kFixedLines = {{
    {"00000001", "A", "reference look-up, Easton's index window"},
    {"00000818", "Christ", "Easton's index window"},
    {"00001513", "God", "Easton's index window"},
    {"00000272", "Appii Forum", "map Jerusalem to Rome"},
    {"00003250", "Sea, The", "maps Palestine, Jerusalem to Rome"},
    {"00003457", "Skull, The place of a", "map Jerusalem"},
    {"00002780", "Olives, Mount of", "map Jerusalem"},
    {"05000223", "ALPHA", "reference look-up"},
    {"05000001", "ALPHA", "topic windows' look-up, Nave's index window"},
    {"05001100", "CHRIST", "reference look-up, Nave's index window"},
    {"05002780", "JESUS, THE CHRIST", "reference look-up, Nave's index window"},
    {"05001556", "EL-ELOHE-ISRAEL", "reference look-up, Nave's index window, map Palestine"},
    {"05002581", "ISRAEL", "reference look-up, Nave's index window, map Palestine"},
    {"05003381", "MINISTER, Christian", "reference look-up, Nave's index window"},
    {"05005400", "GOD", "reference look-up, Nave's index window"},
    {"05000726", "BETHANY", "map Palestine"},
    {"05004773", "SYROPHENICIAN", "map Palestine"},
    {"05003641", "OLIVES, MOUNT OF", "map Jerusalem"},
    {"05005108", "WALLS, OF THE CITIES", "map Jerusalem"},
    {"05001776", "EZION-GABER (EZION-GEBER)", "map The Old World"},
    {"08000246", "God", "Torrey's index window"},
    {"08000557", "Tabernacle", "Torrey's index window"},
}};

// The work a dictionary number belongs to, by its first two digits ("00",
// "05", "08").
Work fixedLineWork(const FixedLine& line);

// Headwords of the sources that the program spells otherwise: the entry is
// shipped under the program's spelling (and its cross references still find
// it under the source's).
struct HeadwordSpelling {
  Work work;
  std::string_view source;   // as the source has it
  std::string_view shipped;  // as the program names it
};

inline constexpr std::array<HeadwordSpelling, 3> kHeadwordSpellings = {{
    {Work::Easton, "Olves, Mount of", "Olives, Mount of"},        // a slip in the source
    {Work::Nave, "MINISTER, CHRISTIAN", "MINISTER, Christian"},
    {Work::Nave, "SYRO-PHOENICIAN", "SYROPHENICIAN"},             // the spelling of Mark 7:26
}};

// The headword the program uses for a source headword.
std::string_view shippedHeadword(Work work, std::string_view source);

// Checks the fixed lines of one work against its data file as the windows
// read it: the first line that contains "\headword\" must be exactly that
// headword line and follow an entry's "$$" marker line. One message per
// fixed line that fails.
std::vector<std::string> fixedLineProblems(Work work, std::string_view dataFile);

}  // namespace lumen::databuilder
