// The hand-off files between windows: any bytes in "SELECTO.DAT" (and the
// other request files) read back as lines, and the document a request names
// never reaches outside the working folder.
#include "reference/commentary.h"
#include "store/handoff.h"
#include "tests/fuzz/fuzz_support.h"

using namespace lumen;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto& dir = fuzz::scratch();
  store::HandOffFile file(dir.work(), store::kDocumentRequest);
  LUMEN_FUZZ_CHECK(file.writeBytes(bytes));
  auto whole = file.whole();
  LUMEN_FUZZ_CHECK(whole && *whole == bytes);
  auto first = file.firstLine();
  auto lines = file.lines();
  LUMEN_FUZZ_CHECK(first && lines);
  if (!lines->empty()) LUMEN_FUZZ_CHECK(*first == lines->front());
  for (const auto& line : *lines) LUMEN_FUZZ_CHECK(line.find_first_of("\r\n") == std::string::npos);

  // Written as lines, read back as the same lines.
  store::HandOffFile copy(dir.work(), store::kStrongsEntry);
  if (copy.write(*lines)) {
    auto again = copy.lines();
    LUMEN_FUZZ_CHECK(again && *again == *lines);
  }

  auto choice = reference::requestedDocument(dir.work());
  if (!choice.file.empty()) {
    LUMEN_FUZZ_CHECK(choice.file.find_first_of("/\\") == std::string::npos);
    reference::keepForPrinting(dir.work(), choice.file);
  }
  return 0;
}
