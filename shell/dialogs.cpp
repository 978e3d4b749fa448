/*
 * Implements the desktop Dialogs with Qt widgets: each method runs a modal Qt dialog, with exec or
 * a static getter, and maps its result back to the program's own types, turning a cancel into
 * nullopt, or nullptr for a printer. message translates Icon and Buttons into QMessageBox settings
 * and the pressed button back into an Answer. font embeds a non-native QFontDialog in a dialog of
 * its own beside a colour combo, converting through toQFont and fromQFont with the optional fonts_
 * mapper. A Dialogs that does not override printer gives no printer at all.
 */
#include "shell/dialogs.h"

#include "platform/cp1252.h"

#include "shell/qtconvert.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QIntValidator>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

namespace lumen::shell {
namespace {

// The return after the switch covers a value outside the four enumerators, so every Answer maps to
// some button.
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
  // The default button falls back to the first button of the set: Ok for Ok and OkCancel, Yes for
  // YesNo and YesNoCancel.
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
  // With no defaultButton, YesNoCancel gets Yes as default, OkCancel gets Ok.
  box.setDefaultButton(standard(m.defaultButton.value_or(first)));
  // exec returns the standard button pressed; any other result, such as a box closed without one,
  // counts as Ok for a lone Ok box and Cancel otherwise.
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
  // Cancel, Esc or closing give nullopt; an accepted empty field still comes back as an empty
  // string.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.textValue();
}

std::optional<FontSettings> QtDialogs::font(QWidget* parent, const FontSettings& current) {
  // The font chooser with its effects and, as the effects section of a font
  // dialog has it, the text colour from the sixteen basic colours.
  QDialog dialog(parent);
  dialog.setWindowTitle(QStringLiteral("Font"));
  // The chooser is a child of the dialog, so it is destroyed with it; it starts from the current
  // settings converted through fonts_.
  auto* chooser = new QFontDialog(toQFont(current, fonts_), &dialog);
  // The outer dialog supplies OK and Cancel, and only a non-native Qt dialog can be embedded as a
  // widget.
  chooser->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
  // As a plain widget it sits inside the layout instead of opening as a window of its own.
  chooser->setWindowFlags(Qt::Widget);
  // Enter in its lists and Esc anywhere in it finish the chooser itself;
  // they answer for the whole dialog.
  QObject::connect(chooser, &QDialog::finished, &dialog, &QDialog::done);
  // A size can only be typed within the sizes on offer.
  for (QIntValidator* sizes : chooser->findChildren<QIntValidator*>())
    sizes->setRange(int(kSmallestFontSize), int(kLargestFontSize));

  // The object name lets the combo be found with findChild.
  auto* colours = new QComboBox(&dialog);
  colours->setObjectName(QStringLiteral("FontColor"));
  // Each entry carries its ColorRef as item data, so findData can match the current colour and
  // currentData gives the chosen one.
  static const std::pair<const char*, ColorRef> kBasic[] = {
      {"Black", 0x000000},  {"Maroon", 0x000080}, {"Green", 0x008000},  {"Olive", 0x008080},
      {"Navy", 0x800000},   {"Purple", 0x800080}, {"Teal", 0x808000},   {"Gray", 0x808080},
      {"Silver", 0xC0C0C0}, {"Red", 0x0000FF},    {"Lime", 0x00FF00},   {"Yellow", 0x00FFFF},
      {"Blue", 0xFF0000},   {"Fuchsia", 0xFF00FF}, {"Aqua", 0xFFFF00},  {"White", 0xFFFFFF}};
  for (const auto& [name, value] : kBasic) {
    QPixmap swatch(16, 16);
    swatch.fill(toQColor(value));
    colours->addItem(QIcon(swatch), QString::fromLatin1(name), QVariant::fromValue(value));
  }
  // findData gives -1 when the current colour is none of the sixteen.
  int at = colours->findData(QVariant::fromValue(current.color));
  if (at < 0) {
    // A colour of its own stays on offer.
    QPixmap swatch(16, 16);
    swatch.fill(toQColor(current.color));
    colours->addItem(QIcon(swatch), QStringLiteral("Custom"), QVariant::fromValue(current.color));
    // The extra entry is appended last, so with the sixteen basic colours its index is 16.
    at = colours->count() - 1;
  }
  colours->setCurrentIndex(at);

  // The ampersand gives Alt+C, and the buddy sends that key's focus to the combo.
  auto* colourLabel = new QLabel(QStringLiteral("&Color:"), &dialog);
  colourLabel->setBuddy(colours);
  auto* colourRow = new QHBoxLayout;
  colourRow->addWidget(colourLabel);
  colourRow->addWidget(colours);
  colourRow->addStretch(1);

  // OK and Cancel end the outer dialog; the chooser's own finish is routed to done as well.
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(chooser);
  layout->addLayout(colourRow);
  layout->addWidget(buttons);

  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // The current stored name goes along, converted from cp1252, so fromQFont with fonts_ can decide
  // the name the chosen face is stored under.
  FontSettings chosen = fromQFont(chooser->currentFont(), colours->currentData().value<ColorRef>(),
                                  platform::fromCp1252(current.name), fonts_);
  // A size still being typed ("1" on the way to "12") ends up within them.
  chosen.size = std::clamp(chosen.size, kSmallestFontSize, kLargestFontSize);
  return chosen;
}

std::optional<ColorRef> QtDialogs::color(QWidget* parent, ColorRef current) {
  // getColor returns an invalid QColor when the user cancels.
  QColor chosen = QColorDialog::getColor(toQColor(current), parent);
  if (!chosen.isValid()) return std::nullopt;
  return toColorRef(chosen);
}

std::optional<QString> QtDialogs::openFile(QWidget* parent, const QString& title,
                                           const QString& directory, const QString& filter) {
  // The getter gives an empty string on cancel, so an empty name is never returned.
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

// Without a print dialog there is no printer; callers must cope with nullptr.
std::unique_ptr<QPrinter> Dialogs::printer(QWidget*) { return nullptr; }

std::unique_ptr<QPrinter> QtDialogs::printer(QWidget* parent) {
  // The dialog edits this printer's settings in place; on cancel the unique_ptr destroys it when
  // the function returns.
  auto chosen = std::make_unique<QPrinter>(QPrinter::HighResolution);
  QPrintDialog dialog(chosen.get(), parent);
  if (dialog.exec() != QDialog::Accepted) return nullptr;
  return chosen;
}

}  // namespace lumen::shell
