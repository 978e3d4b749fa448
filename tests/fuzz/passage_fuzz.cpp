// The passage extractor and the readers' chapter display on any verse file.
// Input: a control line "start|stop|chapter", NUL, the verse text (used as
// every verse file of both testaments). The first byte of the control line
// also picks the seek position, the book and the Strong's form.
#include "readers/chapterdisplay.h"
#include "readers/readerprofile.h"
#include "store/passageextractor.h"
#include "tests/fuzz/fuzz_support.h"

#include <array>
#include <vector>

using namespace lumen;

namespace {

std::vector<std::string_view> fields(std::string_view line) {
  std::vector<std::string_view> out;
  for (;;) {
    std::size_t bar = line.find('|');
    out.push_back(line.substr(0, bar));
    if (bar == std::string_view::npos) break;
    line.remove_prefix(bar + 1);
  }
  out.resize(std::max<std::size_t>(out.size(), 3));
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto parts = fuzz::splitInput(data, size, 2);
  auto f = fields(parts[0]);
  std::string_view verses = parts[1];
  const unsigned pick = parts[0].empty() ? 0u : static_cast<unsigned char>(parts[0][0]);
  const auto& dir = fuzz::scratch();
  for (auto testament : {store::Testament::Old, store::Testament::New})
    for (bool strongs : {false, true}) dir.put(store::verseFile(testament, strongs), verses);

  store::PassageExtractor extractor(dir.work());
  const long seek = long(pick % 8) * long(verses.size() / 7 + 1) - 1;  // -1 .. past the end
  extractor.copyRange("oldtsmt.asc", seek, f[0], f[1], "range.tmp", store::WriteMode::Create);
  extractor.copyRange("oldtsmt.asc", seek, f[0], f[1], "range.tmp", store::WriteMode::Append);

  auto books = data::books(store::Testament::Old);
  const auto& book = books[pick % books.size()];
  extractor.copyChapter(store::Testament::Old, book, f[2], store::parseNumber(f[2]).value_or(1), pick & 1);

  std::array<store::PassageRange, 3> slots{{{std::string(f[0]), std::string(f[1])},
                                            {"Ge:0:0:", "Ge:0:0:"},
                                            {std::string(f[1]), std::string(f[0])}}};
  extractor.copyTopic(f[2], slots, "oldtsmt.asc", seek, [](const std::string&) {});

  for (auto testament : {store::Testament::Old, store::Testament::New}) {
    readers::ChapterRequest request{std::string(f[0]), std::string(f[2]), (pick & 2) != 0};
    auto shown = readers::displayChapter(dir.work(), readers::readerFor(testament), request);
    if (shown.status == readers::ChapterDisplay::Status::Shown)
      LUMEN_FUZZ_CHECK(!shown.bookText.empty() && !shown.chapterText.empty());
  }
  return 0;
}
