/*
 * Matches topic names against a search word without regard to case and sorts the matches in
 * list-box order. searchTopics filters with topicMatches, then stable-sorts with listBoxLess,
 * which falls back from a loose comparison to capitals and then to raw bytes.
 */
#include "topics/topicsearch.h"

#include <algorithm>

namespace lumen::topics {
namespace {

// Windows-1252 capitals: ASCII, and the accented letters of the upper half.
unsigned char upper(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
  if (c >= 0xE0 && c != 0xF7 && c != 0xFF) return static_cast<unsigned char>(c - 32);
  if (c == 0x9A || c == 0x9C || c == 0x9E) return static_cast<unsigned char>(c - 16);
  return c;
}

std::string upperText(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(upper(static_cast<unsigned char>(c)));
  return out;
}

bool ignoredFirst(char c) { return c == '\'' || c == '-'; }

// -1, 0, 1: the names in capitals without apostrophes and hyphens.
int compareLoose(std::string_view a, std::string_view b) {
  // Apostrophes and hyphens are skipped at any position, before the end test, so trailing ones are
  // ignored too; when one name runs out first it sorts first, e.g. "ab" before "abc".
  std::size_t i = 0, j = 0;
  for (;;) {
    while (i < a.size() && ignoredFirst(a[i])) ++i;
    while (j < b.size() && ignoredFirst(b[j])) ++j;
    if (i == a.size() || j == b.size()) break;
    const unsigned char x = upper(static_cast<unsigned char>(a[i]));
    const unsigned char y = upper(static_cast<unsigned char>(b[j]));
    if (x != y) return x < y ? -1 : 1;
    ++i;
    ++j;
  }
  const bool aDone = i == a.size(), bDone = j == b.size();
  if (aDone && bDone) return 0;
  return aDone ? -1 : 1;
}

}  // namespace

bool topicMatches(std::string_view name, std::string_view answer) {
  return upperText(name).find(upperText(answer)) != std::string::npos;
}

bool listBoxLess(std::string_view a, std::string_view b) {
  const int loose = compareLoose(a, b);
  if (loose != 0) return loose < 0;
  // Example: "it's" and "its" tie loosely; in capitals the apostrophe byte is below 'S', so "it's"
  // comes first.
  const std::string ua = upperText(a), ub = upperText(b);
  if (ua != ub) return ua < ub;
  return a < b;
}

std::vector<std::string> searchTopics(const std::vector<std::string>& names, std::string_view answer) {
  std::vector<std::string> found;
  for (const std::string& name : names)
    if (topicMatches(name, answer)) found.push_back(name);
  // Stable, so names identical byte for byte keep their input order.
  std::stable_sort(found.begin(), found.end(),
                   [](const std::string& a, const std::string& b) { return listBoxLess(a, b); });
  return found;
}

}  // namespace lumen::topics
