#include "platform/cp1252.h"

#include <gtest/gtest.h>

namespace lumen::platform {
namespace {

TEST(Cp1252, EveryByteSurvivesDecodeAndEncode) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  QString text = fromCp1252(all);
  ASSERT_EQ(text.size(), 256);
  EXPECT_EQ(toCp1252(text), all);
  for (int b = 0; b < 256; ++b)
    EXPECT_EQ(unicodeToCp1252(cp1252ToUnicode(static_cast<unsigned char>(b))), b) << b;
}

TEST(Cp1252, HighBytesAreTheCodePagesCharacters) {
  EXPECT_EQ(cp1252ToUnicode(0x80), u'\u20AC');  // euro
  EXPECT_EQ(cp1252ToUnicode(0x93), u'\u201C');  // left double quote
  EXPECT_EQ(cp1252ToUnicode(0x97), u'\u2014');  // em dash
  EXPECT_EQ(cp1252ToUnicode(0x9F), u'\u0178');  // Y with diaeresis
  EXPECT_EQ(cp1252ToUnicode(0xE9), u'\u00E9');  // e acute
  EXPECT_EQ(cp1252ToUnicode(0x81), u'\u0081');  // undefined: kept as the control
  EXPECT_EQ(toCp1252(QString::fromUtf8("\xE2\x80\x9CLord\xE2\x80\x9D \xE2\x80\x94 caf\xC3\xA9")),
            "\x93Lord\x94 \x97 caf\xE9");
}

TEST(Cp1252, CharactersTheCodePageLacksBecomeTheFallback) {
  EXPECT_EQ(unicodeToCp1252(0x03A9), -1);   // Greek omega
  EXPECT_EQ(unicodeToCp1252(0x05D0), -1);   // Hebrew alef
  EXPECT_EQ(unicodeToCp1252(0x0080), -1);   // C1 control whose byte means the euro
  EXPECT_EQ(unicodeToCp1252(0x1F600), -1);  // outside the basic plane
  // One fallback per character, also for a surrogate pair.
  EXPECT_EQ(toCp1252(QString::fromUtf8("a\xCE\xA9" "b\xF0\x9F\x98\x80" "c\xD7\x90")), "a?b?c?");
  EXPECT_EQ(toCp1252(QString::fromUtf8("\xCE\xA9"), '_'), "_");
}


// Files the user writes by hand: UTF-8 when they are valid UTF-8 with a byte
// outside ASCII, else Windows-1252 as the program's own files.
TEST(Cp1252, UserTextIsUtf8OnlyWhenItIsValidUtf8) {
  struct Case {
    std::string bytes;
    QString text;
  };
  const Case cases[] = {
      {"caf\xC3\xA9 - a coffee house", QString::fromUtf8("caf\xC3\xA9 - a coffee house")},  // UTF-8
      {"\xEF\xBB\xBF" "caf\xC3\xA9", QString::fromUtf8("caf\xC3\xA9")},  // with a byte-order mark
      {"\xE2\x80\x9CLord\xE2\x80\x9D", QString::fromUtf8("\xE2\x80\x9CLord\xE2\x80\x9D")},
      {"caf\xE9 - a coffee house", QString::fromUtf8("caf\xC3\xA9 - a coffee house")},  // Windows-1252
      {"\x93Lord\x94", QString::fromUtf8("\xE2\x80\x9CLord\xE2\x80\x9D")},
      {"caf\xC3", QString::fromUtf8("caf\xC3\x83")},          // cut short: not UTF-8
      {"\xC3\xA9 and \xE9", QString::fromUtf8("\xC3\x83\xC2\xA9 and \xC3\xA9")},  // mixed: not UTF-8
      {"plain ASCII\r\n", QStringLiteral("plain ASCII\r\n")},
      {"", QString()},
  };
  for (const Case& c : cases) EXPECT_EQ(fromUserText(c.bytes), c.text) << c.bytes;
  EXPECT_EQ(userTextToCp1252("caf\xC3\xA9 \xD7\x90"), "caf\xE9 ?");  // Hebrew alef: no such byte
  EXPECT_EQ(userTextToCp1252("caf\xE9"), "caf\xE9");
}

}  // namespace
}  // namespace lumen::platform
