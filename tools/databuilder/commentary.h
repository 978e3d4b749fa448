// The Matthew Henry commentary as one RTF document per book, named by the
// book's commentary key ("GEMHC.rtf"), made from the OSIS entries of the
// SWORD module MHCC.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace lumen::databuilder {

// The commentary keys in canonical order, Genesis to Revelation.
inline constexpr std::array<std::string_view, 66> kCommentaryKeys = {
    "GEMHC",   "EXMHC",  "LEMHC",  "NUMHC",  "DEMHC",  "JOSMHC", "JUDMHC", "RUMHC",   "1SAMHC",
    "2SAMHC",  "1KIMHC", "2KIMHC", "1CHMHC", "2CHMHC", "EZRMHC", "NEMHC",  "ESMHC",   "JOBMHC",
    "PSMHC",   "PRMHC",  "ECMHC",  "SOMHC",  "ISAMHC", "JERMHC", "LAMHC",  "EZEMHC",  "DAMHC",
    "HOMHC",   "JOEMHC", "AMMHC",  "OBMHC",  "JONMHC", "MICMHC", "NAMHC",  "HABMHC",  "ZEPMHC",
    "HAGMHC",  "ZECMHC", "MALMHC", "MTMHC",  "MRMHC",  "LUMHC",  "JOHMHC", "ACMHC",   "ROMHC",
    "1COMHC",  "2COMHC", "GAMHC",  "EPHMHC", "PHPMHC", "COLMHC", "1THMHC", "2THMHC",  "1TIMHC",
    "2TIMHC",  "TITMHC", "PHMMHC", "HEBMHC", "JASMHC", "1PEMHC", "2PEMHC", "1JOMHC",  "2JOMHC",
    "3JOMHC",  "JUDEMHC", "REMHC",
};

// One book's commentary as an RTF document (Windows-1252, CR LF): the
// title, then the module's entries for the book in verse order read as
// paragraphs: each chapter heading ("Chapter 1") and each verse heading
// ("Verses 1-2") in bold, the chapter outline's rows one to a line, the
// commentary paragraphs as plain text with scripture references kept as
// their text. The title is the module's own name of the book ("1 Samuel"),
// or `bookName` when it has none.
std::string commentaryRtf(std::string_view bookName, const std::vector<std::string>& entries);

}  // namespace lumen::databuilder
