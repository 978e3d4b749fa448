// Time from a click on a scope entry of the search window "Form3" to the
// result shown in its box (or handed to the word processor when large): the
// whole command of the window, settings read and all, on the shipped text.
// Offscreen; pass --app DIR or set LUMEN_APP_DIR.
#include "search/register.h"
#include "search/searchwindow.h"
#include "shell/windowregistry.h"
#include "tests/bench/windowbench.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <benchmark/benchmark.h>

#include <iostream>

namespace {

using namespace lumen;

void click(benchmark::State& state, const char* entry, const char* term, bool strongs) {
  auto* window = qobject_cast<search::SearchWindow*>(
      shell::WindowRegistry::instance().show(QStringLiteral("Form3")));
  (void)QTest::qWaitForWindowExposed(window);
  window->findChild<QLineEdit*>("Text1")->setText(term);
  window->findChild<QCheckBox*>("Check3")->setChecked(strongs);
  auto* list = window->findChild<QListWidget*>("lstList1");
  QListWidgetItem* item = list->findItems(entry, Qt::MatchExactly).value(0);
  list->scrollToItem(item);
  const QPoint at = list->visualItemRect(item).center();
  auto* total = window->findChild<QLabel*>("Panel2");
  for (auto _ : state) {
    total->clear();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
  }
  if (!total->text().startsWith(QStringLiteral("Total occurrences for ("))) {
    for (auto& m : test::benchApp().dialogs.messages) std::cerr << m.text.toStdString() << "\n";
    state.SkipWithError("no result");
  }
  state.SetLabel(total->text().toStdString());
}

BENCHMARK_CAPTURE(click, LovePsalms, "PSALMS", "love", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(click, LoveJohn, "JOHN", "love", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(click, LoveAllOtBooks, "ALL OTBOOKS", "love", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(click, LoveAllNtBooksStrongs, "ALL NTBOOKS", "love", true)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return lumen::test::runWindowBenchmarks(
      argc, argv, "search_bench", {"oldtsmt.asc", "oldtsms.asc", "nwtsmt.asc", "nwtsmts.asc"},
      [](lumen::test::WidgetApp& app) {
        app.context.settings().createDefaults();
        lumen::search::registerSearchWindow();
      });
}
