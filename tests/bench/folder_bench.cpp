// The folder editor: from starting the program to its frame on screen, and
// opening a link file just under the size limit (64 KB).
#include "folder/frmmdi.h"
#include "folder/frmnotepad.h"
#include "tests/bench/windowbench.h"
#include "tests/support/fakes.h"

#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QProcess>
#include <benchmark/benchmark.h>

#include <fstream>
#include <thread>

namespace lumen::folder {
namespace {

// Every message is answered No, and the open and save dialogs give no name, so nothing the frame
// asks can wait for a user during a timed pass.
class NoPrompts : public Prompts {
 public:
  Reply message(QWidget*, const QString&, const QString&, Choices, Mark) override {
    return Reply::No;
  }
  std::optional<QString> openName(QWidget*) override { return std::nullopt; }
  std::optional<QString> saveName(QWidget*, const QString&) override { return std::nullopt; }
};

// The real program, started as the Web Folder starts it, until it reports
// its frame shown.
void BM_FolderStartToFrameShown(benchmark::State& state) {
  test::WidgetApp& app = test::benchApp();
  const QString program = QString::fromStdString((test::appDir() / "folder").string());
  // The child is given this path in LUMEN_FOLDER_READY, runs offscreen, and keeps its settings
  // under the bench folder rather than the user's own config home.
  const auto ready = app.dir / "ready.txt";
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("LUMEN_FOLDER_READY", QString::fromStdString(ready.string()));
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("XDG_CONFIG_HOME", QString::fromStdString((app.dir / "config").string()));
  for (auto _ : state) {
    // Removed before each start, so a line left by the previous pass cannot end the wait at once.
    std::filesystem::remove(ready);
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, {"xx"});
    std::string line;
    // The file is polled every 200 microseconds until its first line is non-empty or the child has
    // exited; an exit without a line leaves `line` empty and the benchmark is skipped.
    while (line.empty() && process.state() != QProcess::NotRunning) {
      std::this_thread::sleep_for(std::chrono::microseconds(200));
      std::ifstream in(ready);
      std::getline(in, line);
    }
    // Killing the child and waiting for it stay outside the timing.
    state.PauseTiming();
    if (line.empty()) state.SkipWithError("folder did not show its frame");
    process.kill();
    process.waitForFinished();
    state.ResumeTiming();
  }
}
// Real time, because the work is done in another process and the CPU time of this one would not
// show it.
BENCHMARK(BM_FolderStartToFrameShown)->Unit(benchmark::kMillisecond)->UseRealTime();

// Opening a 64,999-byte link file into a new document window.
void BM_OpenFile64K(benchmark::State& state) {
  test::WidgetApp& app = test::benchApp();
  std::string text;
  // Lines are added until the text holds at least 64,900 bytes; resize fixes it at 64,997, and the
  // closing CR LF brings it to 64,999.
  for (int i = 0; text.size() < 64900; ++i)
    text += "Study https://www.example.org/bible/study/page" + std::to_string(i) + ".htm\r\n";
  text.resize(64997);
  text += "\r\n";
  app.dir.write("big.fld", text);
  const QString name = QString::fromStdString((app.dir / "big.fld").string());
  NoPrompts prompts;
  test::MemoryUserSettings store;
  FrmMDI frame(prompts, store);
  frame.start();
  for (auto _ : state) {
    FrmNotePad* document = frame.openDocument(name);
    if (!document) {
      state.SkipWithError("not opened");
      break;
    }
    QCoreApplication::processEvents();
    state.PauseTiming();
    // The sub-window holding the document is closed and deleted before the next pass, so each pass
    // opens into a frame with no document in it.
    document->parentWidget()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenFile64K)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumen::folder

int main(int argc, char** argv) {
  // No shipped data files are needed, and no windows are registered.
  return lumen::test::runWindowBenchmarks(argc, argv, "folder_bench", {});
}
