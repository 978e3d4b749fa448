// The frame `frmMDI` of the `folder` editor: a picture toolbar above a
// multi-document area of `frmNotePad` windows, the document table, the one
// search state and the recent-file list.
#pragma once

#include "folder/documenttable.h"
#include "folder/prompts.h"
#include "folder/recentfiles.h"
#include "folder/search.h"
#include "folder/toolbarart.h"

#include <QLabel>
#include <QMainWindow>
#include <QMap>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace lumen::platform {
class UserSettingsStore;
}

namespace lumen::folder {

class FrmNotePad;

inline const QString kFrameCaption = QStringLiteral("Folder");
inline const QString kUntitled = QStringLiteral("Untitled");

// A toolbar button: its "down" picture while pressed with the pointer over
// it, its "up" picture otherwise; a click runs its command.
class ToolbarButton : public QLabel {
  Q_OBJECT
 public:
  // The hidden pictures are named after the button: name + "Up", name + "Dn".
  ToolbarButton(ToolPicture picture, const QString& name, QWidget* parent);
  bool isDown() const { return down_; }

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void showDown(bool down);
  QLabel* up_ = nullptr;
  QLabel* dn_ = nullptr;
  bool down_ = false;
};

class FrmMDI : public QMainWindow {
  Q_OBJECT
 public:
  FrmMDI(Prompts& prompts, platform::UserSettingsStore& store, QWidget* parent = nullptr);
  ~FrmMDI() override;

  // Start: the first "Untitled" document, the recent files, direction down.
  void start();

  // File commands.
  FrmNotePad* newDocument();
  void openFile();                          // asks for a name
  FrmNotePad* openDocument(const QString& fileName);
  void openRecent(const QString& fileName);
  bool save(FrmNotePad* document);          // "&Save"
  bool saveAs(FrmNotePad* document);        // "Save &As..."
  bool saveDocumentAs(FrmNotePad* document, const QString& fileName);
  void exitFromDocument();                  // a document's "E&xit"
  void exitFromFrame();                     // the frame's own "E&xit"

  // Asked by a document that is about to close: true when it may close.
  bool queryClose(FrmNotePad* document);
  void documentClosed(FrmNotePad* document);
  void documentChanged(FrmNotePad* document);

  // Search.
  void find();
  void findNext();
  void findNextMatch();

  // Options and windows.
  void toggleToolbar(bool fromDocument, bool ticked);
  void cascade();
  void tile();
  void arrangeIcons();

  void showRecentFiles();
  void rememberRecentFile(const QString& fileName);

  FrmNotePad* activeDocument() const;
  QList<FrmNotePad*> documents() const;
  QMdiArea* area() const { return area_; }
  DocumentTable& table() { return table_; }
  SearchState& search() { return search_; }
  bool toolbarHidden() const { return toolbarHidden_; }
  QWidget* toolbar() const { return toolbar_; }
  const QStringList& fontNames() const { return fonts_; }
  Prompts& prompts() { return prompts_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildToolbar();
  void buildMenus();
  void showMenusOf(FrmNotePad* document);
  void showEditButtons(bool shown);
  FrmNotePad* addDocument(int slot, const QString& caption);
  QString askSaveName(const QString& defaultName);
  void fillWindowMenu(QMenu* menu);

  Prompts& prompts_;
  RecentFiles recent_;
  DocumentTable table_;
  SearchState search_;
  QStringList fonts_;
  bool toolbarHidden_ = false;
  bool exiting_ = false;
  QWidget* toolbar_ = nullptr;  // picToolbar
  QMap<QString, ToolbarButton*> buttons_;
  QMdiArea* area_ = nullptr;
  QList<QMenu*> menus_;         // the frame's own File and Options menus
  QList<QAction*> recentItems_;
  QAction* toolbarItem_ = nullptr;
  QMap<int, FrmNotePad*> windows_;  // slot → window
};

// Fills the recent-file items: item 0 the separator, items 1 to 5 the
// names, shown as they are filled.
void fillRecentItems(const QList<QAction*>& items, const QStringList& names);

// Adds the recent-file items 0 to 5 to a File menu.
QList<QAction*> addRecentItems(QMenu* menu);

}  // namespace lumen::folder
