/*
 * Converts between doubles and the text the programs' files hold. formatNumber writes whole values
 * as integers and others in the shortest %g form that reads back to the same double. parseNumber
 * checks a strict decimal grammar before strtod reads the value.
 */
#include "platform/numbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace lumen::platform {

std::string formatNumber(double value) {
  // The 1e15 bound keeps the cast to long long exact; 1e15 itself and NaN take the %g path.
  if (std::isfinite(value) && std::fabs(value) < 1e15 && value == std::trunc(value))
    return std::to_string(static_cast<long long>(value));
  char buf[32];
  // Precision grows until strtod returns the same value; e.g. 9.75 gives "1e+01" and "9.8", then
  // stops at "9.75". NaN never matches and keeps the 17-digit form.
  for (int precision = 1; precision <= 17; ++precision) {
    std::snprintf(buf, sizeof buf, "%.*g", precision, value);
    if (std::strtod(buf, nullptr) == value) break;
  }
  return buf;
}

std::optional<double> parseNumber(std::string_view text) {
  auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  if (text.empty()) return std::nullopt;
  std::size_t i = 0;
  if (text[i] == '+' || text[i] == '-') ++i;
  std::size_t digits = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  }
  // At least one digit must appear on either side of the point: "." and "-" fail, ".5" and "5."
  // pass.
  if (digits == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    std::size_t expDigits = 0;
    while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j, ++expDigits;
    if (expDigits == 0) return std::nullopt;
    i = j;
  }
  // Any text left over, e.g. "12abc" or "0x1F", fails.
  if (i != text.size()) return std::nullopt;
  std::string copy(text);
  double value = std::strtod(copy.c_str(), nullptr);
  // Overflowing values such as "1e999" are refused.
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace lumen::platform
