// The topic search of the topic windows and the order of their sorted
// result list, without a window.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumen::topics {

inline constexpr std::string_view kSearchTitle = "Search Topics";
inline constexpr std::string_view kSearchPrompt =
    "Please enter a word to search and click OK \n"
    "If nothing is entered or Cancel is clicked then all titles will be sorted and displayed.";
inline constexpr std::string_view kSearchResultPrefix = "Topics with ";

// Whether a topic name holds the answer, both in capitals (Windows-1252
// bytes; an empty answer is held by every name).
bool topicMatches(std::string_view name, std::string_view answer);

// The order a sorted list box keeps: letters compare without regard to
// case, apostrophes and hyphens count only when all else is equal (so
// "Jesus' true kin" sorts among the other "Jesus ..." names), and names
// equal in that order keep their byte order.
bool listBoxLess(std::string_view a, std::string_view b);

// The names that hold the answer, in the sorted list's order.
std::vector<std::string> searchTopics(const std::vector<std::string>& names, std::string_view answer);

}  // namespace lumen::topics
