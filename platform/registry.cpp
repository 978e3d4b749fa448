/*
 * Answers the one registry key this host knows, whose PATH value is the first system-information
 * tool found through the find hook. open hands out increasing key numbers from 1 and records them
 * in open_. query accepts only a key from that set, and close removes it. The tool is searched for
 * again at each open and query.
 */
#include "platform/registry.h"

#include "platform/workdir.h"

#include <QFile>
#include <QStandardPaths>

namespace lumen::platform {

RegistryValue registryString(std::string_view text) {
  RegistryValue value{kRegString, std::string(text)};
  // The bytes keep the terminating zero, so "ab" becomes three bytes.
  value.bytes.push_back('\0');
  return value;
}

RegistryValue registryDword(std::uint32_t number) {
  RegistryValue value{kRegDword, {}};
  // Least significant byte first: 0x01020304 gives bytes 04 03 02 01.
  for (int i = 0; i < 4; ++i) value.bytes.push_back(char((number >> (8 * i)) & 0xFFu));
  return value;
}

HostRegistry::HostRegistry(FindExecutable findExecutable) : find_(std::move(findExecutable)) {
  if (!find_) find_ = [](const QString& name) { return QStandardPaths::findExecutable(name); };
}

const QStringList& HostRegistry::systemInfoTools() {
  static const QStringList tools = {"hardinfo",           "hardinfo2",         "gnome-system-monitor",
                                    "ksysguard",          "plasma-systemmonitor", "lshw-gtk"};
  return tools;
}

QString HostRegistry::systemInfoTool() const {
  for (const QString& name : systemInfoTools()) {
    QString path = find_(name);
    if (!path.isEmpty()) return path;
  }
  return {};
}

std::optional<Registry::Key> HostRegistry::open(RegistryRoot root, std::string_view subKey,
                                                std::uint32_t) {
  // The access mask is ignored; only the MSINFO key under LocalMachine opens, matched without
  // regard to case.
  if (root != RegistryRoot::LocalMachine || !equalsNoCase(subKey, kMsInfoKey)) return std::nullopt;
  if (systemInfoTool().isEmpty()) return std::nullopt;
  // next_ only increases, so a closed key's number is not handed out again.
  Key key = next_++;
  open_.insert(key);
  return key;
}

std::optional<RegistryValue> HostRegistry::query(Key key, std::string_view valueName,
                                                 std::size_t bufferSize) {
  if (!open_.contains(key) || !equalsNoCase(valueName, kMsInfoPathValue)) return std::nullopt;
  QString tool = systemInfoTool();
  if (tool.isEmpty()) return std::nullopt;
  RegistryValue value = registryString(QFile::encodeName(tool).toStdString());
  // bufferSize must cover the zero byte: a 10-character path needs 11.
  if (value.bytes.size() > bufferSize) return std::nullopt;
  return value;
}

// Closing a key that is not open does nothing.
void HostRegistry::close(Key key) { open_.erase(key); }

}  // namespace lumen::platform
