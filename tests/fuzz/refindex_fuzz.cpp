// The reference indexes: the reference look-up over the three index files
// and the index windows' letter lists, key rules and matches.
// Input: the highlighted word, NUL, the index text (used for all three).
#include "reference/indexwindows_core.h"
#include "reference/referencelookup.h"
#include "tests/fuzz/fuzz_support.h"

using namespace lumen;
using namespace lumen::reference;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto parts = fuzz::splitInput(data, size, 2);
  std::string_view word = parts[0], index = parts[1];
  const auto& dir = fuzz::scratch();
  for (ReferenceWork work : kReferenceWorks) dir.put(referenceFiles(work).index, index);

  for (LookupVariant variant : {LookupVariant::Reader, LookupVariant::Topic}) {
    LookupResult result = referenceLookup(dir.work(), word, lookupRules(variant));
    LUMEN_FUZZ_CHECK(result.found >= 0 && result.found <= 3);
    LUMEN_FUZZ_CHECK(result.tab >= 0 && result.tab <= 2);
  }
  for (ReferenceWork work : kReferenceWorks) searchKey(work, word);
  handOffLine(word);

  for (IndexWork work : {IndexWork::Easton, IndexWork::Nave, IndexWork::Torrey}) {
    const IndexRules& rules = indexRules(work);
    char letter = word.empty() ? 'A' : char('A' + (static_cast<unsigned char>(word[0]) % 26));
    headwordsOfLetter(index, letter);
    std::string key = headwordKey(rules, word);
    IndexMatch match = matchKey(rules, index, key);
    if (!match.found) LUMEN_FUZZ_CHECK(match.lines.empty());
    clickHeadword(dir.work(), rules, word);
  }
  return 0;
}
