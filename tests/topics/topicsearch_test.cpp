/*
 * Checks the topic search, which keeps the names that hold a typed text in any case, and
 * listBoxLess, the order in which result names are listed.
 */
#include "topics/topicsearch.h"

#include <gtest/gtest.h>

namespace lumen::topics {
namespace {

TEST(TopicSearch, NamesHoldingTheAnswerInAnyCase) {
  const std::vector<std::string> names = {"The song of Moses", "Moses' death", "MOSES",
                                          "Aaron", "The song of Moses "};
  // The results come back sorted by listBoxLess and not in input order: "MOSES" is first because
  // the shorter name goes ahead of its longer extensions, whatever the case.
  EXPECT_EQ(searchTopics(names, "moses"),
            (std::vector<std::string>{"MOSES", "Moses' death", "The song of Moses",
                                      "The song of Moses "}));
  // An empty text matches every name.
  EXPECT_EQ(searchTopics(names, "").size(), names.size());
  EXPECT_TRUE(searchTopics(names, "zz").empty());
  // The text may span a word break and hold a space, and case is ignored on both sides.
  EXPECT_TRUE(topicMatches("Sarai's name changed", "I'S N"));
  // A text longer than the name can never match.
  EXPECT_FALSE(topicMatches("Aaron", "Aarons"));
}

TEST(TopicSearch, SortedListOrder) {
  struct Case {
    const char *before, *after;
  };
  for (const Case& c : {
           Case{"apple", "Banana"},                 // letters without regard to case
           Case{"Jesus and anger", "Jesus' teaching on adultery"},  // apostrophes count last
           Case{"Mother in law", "Mother-in-law"},  // hyphens count last too
           Case{"The crucifixion", "The crucifixion "},  // a shorter name first
           Case{"JESUS", "Jesus"},                  // case only among equals
           Case{"Jesus' true kin", "Jesus' true kin "},
       }) {
    SCOPED_TRACE(std::string(c.before) + " < " + c.after);
    EXPECT_TRUE(listBoxLess(c.before, c.after));
    EXPECT_FALSE(listBoxLess(c.after, c.before));
  }
  // Equal names compare false both ways, so the order is strict.
  EXPECT_FALSE(listBoxLess("Same", "Same"));
}

}  // namespace
}  // namespace lumen::topics
