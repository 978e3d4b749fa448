/*
 * Runs start-up. The splash window is shown by registry name, a pause follows while events keep
 * being handled, then the main menu is created and shown, and finally the application event loop
 * runs. pauseWithEvents waits on a monotonic deadline by running short nested event loops that a
 * timer ends.
 */
#include "shell/windows/module1.h"

#include "shell/windowregistry.h"
#include "shell/windows/art.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace lumen::shell {

void pauseWithEvents(std::chrono::milliseconds pause) {
  QDeadlineTimer deadline(pause, Qt::PreciseTimer);  // the monotonic clock
  // The deadline is checked again after every loop, so a loop that returns early with 0 still
  // waits out the remainder.
  while (!deadline.hasExpired()) {
    // Sleeps between events until the time is up. A loop that cannot run
    // (the program is already ending) ends the pause.
    QEventLoop loop;
    // Rounded up, so a remainder of 0.4 ms becomes 1 ms instead of 0, which would fire at once and
    // spin the loop.
    QTimer::singleShot(std::chrono::ceil<std::chrono::milliseconds>(deadline.remainingTimeAsDuration()),
                       Qt::PreciseTimer, &loop, &QEventLoop::quit);
    if (loop.exec() != 0) break;
  }
}

QWidget* showSplashThenMainMenu(std::chrono::milliseconds pause) {
  auto& registry = WindowRegistry::instance();
  // QPointer turns null if the splash is deleted during event handling, so later uses check for
  // that.
  QPointer<QWidget> splash = registry.show(QStringLiteral("frmSplash"));
  if (splash) QCoreApplication::processEvents();
  pauseWithEvents(pause);
  // Paints the splash at once, before the main menu is built.
  if (splash) splash->repaint();
  // The main menu is created while the splash is still up and shown only after the splash is
  // closed; a null result means "Form2" is not registered.
  QWidget* mainMenu = registry.create(QStringLiteral("Form2"));
  registry.close(QStringLiteral("frmSplash"));
  if (mainMenu) registry.show(QStringLiteral("Form2"));
  return mainMenu;
}

int runModule1(QApplication& application, std::chrono::milliseconds pause) {
  QApplication::setWindowIcon(appIcon());
  // Exits with 1, without entering the event loop, when the main menu cannot be made.
  if (!showSplashThenMainMenu(pause)) return 1;
  return application.exec();
}

}  // namespace lumen::shell
