/*
 * Builds the editor's frame window: a row of picture buttons above a multi-document area, and a
 * menu bar that shows the frame's own File and Options menus or the active document's menus.
 * Opening a file goes from openFile or a recent item through openRecent, then openDocument, then
 * addDocument; table_ gives each document a slot and keeps its changed flag. recent_ holds the
 * recent-file list, which is copied into the frame's recent items and every document's. Closing
 * the frame closes each sub-window in turn, and each document asks queryClose, so one Cancel stops
 * the exit. Find, Find Next and the Find dialog all share the single search_ state.
 */
#include "folder/frmmdi.h"

#include "folder/documentfile.h"
#include "folder/frmfind.h"
#include "folder/frmnotepad.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace lumen::folder {
namespace {

// The hourglass while a file is read or written.
struct Hourglass {
  // The wait cursor is pushed when the guard is made and popped when it leaves scope, so every
  // return path restores the cursor.
  Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Hourglass() { QApplication::restoreOverrideCursor(); }
  // Copying is barred so that each push is popped exactly once.
  Hourglass(const Hourglass&) = delete;
  Hourglass& operator=(const Hourglass&) = delete;
};

// Doubles each ampersand so that a name is shown as written instead of giving a mnemonic, e.g.
// "A&B.TXT" becomes "A&&B.TXT".
QString menuText(QString name) { return name.replace(u'&', QStringLiteral("&&")); }

}  // namespace

// ---------------------------------------------------------------------------
// Recent-file items

QList<QAction*> addRecentItems(QMenu* menu) {
  QList<QAction*> items;
  // Item 0 is a hidden separator and items 1 to 5 are hidden actions; all six share one object
  // name and differ only in the "Index" property.
  QAction* separator = menu->addSeparator();
  separator->setObjectName(QStringLiteral("mnuRecentFile"));
  separator->setProperty("Index", 0);
  separator->setVisible(false);
  items << separator;
  for (int i = 1; i <= 5; ++i) {
    QAction* item = menu->addAction(recentKey(i));
    item->setObjectName(QStringLiteral("mnuRecentFile"));
    item->setProperty("Index", i);
    item->setVisible(false);
    items << item;
  }
  return items;
}

void fillRecentItems(const QList<QAction*>& items, const QStringList& names) {
  // An empty list leaves the items as they are, so a visible recent list is never cleared here.
  if (names.isEmpty() || items.size() < 2) return;
  items[0]->setVisible(true);
  // Limited by both lengths: with 7 names and 6 items, i runs 0 to 4 and fills items 1 to 5. The
  // data keeps the raw name for opening, and only the text gets doubled ampersands.
  for (int i = 0; i < names.size() && i + 1 < items.size(); ++i) {
    items[i + 1]->setText(menuText(names[i]));
    items[i + 1]->setData(names[i]);
    items[i + 1]->setVisible(true);
  }
}

// ---------------------------------------------------------------------------
// Toolbar buttons

ToolbarButton::ToolbarButton(ToolPicture picture, const QString& name, QWidget* parent)
    : QLabel(parent) {
  setObjectName(name);
  // Both pictures sit on hidden labels that belong to the parent, not to the button, and the
  // button copies whichever pixmap it currently needs.
  up_ = new QLabel(parent);
  up_->setObjectName(name + QStringLiteral("Up"));
  up_->setPixmap(toolPicture(picture, false));
  up_->hide();
  dn_ = new QLabel(parent);
  dn_->setObjectName(name + QStringLiteral("Dn"));
  dn_->setPixmap(toolPicture(picture, true));
  dn_->hide();
  setFixedSize(kToolButtonSide, kToolButtonSide);
  setPixmap(up_->pixmap());
}

void ToolbarButton::showDown(bool down) {
  // down_ and the picture are always set together; the release handler reads down_ to decide
  // whether the press counts as a click.
  down_ = down;
  setPixmap(down ? dn_->pixmap() : up_->pixmap());
}

void ToolbarButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) showDown(true);
  event->accept();
}

void ToolbarButton::mouseMoveEvent(QMouseEvent* event) {
  // While the left button is held, the picture follows whether the pointer is over the button. For
  // example, with a width of 24 a move to x = 30 shows the up picture, and a release there does
  // not click.
  if (!(event->buttons() & Qt::LeftButton)) return;
  const QPoint p = event->position().toPoint();
  showDown(p.x() > 0 && p.x() <= width() && p.y() >= 0 && p.y() <= height());
}

void ToolbarButton::mouseReleaseEvent(QMouseEvent* event) {
  // Read before showDown(false) clears it: a click needs a left release while the button is still
  // shown down.
  const bool click = event->button() == Qt::LeftButton && down_;
  showDown(false);
  // Paints the up picture at once, before the command runs (which may open a modal dialog).
  repaint();
  if (click) emit clicked();
}

// ---------------------------------------------------------------------------
// The frame

FrmMDI::FrmMDI(Prompts& prompts, platform::UserSettingsStore& store, QWidget* parent)
    : QMainWindow(parent), prompts_(prompts), recent_(store), fonts_(QFontDatabase::families()) {
  setObjectName(QStringLiteral("frmMDI"));
  setWindowTitle(kFrameCaption);
  setWindowIcon(pageIcon());
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // The toolbar must exist before it goes into the layout, above the area, which gets all the
  // spare height (stretch 1).
  buildToolbar();
  layout->addWidget(toolbar_);
  area_ = new QMdiArea(central);
  area_->setObjectName(QStringLiteral("MDIClient"));
  area_->setBackground(QColor(0x80, 0x80, 0x80));
  layout->addWidget(area_, 1);
  setCentralWidget(central);
  buildMenus();
  // The menu bar follows the active sub-window; a null sub-window, or a widget that is not a
  // document, brings back the frame's own menus.
  connect(area_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
    showMenusOf(sub ? qobject_cast<FrmNotePad*>(sub->widget()) : nullptr);
  });
  resize(720, 520);
}

FrmMDI::~FrmMDI() {
  // Qt takes the documents down after this object is gone: nothing of theirs
  // may call back into it.
  area_->disconnect(this);
  for (FrmNotePad* document : documents()) {
    // Cuts each text box's textChanged link, which would otherwise call documentChanged on this
    // frame.
    document->text()->disconnect(document);
    document->setAttribute(Qt::WA_DeleteOnClose, false);
  }
  windows_.clear();
}

void FrmMDI::buildToolbar() {
  toolbar_ = new QWidget(this);
  toolbar_->setObjectName(QStringLiteral("picToolbar"));
  toolbar_->setAutoFillBackground(true);
  auto* row = new QHBoxLayout(toolbar_);
  row->setContentsMargins(4, 3, 4, 3);
  row->setSpacing(2);
  struct Button {
    const char* name;
    ToolPicture picture;
    const char* tip;
  };
  const Button buttons[] = {{"imgFileNewButton", ToolPicture::NewFile, "New File"},
                            {"imgFileOpenButton", ToolPicture::OpenFile, "Open File"},
                            {"imgCutButton", ToolPicture::Cut, "Cut"},
                            {"imgCopyButton", ToolPicture::Copy, "Copy"},
                            {"imgPasteButton", ToolPicture::Paste, "Paste"}};
  for (const Button& b : buttons) {
    auto* button = new ToolbarButton(b.picture, QString::fromLatin1(b.name), toolbar_);
    button->setToolTip(QString::fromLatin1(b.tip));
    // Buttons are keyed by object name, so the keys used in the connects below must match the
    // names in the table.
    buttons_[button->objectName()] = button;
    row->addWidget(button);
    // An 8-pixel gap separates the New and Open buttons from the edit buttons.
    if (b.picture == ToolPicture::OpenFile) row->addSpacing(8);
  }
  row->addStretch(1);
  connect(buttons_["imgFileNewButton"], &ToolbarButton::clicked, this, [this] { newDocument(); });
  connect(buttons_["imgFileOpenButton"], &ToolbarButton::clicked, this, [this] { openFile(); });
  connect(buttons_["imgCutButton"], &ToolbarButton::clicked, this, [this] {
    // Cut, Copy and Paste act on the active document and do nothing when there is none.
    if (FrmNotePad* d = activeDocument()) d->cut();
  });
  connect(buttons_["imgCopyButton"], &ToolbarButton::clicked, this, [this] {
    if (FrmNotePad* d = activeDocument()) d->copy();
  });
  connect(buttons_["imgPasteButton"], &ToolbarButton::clicked, this, [this] {
    if (FrmNotePad* d = activeDocument()) d->paste();
  });
}

void FrmMDI::buildMenus() {
  auto* file = new QMenu(QStringLiteral("&File"), this);
  file->setObjectName(QStringLiteral("mnuFile"));
  QAction* item = file->addAction(QStringLiteral("&New"));
  item->setObjectName(QStringLiteral("mnuFileNew"));
  connect(item, &QAction::triggered, this, [this] { newDocument(); });
  item = file->addAction(QStringLiteral("&Open"));
  item->setObjectName(QStringLiteral("mnuFileOpen"));
  connect(item, &QAction::triggered, this, [this] { openFile(); });
  item = file->addAction(QStringLiteral("E&xit"));
  item->setObjectName(QStringLiteral("mnuFileExit"));
  connect(item, &QAction::triggered, this, [this] { exitFromFrame(); });
  // The recent items go after Exit, behind a separator of their own.
  file->addSeparator();
  recentItems_ = addRecentItems(file);
  for (QAction* recent : recentItems_)
    connect(recent, &QAction::triggered, this, [this, recent] { openRecent(recent->data().toString()); });

  auto* options = new QMenu(QStringLiteral("&Options"), this);
  options->setObjectName(QStringLiteral("mnuOptions"));
  toolbarItem_ = options->addAction(QStringLiteral("&Toolbar"));
  toolbarItem_->setObjectName(QStringLiteral("mnuOptionsToolbar"));
  toolbarItem_->setCheckable(true);
  toolbarItem_->setChecked(true);
  connect(options, &QMenu::aboutToShow, this,
          [this] { toolbarItem_->setChecked(!toolbar_->isHidden()); });
  connect(toolbarItem_, &QAction::triggered, this,
          [this](bool ticked) { toggleToolbar(false, ticked); });
  menus_ = {file, options};
  showMenusOf(nullptr);
}

void FrmMDI::showMenusOf(FrmNotePad* document) {
  QMenuBar* bar = menuBar();
  // clear removes the menus from the bar, but the menus belong to the frame or a document, so they
  // can be shown again later.
  bar->clear();
  const QList<QMenu*>& menus = document ? document->menus() : menus_;
  for (QMenu* menu : menus) bar->addMenu(menu);
  if (document) {
    // Relies on a document's Window menu being the last in its list.
    QMenu* window = menus.back();
    // Dropped first so that repeated activations do not stack up handlers that would fill the menu
    // several times.
    disconnect(window, &QMenu::aboutToShow, this, nullptr);
    connect(window, &QMenu::aboutToShow, this, [this, window] { fillWindowMenu(window); });
  }
}

void FrmMDI::fillWindowMenu(QMenu* menu) {
  // Old window entries are found by the "windowItem" mark and removed; the fixed items above the
  // separator stay.
  for (QAction* action : menu->actions())
    if (action->property("windowItem").toBool()) {
      menu->removeAction(action);
      action->deleteLater();
    }
  QMdiSubWindow* active = area_->activeSubWindow();
  int number = 0;
  for (QMdiSubWindow* sub : area_->subWindowList()) {
    // Entries are numbered in area order, e.g. "&1 Untitled" and "&2 C:\NOTES.TXT", and the active
    // one is ticked.
    QAction* action = menu->addAction(QStringLiteral("&%1 %2").arg(++number).arg(menuText(sub->windowTitle())));
    action->setProperty("windowItem", true);
    action->setCheckable(true);
    action->setChecked(sub == active);
    connect(action, &QAction::triggered, this, [this, sub] { area_->setActiveSubWindow(sub); });
  }
}

void FrmMDI::start() {
  show();
  // The first document takes slot 1 directly, without table_.take(), and its caption has no
  // number.
  FrmNotePad* first = addDocument(1, kUntitled);
  // Marked unchanged so that closing the empty document gives no prompt.
  table_.setChanged(first->slot(), false);
  showRecentFiles();
  search_.direction = 1;
}

FrmNotePad* FrmMDI::addDocument(int slot, const QString& caption) {
  auto* document = new FrmNotePad(*this, slot);
  document->setWindowTitle(caption);
  windows_[slot] = document;
  // A new document's File menu starts with the same recent list as the frame's.
  fillRecentItems(document->recentItems(), recent_.shown());
  QMdiSubWindow* sub = area_->addSubWindow(document);
  // Closing the sub-window deletes it together with its document.
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->setWindowIcon(pageIcon());
  sub->show();
  document->text()->setFocus();
  return document;
}

FrmNotePad* FrmMDI::activeDocument() const {
  QMdiSubWindow* sub = area_->activeSubWindow();
  // Falls back to the current sub-window, because activeSubWindow is null while the frame itself
  // is inactive, for example while the Find dialog has focus.
  if (!sub) sub = area_->currentSubWindow();
  return sub ? qobject_cast<FrmNotePad*>(sub->widget()) : nullptr;
}

QList<FrmNotePad*> FrmMDI::documents() const {
  QList<FrmNotePad*> out;
  for (QMdiSubWindow* sub : area_->subWindowList())
    if (auto* d = qobject_cast<FrmNotePad*>(sub->widget())) out << d;
  return out;
}

void FrmMDI::showEditButtons(bool shown) {
  // Only the edit buttons are switched; New and Open stay visible.
  for (const char* name : {"imgCutButton", "imgCopyButton", "imgPasteButton"})
    buttons_[QString::fromLatin1(name)]->setVisible(shown);
}

FrmNotePad* FrmMDI::newDocument() {
  // The caption carries the slot, e.g. slot 3 gives "Untitled:3".
  const int slot = table_.take();
  FrmNotePad* document = addDocument(slot, kUntitled + QStringLiteral(":") + QString::number(slot));
  table_.setChanged(slot, false);
  showEditButtons(true);
  toolbarHidden_ = false;
  return document;
}

void FrmMDI::openFile() {
  auto name = prompts_.openName(this);
  // A cancelled prompt (no value) and an empty name both do nothing.
  if (!name || name->isEmpty()) return;
  openRecent(*name);
}

void FrmMDI::openRecent(const QString& fileName) {
  if (fileName.isEmpty()) return;
  // Too-large files are turned away before loading; openDocument checks the load result for the
  // same case.
  if (tooLarge(fileName)) {
    prompts_.message(this, kTooLargeText, kFrameCaption);
    return;
  }
  if (!openDocument(fileName)) return;
  // The name is remembered only after the document has opened.
  rememberRecentFile(fileName);
  showRecentFiles();
  // Brings the edit buttons back if they were hidden when the last document closed.
  if (toolbarHidden_) {
    showEditButtons(true);
    toolbarHidden_ = false;
  }
}

FrmNotePad* FrmMDI::openDocument(const QString& fileName) {
  // The wait cursor lasts until return, covering both the load and building the window.
  Hourglass hourglass;
  LoadResult loaded = loadDocument(fileName);
  if (loaded.status == LoadResult::TooLarge) {
    prompts_.message(this, kTooLargeText, kFrameCaption);
    return nullptr;
  }
  if (loaded.status != LoadResult::Loaded) {
    prompts_.message(this, kCannotOpenText + fileName, kFrameCaption);
    return nullptr;
  }
  const int slot = table_.take();
  // The caption is the upper-cased path, e.g. "c:\notes.txt" gives "C:\NOTES.TXT".
  FrmNotePad* document = addDocument(slot, fileName.toUpper());
  document->setFileName(fileName);
  document->setEncoding(loaded.encoding);
  // setPlainText emits textChanged, which marks the slot changed, so the flag must be cleared
  // after it.
  document->text()->setPlainText(loaded.text);
  table_.setChanged(slot, false);
  return document;
}

void FrmMDI::rememberRecentFile(const QString& fileName) {
  // Compares with the frame's items 1 to 4 only, exactly and case-sensitively; a name shown only
  // in item 5 is remembered again.
  for (int i = 1; i <= 4 && i < recentItems_.size(); ++i)
    if (recentItems_[i]->data().toString() == fileName) return;
  recent_.remember(fileName);
}

void FrmMDI::showRecentFiles() {
  const QStringList names = recent_.shown();
  // An empty list leaves every menu as it is.
  if (names.isEmpty()) return;
  fillRecentItems(recentItems_, names);
  for (FrmNotePad* document : documents()) fillRecentItems(document->recentItems(), names);
}

QString FrmMDI::askSaveName(const QString& defaultName) {
  // A cancelled dialog becomes an empty string, which every caller treats as a cancel.
  return prompts_.saveName(this, defaultName).value_or(QString());
}

bool FrmMDI::save(FrmNotePad* document) {
  if (!document) return false;
  // An untitled document asks for a name with no default; a named one is saved in place without
  // touching the recent list.
  const QString name = document->fileName().isEmpty() ? askSaveName(QString()) : document->fileName();
  if (name.isEmpty()) return false;
  return saveDocumentAs(document, name);
}

bool FrmMDI::saveAs(FrmNotePad* document) {
  if (!document) return false;
  // Untitled documents are offered "Untitled.fld"; others are offered their current name.
  const QString name = askSaveName(document->fileName().isEmpty() ? QStringLiteral("Untitled.fld")
                                                                  : document->fileName());
  if (name.isEmpty() || !saveDocumentAs(document, name)) return false;
  rememberRecentFile(name);
  showRecentFiles();
  return true;
}

bool FrmMDI::saveDocumentAs(FrmNotePad* document, const QString& fileName) {
  SaveResult result;
  {
    // Scoped so that the cursor is restored before any error message is shown.
    Hourglass hourglass;
    // Saves in the encoding the document was loaded with.
    result = saveDocument(fileName, document->text()->toPlainText(), document->encoding());
  }
  if (!result.ok) {
    prompts_.message(this, result.error, kFrameCaption, Choices::Ok, Mark::Exclamation);
    return false;
  }
  // Title, name and changed flag are updated only after a successful save.
  document->setWindowTitle(fileName.toUpper());
  document->setFileName(fileName);
  table_.setChanged(document->slot(), false);
  return true;
}

bool FrmMDI::queryClose(FrmNotePad* document) {
  // An unchanged document closes without asking.
  if (!table_.changed(document->slot())) return true;
  const QString text = QStringLiteral("The text in [") + document->windowTitle() +
                       QStringLiteral("] has changed.\r\nDo you want to save the changes?");
  switch (prompts_.message(this, text, windowTitle(), Choices::YesNoCancel, Mark::Exclamation)) {
    case Reply::No: return true;
    case Reply::Yes: {
      // A cancelled Save dialog or a failed save keeps the window and its
      // text, as Cancel does.
      const QString name = document->fileName().isEmpty() ? askSaveName(QStringLiteral("untitled.fld"))
                                                          : document->fileName();
      return !name.isEmpty() && saveDocumentAs(document, name);
    }
    // Cancel, and any other reply, keeps the window open.
    default: return false;
  }
}

void FrmMDI::documentClosed(FrmNotePad* document) {
  // Frees the slot; when the last document goes, the edit buttons hide and the frame's recent
  // items are refreshed for the frame's menus, which now show.
  table_.close(document->slot());
  windows_.remove(document->slot());
  if (!table_.anyOpen()) {
    showEditButtons(false);
    toolbarHidden_ = true;
    showRecentFiles();
  }
}

void FrmMDI::documentChanged(FrmNotePad* document) { table_.setChanged(document->slot(), true); }

void FrmMDI::exitFromDocument() { close(); }

void FrmMDI::exitFromFrame() { close(); }

void FrmMDI::closeEvent(QCloseEvent* event) {
  // exiting_ is true only while the sub-windows are being closed.
  exiting_ = true;
  for (QMdiSubWindow* sub : area_->subWindowList()) {
    // Each close goes to the document's closeEvent and queryClose; documents that closed before a
    // refusal stay closed.
    if (!sub->close()) {
      // Cancelled: the exit stops here.
      exiting_ = false;
      event->ignore();
      return;
    }
  }
  exiting_ = false;
  event->accept();
}

// ---------------------------------------------------------------------------
// Search

void FrmMDI::find() {
  FrmNotePad* document = activeDocument();
  if (!document) return;
  // The modal dialog shares search_ and runs findNextMatch while it stays open.
  FrmFind dialog(search_, [this] { findNextMatch(); }, this);
  const QTextCursor cursor = document->text()->textCursor();
  // A selection is offered with its paragraph separators turned into "\n"; otherwise the last
  // search text is offered.
  dialog.setFindText(cursor.hasSelection()
                         ? cursor.selectedText().replace(QChar::ParagraphSeparator, u'\n')
                         : search_.findText);
  // Set on every opening of the dialog.
  search_.firstSearch = true;
  dialog.exec();
}

void FrmMDI::findNext() {
  // With nothing to search for yet, Find Next opens the dialog instead.
  if (search_.findText.isEmpty()) find();
  else findNextMatch();
}

void FrmMDI::findNextMatch() {
  FrmNotePad* document = activeDocument();
  if (!document) return;
  QPlainTextEdit* text = document->text();
  QTextCursor cursor = text->textCursor();
  // The search starts from the start of the current selection and uses the shared state.
  auto match = folder::findNextMatch(text->toPlainText(), cursor.selectionStart(), search_);
  if (!match) {
    prompts_.message(this, cannotFindText(search_.findText), kFrameCaption);
    return;
  }
  // Selects the match with the anchor at its start, e.g. start 10 and length 4 select 10 to 14.
  cursor.setPosition(match->start);
  cursor.setPosition(match->start + match->length, QTextCursor::KeepAnchor);
  text->setTextCursor(cursor);
}

// ---------------------------------------------------------------------------
// Options and windows

void FrmMDI::toggleToolbar(bool fromDocument, bool ticked) {
  // A document's Toolbar item is not the frame's own, so the frame's tick is kept in step here.
  if (fromDocument) toolbarItem_->setChecked(ticked);
  toolbar_->setVisible(ticked);
}

void FrmMDI::cascade() { area_->cascadeSubWindows(); }

void FrmMDI::tile() {
  // One above another, each the full width of the area.
  QList<QMdiSubWindow*> shown;
  for (QMdiSubWindow* sub : area_->subWindowList())
    if (sub->isVisible() && !sub->isMinimized()) shown << sub;
  if (shown.isEmpty()) return;
  const QRect space = area_->viewport()->rect();
  // Integer division: 500 pixels over 3 windows gives 166 each, at tops 0, 166 and 332, with 2
  // pixels left unused.
  const int height = space.height() / int(shown.size());
  int top = 0;
  for (QMdiSubWindow* sub : shown) {
    // A maximised window is restored first so the new geometry takes effect.
    if (sub->isMaximized()) sub->showNormal();
    sub->setGeometry(0, top, space.width(), height);
    top += height;
  }
}

void FrmMDI::arrangeIcons() {
  // Minimised windows in a row along the bottom.
  const QRect space = area_->viewport()->rect();
  int left = 0;
  for (QMdiSubWindow* sub : area_->subWindowList()) {
    // Only minimised windows move, placed left to right in area order along the bottom edge, with
    // no wrapping.
    if (!sub->isMinimized()) continue;
    const QSize size = sub->size();
    sub->move(left, space.height() - size.height());
    left += size.width();
  }
}

}  // namespace lumen::folder
