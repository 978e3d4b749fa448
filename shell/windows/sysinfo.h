// "&System Info..." of the About window: find the system-information tool
// through the registry and start it. Window-free, so tests can drive it
// with a registry of their own.
#pragma once

#include "platform/drives.h"
#include "platform/programs.h"
#include "platform/registry.h"

#include <optional>
#include <string>
#include <string_view>

namespace lumen::shell {

inline constexpr std::string_view kSysInfoUnavailable =
    "System Information Is Unavailable At This Time";
// Appended to the shared tools folder of the second look-up.
inline constexpr std::string_view kMsInfoProgram = "\\MSINFO32.EXE";

// A queried value as text: a string value without its final zero byte; a
// double-word value read as a hexadecimal number, most significant byte
// first (the last byte stored), and written in decimal; any other type
// gives the empty text.
std::string keyValueText(const platform::RegistryValue& value);

// Decimal text of an unsigned number given by its bytes, most significant
// first; "0" for no bytes.
std::string bytesToDecimal(std::string_view bytesMostSignificantFirst);

// GetKeyValue: opens the key (access kKeyAllAccess), queries the value into
// a buffer of kRegistryBufferSize bytes and closes the key again. The value
// as text, or nothing when the key or the value cannot be read.
std::optional<std::string> getKeyValue(platform::Registry& registry, platform::RegistryRoot root,
                                       std::string_view keyName, std::string_view valueName);

// StartSysInfo without its message: the tool the registry names, else
// "MSINFO32.EXE" in the shared tools folder when that file exists, started
// in a normal window with focus. False when neither could be started (the
// caller then shows kSysInfoUnavailable).
bool startSystemInformation(platform::Registry& registry, const platform::DriveMap& drives,
                            platform::ProgramStarter& programs);

// The registry the About window asks: this host's unless a test sets its
// own (nullptr restores the host's).
platform::Registry& systemRegistry();
void setSystemRegistry(platform::Registry* registry);

}  // namespace lumen::shell
