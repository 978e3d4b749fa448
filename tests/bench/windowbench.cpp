/*
 * Sets the offscreen platform, moves `--app DIR` out of the arguments into LUMEN_APP_DIR, and
 * links the requested shipped files into a WidgetApp that benchApp() returns. It then runs the
 * optional setUp and hands the remaining arguments to Google Benchmark.
 */
#include "tests/bench/windowbench.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <iostream>
#include <string>
#include <vector>

namespace lumen::test {
namespace {
WidgetApp* gApp = nullptr;
}

WidgetApp& benchApp() { return *gApp; }

int runWindowBenchmarks(int argc, char** argv, const char* name,
                        std::initializer_list<const char*> files,
                        const std::function<void(WidgetApp&)>& setUp) {
  // Set before the QApplication is built, because the platform plugin is chosen when it is
  // constructed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    if (std::string(argv[i]) == "--app" && i + 1 < argc) {
      qputenv("LUMEN_APP_DIR", argv[++i]);
      continue;
    }
    rest.push_back(argv[i]);
  }
  int n = int(rest.size());
  // QApplication keeps a reference to n, so n and rest must outlive it; benchmark::Initialize then
  // sees the same list without `--app`.
  QApplication application(n, rest.data());
  WidgetApp app;
  gApp = &app;
  if (!app.linkShippedData(files)) {
    std::cerr << name << ": no data files; build the data and pass --app DIR\n";
    return 1;
  }
  if (setUp) setUp(app);
  benchmark::Initialize(&n, rest.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  gApp = nullptr;
  return 0;
}

}  // namespace lumen::test
