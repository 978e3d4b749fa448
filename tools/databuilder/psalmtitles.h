// The psalms' superscriptions ("A Psalm of David.") for the Psalms window's
// title line. The verse files leave them out; the builder takes them psalm
// by psalm from the first verse of each psalm, where the module keeps a
// psalm's own title, so that one psalm's title is never carried onto the
// next.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace lumen::databuilder {

// The superscription inside one OSIS verse (the <title type="psalm">
// element), as plain Windows-1252 words without its closing full stop;
// nothing when the verse has none.
std::optional<std::string> psalmSuperscription(std::string_view osisVerse);

// The file "PSTITLES.DAT": for each psalm number that has a superscription,
// in order, "Psalms:N: " and the words, each line ended by CR LF.
std::string psalmTitlesFile(const std::map<int, std::string>& superscriptions);

}  // namespace lumen::databuilder
