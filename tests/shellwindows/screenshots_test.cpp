// Pictures of the shell windows for a person to look at: written only when
// LUMEN_SCREENSHOT_DIR names a folder.
#include "shell/windowregistry.h"
#include "shell/windows/register.h"
#include "tests/shellwindows/support.h"
#include "tests/support/widgetapp.h"

#include <QDir>
#include <QPixmap>
#include <QTest>
#include <gtest/gtest.h>

namespace lumen::shell {
namespace {

// The shipped document, or the project's source of it.
void provide(test::WidgetApp& app, const char* name) {
  for (const std::filesystem::path& from :
       {test::appDir() / name, std::filesystem::path(LUMEN_SOURCE_DIR) / "shell/docs" / name}) {
    std::error_code ec;
    if (!from.empty() && std::filesystem::exists(from, ec)) {
      std::filesystem::copy_file(from, app.dir / name, ec);
      return;
    }
  }
}

TEST(Screenshots, ShellWindows) {
  QString folder = qEnvironmentVariable("LUMEN_SCREENSHOT_DIR");
  if (folder.isEmpty()) GTEST_SKIP() << "LUMEN_SCREENSHOT_DIR not set";
  QDir().mkpath(folder);
  test::WidgetApp app;
  registerShellWindows();
  test::addStandIn("OTFORM1");
  test::addStandIn("NTFORM1");
  provide(app, "kjvpref.rtf");
  provide(app, "help.rtf");
  for (const char* name : {"frmSplash", "Form2", "Formp14", "frmAbout", "Form1w"}) {
    QWidget* window = WindowRegistry::instance().show(name);
    ASSERT_NE(window, nullptr) << name;
    QTest::qWait(50);
    QPixmap picture = window->grab();
    EXPECT_TRUE(picture.save(folder + "/" + name + ".png")) << name;
  }
  // The main menu with its second label reached by the keyboard.
  QWidget* menu = WindowRegistry::instance().show("Form2");
  ASSERT_NE(menu, nullptr);
  (void)QTest::qWaitForWindowActive(menu);
  if (QWidget* label = menu->findChild<QWidget*>("Label3")) label->setFocus();
  QTest::qWait(50);
  EXPECT_TRUE(menu->grab().save(folder + "/Form2-keyboard.png"));
}

}  // namespace
}  // namespace lumen::shell
