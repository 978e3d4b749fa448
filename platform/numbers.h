// Numbers as the programs read and write them in their text files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumen::platform {

// Whether text reads as a number (spaces around it allowed, a sign, digits
// with an optional fraction and exponent), and its value when it does.
std::optional<double> parseNumber(std::string_view text);

// Whole values without a fraction ("6"), others with as few digits as give
// the value back ("9.75").
std::string formatNumber(double value);

}  // namespace lumen::platform
