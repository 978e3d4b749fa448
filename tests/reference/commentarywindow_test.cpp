// The document window "Form12" through its controls: the requests in
// "SELECTO.DAT", the book list, Find, the look-up on a selection and its
// suppression while the Find hint stands, the editor buttons, "Exit", hints
// and size; the readers' menus and buttons that reach it and the names and
// word look-ups; and the shipped commentary.
#include "reference/commentaryregister.h"
#include "reference/commentarywindow.h"
#include "reference/register_dictionary.h"
#include "reference/wordcommands.h"

#include "readers/readercommands.h"
#include "readers/readerprofile.h"
#include "readers/readerwindow.h"
#include "shell/twips.h"
#include "shell/windowregistry.h"
#include "tests/support/widgetapp.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

#include <gtest/gtest.h>

namespace lumen::reference {
namespace {

using shell::Answer;
using shell::Icon;
using shell::WindowRegistry;

constexpr std::string_view kGenesis =
    "{\\rtf1\\ansi{\\fonttbl{\\f0\\froman Times New Roman;}}\\f0\\fs24 {\\b Genesis}\\par\n"
    "Grace and grace; graceful grace here.\\par\n"
    "Abraham believed God.\\par}";
constexpr std::string_view kExodus = "{\\rtf1\\ansi Exodus commentary\\par}";
constexpr std::string_view kWeights = "{\\rtf1\\ansi A talent weighed much.\\par}";
constexpr std::string_view kCalendar = "{\\rtf1\\ansi Nisan is the first month.\\par}";
constexpr std::string_view kNames = "Aaron - a teacher; lofty\r\nAbel - vanity; breath\r\n";

class CommentaryWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    readers::clearReaderCommands();
    setDocumentReferenceLookup({});
    registerCommentaryWindows();
    app.dir.write("GEMHC.rtf", kGenesis);
    app.dir.write("EXMHC.rtf", kExodus);
    app.dir.write("Weight.rtf", kWeights);
    app.dir.write("CALENDR.rtf", kCalendar);
    app.dir.write("BNDIC.dat", kNames);
  }
  void TearDown() override {
    readers::clearReaderCommands();
    setDocumentReferenceLookup({});
  }

  // As a reader's menu does it: the request, then the window made anew.
  CommentaryWindow* request(std::string_view line) {
    // The request file holds one line ending in CR LF, written before the window is rebuilt so
    // that the new window reads this request rather than one left over from an earlier case.
    app.dir.write("SELECTO.DAT", std::string(line) + "\r\n");
    return reopen();
  }
  CommentaryWindow* reopen() {
    // The window is closed and then its deferred deletion is flushed, so the old instance is
    // destroyed before show("Form12") builds the next one.
    WindowRegistry::instance().close("Form12");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* window = qobject_cast<CommentaryWindow*>(WindowRegistry::instance().show("Form12"));
    // EXPECT rather than ASSERT because this helper returns a value; callers assert on the pointer
    // themselves before using it.
    EXPECT_TRUE(window);
    if (window) {
      // Waiting for exposure gives the box and list real geometry, which the clicks and cursorRect
      // positions in later tests depend on.
      EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    return window;
  }

  // Looks a control up by object name among all descendants; a missing control fails the test and
  // reports its name, then returns null.
  template <typename T>
  static T* control(QWidget* window, const char* name) {
    T* found = window->findChild<T*>(name);
    EXPECT_TRUE(found) << name;
    return found;
  }
  static DocumentBox* box(QWidget* w) { return control<DocumentBox>(w, "RichTextBox1"); }
  static QString text(QWidget* w) { return box(w)->toPlainText(); }
  // Any number other than 1 selects "Panel2".
  static QString panel(QWidget* w, int n) {
    return control<QLabel>(w, n == 1 ? "Panel1" : "Panel2")->text();
  }
  static void hover(QWidget* control) {
    // A bare Enter event is enough to make the window show its hints, and it leaves the real
    // pointer where it is.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(control, &enter);
  }
  static void clickBook(QWidget* w, const QString& name) {
    // The book must appear exactly once in the list, and it is scrolled into view so that its
    // visual rectangle lies inside the viewport before the click.
    auto* list = control<QListWidget>(w, "List1");
    auto items = list->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << name.toStdString();
    list->scrollToItem(items[0]);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items[0]).center());
  }
  // A double-click in the middle of a word, as the user makes it.
  static void doubleClick(QWidget* w, const QString& word) {
    // The click lands on the middle character, so for "Abraham" (7 letters) the cursor goes to
    // offset at + 3, well inside the word. The extra release matters because look-ups run when the
    // button is released, as the drag case below shows.
    DocumentBox* b = box(w);
    const qsizetype at = b->toPlainText().indexOf(word);
    ASSERT_GE(at, 0) << word.toStdString();
    QTextCursor cursor = b->textCursor();
    cursor.setPosition(int(at + word.size() / 2));
    const QPoint point = b->cursorRect(cursor).center();
    QTest::mouseDClick(b->viewport(), Qt::LeftButton, {}, point);
    QTest::mouseRelease(b->viewport(), Qt::LeftButton, {}, point);
  }
  QString selected(QWidget* w) { return box(w)->textCursor().selectedText(); }

  void installWordPad() {
    // Only the executable's existence is checked by the editor buttons; an empty file under the
    // test's drive tree is enough to enable them.
    auto p = app.drivesDir.path() / "c/Program Files/Accessories/wordpad.exe";
    std::filesystem::create_directories(p.parent_path());
    app.drivesDir.write("c/Program Files/Accessories/wordpad.exe", "");
  }
  // The look-ups the window runs.
  std::vector<QString> lookedUp;
  // Replaces the window's look-up hook with a recorder that keeps each looked-up string in order
  // in lookedUp. It also checks that the calling window is the document window and not some other
  // form.
  void recordLookups() {
    setDocumentReferenceLookup([this](QWidget* window, const QString& s) {
      EXPECT_EQ(window->objectName(), "Form12");
      lookedUp.push_back(s);
    });
  }

  // Provides the scratch directories, the scripted dialogs and the recorded program launches that
  // every test here reads and writes.
  test::WidgetApp app;
};

// ---------------------------------------------------------------------------
// Requests and the book list

TEST_F(CommentaryWindowTest, RequestsChooseDocumentCaptionAndPrintCopy) {
  // One case per request, together with the caption, some text the box must contain, and the exact
  // bytes expected in the print copy.
  struct Case {
    const char* request;  // nullptr: no "SELECTO.DAT" at all
    QString caption;
    QString shows;        // empty: an empty window
    std::string_view copy;  // "DICPRT.rtf" afterwards; empty: not written
  };
  // The request key matches the file name regardless of case: "bndic" opens BNDIC.dat. An empty
  // request and a key with no file behave alike, falling back to the default caption with an empty
  // box and no print copy.
  const Case cases[] = {
      {"GEMHC", "Matthew Henry Commentary", "Abraham believed God.", kGenesis},
      {"Weight", "Weights and Measurements", "A talent weighed much.", kWeights},
      {"CALENDR", "Jewish Calendar", "Nisan is the first month.", kCalendar},
      // The names file is plain text and shows as it is.
      {"bndic", "Hitchcocks Bible Names", "Aaron - a teacher; lofty\nAbel - vanity; breath", kNames},
      {"", "Matthew Henry Commentary", "", {}},
      {"MTMHC", "Matthew Henry Commentary", "", {}},  // no such file here
      {nullptr, "Matthew Henry Commentary", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request ? c.request : "(no request)");
    // Both files are removed before each case, so DICPRT.rtf exists afterwards only if this case
    // wrote it, and the nullptr case really runs with no request file at all.
    app.work.remove("DICPRT.rtf");
    app.work.remove("SELECTO.DAT");
    CommentaryWindow* w = c.request ? request(c.request) : reopen();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), c.caption);
    if (c.shows.isEmpty()) {
      EXPECT_TRUE(text(w).isEmpty()) << text(w).toStdString();
      EXPECT_FALSE(app.work.exists("DICPRT.rtf"));
    } else {
      EXPECT_TRUE(text(w).contains(c.shows)) << text(w).toStdString();
      // The print copy holds the source file byte for byte, including its RTF markup, not the
      // plain text that the box shows.
      EXPECT_EQ(app.dir.read("DICPRT.rtf"), c.copy);
    }
    // The book list has 66 entries whatever the request is, even when nothing loaded.
    EXPECT_EQ(control<QListWidget>(w, "List1")->count(), 66);
  }
}

TEST_F(CommentaryWindowTest, BookListShowsAnotherBookAndLeavesTheRequest) {
  CommentaryWindow* w = request("GEMHC");
  ASSERT_TRUE(w);
  auto* list = control<QListWidget>(w, "List1");
  // Rows follow the list's fixed order: 0 is the first book, 43 is "THE ACTS" and 65 is the last.
  EXPECT_EQ(list->item(0)->text(), "GENESIS");
  EXPECT_EQ(list->item(43)->text(), "THE ACTS");
  EXPECT_EQ(list->item(65)->text(), "REVELATION");
  // Taking the focus chooses nothing.
  list->setFocus(Qt::TabFocusReason);
  // Giving the list focus must not change the current book's document, so Genesis is still shown.
  EXPECT_TRUE(text(w).contains("Genesis"));

  clickBook(w, "EXODUS");
  // Choosing a book changes only the shown document and the print copy; the caption and the
  // request file stay those of the original request.
  EXPECT_EQ(text(w).trimmed(), "Exodus commentary");
  EXPECT_EQ(w->windowTitle(), "Matthew Henry Commentary");
  EXPECT_EQ(app.dir.read("SELECTO.DAT"), "GEMHC\r\n");
  EXPECT_EQ(app.dir.read("DICPRT.rtf"), kExodus);
  EXPECT_EQ(panel(w, 2), "EXODUS");

  // A book without its file: an empty box, no message, the copy kept.
  clickBook(w, "PSALMS");
  // PSALMS has no file here. The box is emptied with no message, and DICPRT.rtf still holds the
  // Exodus copy from the previous choice.
  EXPECT_TRUE(text(w).isEmpty());
  EXPECT_TRUE(app.dialogs.messages.empty());
  EXPECT_EQ(app.dir.read("DICPRT.rtf"), kExodus);

  // The keys move through the list and show each book reached.
  list->setCurrentRow(0);
  // Down from row 0 reaches row 1, EXODUS, so keyboard movement loads a book just as a click does.
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(text(w).trimmed(), "Exodus commentary");
}

// ---------------------------------------------------------------------------
// Find and the look-up

TEST_F(CommentaryWindowTest, FindSelectsHitsAndAsksForTheNext) {
  // whole and exact drive the "Whole Word" and "Case Sensitive" boxes, and replies are the
  // scripted answers to each "Find next occurrence?" question.
  struct Case {
    QString answer;
    bool whole, exact;
    std::vector<Answer> replies;
    int questions;         // "Find next occurrence?" asked
    bool notFound;
    QString lastSelected;  // the selection when Find ended
    qsizetype lastAt;      // where, in the line "Grace and grace; ..."
  };
  // In "Grace and grace; graceful grace here." the case-blind hits are at 0, 10, 17 (inside
  // "graceful") and 26. With Yes then No, Find stops at 10. Four Yes answers run through all four
  // hits and end at 26 with no message. With Whole Word the test expects one hit, at 26.
  // Case-sensitive "Grace" hits only at 0.
  const Case cases[] = {
      {"grace", false, false, {Answer::Yes, Answer::No}, 2, false, "grace", 10},
      // Every hit, then no further hit ends without a message.
      {" grace ", false, false, {Answer::Yes, Answer::Yes, Answer::Yes, Answer::Yes}, 4, false, "grace", 26},
      {"grace", true, false, {}, 1, false, "grace", 26},
      {"Grace", false, true, {Answer::Yes}, 1, false, "Grace", 0},
      {"GRACE", true, true, {}, 0, true, "", -1},
      {"mercy", false, false, {}, 0, true, "", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer.toStdString());
    CommentaryWindow* w = request("GEMHC");
    ASSERT_TRUE(w);
    // Check3 is "Whole Word" and Check1 is "Case Sensitive", as the hint cases further down
    // confirm.
    control<QCheckBox>(w, "Check3")->setChecked(c.whole);
    control<QCheckBox>(w, "Check1")->setChecked(c.exact);
    app.dialogs.messages.clear();
    app.dialogs.inputs.clear();
    app.dialogs.inputAnswers = {c.answer};
    app.dialogs.answers = {c.replies.begin(), c.replies.end()};
    // Picture3 is the Find button; Find asks once for the word through the input dialog and then
    // reports through message boxes.
    QTest::mouseClick(control<QToolButton>(w, "Picture3"), Qt::LeftButton);

    ASSERT_EQ(app.dialogs.inputs.size(), 1u);
    EXPECT_EQ(app.dialogs.inputs[0].prompt, "Enter word to be found:");
    EXPECT_EQ(app.dialogs.inputs[0].title, "FIND");
    int questions = 0;
    // Each message Find shows carries the title "FIND". The message is either the Yes/No question,
    // defaulting to No, or the "String not found." notice.
    for (const shell::Message& m : app.dialogs.messages) {
      EXPECT_EQ(m.title, "FIND");
      if (m.text == "Find next occurrence?") {
        ++questions;
        EXPECT_EQ(m.buttons, shell::Buttons::YesNo);
        EXPECT_EQ(m.defaultButton, Answer::No);
      } else {
        EXPECT_EQ(m.text, "String not found.");
        EXPECT_EQ(m.buttons, shell::Buttons::Ok);
      }
    }
    EXPECT_EQ(questions, c.questions);
    // The messages that are not questions are the not-found notices: one when nothing matched,
    // none otherwise.
    EXPECT_EQ(app.dialogs.messages.size() - std::size_t(questions), c.notFound ? 1u : 0u);
    EXPECT_EQ(selected(w), c.lastSelected);
    if (c.lastAt >= 0) {
      const QTextCursor cursor = box(w)->textCursor();
      // The offset is taken relative to the start of the hit's paragraph, so 26 means the
      // character position within the line of "grace" words, not within the whole document.
      EXPECT_EQ(cursor.selectionStart() - cursor.block().position(), c.lastAt);
    }
  }
  // An empty answer, a single space or Cancel ends Find at once.
  CommentaryWindow* w = request("GEMHC");
  // An empty string, a lone space and a cancelled dialog (nullopt) all end Find before any message
  // appears.
  for (std::optional<QString> answer : {std::optional<QString>(""), std::optional<QString>(" "),
                                        std::optional<QString>()}) {
    app.dialogs.messages.clear();
    app.dialogs.inputAnswers = {answer};
    w->find();
    EXPECT_TRUE(app.dialogs.messages.empty());
  }
}

TEST_F(CommentaryWindowTest, SelectionIsLookedUpExceptWhileTheFindHintStands) {
  recordLookups();
  CommentaryWindow* w = request("GEMHC");
  ASSERT_TRUE(w);
  DocumentBox* b = box(w);
  hover(b->viewport());
  // Hovering over the text area sets the word look-up hint in panel 1.
  EXPECT_EQ(panel(w, 1), "To find a reference to a word, double click the word");

  doubleClick(w, "Abraham");
  EXPECT_EQ(lookedUp, std::vector<QString>{"Abraham"});
  // Panel 2 echoes the looked-up selection after "search for ".
  EXPECT_EQ(panel(w, 2), "search for Abraham");

  // Find's hits are selected while its hint stands: no look-up.
  hover(control<QWidget>(w, "Picture3"));
  // Hovering over Picture3 puts Find's hint in panel 1. While that hint stands, the selections
  // Find makes ("grace" at 0, 10, then the "grace" inside "graceful") must not be looked up.
  app.dialogs.inputAnswers = {QString("grace")};
  app.dialogs.answers = {Answer::Yes, Answer::Yes, Answer::No};
  QTest::mouseClick(control<QToolButton>(w, "Picture3"), Qt::LeftButton);
  EXPECT_EQ(selected(w), "grace");
  EXPECT_EQ(lookedUp.size(), 1u);
  // Find started from the keyboard sets its hint itself.
  hover(b->viewport());
  // The pointer is back over the text, yet calling find() directly installs Find's hint itself, so
  // the "believed" hit is still not looked up.
  app.dialogs.inputAnswers = {QString("believed")};
  w->find();
  EXPECT_EQ(selected(w), "believed");
  EXPECT_EQ(lookedUp.size(), 1u);

  // Back over the text, a double-click is looked up again.
  hover(b->viewport());
  // Hovering over the text restored the look-up hint, so double-clicks are looked up again.
  doubleClick(w, "God");
  ASSERT_EQ(lookedUp.size(), 2u);
  EXPECT_EQ(lookedUp[1], "God");

  // A drag is looked up once, when the button is released, trimmed.
  const qsizetype at = b->toPlainText().indexOf(" believed");
  // The drag runs from the space before "believed" to its end, nine characters on; the look-up is
  // expected to receive the word without the leading space.
  QTextCursor cursor = b->textCursor();
  cursor.setPosition(int(at));
  const QPoint from = b->cursorRect(cursor).center();
  cursor.setPosition(int(at + 9));
  const QPoint to = b->cursorRect(cursor).center();
  QTest::mousePress(b->viewport(), Qt::LeftButton, {}, from);
  // QTest::mouseMove does not report a held button, so the moves are sent as events with the left
  // button down, in four steps along the line.
  for (int step = 1; step <= 4; ++step) {
    QMouseEvent move(QEvent::MouseMove, from + (to - from) * step / 4, b->viewport()->mapToGlobal(from + (to - from) * step / 4),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(b->viewport(), &move);
  }
  QTest::mouseRelease(b->viewport(), Qt::LeftButton, {}, to);
  // Neither the press nor the moves are looked up; only the final release is, adding one entry.
  ASSERT_EQ(lookedUp.size(), 3u);
  EXPECT_EQ(lookedUp[2], "believed");

  // A click that empties the selection only says so.
  QTest::mouseClick(b->viewport(), Qt::LeftButton, {}, from);
  // A plain click leaves no selection, so no look-up is added, but panel 2 still updates to
  // "search for " with nothing after it.
  EXPECT_EQ(lookedUp.size(), 3u);
  EXPECT_EQ(panel(w, 2), "search for ");
}

TEST_F(CommentaryWindowTest, DoubleClickShowsTheReferenceWindow) {
  // The dictionary window must be registered before the look-up can show "Form11".
  registerDictionaryWindows();
  // The index lists "Abraham's bosom" before "Abraham", so the test checks that the exact word
  // chooses its own entry rather than the first entry that begins with it.
  app.dir.write("Easton.idx", "T0000053 Abraham's bosom\r\nT0000054 Abraham\r\n");
  app.dir.write("Easton.dat", "$$T0000054\r\n\\Abraham\\\r\nFather of a multitude.\r\n$$T0000055\r\n");
  CommentaryWindow* w = request("GEMHC");
  ASSERT_TRUE(w);
  hover(box(w)->viewport());
  doubleClick(w, "Abraham");
  // The chosen entry is handed to the dictionary window through SELECTE.DAT, which holds one line
  // with a CR LF ending.
  EXPECT_EQ(app.dir.read("SELECTE.DAT"), "00000054 Abraham\r\n");
  QWidget* dictionary = WindowRegistry::instance().find("Form11");
  ASSERT_TRUE(dictionary);
  EXPECT_TRUE(dictionary->isVisible());
  EXPECT_TRUE(app.dialogs.messages.empty());
}

TEST_F(CommentaryWindowTest, LookUpGoesThroughTheReadersReferenceDisplay) {
  // Without a look-up of its own the window runs the readers' reference
  // display on a box holding the selection.
  setDocumentReferenceLookup({});
  // With the hook cleared, the readers' ReferenceDisplay command is the path taken; it receives
  // the document window as its parent and a plain text box whose selection is the word.
  QString seen;
  QWidget* parent = nullptr;
  readers::setReaderCommand(readers::ReaderCommand::ReferenceDisplay,
                            [&](QWidget* window, QPlainTextEdit* text) {
                              parent = window;
                              seen = text->textCursor().selectedText();
                            });
  CommentaryWindow* w = request("GEMHC");
  ASSERT_TRUE(w);
  hover(box(w)->viewport());
  doubleClick(w, "Abraham");
  EXPECT_EQ(seen, "Abraham");
  EXPECT_EQ(parent, w);
}

// ---------------------------------------------------------------------------
// Buttons, exit, hints, size

TEST_F(CommentaryWindowTest, EditorButtons) {
  CommentaryWindow* w = request("GEMHC");
  ASSERT_TRUE(w);
  // Without WordPad its buttons do nothing.
  QTest::mouseClick(control<QToolButton>(w, "Picture2"), Qt::LeftButton);
  // Before the executable exists, the editor buttons (Picture2 and Picture4) launch nothing.
  QTest::mouseClick(control<QToolButton>(w, "Picture4"), Qt::LeftButton);
  EXPECT_TRUE(app.programs.commands.empty());

  installWordPad();
  // Picture1 launches the notepad editor on a scratch file containing a single space and CR LF.
  // Picture2 opens the editor bare, and Picture4 opens it on the print copy; the print copy keeps
  // the requested Genesis document.
  QTest::mouseClick(control<QToolButton>(w, "Picture1"), Qt::LeftButton);
  QTest::mouseClick(control<QToolButton>(w, "Picture2"), Qt::LeftButton);
  QTest::mouseClick(control<QToolButton>(w, "Picture4"), Qt::LeftButton);
  ASSERT_EQ(app.programs.commands.size(), 3u);
  EXPECT_EQ(app.programs.commands[0].commandLine(), "NOTEPAD " + app.work.path("Untitled.TXT").string());
  EXPECT_EQ(app.dir.read("Untitled.TXT"), " \r\n");
  EXPECT_EQ(app.programs.commands[1].commandLine(), "C:\\Program Files\\Accessories\\wordpad.exe");
  EXPECT_EQ(app.programs.commands[2].commandLine(),
            "C:\\Program Files\\Accessories\\wordpad.exe DICPRT.RTF");
  EXPECT_EQ(app.dir.read("DICPRT.rtf"), kGenesis);
}

TEST_F(CommentaryWindowTest, ExitBringsBackThePictureWindowOfItsDocuments) {
  int pictures = 0;
  WindowRegistry::instance().add("Form6", [&pictures] {
    ++pictures;
    auto* form6 = new QWidget;
    form6->setObjectName("Form6");
    return form6;
  });
  struct Case {
    const char* request;
    bool back;
  };
  // Only the weights and calendar documents bring the picture window back on Exit; the Genesis
  // commentary and the names file do not.
  for (const Case& c : {Case{"Weight", true}, Case{"CALENDR", true}, Case{"GEMHC", false},
                        Case{"bndic", false}}) {
    SCOPED_TRACE(c.request);
    // The picture window is closed and destroyed before each case, so its visibility afterwards
    // reflects only this case's Exit.
    WindowRegistry::instance().close("Form6");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CommentaryWindow* w = request(c.request);
    ASSERT_TRUE(w);
    // "Exit" is a label, and clicking it closes and removes the document window.
    QTest::mouseClick(control<QLabel>(w, "Label1"), Qt::LeftButton);
    EXPECT_EQ(WindowRegistry::instance().find("Form12"), nullptr);
    QWidget* form6 = WindowRegistry::instance().find("Form6");
    EXPECT_EQ(form6 && form6->isVisible(), c.back);
  }
  // A close by the program (a new request) does not bring it back.
  WindowRegistry::instance().close("Form6");
  // A window closed through the registry, as a new request closes it, must neither create the
  // picture window nor show it again, even for a weights request.
  CommentaryWindow* w = request("Weight");
  ASSERT_TRUE(w);
  const int before = pictures;
  WindowRegistry::instance().close("Form12");
  EXPECT_EQ(pictures, before);
  EXPECT_EQ(WindowRegistry::instance().find("Form6"), nullptr);
}

TEST_F(CommentaryWindowTest, ControlsHintsAndToolTips) {
  CommentaryWindow* w = request("GEMHC");
  ASSERT_TRUE(w);
  struct Case {
    const char* control;
    QString tip, caption, hint;
  };
  // Tips and captions are compared exactly, including the doubled and trailing spaces in Check3's
  // tip. An empty field means the control has no tip or caption to check.
  const Case cases[] = {
      {"Check1", "Check for Case Sensitive", "Case Sensitive", "Check box to make find case sensitive"},
      {"Check3", "Check For Whole  Word ", "Whole Word", "Check box to make find match complete word"},
      {"Label1", "Close Window", "Exit", "Click to exit"},
      {"Picture1", "Notepad", "", "Click to start a new session of NotePad"},
      {"Picture2", "WordPad", "", "Click to bring up a new session of WordPad"},
      {"Picture3", "Find", "", "Click to find a word in textbox"},
      {"Picture4", "WordPad & Print", "", "Click to start WordPad with text"},
      {"List1", "", "", "To select, click a commentary from the list"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    auto* widget = control<QWidget>(w, c.control);
    ASSERT_TRUE(widget);
    if (!c.tip.isEmpty()) {
      EXPECT_EQ(widget->toolTip(), c.tip);
    }
    if (!c.caption.isEmpty()) {
      // Check boxes and labels both expose their caption through the "text" property, so one check
      // serves both.
      EXPECT_EQ(widget->property("text").toString(), c.caption);
    }
    hover(widget);
    EXPECT_EQ(panel(w, 1), c.hint);
  }
  for (const char* name : {"Picture1", "Picture2", "Picture3", "Picture4"})
    EXPECT_FALSE(control<QToolButton>(w, name)->icon().isNull()) << name;
  hover(box(w)->viewport());
  EXPECT_EQ(panel(w, 1), "To find a reference to a word, double click the word");

  // Over the list panel 2 names its current book, the tool tip the item
  // under the pointer (none below the last).
  auto* list = control<QListWidget>(w, "List1");
  // Row 2 is LEVITICUS. Panel 2 names the list's current book, not the item under the pointer.
  list->setCurrentRow(2);
  hover(list->viewport());
  EXPECT_EQ(panel(w, 2), "LEVITICUS");
  const QRect first = list->visualItemRect(list->item(0));
  // The list's tool tip follows the item under the pointer, here the first row, GENESIS.
  QTest::mouseMove(list->viewport(), first.center());
  EXPECT_EQ(list->toolTip(), "GENESIS");

  // The background clears both panels.
  QWidget* client = w->centralWidget();
  // Two moves to slightly different points near the bottom of the client area give the background
  // a pointer movement, after which both panels must be empty.
  QTest::mouseMove(client, QPoint(client->width() / 2, client->height() - 3));
  QTest::mouseMove(client, QPoint(client->width() / 2 + 1, client->height() - 2));
  EXPECT_EQ(panel(w, 1), "");
  EXPECT_EQ(panel(w, 2), "");
  EXPECT_TRUE(control<QStatusBar>(w, "StatusBar1"));
}

TEST_F(CommentaryWindowTest, SizeRule) {
  CommentaryWindow* w = request("GEMHC");
  ASSERT_TRUE(w);
  // In twips the window counts the system's frame (450 high, 120 wide).
  auto windowHeight = [w] { return shell::pixelsToTwipsY(w->height(), w) + 450; };
  // 11880 twips is the outer width, including the system frame's 120. The tolerance of 15 twips is
  // one pixel at 96 dpi, since 1440 / 96 = 15.
  const int width = w->width();
  EXPECT_NEAR(shell::pixelsToTwipsX(width, w) + 120, 11880, 15);
  // 9000 and 12000 lie above the 7020-twip minimum, and 5000 lies below it, so the last case
  // checks that the height is clamped.
  for (int wanted : {9000, 12000, 5000}) {
    SCOPED_TRACE(wanted);
    // The extra 200 pixels of width must be refused: the width stays fixed while the height
    // follows the request.
    w->resize(width + 200, shell::twipsToPixelsY(wanted - 450, w));
    // Processing events lets the resize and any clamping or relayout take effect before the sizes
    // are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(w->width(), width);
    EXPECT_GE(windowHeight(), 7020 - 15);
    // The box stays 1000 twips and the list 2100 twips shorter than the window, so both grow and
    // shrink with it. For a 9000-twip window, for example, the box is about 8000 twips tall.
    EXPECT_NEAR(windowHeight() - shell::pixelsToTwipsY(box(w)->height(), w), 1000, 15);
    EXPECT_NEAR(windowHeight() - shell::pixelsToTwipsY(control<QWidget>(w, "List1")->height(), w), 2100, 15);
    // Everything stays inside the client area.
    for (const char* name : {"RichTextBox1", "List1", "Picture1", "Picture3", "Check1", "Label1"}) {
      // At every height, each control's bottom edge stays within the central widget.
      EXPECT_LE(control<QWidget>(w, name)->geometry().bottom(), w->centralWidget()->height()) << name;
    }
  }
}

// ---------------------------------------------------------------------------
// The readers

TEST_F(CommentaryWindowTest, ReadersReachTheWindowAndTheLookups) {
  // Each reader names its menu items and its "D" button differently; a case pairs a reader profile
  // with those names.
  struct Case {
    const readers::ReaderProfile* profile;
    const char *book, *shows, *nameDisplay, *allNames, *namesHelp, *addWords, *wordDisplay, *wordHelp, *button;
  };
  const Case cases[] = {
      {&readers::oldTestamentReader(), "mnuEXMHC", "Exodus commentary", "MNUBNA", "MNUBNALL", "mnudbnh", "mnuEidic",
       "mnuDisdic", "mnuHbdict", "SSCommand22"},
      {&readers::newTestamentReader(), "mnuJUDEMHC", "Jude commentary", "mnuNDbn", "mnuDbnall", "mnubnhelp", "mnuEdic",
       "mnuDisdic", "mnuHdict", "SSCommand18"},
  };
  app.dir.write("DICTION.dat", "Wist - knew\r\nabide - to stay\r\n");
  // Only the New Testament case needs the Jude commentary file, which SetUp does not write.
  app.dir.write("JUDEMHC.rtf", "{\\rtf1 Jude commentary\\par}");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    readers::ReaderWindow reader(*c.profile);
    reader.show();
    // Every menu item that reaches the window or the look-ups is enabled on a freshly shown
    // reader.
    for (const char* name : {c.book, c.nameDisplay, c.allNames, c.namesHelp, c.addWords, c.wordDisplay, c.wordHelp}) {
      auto* action = control<QAction>(&reader, name);
      ASSERT_TRUE(action);
      EXPECT_TRUE(action->isEnabled()) << name;
    }
    auto* dButton = control<QToolButton>(&reader, c.button);
    EXPECT_TRUE(dButton->isEnabled());
    EXPECT_EQ(dButton->text(), "D");

    // A commentary book: the only line of the request, and the window anew.
    control<QAction>(&reader, c.book)->trigger();
    // substr(3) drops the "mnu" prefix, so "mnuEXMHC" becomes the request "EXMHC", the only line
    // written to SELECTO.DAT.
    auto* form12 = shell::windowAs<CommentaryWindow>("Form12");
    ASSERT_TRUE(form12);
    const std::string key = std::string(c.book).substr(3);
    EXPECT_EQ(app.dir.read("SELECTO.DAT"), key + "\r\n");
    EXPECT_EQ(text(form12).trimmed(), c.shows);
    control<QAction>(&reader, c.allNames)->trigger();
    form12 = shell::windowAs<CommentaryWindow>("Form12");
    ASSERT_TRUE(form12);
    EXPECT_EQ(form12->windowTitle(), "Hitchcocks Bible Names");
    EXPECT_EQ(app.dir.read("SELECTO.DAT"), "bndic\r\n");

    // The look-ups on the reader's selection.
    auto* content = control<QPlainTextEdit>(&reader, "txtContent");
    // The selection is "abel," with its comma and in lower case. The test expects the names
    // look-up to find the "Abel" line anyway, reported as an information message.
    content->setPlainText("And abel, the son of Adam; and they wist not.");
    QTextCursor cursor = content->textCursor();
    const qsizetype at = content->toPlainText().indexOf("abel,");
    cursor.setPosition(int(at));
    cursor.setPosition(int(at + 5), QTextCursor::KeepAnchor);
    content->setTextCursor(cursor);
    app.dialogs.messages.clear();
    control<QAction>(&reader, c.nameDisplay)->trigger();
    ASSERT_EQ(app.dialogs.messages.size(), 1u);
    EXPECT_EQ(app.dialogs.messages[0].text, "Abel - vanity; breath\n");
    EXPECT_EQ(app.dialogs.messages[0].title, "Name search");
    EXPECT_EQ(app.dialogs.messages[0].icon, Icon::Information);

    const qsizetype wist = content->toPlainText().indexOf("wist");
    cursor.setPosition(int(wist));
    cursor.setPosition(int(wist + 4), QTextCursor::KeepAnchor);
    content->setTextCursor(cursor);
    // The "D" button runs the dictionary look-up on the selected "wist", which matches the "Wist -
    // knew" entry.
    QTest::mouseClick(dButton, Qt::LeftButton);
    ASSERT_EQ(app.dialogs.messages.size(), 2u);
    EXPECT_EQ(app.dialogs.messages[1].text, "Wist - knew\n");
    EXPECT_EQ(app.dialogs.messages[1].title, "Dictionary search");

    // A fresh cursor at the document start has no selection, so the word look-up warns instead of
    // searching.
    content->setTextCursor(QTextCursor(content->document()));
    control<QAction>(&reader, c.wordDisplay)->trigger();
    ASSERT_EQ(app.dialogs.messages.size(), 3u);
    EXPECT_EQ(app.dialogs.messages[2].text, "You didn't HIGHLIGHT a Word in text area!");
    EXPECT_EQ(app.dialogs.messages[2].icon, Icon::Exclamation);

    control<QAction>(&reader, c.namesHelp)->trigger();
    control<QAction>(&reader, c.wordHelp)->trigger();
    ASSERT_EQ(app.dialogs.messages.size(), 5u);
    EXPECT_EQ(app.dialogs.messages[3].title, "Help display Bible Names Dictionary");
    EXPECT_EQ(app.dialogs.messages[4].title, "Help Dictionary");

    app.programs.commands.clear();
    // Adding words opens the dictionary file in notepad and leaves its contents untouched.
    control<QAction>(&reader, c.addWords)->trigger();
    ASSERT_EQ(app.programs.commands.size(), 1u);
    EXPECT_EQ(app.programs.commands[0].commandLine(), "notepad.exe diction.dat");
    EXPECT_EQ(app.dir.read("DICTION.dat"), "Wist - knew\r\nabide - to stay\r\n");
    // The document window is closed so the next reader starts without one.
    WindowRegistry::instance().close("Form12");
  }
}

TEST_F(CommentaryWindowTest, DisplayAllLoadsTheNamesAnew) {
  // QPointer turns null once the old window is deleted, showing that displayAllNames replaced the
  // window instead of reusing it.
  QPointer<CommentaryWindow> before = request("GEMHC");
  ASSERT_TRUE(before);
  displayAllNames();
  // The old window's deletion is deferred, so the queued deletions are flushed before checking the
  // pointer.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(before.isNull());
  auto* now = shell::windowAs<CommentaryWindow>("Form12");
  ASSERT_TRUE(now);
  EXPECT_EQ(now->windowTitle(), "Hitchcocks Bible Names");
  EXPECT_TRUE(text(now).startsWith("Aaron - a teacher"));
  EXPECT_EQ(app.dir.read("SELECTO.DAT"), "bndic\r\n");

  // A request that cannot be written shows nothing, silently.
  WindowRegistry::instance().close("Form12");
  // A directory is put where the request file goes, so writing the request fails; no window opens
  // and no message appears.
  app.work.remove("SELECTO.DAT");
  std::filesystem::create_directory(app.dir / "SELECTO.DAT");
  displayAllNames();
  EXPECT_EQ(WindowRegistry::instance().find("Form12"), nullptr);
  EXPECT_TRUE(app.dialogs.messages.empty());
}

// ---------------------------------------------------------------------------
// The shipped data

TEST_F(CommentaryWindowTest, ShippedGenesisCommentary) {
  // The small fixture files are removed so that the shipped copies linked in below are the ones
  // read. The test is skipped when the shipped data is absent.
  for (const char* name : {"GEMHC.rtf", "BNDIC.dat"}) app.work.remove(name);
  if (!app.linkShippedData({"GEMHC.rtf", "BNDIC.dat"})) GTEST_SKIP() << "data not built";
  // Every document a request can name ships.
  for (const CommentaryBook& book : commentaryBooks())
    EXPECT_TRUE(platform::fileExists(platform::resolveNoCase(test::appDir(), std::string(book.key) + ".rtf")))
        << book.key;
  // File names are resolved without regard to case, so "bndic.dat" finds the shipped names file
  // however it is capitalised.
  for (const char* other : {"Weight.rtf", "CALENDR.rtf", "bndic.dat", "DICTION.dat"})
    EXPECT_TRUE(platform::fileExists(platform::resolveNoCase(test::appDir(), other))) << other;

  CommentaryWindow* w = request("GEMHC");
  ASSERT_TRUE(w);
  // The window is sized to 9000 twips so the screenshot below has a definite height.
  w->resize(w->width(), shell::twipsToPixelsY(9000 - 450, w));
  const QString shown = text(w);
  EXPECT_TRUE(shown.startsWith("Genesis")) << shown.left(200).toStdString();
  const qsizetype chapter = shown.indexOf("Chapter 1");
  ASSERT_GE(chapter, 0);
  // Chapter and verse headings in bold, the text not.
  QTextCursor at(box(w)->document());
  // charFormat() reports the format of the character before the cursor, so the cursor is placed
  // one past the heading's first character to read that character's weight.
  at.setPosition(int(chapter + 1));
  EXPECT_GE(at.charFormat().fontWeight(), QFont::Bold);
  at.setPosition(int(shown.indexOf("The first verse of the Bible") + 1));
  EXPECT_LT(at.charFormat().fontWeight(), QFont::Bold);
  // The print copy equals the shipped document byte for byte.
  EXPECT_EQ(app.dir.read("DICPRT.rtf"), app.dir.read("GEMHC.rtf"));
  EXPECT_EQ(box(w)->verticalScrollBar()->value(), 0);  // the top shows

  const QPixmap shot = w->grab();
  EXPECT_FALSE(shot.isNull());
  // The screenshot is saved only when LUMEN_SHOT_DIR names a directory.
  if (QByteArray dir = qgetenv("LUMEN_SHOT_DIR"); !dir.isEmpty()) {
    EXPECT_TRUE(shot.save(QString::fromLocal8Bit(dir) + "/form12-genesis.png"));
  }

  // The whole names file under its caption; a name looked up in it.
  w = request("bndic");
  // The names file is shown whole, under the names caption.
  ASSERT_TRUE(w);
  EXPECT_EQ(w->windowTitle(), "Hitchcocks Bible Names");
  EXPECT_TRUE(text(w).contains("Aaron - ")) << text(w).left(200).toStdString();
  // The names look-up accepts a lower-case word with a trailing comma. rfind with position 0 tests
  // only for a prefix, so the first notice must begin with "Aaron - ".
  const auto notices = lookUp(app.work, WordList::Names, "aaron,");
  ASSERT_FALSE(notices.empty());
  EXPECT_EQ(notices[0].title, "Name search");
  EXPECT_EQ(notices[0].text.rfind("Aaron - ", 0), 0u) << notices[0].text;
}

}  // namespace
}  // namespace lumen::reference
