// From the Web Folder's "Edit or create folder" to the real `folder`
// program on screen, through the host's program starter.
#include "folder/frmmdi.h"
#include "platform/hostprograms.h"
#include "shell/windowregistry.h"
#include "webfolder/register.h"
#include "webfolder/webfolder.h"
#include "tests/support/widgetapp.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <thread>

namespace lumen::webfolder {
namespace {

// Returns the target of a symbolic link, or an empty string when it cannot be read, so a vanished
// process compares unequal instead of throwing.
std::string readLink(const std::string& path) {
  std::error_code ec;
  auto target = std::filesystem::read_symlink(path, ec);
  return ec ? std::string() : target.string();
}

TEST(FolderStart, EditOrCreateFolderStartsTheRealProgramWhichShowsItsFrame) {
  const auto app = test::appDir();
  // Skipped when the program folder is unknown or has no built `folder` program.
  if (app.empty() || !std::filesystem::exists(app / "folder")) GTEST_SKIP() << "folder not built";
  test::WidgetApp widgets;
  test::TempDir config;
  const auto ready = widgets.dir / "ready.txt";
  // Set before the click so the started program can pick them up: where to write the ready line, a
  // temporary config home, and the offscreen platform.
  qputenv("LUMEN_FOLDER_READY", QByteArray::fromStdString(ready.string()));
  qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config.path().string()));
  qputenv("QT_QPA_PLATFORM", "offscreen");

  platform::HostProgramStarter starter(widgets.work, widgets.drives,
                                       QString::fromStdString(std::filesystem::absolute(app).string()));
  // The starter in this context is the real host starter, so the click launches a process. The
  // test's own context is put back once the wait ends.
  shell::AppContext context{widgets.work,  widgets.drives,  starter, widgets.sound,
                            widgets.opener, widgets.dialogs, nullptr};
  shell::setApp(&context);
  registerWebFolderWindows(widgets.dir.path());
  QWidget* frmMain = shell::WindowRegistry::instance().show("frmMain");
  ASSERT_NE(frmMain, nullptr);
  QTest::mouseClick(frmMain->findChild<QToolButton*>("Command1"), Qt::LeftButton);
  EXPECT_EQ(widgets.dir.read("Newfold.fld"), templateText());
  EXPECT_TRUE(widgets.dialogs.messages.empty());

  // The started program reports once its frame is shown.
  std::string line;
  // Polls the ready file every 20 ms for up to 30 seconds. Its first line is expected to hold the
  // process id, a space, then the frame caption.
  for (int waited = 0; waited < 30000 && line.empty(); waited += 20) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ifstream in(ready);
    std::getline(in, line);
  }
  shell::setApp(&widgets.context);
  qunsetenv("LUMEN_FOLDER_READY");
  ASSERT_FALSE(line.empty()) << "folder did not show its frame";
  const int pid = std::stoi(line);
  EXPECT_EQ(line.substr(line.find(' ') + 1), folder::kFrameCaption.toStdString());

  // Started from the program folder with the one argument "xx", working in
  // the program's own folder.
  std::ifstream cmdline("/proc/" + std::to_string(pid) + "/cmdline");
  std::string args((std::istreambuf_iterator<char>(cmdline)), std::istreambuf_iterator<char>());
  // /proc/PID/cmdline ends each argument with a NUL byte, so the expected text is the absolute
  // program path, a NUL, "xx" and a closing NUL. The length 4 keeps the embedded NULs in the
  // string.
  EXPECT_EQ(args, std::filesystem::absolute(app / "folder").string() + std::string("\0xx\0", 4));
  EXPECT_EQ(readLink("/proc/" + std::to_string(pid) + "/cwd"),
            std::filesystem::canonical(app).string());
  ::kill(pid, SIGTERM);
  for (int waited = 0; waited < 5000 && ::kill(pid, 0) == 0; waited += 10)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

}  // namespace
}  // namespace lumen::webfolder
