/*
 * Checks program start-up. showSplashThenMainMenu keeps the splash up for the given pause while
 * the event loop keeps running, then shows Form2. runModule1 wraps that in the application's event
 * loop and returns its exit code once the menu goes away.
 */
#include "shell/windowregistry.h"
#include "shell/windows/module1.h"
#include "shell/windows/register.h"
#include "tests/shellwindows/support.h"
#include "tests/support/widgetapp.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace lumen::shell {
namespace {

using namespace std::chrono_literals;
using test::isShown;

TEST(StartUp, SplashStaysForThePauseWhileEventsFlowThenTheMainMenuShows) {
  test::WidgetApp app;
  registerShellWindows();
  // Looks at the screen during the pause: only events that flow can run it.
  int looks = 0;
  bool splashAlone = true;
  QTimer watcher;
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    ++looks;
    // A single tick with the splash hidden, or with Form2 already created, makes splashAlone false
    // for good.
    splashAlone = splashAlone && isShown("frmSplash") && !WindowRegistry::instance().find("Form2");
  });
  watcher.start(10);

  QElapsedTimer clock;
  clock.start();
  QWidget* menu = showSplashThenMainMenu(200ms);
  qint64 waited = clock.elapsed();
  watcher.stop();

  EXPECT_GE(waited, 200);
  // At least three ticks of the 10 ms watcher during a 200 ms pause show that the wait does not
  // block the event loop.
  EXPECT_GE(looks, 3);
  EXPECT_TRUE(splashAlone);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->objectName(), "Form2");
  EXPECT_TRUE(menu->isVisible());
  EXPECT_FALSE(isShown("frmSplash"));
  // tavora.ini appearing shows that the main menu's settings load ran.
  EXPECT_TRUE(app.dir.has("tavora.ini"));
}

TEST(StartUp, SplashLooksTheWay) {
  test::WidgetApp app;
  registerShellWindows();
  QWidget* splash = WindowRegistry::instance().show("frmSplash");
  ASSERT_NE(splash, nullptr);
  EXPECT_TRUE(splash->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(splash->palette().color(QPalette::Window), QColor(Qt::black));
  QStringList texts;
  for (auto* label : splash->findChildren<QLabel*>()) texts << label->text();
  EXPECT_TRUE(texts.contains("Lumenvale"));
  EXPECT_TRUE(texts.contains("Version 8.0.0"));
}

// The whole program run: the event loop ends when the main menu is closed
// or "Exit" is chosen.
TEST(StartUp, RunModule1EndsWithTheMainMenu) {
  for (bool byExit : {false, true}) {
    test::WidgetApp app;
    registerShellWindows();
    app.dir.write("PRINT.FIL", "x");
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
      QWidget* menu = WindowRegistry::instance().find("Form2");
      // Polls until Form2 exists and is visible, then acts only once.
      if (!menu || !menu->isVisible()) return;
      user.stop();
      if (byExit) QTest::mouseClick(menu->findChild<QLabel*>("Label1"), Qt::LeftButton);
      else menu->close();
    });
    user.start(10);
    QTimer giveUp;
    giveUp.setSingleShot(true);
    // If the menu never closes, the loop exits with 7 after ten seconds, which fails the check for
    // 0.
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    giveUp.start(10000);

    int code = runModule1(*qApp, 30ms);
    EXPECT_EQ(code, 0) << byExit;
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    // Exit deletes the working files and a plain close keeps them, so PRINT.FIL survives only the
    // close.
    EXPECT_EQ(app.dir.has("PRINT.FIL"), !byExit);
  }
}

}  // namespace
}  // namespace lumen::shell
