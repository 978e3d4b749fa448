/*
 * Tests how the System Info button finds its tool. keyValueText turns a registry value's raw bytes
 * into text. getKeyValue opens a key, reads one value and closes the key. HostRegistry answers the
 * tool's path from programs found on the host. The About window's cmdSysInfo uses whatever
 * registry setSystemRegistry installed, and either starts a tool through app.programs or shows a
 * message through app.dialogs. Each case installs the registry before the click and clears it
 * afterwards.
 */
#include "shell/windowregistry.h"
#include "shell/windows/register.h"
#include "shell/windows/sysinfo.h"
#include "tests/shellwindows/support.h"
#include "tests/support/widgetapp.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <map>

namespace lumen::shell {
namespace {

using platform::RegistryRoot;
using platform::RegistryValue;

// Builds a value from a bare type number and bytes, to reach byte layouts the typed helpers do not
// produce.
RegistryValue raw(std::uint32_t type, std::string bytes) { return {type, std::move(bytes)}; }

TEST(GetKeyValue, ValueBytesAsText) {
  using namespace std::string_literals;
  struct Case {
    RegistryValue value;
    std::string text;
  };
  // Type 1 reads as text with one trailing zero byte dropped. Type 4 reads as an unsigned
  // little-endian number shown in decimal. For example, the eight bytes 01 00 00 00 00 00 00 01
  // give 2^56 + 1 = 72057594037927937, and no bytes give 0.
  const Case cases[] = {
      {platform::registryString("C:\\Program Files\\MSInfo\\msinfo32.exe"),
       "C:\\Program Files\\MSInfo\\msinfo32.exe"},
      {raw(1, "no final zero"), "no final zero"},
      {raw(1, "two\0\0"s), "two\0"s},  // only the final zero byte goes
      {raw(1, ""), ""},
      {platform::registryDword(261), "261"},  // bytes 05 01 00 00: "0105", not "15"
      {platform::registryDword(0), "0"},
      {platform::registryDword(0xFFFFFFFFu), "4294967295"},
      {raw(4, "\x10"s), "16"},
      {raw(4, "\x01\0\0\0\0\0\0\x01"s), "72057594037927937"},
      {raw(4, ""), "0"},
      {raw(2, "%SystemRoot%\0"s), ""},  // other types give no text
  };
  for (const Case& c : cases) EXPECT_EQ(keyValueText(c.value), c.text) << c.value.bytes;
}

TEST(GetKeyValue, OpensQueriesAndClosesTheKey) {
  test::FakeRegistry registry;
  registry.set(RegistryRoot::LocalMachine, platform::kMsInfoKey, "PATH",
               platform::registryString("/usr/bin/hardinfo"));
  registry.set(RegistryRoot::LocalMachine, platform::kMsInfoKey, "Big",
               raw(1, std::string(platform::kRegistryBufferSize + 1, 'x')));

  // Key and value names match regardless of case: the lower-case key and "path" find the value
  // stored under kMsInfoKey as PATH.
  EXPECT_EQ(getKeyValue(registry, RegistryRoot::LocalMachine, "software\\microsoft\\shared tools\\msinfo",
                        "path"),
            "/usr/bin/hardinfo");
  EXPECT_EQ(getKeyValue(registry, RegistryRoot::LocalMachine, platform::kMsInfoKey, "Version"),
            std::nullopt);
  EXPECT_EQ(getKeyValue(registry, RegistryRoot::LocalMachine, platform::kMsInfoKey, "Big"),
            std::nullopt);  // larger than the buffer
  EXPECT_EQ(getKeyValue(registry, RegistryRoot::CurrentUser, platform::kMsInfoKey, "PATH"),
            std::nullopt);
  // Four queries make four opens. The CurrentUser query finds no key, so there are three closes,
  // one for each key that opened, and none is left open.
  EXPECT_EQ(registry.opened.size(), 4u);
  EXPECT_EQ(registry.closes, 3);  // every key that opened
  EXPECT_TRUE(registry.openKeys.empty());
  // Every open asks for the same access mask.
  for (auto access : registry.accesses) EXPECT_EQ(access, 0x2003Fu);
}

TEST(HostRegistry, NamesTheFirstInstalledSystemInformationTool) {
  std::map<QString, QString> installed;
  platform::HostRegistry registry([&](const QString& name) {
    auto it = installed.find(name);
    return it == installed.end() ? QString() : it->second;
  });
  auto path = [&] {
    return getKeyValue(registry, RegistryRoot::LocalMachine, platform::kMsInfoKey, "PATH");
  };
  EXPECT_EQ(path(), std::nullopt);

  installed["gnome-system-monitor"] = "/usr/bin/gnome-system-monitor";
  EXPECT_EQ(path(), "/usr/bin/gnome-system-monitor");
  // Once the second tool is also installed it is chosen over the first, so it takes precedence in
  // the lookup.
  installed["hardinfo"] = "/usr/local/bin/hardinfo";
  EXPECT_EQ(path(), "/usr/local/bin/hardinfo");

  // Nothing else is known.
  EXPECT_EQ(getKeyValue(registry, RegistryRoot::LocalMachine, platform::kMsInfoKey, "Version"),
            std::nullopt);
  EXPECT_EQ(getKeyValue(registry, RegistryRoot::LocalMachine, platform::kSharedToolsKey,
                        platform::kSharedToolsValue),
            std::nullopt);
  EXPECT_EQ(getKeyValue(registry, RegistryRoot::CurrentUser, platform::kMsInfoKey, "PATH"),
            std::nullopt);
}

TEST(About, SystemInfoStartsTheToolTheRegistryNamesOrSaysItIsUnavailable) {
  const std::string sharedTools = "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo";
  struct Case {
    const char* what;
    std::vector<std::tuple<std::string_view, std::string_view, RegistryValue>> values;
    bool toolFile;     // "MSINFO32.EXE" in the shared tools folder
    bool starts;       // what the program starter answers
    std::string command;  // started, or "" for the message
  };
  // A PATH under kMsInfoKey is started as text, even when it is a number. Otherwise, a MSINFO
  // folder under kSharedToolsKey is used only when its msinfo32.exe exists, and the command is the
  // folder plus \MSINFO32.EXE. A non-text PATH, no value at all, or a failed start shows the
  // message.
  const Case cases[] = {
      {"string path", {{platform::kMsInfoKey, "PATH", platform::registryString("/usr/bin/hardinfo")}},
       false, true, "/usr/bin/hardinfo"},
      {"double-word path", {{platform::kMsInfoKey, "PATH", platform::registryDword(261)}}, false, true,
       "261"},
      {"nothing", {}, false, true, ""},
      {"shared tools folder", {{platform::kSharedToolsKey, "MSINFO", platform::registryString(sharedTools)}},
       true, true, sharedTools + "\\MSINFO32.EXE"},
      {"shared tools folder without the tool",
       {{platform::kSharedToolsKey, "MSINFO", platform::registryString(sharedTools)}}, false, true, ""},
      {"empty path", {{platform::kMsInfoKey, "PATH", raw(2, "x")}}, false, true, ""},
      {"the tool does not start",
       {{platform::kMsInfoKey, "PATH", platform::registryString("/usr/bin/hardinfo")}}, false, false,
       ""},
  };
  for (const Case& c : cases) {
    test::WidgetApp app;
    registerShellWindows();
    test::FakeRegistry registry;
    for (const auto& [key, name, value] : c.values)
      registry.set(RegistryRoot::LocalMachine, key, name, value);
    setSystemRegistry(&registry);
    if (c.toolFile)
      test::touchFile(app.drivesDir / "c/Program Files/Common Files/Microsoft Shared/MSInfo/msinfo32.exe");
    app.programs.result = c.starts;

    QWidget* about = WindowRegistry::instance().show("frmAbout");
    QTest::mouseClick(about->findChild<QPushButton*>("cmdSysInfo"), Qt::LeftButton);
    setSystemRegistry(nullptr);

    bool started = !c.command.empty();
    if (started) {
      ASSERT_EQ(app.programs.commands.size(), 1u) << c.what;
      EXPECT_EQ(app.programs.commands[0].commandLine(), c.command) << c.what;
      EXPECT_EQ(app.programs.commands[0].show, platform::kShowNormal);
      EXPECT_TRUE(app.dialogs.messages.empty()) << c.what;
    } else {
      ASSERT_EQ(app.dialogs.messages.size(), 1u) << c.what;
      EXPECT_EQ(app.dialogs.messages[0].text, "System Information Is Unavailable At This Time");
      EXPECT_EQ(app.dialogs.messages[0].buttons, Buttons::Ok);
      // When the start fails, the one attempt is still recorded before the message.
      EXPECT_EQ(app.programs.commands.size(), c.starts ? 0u : 1u) << c.what;
    }
    // Every case must leave no key open, whichever path it took.
    EXPECT_TRUE(registry.openKeys.empty()) << c.what;
  }
}

// The message that the tool is unavailable goes, and the About window has
// the focus again, even when the desktop handed it elsewhere meanwhile.
TEST(About, FocusComesBackAfterTheSystemInformationMessage) {
  test::WidgetApp app;
  registerShellWindows();
  test::FakeRegistry registry;  // no tool known
  setSystemRegistry(&registry);
  QWidget elsewhere;
  // The fake dialog moves activation to another window while the message is up, so the check
  // afterwards proves About is activated again rather than never having lost focus.
  app.dialogs.whileMessage = [&elsewhere] {
    elsewhere.show();
    elsewhere.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
  };
  QWidget* about = WindowRegistry::instance().show("frmAbout");
  ASSERT_NE(about, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(about));
  QTest::mouseClick(about->findChild<QPushButton*>("cmdSysInfo"), Qt::LeftButton);
  setSystemRegistry(nullptr);
  ASSERT_EQ(app.dialogs.messages.size(), 1u);
  EXPECT_TRUE(QTest::qWaitForWindowActive(about));
  EXPECT_EQ(QApplication::activeWindow(), about);
}

}  // namespace
}  // namespace lumen::shell
