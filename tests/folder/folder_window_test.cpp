/*
 * Drives the editor's frame window and its documents through menus, toolbar labels, the Find
 * dialog and the clipboard. The tests check captions, slots, the changed flag, recent files,
 * saving, searching and window layout. ScriptedPrompts takes the place of the message boxes and
 * file dialogs and records what each one was asked. FolderTest builds a fresh frame for each test
 * over an in-memory settings store and a temporary folder, and finds widgets and actions by their
 * object names.
 */
#include "folder/frmfind.h"
#include "folder/frmmdi.h"
#include "folder/frmnotepad.h"

#include "platform/usersettings.h"
#include "tests/support/fakes.h"
#include "tests/support/tempdir.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <functional>

// Defined inside Qt's namespace so gtest finds it by argument lookup; failing QString comparisons
// then print the text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace lumen::folder {
namespace {

// Answers the editor's dialogs from queues and records what was asked. An
// empty queue answers OK, Cancel, or a cancelled file dialog.
class ScriptedPrompts : public Prompts {
 public:
  // One recorded message box call, with its text, title, buttons and icon mark.
  struct Asked {
    QString text, title;
    Choices choices;
    Mark mark;
  };
  // Each call is recorded first. A queued reply is used once; with the queue empty, an OK-only box
  // answers Ok and any other set of choices answers Cancel.
  Reply message(QWidget*, const QString& text, const QString& title, Choices choices,
                Mark mark) override {
    messages.push_back({text, title, choices, mark});
    if (!replies.empty()) {
      Reply r = replies.front();
      replies.pop_front();
      return r;
    }
    return choices == Choices::Ok ? Reply::Ok : Reply::Cancel;
  }
  // Takes the next queued name. An empty queue, or a queued nullopt, acts as a cancelled dialog.
  std::optional<QString> openName(QWidget*) override { return next(openAnswers); }
  // Records the offered default name, so tests can check what Save proposes and count how often a
  // name was asked for.
  std::optional<QString> saveName(QWidget*, const QString& defaultName) override {
    saveDefaults << defaultName;
    return next(saveAnswers);
  }

  std::vector<Asked> messages;
  QStringList saveDefaults;
  std::deque<Reply> replies;
  std::deque<std::optional<QString>> openAnswers, saveAnswers;

 private:
  static std::optional<QString> next(std::deque<std::optional<QString>>& queue) {
    if (queue.empty()) return std::nullopt;
    auto answer = queue.front();
    queue.pop_front();
    return answer;
  }
};

class FolderTest : public ::testing::Test {
 protected:
  // start() shows the frame with its first Untitled document in slot 1.
  void SetUp() override {
    frame = new FrmMDI(prompts, store);
    frame->start();
  }
  void TearDown() override {
    // Every changed flag is cleared first, so deleting the frame does not meet a document with
    // unsaved text.
    for (FrmNotePad* d : frame->documents()) frame->table().setChanged(d->slot(), false);
    delete frame;
  }

  QString path(const char* name) const { return QString::fromStdString((dir / name).string()); }
  FrmNotePad* active() const { return frame->activeDocument(); }
  QStringList captions() const {
    QStringList out;
    for (FrmNotePad* d : frame->documents()) out << d->windowTitle();
    return out;
  }
  // Looks the action up by object name anywhere under w. A missing action also fails the test, but
  // the caller still gets the null pointer.
  static QAction* item(QWidget* w, const char* name) {
    QAction* a = w->findChild<QAction*>(QString::fromLatin1(name));
    EXPECT_NE(a, nullptr) << name;
    return a;
  }
  // The visible captions of the recent-file items 1 to 5.
  static QStringList recentCaptions(QWidget* w) {
    QStringList out;
    for (QAction* a : w->findChildren<QAction*>("mnuRecentFile"))
      if (a->property("Index").toInt() > 0 && a->isVisible() && a->parent()->parent() == w)
        out << a->data().toString();
    return out;
  }
  // True only when all three edit buttons are shown.
  bool editButtonsShown() const {
    for (const char* name : {"imgCutButton", "imgCopyButton", "imgPasteButton"})
      if (frame->findChild<QWidget*>(name)->isHidden()) return false;
    return true;
  }
  // Closing the MDI subwindow runs the document's close handling. Posted deferred deletes are then
  // delivered, so a closed window is gone before the next check.
  void closeDocument(FrmNotePad* d) {
    d->parentWidget()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Runs `inDialog` on the Find dialog once it is open, then cancels it.
  void withFindDialog(const std::function<void(QDialog*)>& inDialog, QAction* opener) {
    bool ran = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      inDialog(dialog);
      ran = true;
      if (dialog->isVisible()) dialog->findChild<QPushButton*>("cmdcancel")->click();
    });
    opener->trigger();
    EXPECT_TRUE(ran);
  }

  test::TempDir dir;
  test::MemoryUserSettings store;
  ScriptedPrompts prompts;
  FrmMDI* frame = nullptr;
};

TEST_F(FolderTest, StartShowsTheFrameOneUntitledDocumentAndTheToolbar) {
  EXPECT_EQ(frame->windowTitle(), "Folder");
  EXPECT_TRUE(frame->isVisible());
  EXPECT_EQ(captions(), QStringList{"Untitled"});
  // The Tag property holds the document's slot number as text.
  EXPECT_EQ(active()->property("Tag").toString(), "1");
  EXPECT_EQ(frame->table().size(), 1);
  EXPECT_EQ(frame->search().direction, 1);
  struct Button {
    const char* name;
    const char* tip;
  };
  for (Button b : {Button{"imgFileNewButton", "New File"}, Button{"imgFileOpenButton", "Open File"},
                   Button{"imgCutButton", "Cut"}, Button{"imgCopyButton", "Copy"},
                   Button{"imgPasteButton", "Paste"}}) {
    auto* button = frame->findChild<QLabel*>(b.name);
    ASSERT_NE(button, nullptr) << b.name;
    EXPECT_EQ(button->toolTip(), b.tip);
    // Each button label has hidden Up and Dn picture labels that hold its released and pressed
    // images.
    for (const char* suffix : {"Up", "Dn"}) {
      auto* picture = frame->findChild<QLabel*>(QString::fromLatin1(b.name) + suffix);
      ASSERT_NE(picture, nullptr);
      EXPECT_TRUE(picture->isHidden());
    }
  }
  // The active document's menus are the frame's menus.
  QStringList titles;
  for (QAction* a : frame->menuBar()->actions()) titles << a->text();
  EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&Search", "&Options", "&Window"}));
  QStringList file;
  // Hidden items such as unused recent-file entries drop out; the empty text is the separator
  // before Exit.
  for (QAction* a : active()->menus()[0]->actions())
    if (a->isVisible()) file << a->text();
  EXPECT_EQ(file, (QStringList{"&New", "&Open...", "&Close", "&Save", "Save &As...", "", "E&xit"}));
  EXPECT_EQ(item(active(), "mnuSearchFindNext")->shortcut(), QKeySequence(Qt::Key_F3));
  EXPECT_EQ(item(active(), "mnuEditDelete")->shortcut(), QKeySequence(Qt::Key_Delete));
}

// Slots 1 to 3 are open, then 1 and 2 are closed. New takes 1, then 2, then grows to 4. The start
// document is a bare Untitled, while every later one carries its slot, including slot 1 when it is
// reused.
TEST_F(FolderTest, NewDocumentsTakeTheLowestFreeSlot) {
  frame->newDocument();
  frame->newDocument();
  EXPECT_EQ(captions(), (QStringList{"Untitled", "Untitled:2", "Untitled:3"}));
  EXPECT_EQ(active()->property("Tag").toString(), "3");
  closeDocument(frame->documents()[1]);
  closeDocument(frame->documents()[0]);
  item(active(), "mnuFileNew")->trigger();
  EXPECT_EQ(active()->windowTitle(), "Untitled:1");
  frame->newDocument();
  EXPECT_EQ(active()->windowTitle(), "Untitled:2");
  frame->newDocument();
  EXPECT_EQ(active()->windowTitle(), "Untitled:4");
  EXPECT_EQ(frame->table().size(), 4);
}

// A too-large file and an unreadable file each raise one message and open nothing. The cancelled
// third dialog raises none, and no busy cursor is left on any path.
TEST_F(FolderTest, OpeningChecksTheSizeAndTheFileAndRemembersIt) {
  dir.write("big.fld", std::string(65001, 'x'));
  prompts.openAnswers.push_back(path("big.fld"));
  item(active(), "mnuFileOpen")->trigger();
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, "The file is too large to open.");
  prompts.openAnswers.push_back(path("missing.fld"));
  item(active(), "mnuFileOpen")->trigger();
  ASSERT_EQ(prompts.messages.size(), 2u);
  EXPECT_EQ(prompts.messages[1].text, "Can't open file: " + path("missing.fld"));
  item(active(), "mnuFileOpen")->trigger();  // cancelled
  EXPECT_EQ(captions(), QStringList{"Untitled"});
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  dir.write("Links.fld", "News https://a\r\nSports https://b\r\n");
  prompts.openAnswers.push_back(path("Links.fld"));
  item(active(), "mnuFileOpen")->trigger();
  FrmNotePad* doc = active();
  // The caption is the full path in upper case; the text has its \r\n turned into \n and starts
  // unchanged.
  EXPECT_EQ(doc->windowTitle(), path("Links.fld").toUpper());
  EXPECT_EQ(doc->text()->toPlainText(), "News https://a\nSports https://b\n");
  EXPECT_FALSE(frame->table().changed(doc->slot()));
  EXPECT_EQ(store.get("Ravenote", "Recent Files", "RecentFile1"), path("Links.fld"));
  EXPECT_EQ(recentCaptions(frame), QStringList{path("Links.fld")});
  EXPECT_EQ(recentCaptions(doc), QStringList{path("Links.fld")});
  // The frame's File menu and every document's File menu show the same list, including documents
  // opened earlier.
  EXPECT_EQ(recentCaptions(frame->documents()[0]), QStringList{path("Links.fld")});
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  // Opening it again does not list it twice.
  prompts.openAnswers.push_back(path("Links.fld"));
  frame->openFile();
  EXPECT_EQ(store.data["Ravenote"]["Recent Files"].size(), 1u);
}

// After a to e are opened, the list holds e, d, c and b as items 1 to 4, so item 3 is c and item 2
// is d.
TEST_F(FolderTest, FiveFilesKeepTheLastFourAndARecentItemOpensItsFile) {
  for (const char* name : {"a.fld", "b.fld", "c.fld", "d.fld", "e.fld"}) {
    dir.write(name, std::string(name) + " x\r\n");
    prompts.openAnswers.push_back(path(name));
    frame->openFile();
  }
  EXPECT_EQ(store.data["Ravenote"]["Recent Files"].size(), 4u);
  EXPECT_EQ(recentCaptions(frame),
            (QStringList{path("e.fld"), path("d.fld"), path("c.fld"), path("b.fld")}));
  for (FrmNotePad* d : frame->documents())
    EXPECT_EQ(recentCaptions(d).size(), 4) << d->windowTitle().toStdString();
  QAction* third = nullptr;
  for (QAction* a : active()->findChildren<QAction*>("mnuRecentFile"))
    if (a->property("Index").toInt() == 3) third = a;
  ASSERT_NE(third, nullptr);
  third->trigger();
  EXPECT_EQ(active()->windowTitle(), path("c.fld").toUpper());
  EXPECT_EQ(active()->text()->toPlainText(), "c.fld x\n");
  // The list is not reordered by a recent item.
  EXPECT_EQ(store.get("Ravenote", "Recent Files", "RecentFile1"), path("e.fld"));
  // A file grown past the limit since is refused here too.
  dir.write("d.fld", std::string(70000, 'y'));
  // Item 2 is d.fld, which is now 70000 bytes, past the 65000-byte limit.
  for (QAction* a : active()->findChildren<QAction*>("mnuRecentFile"))
    if (a->property("Index").toInt() == 2) a->trigger();
  EXPECT_EQ(prompts.messages.back().text, "The file is too large to open.");
}

// The first Save of an Untitled document asks with an empty default and, when cancelled, changes
// nothing. Save As then offers "Untitled.fld".
TEST_F(FolderTest, SavingAsksForUntitledNamesAndNeverGrowsTheFile) {
  active()->text()->setPlainText("News https://a");
  EXPECT_TRUE(frame->table().changed(active()->slot()));
  item(active(), "mnuFileSave")->trigger();  // the Save dialog is cancelled
  EXPECT_EQ(prompts.saveDefaults, QStringList{""});
  EXPECT_EQ(active()->windowTitle(), "Untitled");
  prompts.saveAnswers.push_back(path("mine.fld"));
  item(active(), "mnuFileSaveAs")->trigger();
  EXPECT_EQ(prompts.saveDefaults.back(), "Untitled.fld");
  EXPECT_EQ(dir.read("mine.fld"), "News https://a\r\n");
  EXPECT_EQ(active()->windowTitle(), path("mine.fld").toUpper());
  EXPECT_FALSE(frame->table().changed(active()->slot()));
  EXPECT_EQ(recentCaptions(frame), QStringList{path("mine.fld")});
  // Once the document is named, Save writes without asking, which is why only two defaults are
  // recorded. The file keeps a single closing \r\n however often it is saved.
  for (int i = 0; i < 3; ++i) item(active(), "mnuFileSave")->trigger();
  EXPECT_EQ(dir.read("mine.fld"), "News https://a\r\n");
  EXPECT_EQ(prompts.saveDefaults.size(), 2);  // a named document saves without asking
  item(active(), "mnuFileSaveAs")->trigger();
  // Save As on a named document offers its full path.
  EXPECT_EQ(prompts.saveDefaults.back(), path("mine.fld"));
}

// Saving into a folder that does not exist fails. The message has the Folder title and the
// exclamation mark, and the document stays Untitled, changed and out of the recent list.
TEST_F(FolderTest, AFailedSaveKeepsCaptionAndChangedFlagAndShowsTheSystemsText) {
  active()->text()->setPlainText("text");
  prompts.saveAnswers.push_back(path("no-such-folder/x.fld"));
  item(active(), "mnuFileSaveAs")->trigger();
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].title, "Folder");
  EXPECT_EQ(prompts.messages[0].mark, Mark::Exclamation);
  EXPECT_FALSE(prompts.messages[0].text.isEmpty());
  EXPECT_EQ(active()->windowTitle(), "Untitled");
  EXPECT_TRUE(frame->table().changed(active()->slot()));
  EXPECT_TRUE(recentCaptions(frame).isEmpty());
}

TEST_F(FolderTest, ClosingAChangedDocumentAsks) {
  FrmNotePad* doc = active();
  doc->text()->setPlainText("links");
  // Cancel keeps it.
  prompts.replies.push_back(Reply::Cancel);
  closeDocument(doc);
  ASSERT_EQ(prompts.messages.size(), 1u);
  // The question joins its two lines with \r\n and puts the caption in square brackets.
  EXPECT_EQ(prompts.messages[0].text,
            "The text in [Untitled] has changed.\r\nDo you want to save the changes?");
  EXPECT_EQ(prompts.messages[0].title, "Folder");
  EXPECT_EQ(prompts.messages[0].choices, Choices::YesNoCancel);
  EXPECT_EQ(prompts.messages[0].mark, Mark::Exclamation);
  ASSERT_EQ(captions(), QStringList{"Untitled"});
  // Yes, then a cancelled Save dialog: the window and its text stay.
  prompts.replies.push_back(Reply::Yes);
  closeDocument(doc);
  // Yes leads to the Save dialog with "untitled.fld" in lower case, unlike the "Untitled.fld" that
  // Save As offers.
  EXPECT_EQ(prompts.saveDefaults, QStringList{"untitled.fld"});
  ASSERT_EQ(captions(), QStringList{"Untitled"});
  EXPECT_EQ(doc->text()->toPlainText(), "links");
  // Yes with a name saves and closes.
  prompts.replies.push_back(Reply::Yes);
  prompts.saveAnswers.push_back(path("kept.fld"));
  closeDocument(doc);
  EXPECT_EQ(dir.read("kept.fld"), "links\r\n");
  // After the save the last document closes, leaving the frame empty.
  EXPECT_TRUE(captions().isEmpty());
  // No closes without saving.
  frame->newDocument();
  active()->text()->setPlainText("lost on purpose");
  prompts.replies.push_back(Reply::No);
  closeDocument(active());
  EXPECT_TRUE(captions().isEmpty());
}

TEST_F(FolderTest, ExitClosesEachDocumentAndStopsAtCancel) {
  active()->text()->setPlainText("first");
  frame->newDocument();
  active()->text()->setPlainText("second");
  frame->newDocument();  // unchanged
  // The second document cancels; the frame stays.
  prompts.replies = {Reply::No, Reply::Cancel};
  item(active(), "mnuFileExit")->trigger();
  EXPECT_TRUE(frame->isVisible());
  EXPECT_EQ(captions(), (QStringList{"Untitled:2", "Untitled:3"}));
  // Yes with a cancelled Save dialog stops the exit too.
  prompts.replies = {Reply::Yes};
  item(active(), "mnuFileExit")->trigger();
  EXPECT_TRUE(frame->isVisible());
  EXPECT_EQ(captions(), (QStringList{"Untitled:2", "Untitled:3"}));
  // With No for the second document, the unchanged third closes without asking (an empty queue
  // would have answered Cancel), and the frame hides.
  prompts.replies = {Reply::No};
  item(active(), "mnuFileExit")->trigger();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(frame->isVisible());
  EXPECT_TRUE(captions().isEmpty());
}

TEST_F(FolderTest, EditCommandsAndTheChangedFlag) {
  QPlainTextEdit* text = active()->text();
  text->setPlainText("ab\ncd");
  // Cleared so that the Delete below is what sets it again.
  frame->table().setChanged(active()->slot(), false);
  QTextCursor c = text->textCursor();
  c.setPosition(2);
  text->setTextCursor(c);
  // At position 2 of "ab\ncd" the next character is the line end, so Delete joins the two lines.
  item(active(), "mnuEditDelete")->trigger();  // the line end goes as one
  EXPECT_EQ(text->toPlainText(), "abcd");
  EXPECT_TRUE(frame->table().changed(active()->slot()));
  c.movePosition(QTextCursor::End);
  text->setTextCursor(c);
  item(active(), "mnuEditDelete")->trigger();  // nothing at the end
  EXPECT_EQ(text->toPlainText(), "abcd");
  c.setPosition(1);
  c.setPosition(3, QTextCursor::KeepAnchor);
  text->setTextCursor(c);
  item(active(), "mnuEditCut")->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), "bc");
  EXPECT_EQ(text->toPlainText(), "ad");
  item(active(), "mnuEditSelectAll")->trigger();
  EXPECT_EQ(text->textCursor().selectedText(), "ad");
  item(active(), "mnuEditCopy")->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), "ad");
  // The paste replaces the selected "ad", and the clipboard's \r\n arrives as a single \n.
  QApplication::clipboard()->setText("X\r\nY");
  item(active(), "mnuEditPaste")->trigger();
  EXPECT_EQ(text->toPlainText(), "X\nY");
  c = text->textCursor();
  c.setPosition(0);
  c.setPosition(1, QTextCursor::KeepAnchor);
  text->setTextCursor(c);
  // With a selection, Delete removes just the selected characters.
  item(active(), "mnuEditDelete")->trigger();
  EXPECT_EQ(text->toPlainText(), "\nY");
}

TEST_F(FolderTest, FindDialogFindsAndSaysCannotFind) {
  QPlainTextEdit* text = active()->text();
  // "News" is at 0, "news" at 9 after the eight characters and the line end of the first line, and
  // "Sports" spans 18 to 24, the end of the text.
  text->setPlainText("News one\nnews two\nSports");
  QTextCursor c = text->textCursor();
  c.setPosition(0);
  text->setTextCursor(c);
  // F3 without a find text opens the dialog: "Find" waits for a text.
  withFindDialog(
      [&](QDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Find");
        auto* find = dialog->findChild<QPushButton*>("cmdFind");
        EXPECT_FALSE(find->isEnabled());
        QRadioButton* down = nullptr;
        for (auto* o : dialog->findChildren<QRadioButton*>("optDirection"))
          if (o->property("Index").toInt() == 1) down = o;
        ASSERT_NE(down, nullptr);
        EXPECT_TRUE(down->isChecked());
        auto* box = dialog->findChild<QLineEdit*>("Text1");
        box->setText("news");
        EXPECT_TRUE(find->isEnabled());
        find->click();
        EXPECT_EQ(text->textCursor().selectionStart(), 0);
        // The second click steps past the match under the caret to the "news" at 9.
        find->click();
        EXPECT_EQ(text->textCursor().selectionStart(), 9);
        dialog->findChild<QCheckBox*>("chkCase")->setChecked(true);
        box->setText("News");
        find->click();  // first search again, from the caret: nothing further down
        EXPECT_TRUE(dialog->isVisible());
      },
      item(active(), "mnuSearchFindNext"));
  // The failure raised exactly one message. The search state keeps the last text and the case
  // choice after the dialog is cancelled.
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, "Cannot find \"News\"");
  EXPECT_EQ(prompts.messages[0].title, "Folder");
  EXPECT_TRUE(frame->search().matchCase);
  EXPECT_EQ(frame->search().findText, "News");

  // "Find" takes the selection; up from the very beginning finds nothing.
  c.setPosition(18);
  c.setPosition(24, QTextCursor::KeepAnchor);
  text->setTextCursor(c);
  withFindDialog(
      [&](QDialog* dialog) {
        EXPECT_EQ(dialog->findChild<QLineEdit*>("Text1")->text(), "Sports");
        EXPECT_TRUE(dialog->findChild<QCheckBox*>("chkCase")->isChecked());
      },
      item(active(), "mnuSearchFind"));
  EXPECT_EQ(frame->search().findText, "Sports");
  // Upward from caret 0 with firstSearch set, nothing lies before the caret. Switched back down,
  // the next Find Next selects Sports at 18.
  frame->search().direction = 0;
  c.setPosition(0);
  text->setTextCursor(c);
  frame->search().firstSearch = true;
  item(active(), "mnuSearchFindNext")->trigger();
  EXPECT_EQ(prompts.messages.back().text, "Cannot find \"Sports\"");
  frame->search().direction = 1;
  item(active(), "mnuSearchFindNext")->trigger();
  EXPECT_EQ(text->textCursor().selectedText(), "Sports");
}

TEST_F(FolderTest, ToolbarButtonsPressMoveAndClick) {
  auto* button = frame->findChild<ToolbarButton*>("imgFileNewButton");
  ASSERT_NE(button, nullptr);
  const QImage up = frame->findChild<QLabel*>("imgFileNewButtonUp")->pixmap().toImage();
  const QImage down = frame->findChild<QLabel*>("imgFileNewButtonDn")->pixmap().toImage();
  EXPECT_NE(up, down);
  // The label shows the Dn picture while pressed over it and the Up picture otherwise. Releasing
  // inside counts as a click of New, giving the second document.
  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(button->pixmap().toImage(), down);
  QMouseEvent outside(QEvent::MouseMove, QPointF(0, 5), button->mapToGlobal(QPointF(0, 5)),
                      Qt::NoButton, Qt::LeftButton, {});
  QCoreApplication::sendEvent(button, &outside);  // x = 0 is outside
  EXPECT_EQ(button->pixmap().toImage(), up);
  QMouseEvent inside(QEvent::MouseMove, QPointF(button->width(), button->height()),
                     button->mapToGlobal(QPointF(button->width(), button->height())), Qt::NoButton,
                     Qt::LeftButton, {});
  QCoreApplication::sendEvent(button, &inside);  // the far edges count as inside
  EXPECT_EQ(button->pixmap().toImage(), down);
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(button->pixmap().toImage(), up);
  EXPECT_EQ(captions(), (QStringList{"Untitled", "Untitled:2"}));

  // Cut, Copy and Paste go with the last document and come back with a new one.
  closeDocument(frame->documents()[0]);
  closeDocument(frame->documents()[0]);
  EXPECT_FALSE(editButtonsShown());
  // With no document open the toolbar reports hidden as well.
  EXPECT_TRUE(frame->toolbarHidden());
  QStringList titles;
  for (QAction* a : frame->menuBar()->actions()) titles << a->text();
  // With no document, the bar holds only the frame's own File and Options menus.
  EXPECT_EQ(titles, (QStringList{"&File", "&Options"}));
  // Clicking New or Open on the toolbar brings the edit buttons back.
  QTest::mouseClick(frame->findChild<QLabel*>("imgFileNewButton"), Qt::LeftButton);
  EXPECT_TRUE(editButtonsShown());
  closeDocument(active());
  dir.write("a.fld", "x\r\n");
  prompts.openAnswers.push_back(path("a.fld"));
  QTest::mouseClick(frame->findChild<QLabel*>("imgFileOpenButton"), Qt::LeftButton);
  EXPECT_TRUE(editButtonsShown());
  EXPECT_FALSE(frame->toolbarHidden());

  // Copy and Paste through the toolbar act on the active document.
  QPlainTextEdit* text = active()->text();
  text->selectAll();
  QTest::mouseClick(frame->findChild<QLabel*>("imgCopyButton"), Qt::LeftButton);
  EXPECT_EQ(QApplication::clipboard()->text(), "x\n");
}

TEST_F(FolderTest, ToolbarItemFontsAndWindows) {
  // The document's Options menu and the frame's each have a Toolbar item. frameToolbar is the one
  // owned neither by the active document nor by any of its children, and the two are kept in step.
  QAction* toolbar = item(active(), "mnuOptionsToolbar");
  QAction* frameToolbar = nullptr;
  for (QAction* a : frame->findChildren<QAction*>("mnuOptionsToolbar"))
    if (a->parent() != active() && !active()->isAncestorOf(qobject_cast<QWidget*>(a->parent())))
      frameToolbar = a;
  ASSERT_NE(frameToolbar, nullptr);
  // aboutToShow refreshes the check mark from the toolbar's current state.
  emit active()->menus()[3]->aboutToShow();
  EXPECT_TRUE(toolbar->isChecked());
  toolbar->trigger();
  EXPECT_TRUE(frame->toolbar()->isHidden());
  EXPECT_FALSE(frameToolbar->isChecked());
  toolbar->trigger();
  EXPECT_FALSE(frame->toolbar()->isHidden());
  EXPECT_TRUE(frameToolbar->isChecked());

  // One font item per screen font, in the system's order.
  QStringList fonts;
  for (QAction* a : active()->findChildren<QAction*>("mnuFontName")) fonts << a->text();
  EXPECT_EQ(fonts, QFontDatabase::families());
  if (!fonts.isEmpty()) {
    active()->findChildren<QAction*>("mnuFontName").back()->trigger();
    EXPECT_EQ(active()->text()->font().family(), fonts.back());
  }

  // Tile: one above another, each the full width.
  frame->newDocument();
  item(active(), "mnuWindowTile")->trigger();
  auto subs = frame->area()->subWindowList();
  ASSERT_EQ(subs.size(), 2);
  const QRect space = frame->area()->viewport()->rect();
  // The height is split with integer division, and the second window starts at height / 2.
  EXPECT_EQ(subs[0]->geometry(), QRect(0, 0, space.width(), space.height() / 2));
  EXPECT_EQ(subs[1]->geometry(), QRect(0, space.height() / 2, space.width(), space.height() / 2));
  item(active(), "mnuWindowCascade")->trigger();
  // Cascade only has to offset the windows from each other.
  EXPECT_NE(subs[0]->pos(), subs[1]->pos());
  subs[0]->showMinimized();
  subs[1]->showMinimized();
  item(frame->documents()[0], "mnuWindowArrange")->trigger();
  // Arrange lines the minimized windows along the bottom edge, left to right, with the second
  // starting where the first ends.
  EXPECT_EQ(subs[0]->geometry().bottom(), space.height() - 1);
  EXPECT_EQ(subs[1]->x(), subs[0]->width());
  // The Window menu lists the open windows.
  QMenu* window = active()->menus()[4];
  emit window->aboutToShow();
  QStringList listed;
  // Window list entries are the actions marked windowItem, numbered with an & mnemonic in document
  // order.
  for (QAction* a : window->actions())
    if (a->property("windowItem").toBool()) listed << a->text();
  EXPECT_EQ(listed, (QStringList{"&1 Untitled", "&2 Untitled:2"}));
}

// The recent files live in the user's settings store and come back in the
// next run.
TEST(FolderRecentFiles, ComeBackInTheNextRun) {
  test::TempDir config;
  // INI files of the user scope go to a temporary folder for this test; the path is reset at the
  // end.
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                     QString::fromStdString(config.path().string()));
  test::TempDir dir;
  dir.write("links.fld", "News a\r\n");
  const QString name = QString::fromStdString((dir / "links.fld").string());
  ScriptedPrompts prompts;
  platform::QSettingsUserStore store;
  {
    // The first frame is destroyed at the end of the block, before the file check and before the
    // second frame starts.
    FrmMDI first(prompts, store);
    first.start();
    prompts.openAnswers.push_back(name);
    first.openFile();
  }
  // The Ravenote values are kept in Lumenvale/Ravenote.ini under the settings path.
  EXPECT_TRUE(std::filesystem::exists(config / "Lumenvale" / "Ravenote.ini"));
  FrmMDI next(prompts, store);
  next.start();
  QStringList shown;
  for (QAction* a : next.activeDocument()->findChildren<QAction*>("mnuRecentFile"))
    if (a->property("Index").toInt() > 0 && a->isVisible()) shown << a->data().toString();
  EXPECT_EQ(shown, QStringList{name});
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString());
}

// F3 reaches "Find Next" from the text box.
TEST_F(FolderTest, F3FromTheTextBoxFindsTheNextMatch) {
  QPlainTextEdit* text = active()->text();
  text->setPlainText("one two one");
  frame->search().findText = "one";
  // The frame must be the active window, with focus in the text box, for the F3 key press to reach
  // Find Next.
  frame->activateWindow();
  QApplication::setActiveWindow(frame);
  text->setFocus();
  QTest::keyClick(text, Qt::Key_F3);
  EXPECT_EQ(text->textCursor().selectionStart(), 0);
  QTest::keyClick(text, Qt::Key_F3);
  // "one" is at 0 and 8; the second press steps past the first match.
  EXPECT_EQ(text->textCursor().selectionStart(), 8);
}

// Two documents tiled, for looking at; written when LUMEN_SHOT_DIR names a
// folder.
TEST_F(FolderTest, ScreenshotOfTwoDocumentsTiled) {
  dir.write("Bible study.fld",
            "Study https://www.blueletterbible.org/\r\nStudy https://www.biblegateway.com/\r\n"
            "Maps https://www.openbible.info/geo/\r\n");
  dir.write("Music.fld", "Hymns https://hymnary.org/\r\nRadio https://www.radioswissclassic.ch/en\r\n");
  closeDocument(active());
  for (const char* name : {"Bible study.fld", "Music.fld"}) {
    prompts.openAnswers.push_back(path(name));
    frame->openFile();
  }
  // Tiled once, resized, and events processed so the new size takes effect, then tiled again so
  // the layout fits 720 by 480 before the grab.
  frame->tile();
  frame->resize(720, 480);
  QCoreApplication::processEvents();
  frame->tile();
  QPixmap shot = frame->grab();
  EXPECT_FALSE(shot.isNull());
  // The picture is written only when LUMEN_SHOT_DIR is set; otherwise the test checks only that
  // the grab is not null.
  if (const char* out = std::getenv("LUMEN_SHOT_DIR"))
    shot.save(QString::fromLocal8Bit(out) + "/folder-tiled.png");
}

}  // namespace
}  // namespace lumen::folder
