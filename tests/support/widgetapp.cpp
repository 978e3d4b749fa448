/*
 * Implements the scripted dialogs and the test application wrapper. Each dialog call records its
 * request, then takes the next answer from its own queue, and falls back to a default or a cancel
 * when that queue is empty; open and save share one file queue. WidgetApp installs its context as
 * the program's context for its lifetime.
 */
#include "tests/support/widgetapp.h"

#include "shell/windowregistry.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPrinter>

namespace lumen::test {

shell::Answer ScriptedDialogs::message(QWidget*, const shell::Message& m) {
  messages.push_back(m);
  // The hook runs after the message is recorded and before any answer is chosen.
  if (whileMessage) whileMessage();
  if (!answers.empty()) {
    shell::Answer a = answers.front();
    answers.pop_front();
    return a;
  }
  // With no scripted answer it uses the message's default button, else Yes for yes/no boxes and Ok
  // for all others.
  if (m.defaultButton) return *m.defaultButton;
  return (m.buttons == shell::Buttons::YesNo || m.buttons == shell::Buttons::YesNoCancel)
             ? shell::Answer::Yes
             : shell::Answer::Ok;
}

// The next scripted answer; nothing (a cancelled dialog) when none is left.
template <typename T>
static std::optional<T> take(std::deque<std::optional<T>>& queue) {
  std::optional<T> next;
  if (!queue.empty()) {
    // Swapping moves the queued answer out. A queued nullopt also gives nothing, so a test can
    // script a cancel partway through a queue.
    next.swap(queue.front());
    queue.pop_front();
  }
  return next;
}

std::optional<QString> ScriptedDialogs::input(QWidget*, const QString& prompt, const QString& title,
                                              const QString&, std::optional<QPoint> position) {
  inputs.push_back({prompt, title, position});
  return take(inputAnswers);
}

std::optional<shell::FontSettings> ScriptedDialogs::font(QWidget*, const shell::FontSettings&) {
  ++fontRequests;
  return take(fontAnswers);
}

std::optional<shell::ColorRef> ScriptedDialogs::color(QWidget*, shell::ColorRef) {
  ++colorRequests;
  return take(colorAnswers);
}

std::optional<QString> ScriptedDialogs::openFile(QWidget*, const QString&, const QString&, const QString&) {
  return take(fileAnswers);
}

std::optional<QString> ScriptedDialogs::saveFile(QWidget*, const QString&, const QString&, const QString&) {
  return take(fileAnswers);
}

std::unique_ptr<QPrinter> ScriptedDialogs::printer(QWidget*) {
  ++printRequests;
  if (onPrint) onPrint();
  std::optional<QString> file = take(printAnswers);
  // A queued nullopt or an empty queue returns a null printer, which plays the part of a cancelled
  // print dialog.
  if (!file) return nullptr;
  auto pdf = std::make_unique<QPrinter>(QPrinter::HighResolution);
  pdf->setOutputFormat(QPrinter::PdfFormat);
  pdf->setOutputFileName(*file);
  return pdf;
}

WidgetApp::WidgetApp() { shell::setApp(&context); }

WidgetApp::~WidgetApp() {
  shell::WindowRegistry::instance().reset();
  // Windows closed during the test (stand-ins among them) still wait for
  // their deferred delete, which no event loop will run: they go now.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The context is uninstalled only after the registry is reset and the deferred deletes have run.
  shell::setApp(nullptr);
}

bool WidgetApp::linkShippedData(std::initializer_list<const char*> names) {
  if (appDir().empty()) return false;
  const fs::path app = fs::absolute(appDir());
  for (const char* name : names) {
    // Stops at the first missing file or failed link and leaves the links already made in place; a
    // file of the same name already in the folder makes create_symlink fail.
    if (!fs::exists(app / name)) return false;
    std::error_code ec;
    fs::create_symlink(app / name, dir.path() / name, ec);
    if (ec) return false;
  }
  return true;
}

}  // namespace lumen::test
