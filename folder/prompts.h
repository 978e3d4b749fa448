// The editor's message boxes and file dialogs, behind one interface so that
// tests can answer them.
#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace lumen::folder {

enum class Reply { Ok, Yes, No, Cancel };
enum class Choices { Ok, YesNoCancel };
enum class Mark { None, Exclamation };

// The dialogs' file types: link files first.
inline const QString kFileFilter =
    QStringLiteral("Text Files (*.fld);;All Files (*)");
inline const QString kDefaultSuffix = QStringLiteral("TXT");

class Prompts {
 public:
  virtual ~Prompts() = default;
  virtual Reply message(QWidget* parent, const QString& text, const QString& title,
                        Choices choices = Choices::Ok, Mark mark = Mark::None) = 0;
  // The Open dialog with an empty file name: the chosen full name, or
  // nothing when cancelled.
  virtual std::optional<QString> openName(QWidget* parent) = 0;
  // The Save dialog starting from `defaultName`.
  virtual std::optional<QString> saveName(QWidget* parent, const QString& defaultName) = 0;
};

// The desktop's own message boxes and file dialogs.
class QtPrompts : public Prompts {
 public:
  Reply message(QWidget* parent, const QString& text, const QString& title, Choices choices,
                Mark mark) override;
  std::optional<QString> openName(QWidget* parent) override;
  std::optional<QString> saveName(QWidget* parent, const QString& defaultName) override;
};

}  // namespace lumen::folder
