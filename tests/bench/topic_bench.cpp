// Time from a click on a topic to its text shown: Form13 (a Genesis topic
// from the book's list, a Malachi topic from all topics, a psalm title) and
// Form2f (a Matthew and a Revelation topic). Also Generate over all 1,784
// Old Testament topics through the window. Offscreen, on the shipped data;
// pass --app DIR or set LUMEN_APP_DIR.
#include "shell/windowregistry.h"
#include "tests/bench/windowbench.h"
#include "topics/register.h"
#include "topics/topicwindows.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

using namespace lumen;

QListWidget* list(QWidget* w, const char* name) { return w->findChild<QListWidget*>(name); }

void clickEntry(QListWidget* l, const QString& entry) {
  const auto found = l->findItems(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (found.size() != 1) return;
  l->setCurrentItem(found[0]);
  emit l->itemClicked(found[0]);
}

// Clicks the entry and lets the text box paint, as the user sees it.
void showTopic(benchmark::State& state, const char* window, const char* book, const char* listName,
               const char* entry, const char* textBox) {
  QWidget* w = shell::WindowRegistry::instance().show(window);
  if (book) {
    auto* books = w->findChild<QComboBox*>("Combo1");
    const int index = books->findText(book);
    books->setCurrentIndex(index);
    emit books->activated(index);
  }
  QListWidget* l = list(w, listName);
  auto* text = w->findChild<QPlainTextEdit*>(textBox);
  const QString name = QString::fromLatin1(entry);
  for (auto _ : state) {
    text->clear();
    clickEntry(l, name);
    text->viewport()->repaint();
    benchmark::DoNotOptimize(text->document()->characterCount());
  }
  if (!text->toPlainText().startsWith(name)) state.SkipWithError("topic not shown");
}

void generateAll(benchmark::State& state) {
  QWidget* w = shell::WindowRegistry::instance().show("Form13");
  auto* books = w->findChild<QComboBox*>("Combo1");
  books->setCurrentIndex(0);
  emit books->activated(0);
  auto* generate = w->findChild<QPushButton*>("Command13");
  for (auto _ : state) generate->click();
  if (test::benchApp().dir.read("PRTALL.TXT").size() < 1000000) state.SkipWithError("file not written");
}

BENCHMARK_CAPTURE(showTopic, Form13GenesisBookList, "Form13", "Genesis", "List1",
                  "Jacob wrestles with the Lord", "Text1")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(showTopic, Form13MalachiAllTopics, "Form13", "All Topics", "List2",
                  "The coming day of the Lord", "Text1")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(showTopic, Form13Psalm23, "Form13", "All Topics", "List2",
                  "The Lord is my shepherd", "Text1")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(showTopic, Form2fMatthew, "Form2f", nullptr, "List1", "The Beatitudes",
                  "TxtContent9")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(showTopic, Form2fRevelationAllTopics, "Form2f", nullptr, "List2",
                  "Behold, I come quickly", "TxtContent9")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(generateAll)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  return lumen::test::runWindowBenchmarks(argc, argv, "topic_bench", {"oldtsmt.asc", "nwtsmt.asc"},
                                          [](lumen::test::WidgetApp& app) {
                                            (void)app.context.settings().createDefaults();
                                            lumen::topics::registerTopicWindows();
                                          });
}
