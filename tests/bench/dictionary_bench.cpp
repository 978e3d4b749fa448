// Time of a reference look-up from the double-click on a word in the Old
// Testament reader to "Form11" shown with its tabs filled, on the shipped
// data; and the same look-up and tab building without any window. Offscreen;
// pass --app DIR or set LUMEN_APP_DIR.
#include "readers/readerprofile.h"
#include "readers/readerwindow.h"
#include "reference/dictionarywindows.h"
#include "reference/entryrtf.h"
#include "reference/referencelookup.h"
#include "reference/register_dictionary.h"
#include "shell/windowregistry.h"
#include "tests/bench/windowbench.h"

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTest>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>

namespace {

using namespace lumen;

void doubleClickToWindow(benchmark::State& state, const char* book, const char* chapter, const char* word) {
  readers::ReaderWindow reader(readers::oldTestamentReader());
  reader.show();
  reader.findChild<QComboBox*>("Combo1")->setCurrentText(book);
  reader.fillChapterList();
  reader.findChild<QComboBox*>("Combo2")->setEditText(chapter);
  reader.displayChapter();
  auto* text = reader.findChild<QPlainTextEdit*>("txtContent");
  const qsizetype at = text->toPlainText().indexOf(QString::fromLatin1(word));
  if (at < 0) {
    state.SkipWithError("word not in the chapter");
    return;
  }
  QTextCursor cursor = text->textCursor();
  cursor.setPosition(int(at + 2));
  text->setTextCursor(cursor);
  text->ensureCursorVisible();
  const QPoint point = text->cursorRect(cursor).center();

  for (auto _ : state) {
    QTest::mouseDClick(text->viewport(), Qt::LeftButton, {}, point);
    QCoreApplication::processEvents();
    state.PauseTiming();
    auto* shown = shell::windowAs<reference::TabbedDictionaryWindow>("Form11");
    if (!shown || !shown->isVisible() || !shown->tabMarked(0)) {
      state.SkipWithError("Form11 not shown");
      break;
    }
    // The window the next look-up closes is deleted between clicks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
  shell::WindowRegistry::instance().close(QStringLiteral("Form11"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

BENCHMARK_CAPTURE(doubleClickToWindow, Abraham, "GENESIS", "17", "Abraham")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(doubleClickToWindow, God, "GENESIS", "1", "God")->Unit(benchmark::kMillisecond);

// The files alone: the three index searches and the tabs' working files.
void lookUpAndBuild(benchmark::State& state, const char* word) {
  for (auto _ : state) {
    auto result = reference::referenceLookup(test::benchApp().work, word,
                                             reference::lookupRules(reference::LookupVariant::Reader));
    auto tabs = reference::openTabbedDictionary(test::benchApp().work);
    benchmark::DoNotOptimize(result);
    benchmark::DoNotOptimize(tabs);
  }
}

BENCHMARK_CAPTURE(lookUpAndBuild, Abraham, "Abraham")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return lumen::test::runWindowBenchmarks(
      argc, argv, "dictionary_bench",
      {"oldtsmt.asc", "oldtsms.asc", "Easton.idx", "Easton.dat", "Naves.idx", "nave.dat", "Torry.idx",
       "Torry.dat"},
      [](lumen::test::WidgetApp& app) {
        app.context.settings().createDefaults();
        lumen::reference::registerDictionaryWindows();
      });
}
