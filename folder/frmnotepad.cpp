/*
 * Builds one document window: a plain text box with a vertical scroll bar that is always shown,
 * plus five menus that the frame puts on its menu bar while this window is active. File, Search,
 * Window and Toolbar items call the frame, and Edit items work on the text box and the system
 * clipboard. Every text change is reported to the frame, which marks this document's slot as
 * changed. A close first asks the frame's queryClose, and only an accepted close is reported back
 * through documentClosed.
 */
#include "folder/frmnotepad.h"

#include "folder/frmmdi.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QMenu>
#include <QVBoxLayout>

namespace lumen::folder {

FrmNotePad::FrmNotePad(FrmMDI& frame, int slot) : frame_(frame), slot_(slot) {
  setObjectName(QStringLiteral("frmNotePad"));
  setWindowTitle(kUntitled);
  // The slot is also stored, as text, in the window's "Tag" property.
  setProperty("Tag", QString::number(slot));
  text_ = new QPlainTextEdit(this);
  text_->setObjectName(QStringLiteral("Text1"));
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(text_);
  setFocusProxy(text_);
  resize(420, 280);
  buildMenus();
  // Every change, including the setPlainText done when a file is opened, reports the document as
  // changed.
  connect(text_, &QPlainTextEdit::textChanged, this, [this] { frame_.documentChanged(this); });
}

QAction* FrmNotePad::addItem(QMenu* menu, const QString& text, const char* name,
                             const QKeySequence& keys) {
  QAction* action = menu->addAction(text);
  action->setObjectName(QString::fromLatin1(name));
  // An empty key sequence leaves the item without a shortcut.
  if (!keys.isEmpty()) action->setShortcut(keys);
  return action;
}

void FrmNotePad::buildMenus() {
  auto* file = new QMenu(QStringLiteral("&File"), this);
  file->setObjectName(QStringLiteral("mnuFile"));
  connect(addItem(file, QStringLiteral("&New"), "mnuFileNew"), &QAction::triggered, this,
          [this] { frame_.newDocument(); });
  connect(addItem(file, QStringLiteral("&Open..."), "mnuFileOpen"), &QAction::triggered, this,
          [this] { frame_.openFile(); });
  connect(addItem(file, QStringLiteral("&Close"), "mnuFileClose"), &QAction::triggered, this,
          [this] {
            // Closing the sub-window closes this document and deletes the sub-window; without a
            // sub-window the widget closes on its own.
            if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->close();
            else close();
          });
  connect(addItem(file, QStringLiteral("&Save"), "mnuFileSave"), &QAction::triggered, this,
          [this] { frame_.save(this); });
  connect(addItem(file, QStringLiteral("Save &As..."), "mnuFileSaveAs"), &QAction::triggered,
          this, [this] { frame_.saveAs(this); });
  file->addSeparator();
  connect(addItem(file, QStringLiteral("E&xit"), "mnuFileExit"), &QAction::triggered, this,
          [this] { frame_.exitFromDocument(); });
  // The recent items follow Exit.
  recent_ = addRecentItems(file);
  for (QAction* item : recent_) {
    connect(item, &QAction::triggered, this,
            [this, item] { frame_.openRecent(item->data().toString()); });
  }

  auto* edit = new QMenu(QStringLiteral("&Edit"), this);
  edit->setObjectName(QStringLiteral("mnuEdit"));
  connect(addItem(edit, QStringLiteral("Cu&t"), "mnuEditCut", QKeySequence(Qt::CTRL | Qt::Key_X)),
          &QAction::triggered, this, &FrmNotePad::cut);
  connect(addItem(edit, QStringLiteral("&Copy"), "mnuEditCopy", QKeySequence(Qt::CTRL | Qt::Key_C)),
          &QAction::triggered, this, &FrmNotePad::copy);
  connect(addItem(edit, QStringLiteral("&Paste"), "mnuEditPaste", QKeySequence(Qt::CTRL | Qt::Key_V)),
          &QAction::triggered, this, &FrmNotePad::paste);
  connect(addItem(edit, QStringLiteral("De&lete"), "mnuEditDelete", QKeySequence(Qt::Key_Delete)),
          &QAction::triggered, this, &FrmNotePad::deleteSelection);
  edit->addSeparator();
  connect(addItem(edit, QStringLiteral("Select &All"), "mnuEditSelectAll"), &QAction::triggered,
          this, &FrmNotePad::selectAll);

  auto* search = new QMenu(QStringLiteral("&Search"), this);
  search->setObjectName(QStringLiteral("mnuSearch"));
  connect(addItem(search, QStringLiteral("&Find"), "mnuSearchFind"), &QAction::triggered, this,
          [this] { frame_.find(); });
  connect(addItem(search, QStringLiteral("Find &Next"), "mnuSearchFindNext", QKeySequence(Qt::Key_F3)),
          &QAction::triggered, this, [this] { frame_.findNext(); });

  auto* options = new QMenu(QStringLiteral("&Options"), this);
  options->setObjectName(QStringLiteral("mnuOptions"));
  QAction* toolbar = addItem(options, QStringLiteral("&Toolbar"), "mnuOptionsToolbar");
  toolbar->setCheckable(true);
  connect(options, &QMenu::aboutToShow, this,
          [this, toolbar] { toolbar->setChecked(!frame_.toolbar()->isHidden()); });
  connect(toolbar, &QAction::triggered, this,
          [this](bool ticked) { frame_.toggleToolbar(true, ticked); });
  auto* fonts = options->addMenu(QStringLiteral("&Font"));
  fonts->setObjectName(QStringLiteral("mnuFont"));
  // One item per font family from the frame's list; choosing one changes only the family and keeps
  // size and style.
  for (const QString& family : frame_.fontNames()) {
    QAction* item = fonts->addAction(family);
    item->setObjectName(QStringLiteral("mnuFontName"));
    connect(item, &QAction::triggered, this, [this, family] {
      QFont font = text_->font();
      font.setFamily(family);
      text_->setFont(font);
    });
  }

  auto* window = new QMenu(QStringLiteral("&Window"), this);
  window->setObjectName(QStringLiteral("mnuWindow"));
  connect(addItem(window, QStringLiteral("&Cascade"), "mnuWindowCascade"), &QAction::triggered,
          this, [this] { frame_.cascade(); });
  connect(addItem(window, QStringLiteral("&Tile"), "mnuWindowTile"), &QAction::triggered, this,
          [this] { frame_.tile(); });
  connect(addItem(window, QStringLiteral("&Arrange Icons"), "mnuWindowArrange"),
          &QAction::triggered, this, [this] { frame_.arrangeIcons(); });
  // The frame adds the window entries after this separator each time the menu opens.
  window->addSeparator();

  // Window must stay last, because the frame's showMenusOf takes the last menu as the Window menu.
  menus_ = {file, edit, search, options, window};
}

void FrmNotePad::cut() {
  QTextCursor cursor = text_->textCursor();
  if (!cursor.hasSelection()) return;
  // selectedText marks line breaks with U+2029, so they become "\n" before going to the clipboard;
  // without a selection nothing happens.
  QGuiApplication::clipboard()->setText(cursor.selectedText().replace(QChar::ParagraphSeparator, u'\n'));
  cursor.removeSelectedText();
  text_->setTextCursor(cursor);
}

void FrmNotePad::copy() {
  const QTextCursor cursor = text_->textCursor();
  if (!cursor.hasSelection()) return;
  QGuiApplication::clipboard()->setText(cursor.selectedText().replace(QChar::ParagraphSeparator, u'\n'));
}

void FrmNotePad::paste() {
  QString clip = QGuiApplication::clipboard()->text();
  // CRLF pairs become "\n" before insertion; the inserted text replaces any selection.
  clip.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text_->insertPlainText(clip);
}

void FrmNotePad::deleteSelection() {
  QTextCursor cursor = text_->textCursor();
  // characterCount includes the final paragraph mark, so count - 1 is the end of the text; for
  // example, "ab" gives 3, and a cursor at 2 deletes nothing.
  if (cursor.selectionStart() >= text_->document()->characterCount() - 1) return;
  // A line end is one character here: the pair goes as one.
  if (!cursor.hasSelection()) cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
  text_->setTextCursor(cursor);
}

void FrmNotePad::selectAll() { text_->selectAll(); }

void FrmNotePad::closeEvent(QCloseEvent* event) {
  // A refusal leaves the window open, which also makes the frame's closeEvent stop the exit.
  if (!frame_.queryClose(this)) {
    event->ignore();
    return;
  }
  event->accept();
  // Reported only after the close is accepted, so the frame frees the slot.
  frame_.documentClosed(this);
}

}  // namespace lumen::folder
