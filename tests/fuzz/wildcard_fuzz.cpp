// The wildcard matcher against a plain table-filling matcher.
// Input: pattern, NUL, name.
#include "tests/fuzz/fuzz_support.h"

#include <vector>

using namespace lumen;

namespace {

char fold(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

// matched[i][j]: the first i pattern characters match the first j name ones.
bool reference(std::string_view pattern, std::string_view name) {
  std::vector<std::vector<char>> matched(pattern.size() + 1, std::vector<char>(name.size() + 1, 0));
  matched[0][0] = 1;
  for (std::size_t i = 1; i <= pattern.size(); ++i) {
    const char p = pattern[i - 1];
    matched[i][0] = p == '*' && matched[i - 1][0];
    for (std::size_t j = 1; j <= name.size(); ++j) {
      if (p == '*')
        matched[i][j] = matched[i - 1][j] || matched[i][j - 1];
      else if (p == '?' || fold(p) == fold(name[j - 1]))
        matched[i][j] = matched[i - 1][j - 1];
    }
  }
  return matched[pattern.size()][name.size()];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto parts = fuzz::splitInput(data, size, 2);
  if (parts[0].size() * parts[1].size() > 1 << 20) return 0;
  LUMEN_FUZZ_CHECK(platform::wildcardMatch(parts[0], parts[1]) == reference(parts[0], parts[1]));
  // Without wildcards a pattern matches just the names equal to it.
  if (parts[0].find_first_of("*?") == std::string_view::npos)
    LUMEN_FUZZ_CHECK(platform::equalsNoCase(parts[0], parts[1]) == reference(parts[0], parts[1]));
  return 0;
}
