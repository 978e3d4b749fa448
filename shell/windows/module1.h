// Start-up (`Module1`): the splash for a pause of four seconds while window
// events keep flowing, then the main menu.
#pragma once

#include <chrono>

class QApplication;
class QWidget;

namespace lumen::shell {

inline constexpr std::chrono::milliseconds kSplashPause{4000};

// Waits `pause` of elapsed time on the monotonic clock (a change of date or
// of the wall clock does not matter) while handling window events, without
// keeping the processor busy.
void pauseWithEvents(std::chrono::milliseconds pause);

// Shows the splash, pauses, makes and loads the main menu `Form2` (which
// creates "tavora.ini" when missing), closes the splash and shows the main
// menu. Returns the main menu (nullptr when "Form2" is not registered).
QWidget* showSplashThenMainMenu(std::chrono::milliseconds pause = kSplashPause);

// The program: sets the window icon, runs the start-up above and then the
// event loop until the program ends; returns the exit code.
int runModule1(QApplication& application, std::chrono::milliseconds pause = kSplashPause);

}  // namespace lumen::shell
