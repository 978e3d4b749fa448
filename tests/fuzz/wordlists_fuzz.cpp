// The two word lists (Bible names, the user's word dictionary) on any file.
// Input: the highlight, NUL, the file text (used for both lists).
#include "reference/wordlookup.h"
#include "tests/fuzz/fuzz_support.h"

using namespace lumen;
using namespace lumen::reference;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto parts = fuzz::splitInput(data, size, 2);
  std::string_view highlight = parts[0], text = parts[1];
  const auto& dir = fuzz::scratch();
  dir.put(kNamesFile, text);
  dir.put(kWordsFile, text);
  for (WordList list : {WordList::Names, WordList::Words}) {
    std::string key = lookupKey(highlight, list);
    Matches matches = findMatches(text, key, list);
    LUMEN_FUZZ_CHECK(matches.count >= 0);
    auto notices = lookUp(dir.work(), list, highlight);
    LUMEN_FUZZ_CHECK(notices.size() <= std::size_t(kMaxBoxes) + 1);
  }
  return 0;
}
