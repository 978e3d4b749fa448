// Message boxes, input boxes and the common dialogs, behind one interface so
// that tests can script the answers.
#pragma once

#include "shell/settingsfile.h"

#include <QPoint>
#include <QString>

#include <memory>
#include <optional>

class QPrinter;
class QWidget;

namespace lumen::platform {
class FontMapper;
}

namespace lumen::shell {

enum class Icon { None, Information, Exclamation, Critical, Question };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

struct Message {
  QString text;
  QString title;
  Buttons buttons = Buttons::Ok;
  Icon icon = Icon::None;
  std::optional<Answer> defaultButton;  // the first button when not given
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual Answer message(QWidget* parent, const Message& message) = 0;
  // The answer, or nothing when cancelled. `position` places the box's top
  // left corner on the screen.
  virtual std::optional<QString> input(QWidget* parent, const QString& prompt, const QString& title,
                                       const QString& initial = {},
                                       std::optional<QPoint> position = std::nullopt) = 0;
  // The system font dialog with the effects section; nothing when cancelled.
  virtual std::optional<FontSettings> font(QWidget* parent, const FontSettings& current) = 0;
  // The system colour dialog starting from the current colour.
  virtual std::optional<ColorRef> color(QWidget* parent, ColorRef current) = 0;
  virtual std::optional<QString> openFile(QWidget* parent, const QString& title,
                                          const QString& directory, const QString& filter) = 0;
  virtual std::optional<QString> saveFile(QWidget* parent, const QString& title,
                                          const QString& directory, const QString& filter) = 0;
  // The system print dialog: the printer the user chose and set up (the
  // dialog also offers a PDF file), or nothing when cancelled.
  virtual std::unique_ptr<QPrinter> printer(QWidget* parent);
};

// The real dialogs of the desktop. With a font mapper the font dialog starts
// from the face a stored family shows in, and a stand-in chosen back is
// stored under the stored name.
class QtDialogs : public Dialogs {
 public:
  explicit QtDialogs(const platform::FontMapper* fonts = nullptr) : fonts_(fonts) {}
  Answer message(QWidget* parent, const Message& message) override;
  std::optional<QString> input(QWidget* parent, const QString& prompt, const QString& title,
                               const QString& initial, std::optional<QPoint> position) override;
  std::optional<FontSettings> font(QWidget* parent, const FontSettings& current) override;
  std::optional<ColorRef> color(QWidget* parent, ColorRef current) override;
  std::optional<QString> openFile(QWidget* parent, const QString& title, const QString& directory,
                                  const QString& filter) override;
  std::optional<QString> saveFile(QWidget* parent, const QString& title, const QString& directory,
                                  const QString& filter) override;
  std::unique_ptr<QPrinter> printer(QWidget* parent) override;

 private:
  const platform::FontMapper* fonts_;
};

}  // namespace lumen::shell
