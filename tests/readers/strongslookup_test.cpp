/*
 * Checks how strongsKey turns a selected word into a look-up. A plain number gives a five-digit
 * search key and a stop line holding the next number, also five digits. A number, a dash and a
 * code gives the bare number as key and the text after the first dash as the verb code.
 */
#include "readers/strongslookup.h"

#include <gtest/gtest.h>

namespace lumen::readers {
namespace {

TEST(StrongsKey, KeyAndStopLineByTheNumber) {
  struct Case {
    const char* word;
    const char* key;
    const char* stop;
  };
  // The stop line is the next number padded to five digits, so 999 stops at 01000.
  const Case cases[] = {
      {"1", "00001", "00002"},    {"9", "00009", "00010"},     {"10", "00010", "00011"},
      {"98", "00098", "00099"},   {"99", "00099", "00100"},    {"100", "00100", "00101"},
      {"998", "00998", "00999"},  {"999", "00999", "01000"},   {"1000", "01000", "01001"},
      {"7462", "07462", "07463"}, {"8674", "08674", "08675"},
      // Written digits are kept: a leading zero gives a key no number line holds.
      {"0430", "000430", "00431"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    auto key = strongsKey(c.word);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->searchKey, c.key);
    EXPECT_EQ(key->stopLine, c.stop);
    EXPECT_FALSE(key->hasVerb);
  }
}

TEST(StrongsKey, VerbCodeAfterTheDash) {
  struct Case {
    const char* word;
    const char* key;
    const char* stop;
    const char* code;
  };
  // The key stays unpadded here while the stop line is still padded, and an empty code after the
  // dash still sets hasVerb.
  const Case cases[] = {
      {"5-8799", "5", "00006", "8799"},         {"9-8804", "9", "00010", "8804"},
      {"10-8799", "10", "00011", "8799"},       {"99-8804", "99", "00100", "8804"},
      {"100-8804", "100", "00101", "8804"},     {"999-8799", "999", "01000", "8799"},
      {"1254-8804", "1254", "01255", "8804"},   {"1961-8804-x", "1961", "01962", "8804-x"},
      {"430-", "430", "00431", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    auto key = strongsKey(c.word);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->searchKey, c.key);
    EXPECT_EQ(key->stopLine, c.stop);
    EXPECT_EQ(key->verbCode, c.code);
    EXPECT_TRUE(key->hasVerb);
  }
}

TEST(StrongsKey, WordsThatAreNoNumberEndTheLookUp) {
  // A sign, letter, space or missing number before the dash each gives no key.
  for (const char* word : {"", "Shepherd", "H1254", "12a", "-8804", "x-8804", "4 3", "+5"}) {
    SCOPED_TRACE(word);
    EXPECT_FALSE(strongsKey(word));
  }
}

}  // namespace
}  // namespace lumen::readers
