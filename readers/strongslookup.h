// The readers' Strong's look-up by double-click: from the cleaned word under
// the pointer ("430", "1254-8804") to the search key of the entry's number
// line, the stop line (the next entry's number line) and the verb-form code.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumen::readers {

struct StrongsKey {
  std::string searchKey;  // contained in the entry's number line
  std::string stopLine;   // the line that ends the entry (not copied)
  std::string verbCode;   // the part after the first "-", or empty
  bool hasVerb = false;   // the word held a "-"
};

// Nothing when the word is not a Strong's number: without a "-" the word,
// with one the part before it, must be all digits.
//
// Without a "-", with n the word's value: n = 9, 99 or 999 pad the word to
// five digits and the stop line is n + 1 in five digits; otherwise n below
// 10, 100 and 1000 get "0000", "000" and "00" before both the word and
// n + 1, and larger numbers "0".
// With a "-", the part before it is the search key as written and the stop
// line is m + 1 (m its value) after "0" (m = 999 or above 999), "00" (m = 99
// or above 99), "000" (m = 9 or above 9) or "0000".
std::optional<StrongsKey> strongsKey(std::string_view word);

}  // namespace lumen::readers
