// The data builder's markup reader and cleaners: OSIS verses, Strong's and
// Nave's entries, commentary entries, and the UTF-8 to Windows-1252 step.
// Input: the markup; a NUL byte parts commentary entries.
#include "tools/databuilder/clean.h"
#include "tools/databuilder/commentary.h"
#include "tools/databuilder/markup.h"
#include "tools/databuilder/reference.h"
#include "tests/fuzz/fuzz_support.h"

using namespace lumen;
using namespace lumen::databuilder;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view markup(reinterpret_cast<const char*>(data), size);

  MarkupReader reader(markup);
  MarkupToken token;
  std::size_t tokens = 0;
  while (reader.next(token)) {
    LUMEN_FUZZ_CHECK(++tokens <= size + 1);
    if (token.kind == MarkupToken::Kind::Open || token.kind == MarkupToken::Kind::Empty)
      attribute(token.attrs, "lemma");
  }
  decodeReferences(markup);

  for (VerseForm form : {VerseForm::Plain, VerseForm::Strongs}) {
    std::string verse = verseText(markup, form);
    LUMEN_FUZZ_CHECK(verse.find_first_of("\r\n") == std::string::npos);
    toPlainCp1252(verse);
  }
  for (Lexicon lexicon : {Lexicon::Hebrew, Lexicon::Greek}) {
    for (const auto& line : entryFileLines(markup, lexicon))
      LUMEN_FUZZ_CHECK(!looksLikeNumberLine(line));
  }
  HeadwordResolver resolver;
  resolver.add("MOSES", {"T5000001", "MOSES"});
  naveLines(markup, resolver);
  crossReferenceRtf(markup, resolver);

  std::vector<std::string> entries;
  for (auto part : fuzz::splitInput(data, size, 8)) entries.emplace_back(part);
  commentaryRtf("Genesis", entries);
  return 0;
}
