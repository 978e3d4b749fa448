// The reference data files and the entry documents built from them: entries
// by headword and by id, the tabbed and two-pane openings from their hand-off
// files, and the cross-reference jump.
// Input: headword or selection, NUL, hand-off lines, NUL, the data text (used
// for all three works).
#include "reference/entryrtf.h"
#include "store/handoff.h"
#include "tests/fuzz/fuzz_support.h"

using namespace lumen;
using namespace lumen::reference;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto parts = fuzz::splitInput(data, size, 3);
  std::string_view word = parts[0], handOff = parts[1], dataText = parts[2];
  const auto& dir = fuzz::scratch();
  for (ReferenceWork work : kReferenceWorks) {
    dir.put(referenceFiles(work).data, dataText);
    dir.put(referenceFiles(work).handOff, handOff);
  }
  dir.put(store::kDocumentRequest, handOff);

  const std::string_view easton = referenceFiles(ReferenceWork::Easton).data;
  buildEntryByHeadword(dir.work(), easton, word, "by-headword.rtf", WriteMode::Create);
  buildEntryByHeadword(dir.work(), easton, word, "by-headword.rtf", WriteMode::Append);
  for (HeadwordRule rule : {HeadwordRule::WhenPresent, HeadwordRule::Always})
    buildEntryById(dir.work(), easton, "$$" + std::string(word), "by-id.rtf", rule);

  DictionaryRef ref = parseDictionaryRef(word);
  tabbedDataWork(ref);
  workOfPrefix(ref.prefix);
  twoPaneCaption(ref.value);
  twoPaneDataFile(ref.value);

  openTabbedDictionary(dir.work());
  openTwoPaneDictionary(dir.work());
  for (JumpBox box : {JumpBox::TabEaston, JumpBox::TabNave, JumpBox::TabTorrey, JumpBox::TabBottom,
                      JumpBox::TwoPaneUpper, JumpBox::TwoPaneLower}) {
    jumpWork(box, word);
    crossReferenceJump(dir.work(), word, box);
  }
  for (ReferenceWork work : kReferenceWorks) tabbedBack(dir.work(), work, true);
  twoPaneBack(dir.work());
  return 0;
}
