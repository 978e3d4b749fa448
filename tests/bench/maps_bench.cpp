// Time to open each map window on the offscreen platform: made anew, its
// picture loaded, names placed and the window shown and painted once. Also
// a place chosen in the list of the largest map, to the tabbed dictionary
// window shown. On the shipped data; pass --app DIR or set LUMEN_APP_DIR.
#include "maps/mapwindow.h"
#include "maps/register.h"
#include "reference/register_dictionary.h"
#include "shell/windowregistry.h"
#include "tests/bench/windowbench.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

using namespace lumen;

void openMap(benchmark::State& state, const char* name) {
  auto& registry = shell::WindowRegistry::instance();
  const QString window = QString::fromLatin1(name);
  for (auto _ : state) {
    registry.close(window);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QWidget* w = registry.show(window);
    benchmark::DoNotOptimize(w->grab());  // painted once
  }
  auto* map = shell::windowAs<maps::MapWindow>(window);
  const maps::MapDef* def = maps::mapDef(name);
  if (!map || (!def->image.empty() && !map->canvas()->hasRenderedMap())) state.SkipWithError("map picture not shown");
}

void chooseJerusalem(benchmark::State& state) {
  auto& registry = shell::WindowRegistry::instance();
  auto* map = qobject_cast<maps::MapWindow*>(registry.show(QStringLiteral("Form22a")));
  for (auto _ : state) {
    map->choosePlace(QStringLiteral("Jerusalem"));
    QCoreApplication::processEvents();
  }
  if (!registry.find(QStringLiteral("Form11"))) state.SkipWithError("Form11 not shown");
}

BENCHMARK_CAPTURE(openMap, Palestine, "Form10")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openMap, Jerusalem, "Form4")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openMap, OldWorld, "FORM21")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openMap, JerusalemToRome, "Form22a")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openMap, KingdomOfDavid, "Form22c")->Unit(benchmark::kMillisecond);
BENCHMARK(chooseJerusalem)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return lumen::test::runWindowBenchmarks(
      argc, argv, "maps_bench",
      {"map-palestine.png", "map-oldworld.png", "map-paul.png", "map-kingdom.png", "Easton.idx",
       "Easton.dat", "Naves.idx", "nave.dat", "Torry.idx", "Torry.dat"},
      [](lumen::test::WidgetApp&) {
        lumen::maps::registerMapWindows();
        lumen::reference::registerDictionaryWindows();
      });
}
