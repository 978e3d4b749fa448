// The reference works that tavora-data wrote into the program folder
// (LUMEN_APP_DIR), read the way the windows read them; skipped when they
// have not been built, and per work when its source was missing (empty
// files).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "platform/textfile.h"
#include "tests/support/tempdir.h"
#include "tools/databuilder/commentary.h"
#include "tools/databuilder/fixedlines.h"

namespace lumen {
namespace {

namespace db = databuilder;

std::optional<std::string> appFile(std::string_view name) {
  auto dir = test::appDir();
  if (dir.empty()) return std::nullopt;
  return platform::readFile(dir / name);
}

#define LOAD_OR_SKIP(var, name)                                          \
  auto var##_opt = appFile(name);                                        \
  if (!var##_opt) GTEST_SKIP() << name << " not built (target data)";    \
  const std::string& var = *var##_opt

// Lines of a file in which every line ends with CR LF and no byte is one
// that Windows-1252 leaves undefined or that starts a UTF-8 sequence of
// letters the builder should have mapped.
std::vector<std::string_view> cp1252Lines(std::string_view bytes, std::string_view name) {
  std::vector<std::string_view> lines;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t lf = bytes.find('\n', pos);
    if (lf == std::string_view::npos || lf == pos || bytes[lf - 1] != '\r') {
      ADD_FAILURE() << name << ": line without CR LF at byte " << pos;
      return lines;
    }
    std::string_view line = bytes.substr(pos, lf - 1 - pos);
    for (std::size_t i = 0; i < line.size(); ++i) {
      unsigned char c = static_cast<unsigned char>(line[i]);
      bool undefined = c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D || c < 0x20;
      bool utf8 = (c == 0xC2 || c == 0xC3 || c == 0xE2) && i + 1 < line.size() &&
                  (static_cast<unsigned char>(line[i + 1]) & 0xC0) == 0x80;
      if (undefined || utf8) {
        ADD_FAILURE() << name << ": byte " << int(c) << " in \"" << line.substr(0, 60) << "\"";
        return lines;
      }
    }
    lines.push_back(line);
    pos = lf + 1;
  }
  return lines;
}

struct Work {
  const char* index;
  const char* data;
  const char* prefix;  // of every id
  db::Work work;
};

constexpr Work kWorks[] = {
    {"Easton.idx", "Easton.dat", "T00", db::Work::Easton},
    {"Naves.idx", "nave.dat", "T50", db::Work::Nave},
    {"Torry.idx", "Torry.dat", "T80", db::Work::Torrey},
};

struct Entry {
  std::string id;
  std::string headword;
  std::size_t headwordLine = 0;  // in the data file
};

// The index and data file of a work, checked against each other: the same
// entries in the same order, ids numbered from 1 with the work's prefix,
// every entry a "$$" marker line, its headword line, and text lines that
// hold no "$$" and close every brace they open. Empty files: nullopt.
std::optional<std::vector<Entry>> readWork(const Work& work, std::vector<std::string_view>& dataLines,
                                           std::string& dataBytes) {
  auto index = appFile(work.index);
  auto data = appFile(work.data);
  if (!index || !data) return std::nullopt;
  EXPECT_EQ(index->empty(), data->empty()) << work.index << " and " << work.data;
  if (index->empty()) return std::nullopt;
  dataBytes = *data;

  std::vector<Entry> entries;
  for (std::string_view line : cp1252Lines(*index, work.index)) {
    Entry e;
    EXPECT_TRUE(line.size() > 9 && line[8] == ' ') << line;
    e.id = std::string(line.substr(0, 8));
    e.headword = std::string(line.substr(9));
    char expected[16];
    std::snprintf(expected, sizeof expected, "%s%05zu", work.prefix, entries.size() + 1);
    EXPECT_EQ(e.id, expected);
    EXPECT_FALSE(e.headword.empty() || e.headword.front() == ' ' || e.headword.back() == ' ') << line;
    entries.push_back(std::move(e));
  }

  dataLines = cp1252Lines(dataBytes, work.data);
  std::size_t next = 0;
  for (std::size_t i = 0; i < dataLines.size(); ++i) {
    std::string_view line = dataLines[i];
    EXPECT_FALSE(line.empty()) << work.data << " line " << i + 1;
    if (line.find("$$") != std::string_view::npos) {
      EXPECT_LT(next, entries.size()) << work.data << ": more entries than " << work.index;
      if (next >= entries.size()) return entries;
      EXPECT_EQ(line, "$$" + entries[next].id);
      EXPECT_LT(i + 1, dataLines.size());
      if (i + 1 < dataLines.size()) {
        EXPECT_EQ(dataLines[i + 1], "\\" + entries[next].headword + "\\");
      }
      entries[next++].headwordLine = ++i;
      continue;
    }
    EXPECT_GT(next, 0u) << work.data << ": text before the first marker";
    int depth = 0;
    for (std::size_t k = 0; k < line.size(); ++k) {
      if (line[k] == '\\') ++k;
      else if (line[k] == '{') ++depth;
      else if (line[k] == '}') --depth;
      if (depth < 0) break;
    }
    EXPECT_EQ(depth, 0) << work.data << ": " << line.substr(0, 80);
  }
  EXPECT_EQ(next, entries.size()) << work.data << ": entries without their marker";
  return entries;
}

TEST(ReferenceData, IndexAndDataFilesAgree) {
  bool any = false;
  for (const Work& work : kWorks) {
    std::vector<std::string_view> lines;
    std::string bytes;
    auto entries = readWork(work, lines, bytes);
    if (!entries) continue;
    any = true;
    ASSERT_FALSE(entries->empty());

    // A look-up by headword reads to the first line holding "\headword\":
    // it must be the headword line of the first entry of that headword.
    std::map<std::string, std::size_t> first;
    for (const Entry& e : *entries) first.emplace(e.headword, e.headwordLine);
    std::map<std::string, std::size_t> found;
    for (std::size_t i = 0; i < lines.size() && found.size() < first.size(); ++i) {
      std::string_view line = lines[i];
      for (std::size_t at = line.find('\\'); at != std::string_view::npos; at = line.find('\\', at + 1)) {
        std::size_t close = line.find('\\', at + 1);
        if (close == std::string_view::npos) break;
        std::string between(line.substr(at + 1, close - at - 1));
        if (first.count(between)) found.emplace(between, i);
      }
    }
    for (const auto& [headword, line] : first) EXPECT_EQ(found[headword], line) << work.data << ": " << headword;

    // Every blue cross reference names an entry by its id and headword.
    static const std::regex kBlue(R"(\\cf1 (T[0-9]{7}) (.*?)\\cf0 )");
    std::map<std::string, std::string> byId;
    for (const Entry& e : *entries) byId[e.id] = e.headword;
    std::size_t blue = 0;
    for (auto it = std::sregex_iterator(bytes.begin(), bytes.end(), kBlue); it != std::sregex_iterator(); ++it) {
      ++blue;
      auto target = byId.find((*it)[1].str());
      ASSERT_NE(target, byId.end()) << work.data << ": " << it->str();
      // The headword as RTF: braces and backslashes escaped.
      std::string shown = std::regex_replace((*it)[2].str(), std::regex(R"(\\([\\{}]))"), "$1");
      EXPECT_EQ(shown, target->second) << work.data << ": " << it->str();
    }
    EXPECT_GT(blue, 0u) << work.data;
  }
  if (!any) GTEST_SKIP() << "reference works not built (target data)";
}

TEST(ReferenceData, KnownIdsAndCounts) {
  struct Known {
    const char* index;
    const char* line;
  };
  const Known known[] = {
      {"Easton.idx", "T0000001 A"},         {"Easton.idx", "T0000272 Appii Forum"},
      {"Easton.idx", "T0000818 Christ"},    {"Easton.idx", "T0001513 God"},
      {"Torry.idx", "T8000246 God"},        {"Torry.idx", "T8000557 Tabernacle"},
      {"Naves.idx", "T5001100 CHRIST"},     {"Naves.idx", "T5004773 SYROPHENICIAN"},
      {"Naves.idx", "T5005108 WALLS, OF THE CITIES"},
  };
  bool any = false;
  for (const Known& k : known) {
    auto index = appFile(k.index);
    if (!index || index->empty()) continue;
    any = true;
    EXPECT_NE(("\n" + *index).find(std::string("\n") + k.line + "\r\n"), std::string::npos) << k.line;
  }
  if (!any) GTEST_SKIP() << "reference works not built (target data)";
  // The sources' own counts.
  for (auto [name, count] : {std::pair{"Easton.idx", 3963}, std::pair{"Torry.idx", 628}}) {
    auto index = appFile(name);
    if (index && !index->empty()) {
      EXPECT_EQ(std::count(index->begin(), index->end(), '\n'), count) << name;
    }
  }
}

// Each fixed line of the program, read as the windows read it: the data file
// of the work its number names, from the start to the first line that holds
// backslash, headword, backslash; that line must be the headword line that
// follows an entry's marker.
TEST(ReferenceData, EveryFixedLineFindsItsEntry) {
  std::size_t checked = 0;
  for (const db::FixedLine& fixed : db::kFixedLines) {
    const Work* work = nullptr;
    for (const Work& w : kWorks)
      if (w.work == db::fixedLineWork(fixed)) work = &w;
    ASSERT_NE(work, nullptr);
    auto data = appFile(work->data);
    if (!data || data->empty()) continue;  // not built, or no source
    ++checked;
    auto lines = platform::splitLines(*data);
    std::string wanted = "\\" + std::string(fixed.headword) + "\\";
    std::size_t at = 0;
    while (at < lines.size() && lines[at].find(wanted) == std::string_view::npos) ++at;
    ASSERT_LT(at, lines.size()) << fixed.number << " " << fixed.headword << ": not in " << work->data;
    EXPECT_EQ(lines[at], wanted) << fixed.number << " " << fixed.headword;
    ASSERT_GT(at, 0u);
    EXPECT_NE(lines[at - 1].find("$$" + std::string(work->prefix)), std::string_view::npos)
        << fixed.number << " " << fixed.headword << ": " << lines[at - 1];
    // The number lies in the range the windows send to this work's file.
    long number = std::stol(std::string(fixed.number));
    bool inRange = work->work == db::Work::Easton ? number < 4000000
                   : work->work == db::Work::Nave ? number > 4000000 && number < 6000000
                                                  : number > 7000000;
    EXPECT_TRUE(inRange) << fixed.number;
  }
  if (checked == 0) GTEST_SKIP() << "reference works not built (target data)";
}

TEST(ReferenceData, CommentaryBooks) {
  auto dir = test::appDir();
  if (dir.empty() || !std::filesystem::exists(dir / "GEMHC.rtf")) GTEST_SKIP() << "commentary not built";
  std::size_t total = 0;
  for (std::string_view key : db::kCommentaryKeys) {
    std::string name = std::string(key) + ".rtf";
    auto bytes = appFile(name);
    ASSERT_TRUE(bytes) << name << " missing";
    EXPECT_TRUE(bytes->starts_with("{\\rtf1")) << name;
    EXPECT_TRUE(bytes->ends_with("}\r\n")) << name;
    auto lines = cp1252Lines(*bytes, name);
    EXPECT_GT(lines.size(), 10u) << name;
    total += bytes->size();
  }
  EXPECT_GT(total, 3'000'000u);  // the whole commentary, not a part of it

  LOAD_OR_SKIP(genesis, "GEMHC.rtf");
  EXPECT_NE(genesis.find("{\\b\\fs32 Genesis}\\par"), std::string::npos);
  EXPECT_NE(genesis.find("{\\b\\fs28 Chapter 1}\\par"), std::string::npos);
  EXPECT_NE(genesis.find("{\\b\\fs28 Chapter 50}\\par"), std::string::npos);
  EXPECT_NE(genesis.find("{\\b Verses 1-2}\\par"), std::string::npos);
  EXPECT_EQ(genesis.find('<'), std::string::npos);  // no markup left
}

TEST(ReferenceData, DocumentsNamesAndWordDictionary) {
  for (const char* name : {"Weight.rtf", "CALENDR.rtf"}) {
    LOAD_OR_SKIP(bytes, name);
    EXPECT_TRUE(bytes.starts_with("{\\rtf1")) << name;
    cp1252Lines(bytes, name);
  }
  LOAD_OR_SKIP(dictionary, "DICTION.dat");
  for (std::string_view line : cp1252Lines(dictionary, "DICTION.dat"))
    EXPECT_TRUE(!line.empty() && line.front() != ' ') << line;

  LOAD_OR_SKIP(names, "BNDIC.dat");
  if (names.empty()) GTEST_SKIP() << "no source for Hitchcock's names";
  auto lines = cp1252Lines(names, "BNDIC.dat");
  EXPECT_EQ(lines.size(), 2623u);
  static const std::regex kLine(R"([A-Z][^ ]*( [^ -][^ ]*)* - \S.*)");
  for (std::string_view line : lines)
    ASSERT_TRUE(std::regex_match(line.begin(), line.end(), kLine)) << line;
  EXPECT_TRUE(names.starts_with("Aaron - "));
}

}  // namespace
}  // namespace lumen
