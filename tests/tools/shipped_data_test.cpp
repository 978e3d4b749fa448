// The data files that tavora-data wrote into the program folder
// (LUMEN_APP_DIR); skipped when they have not been built.
#include <gtest/gtest.h>

#include <cctype>

#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "data/books.h"
#include "platform/textfile.h"
#include "tests/support/tempdir.h"

namespace lumen {
namespace {

using data::Testament;

// An empty appDir means no program folder was given. Otherwise the result is whatever readFile
// returns for the file there.
std::optional<std::string> appFile(const char* name) {
  auto dir = test::appDir();
  if (dir.empty()) return std::nullopt;
  return platform::readFile(dir / name);
}

// Declares var##_opt and a reference var to its contents, or skips when the file is absent.
// GTEST_SKIP returns from the enclosing function, so in the loop below a missing Old Testament
// file also skips the New Testament check.
#define LOAD_OR_SKIP(var, name)                                          \
  auto var##_opt = appFile(name);                                        \
  if (!var##_opt) GTEST_SKIP() << name << " not built (target data)";    \
  const std::string& var = *var##_opt

// Lines of a file whose every line ends with CR LF; fails on a bare CR or LF.
std::vector<std::string_view> crlfLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t lf = bytes.find('\n', pos);
    // A line fails when no LF follows it or when the byte before its LF is not CR. The lf == pos
    // test also keeps bytes[lf - 1] from reading before the start. Empty input gives no lines.
    if (lf == std::string_view::npos || lf == pos || bytes[lf - 1] != '\r') {
      ADD_FAILURE() << "line without CR LF at byte " << pos;
      return lines;
    }
    // The line leaves out its CR, so any CR still inside it is a bare one.
    std::string_view line = bytes.substr(pos, lf - 1 - pos);
    if (line.find('\r') != std::string_view::npos) ADD_FAILURE() << "bare CR at byte " << pos;
    lines.push_back(line);
    pos = lf + 1;
  }
  return lines;
}

struct Verse {
  std::size_t book;  // index in the table
  int chapter;
  int verse;
  std::string_view key;
  std::string_view text;
};

// Every line parsed as a verse of this testament; checks canonical order.
std::vector<Verse> parseVerses(std::string_view bytes, Testament testament) {
  auto rows = data::books(testament);
  std::vector<Verse> verses;
  std::vector<int> lastChapter(rows.size(), 0);
  // With match_continuous the key must start the line: a prefix without colons, then chapter and
  // verse, each followed by a colon, as in Ge:1:1:.
  static const std::regex kKey(R"(([^:]+):([0-9]+):([0-9]+):)");
  for (std::string_view line : crlfLines(bytes)) {
    std::match_results<std::string_view::const_iterator> m;
    if (!std::regex_search(line.begin(), line.end(), m, kKey,
                           std::regex_constants::match_continuous)) {
      ADD_FAILURE() << "no verse key: " << line.substr(0, 40);
      return verses;
    }
    Verse v;
    std::string prefix = m[1].str();
    // rows.size() marks an unknown prefix until a table row matches.
    v.book = rows.size();
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (rows[i].prefix == prefix) v.book = i;
    v.chapter = std::stoi(m[2].str());
    v.verse = std::stoi(m[3].str());
    v.key = line.substr(0, std::size_t(m.length(0)));
    EXPECT_LT(v.book, rows.size()) << "unknown prefix in " << v.key;
    if (v.book == rows.size()) return verses;
    std::string_view rest = line.substr(v.key.size());
    // Exactly one space must part key and text, and the text must be non-empty with no trailing
    // space.
    EXPECT_TRUE(rest.size() > 1 && rest[0] == ' ' && rest[1] != ' ' && rest.back() != ' ') << v.key;
    v.text = rest.substr(1);

    if (verses.empty()) {
      EXPECT_TRUE(v.book == 0 && v.chapter == 1 && v.verse == 1) << v.key;
    } else {
      const Verse& p = verses.back();
      // A verse must be the next verse, the first verse of the next chapter or the first verse of
      // the next book. After Ge:1:31 only Ge:1:32, Ge:2:1 or the next book's 1:1 pass, so any gap,
      // repeat or reordering fails.
      bool next = (v.book == p.book && v.chapter == p.chapter && v.verse == p.verse + 1) ||
                  (v.book == p.book && v.chapter == p.chapter + 1 && v.verse == 1) ||
                  (v.book == p.book + 1 && v.chapter == 1 && v.verse == 1);
      EXPECT_TRUE(next) << v.key << " after " << p.key;
    }
    // Because order is checked, the chapter stored last for each book is its final one, which must
    // equal the table's chapter count.
    lastChapter[v.book] = v.chapter;
    verses.push_back(v);
  }
  for (std::size_t i = 0; i < rows.size(); ++i)
    EXPECT_EQ(lastChapter[i], rows[i].chapters) << rows[i].name;
  return verses;
}

// The plain and the Strong's verse file of one testament.
void checkVerseFiles(Testament testament, const char* plainName, const char* strongsName,
                     std::size_t count) {
  auto plainBytes = appFile(plainName);
  auto strongsBytes = appFile(strongsName);
  if (!plainBytes || !strongsBytes) GTEST_SKIP() << plainName << " not built (target data)";
  auto plain = parseVerses(*plainBytes, testament);
  auto strongs = parseVerses(*strongsBytes, testament);
  ASSERT_EQ(plain.size(), count);
  ASSERT_EQ(strongs.size(), count);

  // A space followed by a digit run is one Strong's number.
  static const std::regex kNumber(R"( [0-9]+)");
  std::size_t numbered = 0;
  for (std::size_t i = 0; i < plain.size(); ++i) {
    std::string_view text = plain[i].text;
    ASSERT_EQ(text.find_first_of("<>[]0123456789"), std::string_view::npos) << plain[i].key;
    ASSERT_EQ(text.find("  "), std::string_view::npos) << plain[i].key;
    ASSERT_EQ(strongs[i].key, plain[i].key);
    // Taking the numbers out of the Strong's line leaves the plain line.
    std::string stripped = std::regex_replace(std::string(strongs[i].text), kNumber, "");
    ASSERT_EQ(stripped, text) << plain[i].key;
    // This counts the verses whose Strong's line held at least one number.
    if (stripped.size() != strongs[i].text.size()) ++numbered;
  }
  // More than 99% of the verses must carry a number: above 22913 of 23145 verses, or above 7877 of
  // 7957.
  EXPECT_GT(numbered, count * 99 / 100);
  // The string Endofbible must not appear anywhere in the plain file.
  EXPECT_EQ(plainBytes->find("Endofbible"), std::string::npos);
}

TEST(ShippedData, OldTestamentVerseFiles) {
  checkVerseFiles(Testament::Old, "oldtsmt.asc", "oldtsms.asc", 23145);
}

TEST(ShippedData, NewTestamentVerseFiles) {
  checkVerseFiles(Testament::New, "nwtsmt.asc", "nwtsmts.asc", 7957);
}

TEST(ShippedData, SeekPositionsLieAtOrBeforeEachBooksFirstLine) {
  for (auto [testament, name] : {std::pair{Testament::Old, "oldtsmt.asc"}, std::pair{Testament::New, "nwtsmt.asc"}}) {
    LOAD_OR_SKIP(bytes, name);
    auto rows = data::books(testament);
    for (const data::BookRow& row : rows) {
      std::string first = std::string(row.prefix) + ":1:1: ";
      // at is 0 when the file starts with the book; otherwise it is the index of the LF before the
      // book's first line.
      std::size_t at = bytes.starts_with(first) ? 0 : bytes.find("\n" + first);
      ASSERT_NE(at, std::string::npos) << row.name;
      long firstLine = at == 0 ? 1 : long(at) + 2;  // 1-based, after the LF
      EXPECT_GE(row.seek, 1) << row.name;
      // row.seek must be a 1-based byte position from 1 up to the start of the book's first line.
      // For an LF at index 99, that start is 101.
      EXPECT_LE(row.seek, firstLine) << row.name;
    }
  }
}

TEST(ShippedData, SearchCopyOfTheNewTestamentMatchesIt) {
  LOAD_OR_SKIP(nt, "nt.asc");
  LOAD_OR_SKIP(nwtsmt, "nwtsmt.asc");
  // The search copy must equal nwtsmt.asc byte for byte, while OT.VRB is only checked to exist.
  EXPECT_TRUE(nt == nwtsmt);
  auto dir = test::appDir();
  EXPECT_TRUE(std::filesystem::exists(dir / "OT.VRB"));
}

// A Strong's dictionary file: number lines 1 to `last`, text lines, references.
void checkDictionary(const char* name, int last, char refLetter) {
  LOAD_OR_SKIP(bytes, name);
  auto lines = crlfLines(bytes);
  ASSERT_FALSE(lines.empty());
  int expected = 1;
  // textSinceNumber starts true so the first number line needs no text before it. After that,
  // every number line must follow some text.
  bool textSinceNumber = true;
  for (std::string_view line : lines) {
    // A line of exactly five digits is a number line, and number lines must count up from 00001
    // with no gap.
    bool fiveDigits = line.size() == 5 && line.find_first_not_of("0123456789") == std::string_view::npos;
    if (fiveDigits) {
      ASSERT_TRUE(textSinceNumber) << "entry before " << line << " has no text";
      ASSERT_EQ(std::stoi(std::string(line)), expected);
      ++expected;
      textSinceNumber = false;
      continue;
    }
    ASSERT_GT(expected, 1) << "text before the first number line";
    bool digit = line.find_first_of("0123456789") != std::string_view::npos;
    // A line of five characters or fewer that holds a digit is neither a number line nor text.
    ASSERT_FALSE(line.size() <= 5 && digit) << "short line \"" << line << "\" after " << expected - 1;
    ASSERT_EQ(line.find_first_of("<>"), std::string_view::npos) << line;
    // No digit glued to a word where the printed dictionary has a comma.
    for (std::size_t i = 1; i < line.size(); ++i) {
      const char before = line[i - 1];
      ASSERT_FALSE(std::isdigit(static_cast<unsigned char>(line[i])) &&
                   ((before >= 'a' && before <= 'z') || before == ')'))
          << "digit glued to a word in \"" << line << "\" of " << expected - 1;
    }
    textSinceNumber = true;
  }
  // The last entry must have text as well, and the final number must equal last.
  EXPECT_TRUE(textSinceNumber);
  EXPECT_EQ(expected - 1, last);

  // References are a letter and the number without leading zeros, mostly
  // to entries of the same language.
  static const std::regex kRef(R"(\b[HG]([0-9]+)\b)");
  std::size_t sameLanguage = 0;
  for (auto it = std::sregex_iterator(bytes.begin(), bytes.end(), kRef); it != std::sregex_iterator(); ++it) {
    // The digits after H or G may not start with 0.
    ASSERT_NE((*it)[1].str()[0], '0') << it->str();
    if (it->str()[0] == refLetter) ++sameLanguage;
  }
  // Same-language references must outnumber half the entries: above 4337 for Hebrew and above 2897
  // for Greek.
  EXPECT_GT(sameLanguage, std::size_t(last) / 2);
}

TEST(ShippedData, HebrewDictionary) { checkDictionary("strongheb.asc", 8674, 'H'); }

TEST(ShippedData, GreekDictionary) { checkDictionary("stronggrk.asc", 5795, 'G'); }

}  // namespace
}  // namespace lumen
