/*
 * Shows the editor's prompts with the desktop's message box and file dialogs. Each one is modal
 * and finishes before the call returns, and both file dialogs open in the process's current folder
 * with the shared filter and default suffix.
 */
#include "folder/prompts.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace lumen::folder {

Reply QtPrompts::message(QWidget* parent, const QString& text, const QString& title,
                         Choices choices, Mark mark) {
  QMessageBox box(mark == Mark::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon, title,
                  text, QMessageBox::NoButton, parent);
  if (choices == Choices::YesNoCancel) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Yes);
  } else {
    box.setStandardButtons(QMessageBox::Ok);
  }
  // A box closed without a button, for example by Escape or the window's close button, falls to
  // the default case: an Ok box then answers Ok and a Yes/No/Cancel box answers Cancel.
  switch (box.exec()) {
    case QMessageBox::Yes: return Reply::Yes;
    case QMessageBox::No: return Reply::No;
    case QMessageBox::Ok: return Reply::Ok;
    default: return choices == Choices::Ok ? Reply::Ok : Reply::Cancel;
  }
}

std::optional<QString> QtPrompts::openName(QWidget* parent) {
  QFileDialog dialog(parent, QStringLiteral("Open"), QDir::currentPath(), kFileFilter);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(kDefaultSuffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

std::optional<QString> QtPrompts::saveName(QWidget* parent, const QString& defaultName) {
  QFileDialog dialog(parent, QStringLiteral("Save As"), QDir::currentPath(), kFileFilter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(kDefaultSuffix);
  // The suggested name is preselected, and the default suffix is added when the typed name has
  // none.
  dialog.selectFile(defaultName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

}  // namespace lumen::folder
