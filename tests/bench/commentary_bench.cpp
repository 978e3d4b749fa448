// Time of opening a commentary book in the document window "Form12": the
// window made anew over a request in "SELECTO.DAT" (as the readers' menus
// do it) up to the document shown, and a book chosen in its list. Psalms is
// the largest book. Also the rich-text reading alone, for comparison.
// Offscreen, on the shipped data; pass --app DIR or set LUMEN_APP_DIR.
#include "platform/textfile.h"
#include "reference/commentaryregister.h"
#include "reference/commentarywindow.h"
#include "shell/richtext/rtfreader.h"
#include "shell/windowregistry.h"
#include "tests/bench/windowbench.h"

#include <QApplication>
#include <QTextDocument>
#include <benchmark/benchmark.h>

#include <iostream>

namespace {

using namespace lumen;

QTextEdit* documentBox(QWidget* window) {
  return window ? window->findChild<QTextEdit*>(QStringLiteral("RichTextBox1")) : nullptr;
}

// `whole`: until the whole document is laid out (its full height known, the
// scroll bar complete), not only the first screen.
void openWindow(benchmark::State& state, const char* key, bool whole) {
  auto& registry = shell::WindowRegistry::instance();
  test::benchApp().dir.write("SELECTO.DAT", std::string(key) + "\r\n");
  for (auto _ : state) {
    registry.close(QStringLiteral("Form12"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QWidget* window = registry.show(QStringLiteral("Form12"));
    QCoreApplication::processEvents();
    if (whole) benchmark::DoNotOptimize(documentBox(window)->document()->size());
    benchmark::DoNotOptimize(window);
  }
  auto* window = shell::windowAs<reference::CommentaryWindow>(QStringLiteral("Form12"));
  auto* box = documentBox(window);
  if (!box || box->document()->characterCount() < 1000) state.SkipWithError("document not shown");
}

void chooseInList(benchmark::State& state, const char* book) {
  auto& registry = shell::WindowRegistry::instance();
  test::benchApp().dir.write("SELECTO.DAT", "\r\n");
  registry.close(QStringLiteral("Form12"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  auto* window = qobject_cast<reference::CommentaryWindow*>(registry.show(QStringLiteral("Form12")));
  for (auto _ : state) {
    window->chooseBook(QString::fromLatin1(book));
    QCoreApplication::processEvents();
  }
  auto* box = window->findChild<QTextEdit*>(QStringLiteral("RichTextBox1"));
  if (box->document()->characterCount() < 1000) state.SkipWithError("document not shown");
}

void readOnly(benchmark::State& state, const char* file) {
  auto bytes = platform::readFile(test::benchApp().work.path(file));
  if (!bytes) {
    state.SkipWithError("no file");
    return;
  }
  for (auto _ : state) {
    QTextDocument document;
    richtext::readRtf(*bytes, document);
    benchmark::DoNotOptimize(document.characterCount());
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes->size()));
}

BENCHMARK_CAPTURE(openWindow, Psalms, "PSMHC", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, PsalmsWholeLayout, "PSMHC", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWindow, Genesis, "GEMHC", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(chooseInList, Psalms, "PSALMS")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readOnly, Psalms, "PSMHC.rtf")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return lumen::test::runWindowBenchmarks(
      argc, argv, "commentary_bench", {"PSMHC.rtf", "GEMHC.rtf"},
      [](lumen::test::WidgetApp&) { lumen::reference::registerCommentaryWindows(); });
}
