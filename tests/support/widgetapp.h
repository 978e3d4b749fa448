// For window tests: a program context over a fresh working folder, with every
// host facility replaced by a recorder and the dialogs answered from a script.
#pragma once

#include "shell/appcontext.h"
#include "shell/dialogs.h"
#include "tests/support/fakes.h"
#include "tests/support/tempdir.h"

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace lumen::test {

// Answers dialogs from queues; records every request. An empty queue answers
// as a user who presses Enter: the default button, Cancel for the others.
class ScriptedDialogs : public shell::Dialogs {
 public:
  shell::Answer message(QWidget* parent, const shell::Message& message) override;
  std::optional<QString> input(QWidget* parent, const QString& prompt, const QString& title,
                               const QString& initial, std::optional<QPoint> position) override;
  std::optional<shell::FontSettings> font(QWidget* parent, const shell::FontSettings& current) override;
  std::optional<shell::ColorRef> color(QWidget* parent, shell::ColorRef current) override;
  std::optional<QString> openFile(QWidget* parent, const QString& title, const QString& directory,
                                  const QString& filter) override;
  std::optional<QString> saveFile(QWidget* parent, const QString& title, const QString& directory,
                                  const QString& filter) override;
  // A PDF printer writing to the next queued file name; an empty queue (or
  // nothing queued) cancels.
  std::unique_ptr<QPrinter> printer(QWidget* parent) override;

  struct Input {
    QString prompt, title;
    std::optional<QPoint> position;
  };
  std::vector<shell::Message> messages;
  std::vector<Input> inputs;
  int fontRequests = 0, colorRequests = 0, printRequests = 0;

  std::deque<shell::Answer> answers;
  std::deque<std::optional<QString>> inputAnswers;
  std::deque<std::optional<shell::FontSettings>> fontAnswers;
  std::deque<std::optional<shell::ColorRef>> colorAnswers;
  std::deque<std::optional<QString>> fileAnswers;
  // Runs while each message is up (for example, to move the focus away as
  // a desktop may).
  std::function<void()> whileMessage;
  std::deque<std::optional<QString>> printAnswers;  // PDF file names
  std::function<void()> onPrint;                    // runs as the print dialog would show
};

// A working folder and a program context; installed as the program's
// context while it lives. `linkShippedData` links the built data files in.
class WidgetApp {
 public:
  WidgetApp();
  ~WidgetApp();

  // Links these files from the program folder into the working folder;
  // false when the data has not been built.
  bool linkShippedData(std::initializer_list<const char*> names);

  TempDir dir;
  TempDir drivesDir;
  platform::WorkDir work{dir.path()};
  platform::DriveMap drives{drivesDir.path()};
  RecordingProgramStarter programs;
  RecordingSoundPlayer sound;
  RecordingOpener opener;
  ScriptedDialogs dialogs;
  shell::AppContext context{work, drives, programs, sound, opener, dialogs, nullptr};
};

}  // namespace lumen::test
