// The settings file reader and its rewrites on any "tavora.ini".
// Input: window name, NUL, the file.
#include "shell/settingsfile.h"
#include "tests/fuzz/fuzz_support.h"

#include <string>

using namespace lumen;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto parts = fuzz::splitInput(data, size, 2);
  const auto& dir = fuzz::scratch();
  dir.put(shell::kSettingsFileName, parts[1]);
  shell::SettingsFile settings(dir.work());
  for (std::string window : {std::string(parts[0]), std::string("otform1"), std::string("ntform1")}) {
    shell::FontRead font = settings.readFont(window);
    shell::FontSettings applied = font.appliedTo({});
    auto color = settings.readColor(window);
    settings.readInternet(window);
    // What was read can be written back, and a written colour reads back.
    settings.writeFont(window, applied);
    if (settings.writeColor(window, color.value_or(shell::kWhite))) {
      auto again = settings.readColor(window);
      if (again) LUMEN_FUZZ_CHECK(*again == color.value_or(shell::kWhite));
    }
    settings.writeInternet(window, parts[0]);
  }
  return 0;
}
