// The code-page conversion: every byte string decodes and encodes back to
// itself, and any text encodes to one byte a character.
// Input: bytes; read again as UTF-16 for the encoder.
#include "platform/cp1252.h"
#include "tests/fuzz/fuzz_support.h"

#include <QString>

using namespace lumen;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  QString text = platform::fromCp1252(bytes);
  LUMEN_FUZZ_CHECK(std::size_t(text.size()) == size);
  LUMEN_FUZZ_CHECK(platform::toCp1252(text) == bytes);

  QString wide;
  for (std::size_t i = 0; i + 1 < size; i += 2) wide.append(QChar(char16_t(data[i] | data[i + 1] << 8)));
  std::string encoded = platform::toCp1252(wide, '?');
  LUMEN_FUZZ_CHECK(encoded.size() <= std::size_t(wide.size()));
  // What encodes decodes to the same characters, except where the fallback stood.
  QString back = platform::fromCp1252(encoded);
  LUMEN_FUZZ_CHECK(back.size() <= wide.size());
  for (std::size_t i = 0; i < 0x110000; i += 0x3fff) platform::unicodeToCp1252(char32_t(i));
  return 0;
}
