// The opener's address for any target text: web addresses, local names in
// the working folder, absolute paths and drive paths. Nothing is opened.
#include "platform/opener.h"
#include "tests/fuzz/fuzz_support.h"

#include <QUrl>

using namespace lumen;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string target(reinterpret_cast<const char*>(data), size);
  const auto& dir = fuzz::scratch();
  dir.put("index.htm", "");
  platform::DriveMap drives(dir.root());
  bool opened = false;
  platform::HostDesktopOpener withDrives(dir.work(), &drives, [&](const QUrl& url) {
    LUMEN_FUZZ_CHECK(url.isValid() && !url.isEmpty());
    opened = true;
    return true;
  });
  platform::HostDesktopOpener withoutDrives(dir.work(), nullptr, [](const QUrl&) { return true; });
  QUrl url = withDrives.urlFor(target);
  LUMEN_FUZZ_CHECK(withDrives.open(target) == (url.isValid() && !url.isEmpty()));
  LUMEN_FUZZ_CHECK(opened == (url.isValid() && !url.isEmpty()));
  QUrl plain = withoutDrives.urlFor(target);
  if (url.isLocalFile()) LUMEN_FUZZ_CHECK(!url.toLocalFile().isEmpty());
  (void)plain;
  return 0;
}
