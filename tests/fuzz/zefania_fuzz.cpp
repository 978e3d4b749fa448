// The data builder's Zefania XML readers (Easton's and Torrey's) and what is
// made from their items: entries, cross references, index and data files.
#include "tools/databuilder/reference.h"
#include "tests/fuzz/fuzz_support.h"

using namespace lumen;
using namespace lumen::databuilder;

namespace {

// Index and data files are line-based: no entry may put a line end into
// its headword or a text line.
void checkEntries(const std::vector<TopicEntry>& entries) {
  for (const auto& entry : entries) {
    LUMEN_FUZZ_CHECK(entry.headword.find_first_of("\r\n") == std::string::npos);
    for (const auto& line : entry.lines)
      LUMEN_FUZZ_CHECK(!line.empty() && line.find_first_of("\r\n") == std::string::npos);
  }
  indexFile(entries);
  dataFile(entries);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view xml(reinterpret_cast<const char*>(data), size);
  checkEntries(eastonEntries(parseEastonXml(xml)));
  auto topics = parseTorreyXml(xml);
  for (const auto& topic : topics)
    for (const auto& section : topic.sections)
      for (const auto& scope : section.scopes) scopeReference(scope);
  checkEntries(torreyEntries(topics));
  scopeReference(xml.substr(0, 32));
  return 0;
}
