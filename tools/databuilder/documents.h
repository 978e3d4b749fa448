// The two documents of the weights-and-measures window, written by the
// project: "Weight.rtf" (weights, measures of length and capacity, money)
// and "CALENDR.rtf" (the months of the Jewish year with their seasons and
// feasts). Both are RTF, Windows-1252, CR LF.
#pragma once

#include <string>

namespace lumen::databuilder {

std::string weightsDocument();
std::string calendarDocument();

}  // namespace lumen::databuilder
