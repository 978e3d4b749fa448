// Time from a click to the text shown in the prophecy, psalm and parable
// windows (a prophecy beside its fulfilment, Psalm 119 with its headings,
// "Sower went out to sow his seed" in three Gospels), and Generate over all
// 286 prophecies. Also the displays without a window, for comparison.
// Offscreen, on the shipped data; pass --app DIR or set LUMEN_APP_DIR.
#include "data/parabletable.h"
#include "data/prophecytable.h"
#include "shell/windowregistry.h"
#include "tests/bench/windowbench.h"
#include "topics/parabledisplay.h"
#include "topics/parablewindow.h"
#include "topics/prophecydisplay.h"
#include "topics/prophecywindow.h"
#include "topics/psalmdisplay.h"
#include "topics/psalmwindow.h"
#include "topics/register_more.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <benchmark/benchmark.h>

namespace {

using namespace lumen;

// Shows the registered window by name and casts it to W; the result is null when the window is of
// another type. Pending events are run, so the first showing has settled before the caller uses
// the window.
template <typename W>
W* window(const char* name) {
  auto* w = qobject_cast<W*>(shell::WindowRegistry::instance().show(QString::fromLatin1(name)));
  QCoreApplication::processEvents();
  return w;
}

// Exact match only. When the name is absent the selection stays as it was, and the check after the
// loop reports the text as not shown.
void selectItem(QListWidget* list, const char* name) {
  auto found = list->findItems(QString::fromLatin1(name), Qt::MatchExactly);
  if (!found.isEmpty()) list->setCurrentItem(found.first());
}

// A box counts as shown when it exists and holds more than 100 characters.
bool shown(QWidget* w, const char* box) {
  auto* text = w->findChild<QPlainTextEdit*>(QString::fromLatin1(box));
  return text && text->document()->characterCount() > 100;
}

// The item is selected once, outside the loop, so each pass times only showSelected and the events
// it posts.
void prophecyClick(benchmark::State& state, const char* name) {
  auto* w = window<topics::ProphecyWindow>("Form23");
  selectItem(w->findChild<QListWidget*>(QStringLiteral("List1")), name);
  for (auto _ : state) {
    w->showSelected();
    QCoreApplication::processEvents();
  }
  if (!shown(w, "Text2")) state.SkipWithError("prophecy not shown");
}

// The key, such as "Psalms:119:", is set as the combo's text once; each pass times chooseNumber
// for it.
void psalmChoice(benchmark::State& state, const char* key) {
  auto* w = window<topics::ChapterBookWindow>("Form5");
  auto* numbers = w->findChild<QComboBox*>(QStringLiteral("Combo1"));
  numbers->setCurrentText(QString::fromLatin1(key));
  for (auto _ : state) {
    w->chooseNumber();
    QCoreApplication::processEvents();
  }
  if (!shown(w, "Txtcontent3")) state.SkipWithError("psalm not shown");
}

void parableClick(benchmark::State& state, const char* name) {
  auto* w = window<topics::ParableWindow>("Form9");
  selectItem(w->findChild<QListWidget*>(QStringLiteral("List1")), name);
  for (auto _ : state) {
    w->showSelected();
    QCoreApplication::processEvents();
  }
  if (!shown(w, "Txtcontent6")) state.SkipWithError("parable not shown");
}

void generateAll(benchmark::State& state) {
  auto* w = window<topics::ProphecyWindow>("Form23");
  for (auto _ : state) {
    w->generate();
    QCoreApplication::processEvents();
  }
  // PRTALL.TXT is read back from the bench folder after the passes; under 100,000 bytes counts as
  // a failure, and its size is reported as the "bytes" counter.
  auto size = test::benchApp().dir.read("PRTALL.TXT").size();
  if (size < 100000) state.SkipWithError("generated file too short");
  state.counters["bytes"] = double(size);
}

// Without a window.
void prophecyOnly(benchmark::State& state, const char* name) {
  // The same rows as the window benchmarks, shown from the working folder with no widget, so the
  // two timings can be set side by side.
  const data::ProphecyRow* row = data::findProphecy(name);
  for (auto _ : state) benchmark::DoNotOptimize(topics::showProphecy(test::benchApp().work, *row));
}

void psalmOnly(benchmark::State& state, const char* key) {
  for (auto _ : state) benchmark::DoNotOptimize(topics::showPsalm(test::benchApp().work, key));
}

void parableOnly(benchmark::State& state, const char* name) {
  const data::ParableRow* row = data::findParable(name);
  for (auto _ : state) benchmark::DoNotOptimize(topics::showParable(test::benchApp().work, *row));
}

// Used with exact matching against the list entries, so the text must equal an entry in full,
// references included.
constexpr const char* kProphecy = "Messiah's hands and feet would be nailed to the cross. Psalm 22:16 Matthew 27:38";
constexpr const char* kLastProphecy = "Messiah's messenger would turn many to righteousness. Malachi 4:6 Luke 1:16-17";
constexpr const char* kSower = "Sower went out to sow his seed";

BENCHMARK_CAPTURE(prophecyClick, Psalm22_16, kProphecy)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(prophecyClick, Malachi4_6, kLastProphecy)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(psalmChoice, Psalm119, "Psalms:119:")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(psalmChoice, Psalm23, "Psalms:23:")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(parableClick, Sower, kSower)->Unit(benchmark::kMillisecond);
// One pass only; each pass writes the whole PRTALL.TXT.
BENCHMARK(generateAll)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(prophecyOnly, Psalm22_16, kProphecy)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(psalmOnly, Psalm119, "Psalms:119:")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(parableOnly, Sower, kSower)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return lumen::test::runWindowBenchmarks(
      argc, argv, "studies_bench", {"oldtsmt.asc", "nwtsmt.asc", "PSTITLES.DAT"},
      [](lumen::test::WidgetApp& app) {
        // Default settings are created before the study windows are registered and before any
        // benchmark shows them.
        app.context.settings().createDefaults();
        lumen::topics::registerStudyWindows();
      });
}
