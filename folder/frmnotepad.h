// A document window `frmNotePad` inside the frame: one text box `Text1` and
// the document's menus, which the frame's menu bar shows while the
// document is active.
#pragma once

#include "folder/documentfile.h"

#include <QList>
#include <QPlainTextEdit>
#include <QWidget>

class QAction;
class QMenu;

namespace lumen::folder {

class FrmMDI;

class FrmNotePad : public QWidget {
  Q_OBJECT
 public:
  FrmNotePad(FrmMDI& frame, int slot);

  int slot() const { return slot_; }  // also the window's Tag
  QPlainTextEdit* text() const { return text_; }
  const QList<QMenu*>& menus() const { return menus_; }
  // The recent-file items 0 (the separator) to 5 of the File menu.
  const QList<QAction*>& recentItems() const { return recent_; }

  // The file the document was loaded from or saved to; empty while untitled.
  const QString& fileName() const { return fileName_; }
  void setFileName(const QString& name) { fileName_ = name; }
  Encoding encoding() const { return encoding_; }
  void setEncoding(Encoding e) { encoding_ = e; }

  // Edit commands on the text box.
  void cut();
  void copy();
  void paste();
  void deleteSelection();
  void selectAll();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QAction* addItem(QMenu* menu, const QString& text, const char* name,
                   const QKeySequence& keys = {});
  void buildMenus();

  FrmMDI& frame_;
  int slot_;
  QPlainTextEdit* text_ = nullptr;
  QList<QMenu*> menus_;
  QList<QAction*> recent_;
  QString fileName_;
  Encoding encoding_ = Encoding::Cp1252;
};

}  // namespace lumen::folder
