#include "shell/windows/sysinfo.h"

#include "platform/workdir.h"

#include <algorithm>
#include <vector>

namespace lumen::shell {

// Example: bytes 01 00 (256). Pass one leaves 00 19 with remainder 6, pass two leaves 00 02 with
// remainder 5, pass three leaves zero with remainder 2; reversed, "652" gives "256". The value
// remainder*256+b stays at most 2559, so it never overflows.
std::string bytesToDecimal(std::string_view bytes) {
  // Long division of the big-endian number by ten, one decimal digit at a
  // time, so any length comes out exact.
  std::vector<unsigned> number;
  for (char c : bytes) number.push_back(static_cast<unsigned char>(c));
  std::string digits;
  auto isZero = [&] {
    return std::all_of(number.begin(), number.end(), [](unsigned b) { return b == 0; });
  };
  while (!isZero()) {
    unsigned remainder = 0;
    for (unsigned& b : number) {
      unsigned current = remainder * 256 + b;
      b = current / 10;
      remainder = current % 10;
    }
    digits.push_back(char('0' + remainder));
  }
  // No bytes, or all zero bytes, give "0".
  if (digits.empty()) return "0";
  std::reverse(digits.begin(), digits.end());
  return digits;
}

std::string keyValueText(const platform::RegistryValue& value) {
  switch (value.type) {
    case platform::kRegString: {
      std::string text = value.bytes;
      // Only one final zero byte is dropped.
      if (!text.empty() && text.back() == '\0') text.pop_back();
      return text;
    }
    case platform::kRegDword: {
      // The stored bytes are read from last to first and passed to bytesToDecimal, whatever their
      // count: stored 10 00 00 00 gives "16".
      std::string mostSignificantFirst(value.bytes.rbegin(), value.bytes.rend());
      return bytesToDecimal(mostSignificantFirst);
    }
    default:
      return {};
  }
}

std::optional<std::string> getKeyValue(platform::Registry& registry, platform::RegistryRoot root,
                                       std::string_view keyName, std::string_view valueName) {
  auto key = registry.open(root, keyName, platform::kKeyAllAccess);
  if (!key) return std::nullopt;
  auto value = registry.query(*key, valueName, platform::kRegistryBufferSize);
  // Closed before the value is checked, so the key is released on both outcomes.
  registry.close(*key);
  if (!value) return std::nullopt;
  return keyValueText(*value);
}

namespace {

// The file-exists test on a path as the registry writes it: a drive-letter
// path through the drive map, anything else as a host path.
bool toolExists(const std::string& path, const platform::DriveMap& drives) {
  // Outside the drive map, backslashes become slashes and only an absolute host path can pass.
  if (platform::DriveMap::isDrivePath(path)) return drives.exists(path);
  std::string host = path;
  std::replace(host.begin(), host.end(), '\\', '/');
  return !host.empty() && host.front() == '/' && platform::fileExists(host);
}

bool startTool(const std::string& commandLine, platform::ProgramStarter& programs) {
  // An empty command line fails without asking the starter.
  if (commandLine.empty()) return false;
  return programs.start({commandLine, {}, platform::kShowNormal});
}

}  // namespace

bool startSystemInformation(platform::Registry& registry, const platform::DriveMap& drives,
                            platform::ProgramStarter& programs) {
  using platform::RegistryRoot;
  // A path found under the first key is started as given, without an existence check; if that
  // start fails, the second look-up is not tried.
  if (auto path = getKeyValue(registry, RegistryRoot::LocalMachine, platform::kMsInfoKey,
                              platform::kMsInfoPathValue))
    return startTool(*path, programs);
  if (auto folder = getKeyValue(registry, RegistryRoot::LocalMachine, platform::kSharedToolsKey,
                                platform::kSharedToolsValue)) {
    // kMsInfoProgram is appended directly to the folder value.
    std::string tool = *folder + std::string(kMsInfoProgram);
    if (toolExists(tool, drives)) return startTool(tool, programs);
  }
  return false;
}

namespace {
// Null means the host registry is used.
platform::Registry* gRegistry = nullptr;
}

platform::Registry& systemRegistry() {
  // The host registry is constructed on first use and kept for the life of the program.
  static platform::HostRegistry host;
  return gRegistry ? *gRegistry : host;
}

void setSystemRegistry(platform::Registry* registry) { gRegistry = registry; }

}  // namespace lumen::shell
