// The Strong's readers: the references a double-click parses (dictionary
// windows and readers), the list items, and the entry and verb-form look-up
// on any dictionary and "OT.VRB" text.
// Input: the selection, NUL, "OT.VRB", NUL, the dictionary text.
#include "readers/strongslookup.h"
#include "reference/strongslookup.h"
#include "tests/fuzz/fuzz_support.h"

using namespace lumen;
using namespace lumen::reference;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto parts = fuzz::splitInput(data, size, 3);
  std::string_view selection = parts[0];
  const auto& dir = fuzz::scratch();
  dir.put(kHebrewFile, parts[2]);
  dir.put(kGreekFile, parts[2]);
  dir.put(kVerbFile, parts[1]);

  readers::strongsKey(selection);
  for (Dictionary d : {Dictionary::Hebrew, Dictionary::Greek}) listItemRequest(d, selection);

  ReferenceParse parse = parseReference(selection);
  if (parse.kind == ReferenceKind::Lookup) {
    LUMEN_FUZZ_CHECK(parse.request.file == kHebrewFile || parse.request.file == kGreekFile);
    LUMEN_FUZZ_CHECK(parse.request.stopLine.size() >= 5);
    lookUpEntry(dir.work(), parse.request);
  }
  // The selection as the number itself, with and without a verb code.
  EntryRequest direct{kHebrewFile, std::string(selection), fiveDigits(1), "8804"};
  lookUpEntry(dir.work(), direct);
  appendVerbLines(dir.work(), selection);
  return 0;
}
