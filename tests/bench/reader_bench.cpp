// Time from choosing a chapter in the Old Testament reader to the text shown
// in its box: the whole display command of the window, settings read and
// all, on the shipped text. Offscreen; pass --app DIR or set LUMEN_APP_DIR.
#include "readers/readerprofile.h"
#include "readers/readerwindow.h"
#include "tests/support/widgetapp.h"

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>

namespace {

using namespace lumen;

lumen::test::WidgetApp* gApp = nullptr;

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
    for (auto& m : gApp->dialogs.messages) std::cerr << m.text.toStdString() << "\n";
    state.SkipWithError("chapter not shown");
  }
}

BENCHMARK_CAPTURE(chapter, Genesis1, "GENESIS", "1", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(chapter, Psalm23, "PSALMS", "23", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(chapter, Psalm119, "PSALMS", "119", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(chapter, Psalm119Strongs, "PSALMS", "119", true)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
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
  QApplication application(n, rest.data());
  lumen::test::WidgetApp app;
  gApp = &app;
  if (!app.linkShippedData({"oldtsmt.asc", "oldtsms.asc", "nwtsmt.asc", "nwtsmts.asc"})) {
    std::cerr << "reader_bench: no verse files; build the data and pass --app DIR\n";
    return 1;
  }
  app.context.settings().createDefaults();
  benchmark::Initialize(&n, rest.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
