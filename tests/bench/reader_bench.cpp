// Time from choosing a chapter in the Old Testament reader to the text shown
// in its box: the whole display command of the window, settings read and
// all, on the shipped text. Offscreen; pass --app DIR or set LUMEN_APP_DIR.
#include "readers/readerprofile.h"
#include "readers/readerwindow.h"
#include "tests/bench/windowbench.h"

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>

namespace {

using namespace lumen;

void chapter(benchmark::State& state, const char* book, const char* number, bool strongs) {
  readers::ReaderWindow window(readers::oldTestamentReader());
  window.show();
  auto* books = window.findChild<QComboBox*>("Combo1");
  auto* chapters = window.findChild<QComboBox*>("Combo2");
  books->setCurrentText(book);
  window.fillChapterList();
  if (strongs) window.findChild<QWidget*>("Check1")->setProperty("checked", true);
  for (auto _ : state) {
    chapters->setEditText(number);
    window.displayChapter();
    QCoreApplication::processEvents();
  }
  auto* box = window.findChild<QWidget*>("txtContent");
  QString shown = box ? box->property("plainText").toString() : QString();
  if (!shown.contains(QStringLiteral("END OF CHAPTER"))) {
    for (auto& m : test::benchApp().dialogs.messages) std::cerr << m.text.toStdString() << "\n";
    state.SkipWithError("chapter not shown");
  }
}

BENCHMARK_CAPTURE(chapter, Genesis1, "GENESIS", "1", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(chapter, Psalm23, "PSALMS", "23", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(chapter, Psalm119, "PSALMS", "119", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(chapter, Psalm119Strongs, "PSALMS", "119", true)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return lumen::test::runWindowBenchmarks(
      argc, argv, "reader_bench", {"oldtsmt.asc", "oldtsms.asc", "nwtsmt.asc", "nwtsmts.asc"},
      [](lumen::test::WidgetApp& app) { app.context.settings().createDefaults(); });
}
