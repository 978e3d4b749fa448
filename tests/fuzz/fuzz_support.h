// Shared pieces of the libFuzzer targets: splitting one input into several
// parts and a scratch working folder for the readers that take files.
#pragma once

#include "platform/textfile.h"
#include "platform/workdir.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace lumen::fuzz {

// Abort with a message when a property the target checks does not hold, so
// that libFuzzer keeps the input as a crash.
#define LUMEN_FUZZ_CHECK(condition)                                        \
  do {                                                                     \
    if (!(condition)) {                                                    \
      std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", #condition,  \
                   __FILE__, __LINE__);                                    \
      std::abort();                                                        \
    }                                                                      \
  } while (false)

// The input as `count` parts parted by NUL bytes: the last part takes the
// rest (NUL bytes included); missing parts are empty. Seeds are written the
// same way ("word\0file text").
inline std::vector<std::string_view> splitInput(const std::uint8_t* data, std::size_t size,
                                                std::size_t count) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> parts;
  while (parts.size() + 1 < count) {
    std::size_t nul = rest.find('\0');
    if (nul == std::string_view::npos) {
      parts.push_back(rest);
      rest = {};
      break;
    }
    parts.push_back(rest.substr(0, nul));
    rest.remove_prefix(nul + 1);
  }
  parts.push_back(rest);
  parts.resize(count);
  return parts;
}

// One scratch folder per fuzzing process (in /dev/shm when there is one),
// emptied before each input and removed at exit.
class ScratchDir {
 public:
  ScratchDir() {
    std::error_code ec;
    std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string pattern = (base / "lumen-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    root_ = pattern;
    dir_.setRoot(root_);
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const platform::WorkDir& work() const { return dir_; }
  const std::filesystem::path& root() const { return root_; }

  // Removes every entry, files and folders alike.
  void clear() const {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(root_, ec), end; !ec && it != end; it.increment(ec))
      std::filesystem::remove_all(it->path(), ec);
  }
  void put(std::string_view name, std::string_view bytes) const {
    if (!platform::writeFile(root_ / std::string(name), bytes)) std::abort();
  }

 private:
  std::filesystem::path root_;
  platform::WorkDir dir_;
};

// The scratch folder of this process, emptied.
inline const ScratchDir& scratch() {
  static ScratchDir dir;
  dir.clear();
  return dir;
}

}  // namespace lumen::fuzz
