// The start of the window benchmarks: an offscreen application, a program
// context over a working folder with the shipped files linked in, then the
// registered benchmarks. `--app DIR` names the program folder (or
// LUMEN_APP_DIR does).
#pragma once

#include "tests/support/widgetapp.h"

#include <functional>
#include <initializer_list>

namespace lumen::test {

// The context of the running benchmarks.
WidgetApp& benchApp();

int runWindowBenchmarks(int argc, char** argv, const char* name,
                        std::initializer_list<const char*> files,
                        const std::function<void(WidgetApp&)>& setUp = {});

}  // namespace lumen::test
