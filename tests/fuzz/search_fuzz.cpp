// The readers' testament search on any verse file and highlight, and the
// word cleaning and comparison it uses.
// Input: the highlight, NUL, the verse text (both testaments). The
// highlight's first byte also picks the options.
#include "readers/testamentsearch.h"
#include "store/passageextractor.h"
#include "tests/fuzz/fuzz_support.h"

using namespace lumen;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto parts = fuzz::splitInput(data, size, 2);
  std::string_view highlight = parts[0], verses = parts[1];
  const unsigned pick = highlight.empty() ? 0u : static_cast<unsigned char>(highlight[0]);
  const auto& dir = fuzz::scratch();
  for (auto testament : {store::Testament::Old, store::Testament::New})
    dir.put(store::verseFile(testament, false), verses);

  readers::cleanWord(highlight, true);
  readers::isIgnoredWord(highlight);
  std::size_t at = readers::findNoCase(verses, highlight, pick % (verses.size() + 1));
  if (at != std::string_view::npos) LUMEN_FUZZ_CHECK(at + highlight.size() <= verses.size());

  readers::SearchOptions options{(pick & 1) != 0, (pick & 2) != 0};
  for (auto testament : {store::Testament::Old, store::Testament::New}) {
    auto result = readers::searchTestament(dir.work(), testament, highlight, options);
    LUMEN_FUZZ_CHECK(result.count >= 0);
    if (result.outcome == readers::TestamentSearch::Outcome::Shown)
      LUMEN_FUZZ_CHECK(result.text.size() <= readers::kTextBoxLimit);
  }
  return 0;
}
