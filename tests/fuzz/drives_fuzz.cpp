// The drive mapping and the case-blind name resolution under it, on a small
// drive tree: any drive path maps to a path under the drive root or nothing.
#include "platform/drives.h"
#include "tests/fuzz/fuzz_support.h"

#include <filesystem>

using namespace lumen;
namespace fs = std::filesystem;

namespace {

const fs::path& driveRoot() {
  static const fuzz::ScratchDir tree;
  static const fs::path root = [] {
    const fs::path& r = tree.root();
    fs::create_directories(r / "c" / "Program Files" / "Windows NT" / "Accessories");
    fs::create_directories(r / "c" / "PROGRA~1" / "sub");
    tree.put("c/Program Files/Windows NT/Accessories/wordpad.exe", "");
    tree.put("c/index.htm", "");
    return r;
  }();
  return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view path(reinterpret_cast<const char*>(data), size);
  platform::DriveMap drives(driveRoot());
  auto host = drives.toHost(path);
  LUMEN_FUZZ_CHECK(host.has_value() == platform::DriveMap::isDrivePath(path));
  drives.exists(path);
  platform::resolveNoCase(driveRoot(), path);
  platform::WorkDir(driveRoot() / "c").exists(path);
  return 0;
}
