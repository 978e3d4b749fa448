// The search window's look-ups of a double-clicked word in its results,
// without the window: a Strong's number in the dictionary of the searched
// testament, or a word in the three reference works with this window's own
// rules and its "Search Results" message.
#pragma once

#include "platform/workdir.h"
#include "reference/referencelookup.h"

#include <optional>
#include <string>
#include <string_view>

namespace lumen::search {

// The dictionary a Strong's look-up reads and the window that shows it: the
// Hebrew dictionary in "Form15" for "ALL OTBOOKS" and the Old Testament
// books, the Greek one in "Form14" for every other entry (none included).
struct StrongsTarget {
  std::string_view file;
  std::string_view window;
};
StrongsTarget strongsTarget(std::string_view scopeEntry);

// The Strong's look-up of a selection (spaces trimmed, not empty): the word
// is cleaned with its first character in capitals and turned into the
// entry's search key and stop line as a reader does; the entry goes to
// "SELECTS.DAT", and after a "-" the matching "OT.VRB" lines follow a found
// entry (the look-up of the Strong's windows).
// Nothing when the word is not a Strong's number (nothing is written then).
std::optional<StrongsTarget> lookUpStrongs(const platform::WorkDir& dir,
                                           std::string_view scopeEntry,
                                           std::string_view selection);

// The reference look-up rules of this window: the readers' rules, except
// that "JESUS" is searched in Easton's index as it is.
reference::LookupRules searchLookupRules();

inline constexpr std::string_view kSearchResultsTitle = "Search Results";

// After a look-up: the message, line by line, when the word is missing from
// Torrey's index (the Easton's and Nave's lines empty when those works have
// the word); nothing when Torrey's has it.
std::optional<std::string> lookupMessage(const reference::LookupResult& result);

}  // namespace lumen::search
