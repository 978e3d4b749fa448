// The system settings registry as the About window reads it: open a key
// under a root, query one value into a buffer of a given size, close the
// key. On this host there is no such registry; `HostRegistry` answers the
// one question the program asks of it (where the system-information tool
// is) from the programs installed here, and knows no other key.
#pragma once

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace lumen::platform {

enum class RegistryRoot { ClassesRoot, CurrentUser, LocalMachine, Users };

// Access mask of a key opened for reading and writing (KEY_ALL_ACCESS).
inline constexpr std::uint32_t kKeyAllAccess = 0x2003F;
// Value types.
inline constexpr std::uint32_t kRegString = 1;  // 8-bit text ending in a zero byte
inline constexpr std::uint32_t kRegDword = 4;   // four bytes, least significant first
// The buffer the program queries values into.
inline constexpr std::size_t kRegistryBufferSize = 1024;

// The key and value that name the system-information tool.
inline constexpr std::string_view kMsInfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr std::string_view kMsInfoPathValue = "PATH";
inline constexpr std::string_view kSharedToolsKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr std::string_view kSharedToolsValue = "MSINFO";

struct RegistryValue {
  std::uint32_t type = 0;
  std::string bytes;  // as returned: a string value keeps its final zero byte
  bool operator==(const RegistryValue&) const = default;
};

class Registry {
 public:
  using Key = std::uint64_t;  // an open key; never 0

  virtual ~Registry() = default;
  // Opens a key below a root (key names ignore case); nothing when there
  // is no such key or it cannot be opened with that access.
  virtual std::optional<Key> open(RegistryRoot root, std::string_view subKey,
                                  std::uint32_t access) = 0;
  // One value of an open key (value names ignore case); nothing when the
  // value is missing or larger than the buffer.
  virtual std::optional<RegistryValue> query(Key key, std::string_view valueName,
                                             std::size_t bufferSize) = 0;
  virtual void close(Key key) = 0;
};

// A string value as the registry holds it: the text and a final zero byte.
RegistryValue registryString(std::string_view text);
// A double-word value: four bytes, least significant first.
RegistryValue registryDword(std::uint32_t value);

// This host: the key `kMsInfoKey` exists while a system-information tool is
// installed, and its value "PATH" is the tool's full path; there is no
// other key.
class HostRegistry : public Registry {
 public:
  // The full path of an installed program found on the search path, or "".
  using FindExecutable = std::function<QString(const QString& name)>;

  // An empty hook means QStandardPaths::findExecutable.
  explicit HostRegistry(FindExecutable findExecutable = {});

  std::optional<Key> open(RegistryRoot root, std::string_view subKey,
                          std::uint32_t access) override;
  std::optional<RegistryValue> query(Key key, std::string_view valueName,
                                     std::size_t bufferSize) override;
  void close(Key key) override;

  // The system-information tools looked for, in order.
  static const QStringList& systemInfoTools();
  // The full path of the first one installed, or "".
  QString systemInfoTool() const;

 private:
  FindExecutable find_;
  std::set<Key> open_;
  Key next_ = 1;
};

}  // namespace lumen::platform
