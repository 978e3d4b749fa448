/*
 * Turns a double-clicked word into the keys of a Strong's entry: wholeNumber checks and reads the
 * digits, and strongsKey pads them into number-line form and builds the next entry's line as the
 * stop line.
 */
#include "readers/strongslookup.h"

#include <algorithm>
#include <charconv>

namespace lumen::readers {
namespace {

// Accepts only 1 to 9 ASCII digits, so the value fits a long and from_chars cannot fail; a sign or
// any other character gives nothing.
std::optional<long> wholeNumber(std::string_view digits) {
  if (digits.empty() || digits.size() > 9 ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  long value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

}  // namespace

std::optional<StrongsKey> strongsKey(std::string_view word) {
  StrongsKey key;
  const std::size_t dash = word.find('-');
  if (dash == std::string_view::npos) {
    auto n = wholeNumber(word);
    if (!n) return std::nullopt;
    const std::string w(word);
    const std::string next = std::to_string(*n + 1);
    std::string keyPad, stopPad;
    // Example: "99" gives searchKey "00099" and stopLine "00100"; "42" gives "00042" and "00043".
    if (*n == 9) keyPad = "0000", stopPad = "000";
    else if (*n == 99) keyPad = "000", stopPad = "00";
    else if (*n == 999) keyPad = "00", stopPad = "0";
    else if (*n < 10) keyPad = stopPad = "0000";
    else if (*n < 100) keyPad = stopPad = "000";
    else if (*n < 1000) keyPad = stopPad = "00";
    else keyPad = stopPad = "0";
    key.searchKey = keyPad + w;
    key.stopLine = stopPad + next;
    return key;
  }

  const std::string_view before = word.substr(0, dash);
  auto m = wholeNumber(before);
  if (!m) return std::nullopt;
  std::string pad;
  // Example: "1254-8804" keeps searchKey "1254" unpadded, stopLine "0" + "1255" = "01255",
  // verbCode "8804".
  if (*m >= 999) pad = "0";
  else if (*m >= 99) pad = "00";
  else if (*m >= 9) pad = "000";
  else pad = "0000";
  key.searchKey = std::string(before);
  key.stopLine = pad + std::to_string(*m + 1);
  key.verbCode = std::string(word.substr(dash + 1));
  key.hasVerb = true;
  return key;
}

}  // namespace lumen::readers
