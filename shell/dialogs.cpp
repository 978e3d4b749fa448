#include "shell/dialogs.h"

#include "shell/qtconvert.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace lumen::shell {
namespace {

QMessageBox::StandardButton standard(Answer a) {
  switch (a) {
    case Answer::Ok: return QMessageBox::Ok;
    case Answer::Cancel: return QMessageBox::Cancel;
    case Answer::Yes: return QMessageBox::Yes;
    case Answer::No: return QMessageBox::No;
  }
  return QMessageBox::Ok;
}

}  // namespace

Answer QtDialogs::message(QWidget* parent, const Message& m) {
  QMessageBox box(parent);
  box.setWindowTitle(m.title);
  box.setText(m.text);
  switch (m.icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
  }
  QMessageBox::StandardButtons buttons = QMessageBox::Ok;
  Answer first = Answer::Ok;
  switch (m.buttons) {
    case Buttons::Ok: break;
    case Buttons::OkCancel: buttons = QMessageBox::Ok | QMessageBox::Cancel; break;
    case Buttons::YesNo:
      buttons = QMessageBox::Yes | QMessageBox::No;
      first = Answer::Yes;
      break;
    case Buttons::YesNoCancel:
      buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
      first = Answer::Yes;
      break;
  }
  box.setStandardButtons(buttons);
  box.setDefaultButton(standard(m.defaultButton.value_or(first)));
  switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Ok: return Answer::Ok;
    default: return m.buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
  }
}

std::optional<QString> QtDialogs::input(QWidget* parent, const QString& prompt, const QString& title,
                                        const QString& initial, std::optional<QPoint> position) {
  QInputDialog dialog(parent);
  dialog.setWindowTitle(title);
  dialog.setLabelText(prompt);
  dialog.setTextValue(initial);
  if (position) {
    dialog.adjustSize();
    dialog.move(*position);
  }
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.textValue();
}

std::optional<FontSettings> QtDialogs::font(QWidget* parent, const FontSettings& current) {
  bool ok = false;
  QFont chosen = QFontDialog::getFont(&ok, toQFont(current, nullptr), parent);
  if (!ok) return std::nullopt;
  return fromQFont(chosen, current.color);
}

std::optional<ColorRef> QtDialogs::color(QWidget* parent, ColorRef current) {
  QColor chosen = QColorDialog::getColor(toQColor(current), parent);
  if (!chosen.isValid()) return std::nullopt;
  return toColorRef(chosen);
}

std::optional<QString> QtDialogs::openFile(QWidget* parent, const QString& title,
                                           const QString& directory, const QString& filter) {
  QString name = QFileDialog::getOpenFileName(parent, title, directory, filter);
  if (name.isEmpty()) return std::nullopt;
  return name;
}

std::optional<QString> QtDialogs::saveFile(QWidget* parent, const QString& title,
                                           const QString& directory, const QString& filter) {
  QString name = QFileDialog::getSaveFileName(parent, title, directory, filter);
  if (name.isEmpty()) return std::nullopt;
  return name;
}

}  // namespace lumen::shell
