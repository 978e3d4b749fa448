// The data builder's CSV reader and the Bible names file made from it.
#include "tools/databuilder/names.h"
#include "tests/fuzz/fuzz_support.h"

using namespace lumen;
using namespace lumen::databuilder;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view csv(reinterpret_cast<const char*>(data), size);
  for (const auto& record : parseCsv(csv)) LUMEN_FUZZ_CHECK(!record.empty());
  std::string out, error;
  int names = 0;
  if (bibleNamesFile(csv, out, error, names)) {
    // One CR LF ended line a name.
    std::size_t lines = 0;
    for (std::size_t at = out.find("\r\n"); at != std::string::npos; at = out.find("\r\n", at + 2))
      ++lines;
    LUMEN_FUZZ_CHECK(names >= 0 && lines == std::size_t(names));
  }
  return 0;
}
