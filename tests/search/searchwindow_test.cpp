// The scripture search window "Form3" through its controls: load, menus and
// hints; a click on a scope entry with each way a term can go; the hand-over
// of large results; Find; the double-click look-ups; size, clock and
// settings; the readers' buttons that open it; and a picture of it.
#include "search/register.h"
#include "search/searchwindow.h"

#include "platform/fontmapper.h"
#include "readers/register.h"
#include "reference/register.h"
#include "reference/register_dictionary.h"
#include "reference/dictionarywindows.h"
#include "shell/clock.h"
#include "shell/qtconvert.h"
#include "shell/twips.h"
#include "shell/windowregistry.h"
#include "tests/support/widgetapp.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace lumen::search {
namespace {

namespace fs = std::filesystem;
using shell::Icon;
using shell::WindowRegistry;

// A small Bible: Genesis, Job and Psalms; Matthew and Revelation.
constexpr std::string_view kOld =
    "Ge:1:1: In the beginning God created the heaven and the earth.\r\n"
    "Ge:1:2: Love is here, and love again.\r\n"
    "Job:1:1: There was a man in the land of Uz, whose name was Job; love,\r\n"
    "Job:1:2: And there were born unto him seven sons\r\n"
    "Psalms:1:1: Blessed is the man; love the law\r\n";
constexpr std::string_view kNew =
    "M't:1:1: The book of the generation of Jesus Christ\r\n"
    "M't:1:2: Abraham begat Isaac; love one another\r\n"
    "M'r:1:1: The beginning of the gospel\r\n"
    "Re:1:1: The Revelation of Jesus Christ\r\n";

// Turns file text into what the results box holds: decoded as Latin-1, with each CRLF made a lone
// "\n". The search files end lines with "\r\n", but the box's plain text does not.
QString shown(std::string_view fileText) {
  return QString::fromLatin1(fileText.data(), qsizetype(fileText.size())).replace("\r\n", "\n");
}

class SearchWindowTest : public ::testing::Test {
 protected:
  // Runs before each test. It registers the "Form3" factory and writes both testament files into
  // the app folder. Tests that need other files write them themselves, and the screenshot test
  // deletes these two again.
  void SetUp() override {
    registerSearchWindow();
    app.dir.write("oldtsmt.asc", kOld);
    app.dir.write("nwtsmt.asc", kNew);
  }

  // Opens the window through the registry by name, so a wrong registration gives null here. It
  // waits until the window is exposed so that later mouse clicks land on laid-out geometry.
  SearchWindow* open() {
    auto* window = qobject_cast<SearchWindow*>(WindowRegistry::instance().show("Form3"));
    if (window) (void)QTest::qWaitForWindowExposed(window);
    return window;
  }
  template <typename T>
  static T* child(QWidget* window, const QString& name) {
    // This uses EXPECT rather than ASSERT because gtest's ASSERT cannot be used in a function that
    // returns a value. A missing child is recorded with its name, and null is returned.
    T* found = window->findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
  }
  static QAction* item(QWidget* w, const QString& name) { return child<QAction>(w, name); }
  static QLineEdit* term(QWidget* w) { return child<QLineEdit>(w, "Text1"); }
  static QCheckBox* box(QWidget* w, int n) { return child<QCheckBox>(w, QStringLiteral("Check%1").arg(n)); }
  static QListWidget* scopes(QWidget* w) { return child<QListWidget>(w, "lstList1"); }
  static QPlainTextEdit* results(QWidget* w) { return child<QPlainTextEdit>(w, "Txtcontent2"); }
  // Panel1 carries the pointer hints and Panel2 the selection or the total, as the tests below
  // read them.
  static QString panel(QWidget* w, int n) {
    return child<QLabel>(w, QStringLiteral("Panel%1").arg(n))->text();
  }
  // A click on a scope entry as the user makes it.
  static void click(QWidget* w, const QString& entry) {
    // The ASSERT here leaves only this helper on failure, and the test goes on with no click made.
    QListWidget* list = scopes(w);
    auto found = list->findItems(entry, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << entry.toStdString();
    // The list is scrolled first so the item's rectangle is inside the viewport. Without this, the
    // click at its centre could miss for entries lower down, such as REVELATION at row 67.
    list->scrollToItem(found[0]);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found[0]).center());
  }
  static void search(QWidget* w, const QString& typed, const QString& entry) {
    // The term must be typed before the click, because the click starts the search and reads the
    // term as it stands then.
    term(w)->setText(typed);
    click(w, entry);
  }
  // A double click in the middle of `word` in the results.
  static void doubleClick(QWidget* w, const QString& word) {
    QPlainTextEdit* text = results(w);
    // Only the first place the word appears is used. For "7225" (size 4) the cursor goes to that
    // index plus 2. The view is then scrolled so that cursorRect lies inside the viewport for the
    // double click.
    const qsizetype at = text->toPlainText().indexOf(word);
    ASSERT_GE(at, 0) << word.toStdString();
    QTextCursor cursor = text->textCursor();
    cursor.setPosition(int(at + word.size() / 2));
    text->setTextCursor(cursor);
    text->ensureCursorVisible();
    QTest::mouseDClick(text->viewport(), Qt::LeftButton, {}, text->cursorRect(cursor).center());
  }
  void install(std::string_view hostPath) {
    // Creates an empty file at a host path under drivesDir, such as "c/Program
    // Files/Accessories/wordpad.exe". The later command-line expectations depend only on the file
    // being there.
    fs::path p = app.drivesDir.path() / hostPath;
    fs::create_directories(p.parent_path());
    app.drivesDir.write(fs::relative(p, app.drivesDir.path()).string(), "");
  }
  // A stand-in for another window, counting how often it is made.
  void registerDummy(const QString& name) {
    // Each time the registry creates the window, made[name] goes up by one. A count of 2 after one
    // earlier show therefore means the window was closed and made again.
    WindowRegistry::instance().add(name, [this, name] {
      ++made[name];
      return new QWidget;
    });
  }

  // The fixture app supplies the folders, the recorded dialogs with their queued answers, the
  // sound and program logs, and the settings context used throughout.
  test::WidgetApp app;
  // Counts per registered name. operator[] starts an unseen name at zero, so unmade windows read
  // 0.
  std::map<QString, int> made;
};

// ---------------------------------------------------------------------------
// Load, controls, menus, hints

TEST_F(SearchWindowTest, LoadFillsTheScopeListAndStartsTheClock) {
  // Covers load state: captions, check boxes, the scope list, results box defaults and the clock.
  SearchWindow* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->objectName(), "Form3");
  EXPECT_EQ(w->windowTitle(), "SCRIPTURE SEARCH");
  EXPECT_EQ(child<QLabel>(w, "Label1")->text(), "Search:");
  EXPECT_EQ(term(w)->text(), "");
  const QString captions[] = {"    Case Sensitive", "Match Whole      Word", "Strong's KJV"};
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(box(w, n)->text(), captions[n - 1]);
    EXPECT_EQ(box(w, n)->toolTip(), "Click box to enable.");
    EXPECT_FALSE(box(w, n)->isChecked());
  }
  QListWidget* list = scopes(w);
  // There are 68 entries: the two "ALL" entries, then the 66 books in canonical order. Genesis is
  // at 2, 2 Samuel is the tenth book so it sits at 11, Acts is the 44th book so it sits at 45, and
  // Revelation is at 67.
  ASSERT_EQ(list->count(), 68);
  EXPECT_EQ(list->item(0)->text(), "ALL OTBOOKS");
  EXPECT_EQ(list->item(1)->text(), "ALL NTBOOKS");
  EXPECT_EQ(list->item(2)->text(), "GENESIS");
  EXPECT_EQ(list->item(11)->text(), "2SAMUEL");
  EXPECT_EQ(list->item(45)->text(), "THE ACTS");
  EXPECT_EQ(list->item(67)->text(), "REVELATION");
  // Sorting stays off, because the scope list must keep canonical book order rather than
  // alphabetical order.
  EXPECT_FALSE(list->isSortingEnabled());
  EXPECT_EQ(list->toolTip(), "Click a book to start");
  EXPECT_TRUE(results(w)->isReadOnly());
  EXPECT_EQ(results(w)->toPlainText(), "");
  // With no settings file, the results box keeps 12 pt. The defaults file gives 9 pt only once a
  // search applies it.
  EXPECT_EQ(results(w)->font().pointSizeF(), 12);
  EXPECT_FALSE(child<QPushButton>(w, "Command1")->isVisible());
  QTimer* timer = child<QTimer>(w, "Timer1");
  EXPECT_EQ(timer->interval(), 1000);
  EXPECT_TRUE(timer->isActive());
  // Nothing else happens until an entry is clicked.
  EXPECT_EQ(app.dir.read("DUM2.TMP"), "");
  EXPECT_TRUE(app.dialogs.messages.empty());

  // The caption clock: 45 spaces, the long time, two spaces, the long date.
  QTest::qWait(1100);
  // The wait is longer than the 1000 ms interval, so the timer has fired at least once and
  // replaced the plain caption.
  const QString title = w->windowTitle();
  EXPECT_TRUE(title.startsWith("SCRIPTURE SEARCH" + QString(45, ' '))) << title.toStdString();
  EXPECT_TRUE(title.endsWith("  " + QLocale::system().toString(QDate::currentDate(), QLocale::LongFormat)));
}

TEST_F(SearchWindowTest, MenusTheirChecksAndSounds) {
  // The sound file must exist, or nothing would be played for the six menus below.
  app.dir.write("drop.wav", "RIFF");
  SearchWindow* w = open();
  auto texts = [](const QList<QAction*>& actions) {
    QStringList out;
    for (QAction* a : actions) out << a->text();
    return out;
  };
  auto menu = [w](const char* name) { return child<QMenu>(w, name); };
  EXPECT_EQ(texts(w->menuBar()->actions()),
            (QStringList{"Exit", "Find", "WordProcessor", "Options", "Default"}));
  EXPECT_EQ(texts(menu("mnuWordProcessor")->actions()), (QStringList{"NotePad", "Word"}));
  EXPECT_EQ(texts(menu("mnuNotePad")->actions()), (QStringList{"New", "Notepad search results"}));
  EXPECT_EQ(texts(menu("mnuWord")->actions()), (QStringList{"New", "Word  search results"}));
  EXPECT_EQ(texts(menu("mnuOptions")->actions()),
            (QStringList{"Font", "Color TextBox", "MSWord enable"}));
  EXPECT_EQ(texts(menu("mnuFont")->actions()), (QStringList{"Font Dialog", "Custom font enable"}));
  EXPECT_EQ(texts(menu("mnuColor")->actions()), (QStringList{"Color Dialog", "Custom textbox enable"}));
  EXPECT_TRUE(item(w, "mnuCustomFont")->isChecked());
  EXPECT_TRUE(item(w, "mnuCustomTextbox")->isChecked());
  EXPECT_FALSE(item(w, "mnuMSWord")->isChecked());

  // aboutToShow is emitted directly, so each submenu's sound handler runs without opening a popup.
  // That gives one "drop.wav" per menu, six in all.
  for (const char* name : {"mnuWordProcessor", "mnuNotePad", "mnuWord", "mnuOptions", "mnuFont", "mnuColor"})
    emit menu(name)->aboutToShow();
  EXPECT_EQ(app.sound.played, std::vector<std::string>(6, "drop.wav"));

  // "Default" switches both custom items and its own caption, back and forth.
  item(w, "mnuDefault")->trigger();
  EXPECT_EQ(item(w, "mnuDefault")->text(), "Custom");
  EXPECT_FALSE(item(w, "mnuCustomFont")->isChecked());
  EXPECT_FALSE(item(w, "mnuCustomTextbox")->isChecked());
  item(w, "mnuDefault")->trigger();
  EXPECT_EQ(item(w, "mnuDefault")->text(), "Default");
  EXPECT_TRUE(item(w, "mnuCustomFont")->isChecked());

  item(w, "mnuExit")->trigger();
  // Exit deletes the window later rather than at once, so deferred deletions are flushed before
  // the registry is asked for it.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(WindowRegistry::instance().find("Form3"), nullptr);
}

TEST_F(SearchWindowTest, HintsFollowThePointer) {
  SearchWindow* w = open();
  auto enter = [](QWidget* control) {
    // The Enter event is sent straight to the control, which is all the hint handlers need; no
    // real pointer movement is required.
    QEvent event(QEvent::Enter);
    QCoreApplication::sendEvent(control, &event);
  };
  struct Case {
    QWidget* control;
    QString hint;
  };
  const Case cases[] = {
      {scopes(w), "Select a book to start search dialog"},
      {box(w, 1), "Check box to make search case sensitive"},
      {box(w, 2), "Check box to make search match complete word"},
      {box(w, 3), "Check box to make search with KJV with Strong's numbers."},
      {results(w), "To find a reference to a word, double click the word"},
  };
  for (const Case& c : cases) {
    enter(c.control);
    EXPECT_EQ(panel(w, 1), c.hint);
  }
  // With Strong's checked, the results hint switches to the number text. The event is sent to the
  // viewport, which is where real pointer entry over the text lands.
  box(w, 3)->setChecked(true);
  enter(results(w)->viewport());
  EXPECT_EQ(panel(w, 1), "To find a Strong's reference to a word, double click the number");
  // A move over the "background" client widget is expected to clear Panel1.
  QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, {});
  QCoreApplication::sendEvent(child<QWidget>(w, "background"), &move);
  EXPECT_EQ(panel(w, 1), "");
}

// ---------------------------------------------------------------------------
// Searching

TEST_F(SearchWindowTest, ClickOnAnEntrySearchesAndShowsTheResult) {
  // This writes the default settings file, so the search below also applies its 9 pt font and
  // white background.
  ASSERT_TRUE(app.context.settings().createDefaults());
  SearchWindow* w = open();
  search(w, "love", "JOB");
  // A result is every matching line, then the end marker and the total line, each ending in CRLF.
  // The same bytes go to DUM2.TMP and PRINT.FIL.
  const std::string expected =
      "Job:1:1: There was a man in the land of Uz, whose name was Job; love,\r\n"
      "        *** END OF SEARCH *** \r\n"
      "Total occurrences for (love) is [ 1 ]\r\n";
  EXPECT_EQ(results(w)->toPlainText(), shown(expected));
  EXPECT_EQ(app.dir.read("DUM2.TMP"), expected);
  EXPECT_EQ(app.dir.read("PRINT.FIL"), expected);
  // BKS.TMP holds every line of the chosen book, hit or not; here both Job verses.
  EXPECT_EQ(app.dir.read("BKS.TMP"),
            "Job:1:1: There was a man in the land of Uz, whose name was Job; love,\r\n"
            "Job:1:2: And there were born unto him seven sons\r\n");
  EXPECT_EQ(panel(w, 2), "Total occurrences for (love) is [ 1 ]");
  EXPECT_TRUE(app.dialogs.messages.empty());
  // No override cursor may remain, so any busy cursor set during the search must have been
  // removed.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  // The stored font and colour: Georgia 9 on white from the default file.
  EXPECT_EQ(results(w)->font().pointSizeF(), 9);
  EXPECT_EQ(results(w)->palette().color(QPalette::Base), QColor(Qt::white));

  // Whole words and case: the term as matched stands in the total.
  box(w, 2)->setChecked(true);
  // Whole word pads the term to " love ". Ge:1:2 "and love again" and Psalms "love the law" match,
  // but Job's "love," does not, giving 2.
  search(w, "love", "ALL OTBOOKS");
  EXPECT_EQ(panel(w, 2), "Total occurrences for ( love ) is [ 2 ]");
  box(w, 2)->setChecked(false);
  box(w, 1)->setChecked(true);
  // With case on, only Ge:1:2's "Love" matches in the Old Testament, so the total is 1 and that
  // verse heads the results.
  search(w, "Love", "ALL OTBOOKS");
  EXPECT_EQ(panel(w, 2), "Total occurrences for (Love) is [ 1 ]");
  EXPECT_TRUE(results(w)->toPlainText().startsWith("Ge:1:2: Love is here"));

  // The keyboard chooses an entry as a click does.
  box(w, 1)->setChecked(false);
  // The last click left ALL OTBOOKS (row 0) current, so Down moves to row 1. With case off, "Love"
  // finds M't:1:2's "love", for a total of 1.
  scopes(w)->setFocus();
  QTest::keyClick(scopes(w), Qt::Key_Down);
  EXPECT_EQ(scopes(w)->currentItem()->text(), "ALL NTBOOKS");
  EXPECT_EQ(panel(w, 2), "Total occurrences for (Love) is [ 1 ]");
  EXPECT_TRUE(results(w)->toPlainText().startsWith("M't:1:2: "));
}

TEST_F(SearchWindowTest, TermsThatAreNotSearchedKeepTheResults) {
  // Each case below must leave the display, DUM2.TMP and the cursor untouched, with Panel2 showing
  // only the selection.
  SearchWindow* w = open();
  search(w, "love", "GENESIS");
  const QString before = results(w)->toPlainText();
  const std::string file = app.dir.read("DUM2.TMP");
  struct Case {
    QString typed;
    bool whole;
    QString message, title;
    Icon icon;
  };
  const Case cases[] = {
      {"", false, " Nothing was entered!", "Try Again", Icon::Exclamation},
      {" ", false, " Nothing was entered!", "Try Again", Icon::Exclamation},
      {"", true, "Word to numerous, cannot be displayed.", "Information", Icon::Information},
      {"the", false, "Word to numerous, cannot be displayed.", "Information", Icon::Information},
      {"and", false, "Word to numerous, cannot be displayed.", "Information", Icon::Information},
      {"7", false, "", "", Icon::None},    // the symbol run: silently
      {"()", false, "", "", Icon::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    app.dialogs.messages.clear();
    // Each case sets Whole Word itself, so it does not inherit the previous case's setting.
    box(w, 2)->setChecked(c.whole);
    search(w, c.typed, "GENESIS");
    if (c.message.isEmpty()) {
      EXPECT_TRUE(app.dialogs.messages.empty());
    } else {
      ASSERT_EQ(app.dialogs.messages.size(), 1u);
      EXPECT_EQ(app.dialogs.messages[0].text, c.message);
      EXPECT_EQ(app.dialogs.messages[0].title, c.title);
      EXPECT_EQ(app.dialogs.messages[0].icon, c.icon);
    }
    EXPECT_EQ(results(w)->toPlainText(), before);
    EXPECT_EQ(app.dir.read("DUM2.TMP"), file);
    EXPECT_EQ(panel(w, 2), "GENESIS selected ");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }
  // "The" is another case than the stop list's "the" and is searched.
  box(w, 2)->setChecked(false);
  search(w, "The", "MATTHEW");
  EXPECT_EQ(panel(w, 2), "Total occurrences for (The) is [ 2 ]");
}

TEST_F(SearchWindowTest, LargeResultsAndLetterRunsGoToTheWordProcessor) {
  // Both programs are installed so the tests can show that Word is chosen only after mnuMSWord is
  // switched on.
  install("c/Program Files/Accessories/wordpad.exe");
  install("c/Program Files/Microsoft Office/winword.exe");
  SearchWindow* w = open();
  search(w, "love", "PSALMS");
  const QString before = results(w)->toPlainText();

  // A run of lower-case letters is searched, and its own result is handed
  // on even though an older "DUM2.TMP" is there.
  app.dir.write("DUM2.TMP", "Total occurrences for (Jesus) is [ 2 ]\r\n");
  // "xyz" has no hits anywhere, yet this letter run is still handed to WordPad with a total of 0.
  search(w, "xyz", "ALL NTBOOKS");
  ASSERT_EQ(app.dialogs.messages.size(), 1u);
  EXPECT_EQ(app.dialogs.messages[0].text, "Your request is large and must be displayed using WordPad.");
  EXPECT_EQ(app.dialogs.messages[0].title, "Information");
  EXPECT_EQ(app.dialogs.messages[0].icon, Icon::Information);
  const std::string own = "        *** END OF SEARCH *** \r\nTotal occurrences for (xyz) is [ 0 ]\r\n";
  EXPECT_EQ(app.dir.read("DUM2.TMP"), own);
  EXPECT_EQ(app.dir.read("PRINT.FIL"), own);
  EXPECT_EQ(app.dir.read("PRINT.WRI"), own);
  // Exactly one program is started, with PRINT.WRI as its argument. The results box keeps the
  // earlier Psalms text.
  ASSERT_EQ(app.programs.commands.size(), 1u);
  EXPECT_EQ(app.programs.commands[0].commandLine(),
            "C:\\Program Files\\Accessories\\wordpad.exe PRINT.WRI");
  EXPECT_EQ(results(w)->toPlainText(), before);
  EXPECT_EQ(panel(w, 2), "Total occurrences for (xyz) is [ 0 ]");

  // A result of 32,768 bytes or more, with Word chosen.
  std::string big;
  // There are 200 lines of about 215–217 bytes each ("Ge:1:" + number + ": love " + 200 x's +
  // CRLF), about 43,000 bytes in all. Every line matches, so the result passes 32,768.
  for (int i = 1; i <= 200; ++i) big += "Ge:1:" + std::to_string(i) + ": love " + std::string(200, 'x') + "\r\n";
  app.dir.write("oldtsmt.asc", big);
  // mnuMSWord starts unchecked, so one trigger turns Word on and the hand-over goes to PRINT.doc
  // and winword.
  item(w, "mnuMSWord")->trigger();
  search(w, "love", "GENESIS");
  ASSERT_EQ(app.dialogs.messages.size(), 2u);
  EXPECT_EQ(app.dialogs.messages[1].text, "Your request is large and must be displayed using Word.");
  EXPECT_GE(app.dir.read("PRINT.FIL").size(), 32768u);
  EXPECT_EQ(app.dir.read("PRINT.doc"), app.dir.read("DUM2.TMP"));
  EXPECT_EQ(app.programs.commands.back().commandLine(),
            "c:\\Program Files\\Microsoft Office\\winword.exe PRINT.doc");
  EXPECT_EQ(results(w)->toPlainText(), before);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(SearchWindowTest, FilesThatCannotBeReadEndTheSearchAndKeepTheResults) {
  SearchWindow* w = open();
  search(w, "love", "GENESIS");
  const QString before = results(w)->toPlainText();
  const std::string print = app.dir.read("PRINT.FIL");
  // Without the Old Testament file, the search stops. The same text appears in Panel2 and in the
  // message, and PRINT.FIL keeps the Genesis result.
  fs::remove(app.dir / "oldtsmt.asc");
  search(w, "God", "ALL OTBOOKS");
  EXPECT_EQ(results(w)->toPlainText(), before);
  EXPECT_EQ(app.dir.read("PRINT.FIL"), print);
  const QString missing = "The scripture file \"oldtsmt.asc\" is missing or cannot be read.";
  EXPECT_EQ(panel(w, 2), missing);
  ASSERT_EQ(app.dialogs.messages.size(), 1u);
  EXPECT_EQ(app.dialogs.messages[0].text, missing);
  EXPECT_EQ(app.dialogs.messages[0].title, "Scripture file missing");
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  fs::remove(app.dir / "BKS.TMP");
  // A folder in place of BKS.TMP makes that file impossible to write, which must end the search
  // with a "Cannot write" message.
  fs::create_directory(app.dir / "BKS.TMP");
  search(w, "love", "MATTHEW");
  EXPECT_EQ(results(w)->toPlainText(), before);
  ASSERT_EQ(app.dialogs.messages.size(), 2u);
  EXPECT_EQ(app.dialogs.messages[1].title, "Cannot write");
  EXPECT_TRUE(app.dialogs.messages[1].text.contains("\"BKS.TMP\" cannot be written"));
  fs::remove(app.dir / "BKS.TMP");

  // A "PRINT.FIL" that cannot be written: the result shows, the message says so.
  fs::remove(app.dir / "PRINT.FIL");
  // A folder in place of PRINT.FIL: the result is still displayed, and only an ERROR message
  // reports the failure.
  fs::create_directory(app.dir / "PRINT.FIL");
  search(w, "love", "MATTHEW");
  EXPECT_TRUE(results(w)->toPlainText().startsWith("M't:1:2: "));
  ASSERT_EQ(app.dialogs.messages.size(), 3u);
  EXPECT_EQ(app.dialogs.messages[2].text, "File doesn't exit!");
  EXPECT_EQ(app.dialogs.messages[2].title, "ERROR");
}

// ---------------------------------------------------------------------------
// Display settings

TEST_F(SearchWindowTest, DisplaySettingsAreReadAtEverySearch) {
  // Font and colour are read from the settings file at each search, not once when the window
  // loads.
  SearchWindow* w = open();
  // No settings file: the font stays, and the colour dialog opens.
  app.dialogs.colorAnswers.push_back(shell::ColorRef(0x00C0FFFF));
  search(w, "love", "GENESIS");
  EXPECT_EQ(app.dialogs.colorRequests, 1);
  EXPECT_EQ(results(w)->font().pointSizeF(), 12);
  EXPECT_EQ(results(w)->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xC0));

  ASSERT_TRUE(app.context.settings().createDefaults());
  // A bold Courier New 14 pt font, whose colour value the test expects to come out as red.
  shell::FontSettings chosen{"Courier New", 14, true, false, false, false, 0x000000FF};
  app.dialogs.fontAnswers.push_back(chosen);
  // Both dialog items write to the "form3" section at once. The check box text and the label
  // background change immediately, but the results box changes only at the next search.
  item(w, "mnuFontDialog")->trigger();
  app.dialogs.colorAnswers.push_back(shell::ColorRef(0x00E0E0E0));
  item(w, "mnuColorDialog")->trigger();
  const shell::SettingsFile settings = app.context.settings();
  EXPECT_EQ(settings.readFont("form3").appliedTo({}).name, "Courier New");
  EXPECT_EQ(settings.readFont("form3").appliedTo({}).size, 14);
  EXPECT_EQ(settings.readColor("form3"), shell::ColorRef(0x00E0E0E0));
  EXPECT_EQ(box(w, 1)->palette().color(QPalette::WindowText), QColor(Qt::red));
  EXPECT_EQ(child<QLabel>(w, "Label1")->palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));

  // This search picks up the stored font, weight and text colour.
  search(w, "love", "GENESIS");
  EXPECT_EQ(results(w)->font().pointSizeF(), 14);
  EXPECT_TRUE(results(w)->font().bold());
  EXPECT_EQ(results(w)->palette().color(QPalette::Text), QColor(Qt::red));

  // Default: Georgia 9, black on white, whatever the file says.
  item(w, "mnuDefault")->trigger();
  search(w, "love", "GENESIS");
  EXPECT_EQ(results(w)->font().pointSizeF(), 9);
  EXPECT_FALSE(results(w)->font().bold());
  EXPECT_EQ(results(w)->palette().color(QPalette::Text), QColor(Qt::black));
  EXPECT_EQ(results(w)->palette().color(QPalette::Base), QColor(Qt::white));
  EXPECT_EQ(box(w, 3)->palette().color(QPalette::Window), QColor(Qt::white));
  EXPECT_EQ(app.dialogs.colorRequests, 2);
}

// ---------------------------------------------------------------------------
// Find and the editors

TEST_F(SearchWindowTest, FindSelectsEachHitWhileAskedToGoOn) {
  SearchWindow* w = open();
  search(w, "love", "ALL OTBOOKS");
  const QString text = results(w)->toPlainText();
  auto selected = [w] { return results(w)->textCursor().selectedText(); };
  auto start = [w] { return results(w)->textCursor().selectionStart(); };

  // The answer's spaces and upper case are ignored. Yes continues from the first hit to the
  // second; No stops there. That makes two prompts.
  app.dialogs.inputAnswers.push_back(QString("  LOVE "));
  app.dialogs.answers = {shell::Answer::Yes, shell::Answer::No};
  item(w, "mnuFind")->trigger();
  ASSERT_EQ(app.dialogs.inputs.size(), 1u);
  EXPECT_EQ(app.dialogs.inputs[0].prompt, "Enter scripture to be found:");
  EXPECT_EQ(app.dialogs.inputs[0].title, "FIND");
  ASSERT_EQ(app.dialogs.messages.size(), 2u);
  EXPECT_EQ(app.dialogs.messages[0].text, "Find next occurrence?");
  EXPECT_EQ(app.dialogs.messages[0].title, "FIND");
  EXPECT_EQ(app.dialogs.messages[0].buttons, shell::Buttons::YesNo);
  EXPECT_EQ(app.dialogs.messages[0].defaultButton, shell::Answer::No);
  // The first hit is Ge:1:2's "Love" and the second is its "love", which is also the first
  // exact-case "love" in the text.
  EXPECT_EQ(selected(), "love");  // the second hit
  EXPECT_EQ(start(), text.indexOf("love"));

  // Whole words: only the word is selected; case on: exact.
  box(w, 2)->setChecked(true);
  app.dialogs.messages.clear();
  // With Whole Word on, only a standalone "Love" is selected, just past the space before it.
  app.dialogs.inputAnswers.push_back(QString("love"));
  item(w, "mnuFind")->trigger();
  EXPECT_EQ(selected(), "Love");
  EXPECT_EQ(start(), text.indexOf(" Love ") + 1);
  box(w, 2)->setChecked(false);
  box(w, 1)->setChecked(true);
  app.dialogs.messages.clear();
  // With case on, "LOVE" matches nothing, so a single "String not found." message is shown.
  app.dialogs.inputAnswers.push_back(QString("LOVE"));
  item(w, "mnuFind")->trigger();
  ASSERT_EQ(app.dialogs.messages.size(), 1u);
  EXPECT_EQ(app.dialogs.messages[0].text, "String not found.");
  EXPECT_EQ(app.dialogs.messages[0].title, "FIND");

  // An empty or cancelled answer does nothing.
  app.dialogs.messages.clear();
  // One blank answer, then a trigger with no queued answer. Neither may show any message.
  app.dialogs.inputAnswers.push_back(QString("   "));
  item(w, "mnuFind")->trigger();
  item(w, "mnuFind")->trigger();
  EXPECT_TRUE(app.dialogs.messages.empty());
}

TEST_F(SearchWindowTest, EditorItemsExportTheResult) {
  install("c/Program Files/Accessories/wordpad.exe");
  SearchWindow* w = open();
  search(w, "love", "GENESIS");
  const std::string print = app.dir.read("PRINT.FIL");
  auto last = [&] { return app.programs.commands.back().commandLine(); };
  // PRINT.FIL is copied to PRINT.TXT, and Notepad is started with its full path.
  item(w, "mnuNotePadResults")->trigger();
  EXPECT_EQ(last(), "NOTEPAD " + (app.dir / "PRINT.TXT").string());
  EXPECT_EQ(app.dir.read("PRINT.TXT"), print);
  // Word is not enabled here, so the result goes to WordPad as PRINT.WRI.
  item(w, "mnuWordResults")->trigger();
  EXPECT_EQ(last(), "C:\\Program Files\\Accessories\\wordpad.exe PRINT.WRI");
  EXPECT_EQ(app.dir.read("PRINT.WRI"), print);
  // The hidden Command1 button starts a third program; clicking it directly works even though it
  // is not visible.
  child<QPushButton>(w, "Command1")->click();
  EXPECT_EQ(app.programs.commands.size(), 3u);
  // The two "New" items start their editors with no result file: WordPad with no argument, Notepad
  // with Untitled.TXT.
  item(w, "mnuWordNew")->trigger();
  EXPECT_EQ(last(), "C:\\Program Files\\Accessories\\wordpad.exe");
  item(w, "mnuNotePadNew")->trigger();
  EXPECT_EQ(last(), "NOTEPAD " + (app.dir / "Untitled.TXT").string());
}

// ---------------------------------------------------------------------------
// Double-click look-ups

TEST_F(SearchWindowTest, StrongsNumbersByTheSearchedTestament) {
  // Both look-up windows are registered through the counting factory, so their creations can be
  // counted.
  registerDummy("Form14");
  registerDummy("Form15");
  app.dir.write("oldtsms.asc", "Ge:1:1: In the beginning 7225 God 430 created 1254-8804 the heaven\r\n");
  app.dir.write("nwtsmts.asc", "M't:1:1: The book 976 of the generation 1078\r\n");
  // Each Hebrew entry is a five-digit number line followed by its word. 7225 is padded to "07225",
  // so the look-up yields "re'shiyth".
  app.dir.write("strongheb.asc", "01254\r\nbara'\r\n01255\r\nnext\r\n07225\r\nre'shiyth\r\n07226\r\n");
  app.dir.write("stronggrk.asc", "00976\r\nbiblos\r\n00977\r\nnext\r\n");
  app.dir.write("OT.VRB", " 8804 Perfect \r\n");
  SearchWindow* w = open();
  box(w, 3)->setChecked(true);
  search(w, "beginning", "GENESIS");
  ASSERT_TRUE(results(w)->toPlainText().contains("7225 God"));

  // Form15 is shown once here, so a count of 2 below means the look-up closed it and created it
  // again.
  WindowRegistry::instance().show("Form15");  // an earlier entry still open
  doubleClick(w, "7225");
  EXPECT_EQ(app.dir.read("SELECTS.DAT"), "re'shiyth\r\n");
  EXPECT_EQ(made["Form15"], 2);  // closed and made anew: the Hebrew entry
  EXPECT_EQ(made["Form14"], 0);
  // For "1254-8804", 1254 gives "bara'", followed by a " " line and the OT.VRB line for 8804. This
  // makes Form15's third creation.
  doubleClick(w, "1254-8804");
  EXPECT_EQ(results(w)->textCursor().selectedText(), "1254-8804");
  EXPECT_EQ(app.dir.read("SELECTS.DAT"), "bara'\r\n \r\n 8804 Perfect \r\n");

  // A word is no number: nothing is looked up or shown.
  app.dir.write("SELECTS.DAT", "kept");
  // A word rather than a number still closes Form15 but does not reopen it, so the count stays 3
  // and the registry no longer finds it.
  doubleClick(w, "beginning");
  EXPECT_EQ(app.dir.read("SELECTS.DAT"), "kept");
  EXPECT_EQ(made["Form15"], 3);
  EXPECT_EQ(WindowRegistry::instance().find("Form15"), nullptr);

  // After a New Testament search, 976 is looked up in the Greek file and opens Form14.
  search(w, "book", "ALL NTBOOKS");
  doubleClick(w, "976");
  EXPECT_EQ(app.dir.read("SELECTS.DAT"), "biblos\r\n");
  EXPECT_EQ(made["Form14"], 1);  // the Greek entry

  // A double-click on white space selects nothing.
  QPlainTextEdit* text = results(w);
  const QString all = text->toPlainText();
  QTextCursor cursor = text->textCursor();
  // Two characters into the marker's leading spaces is white space, which is expected to give the
  // "HIGHLIGHT" warning.
  cursor.setPosition(int(all.indexOf("        ***") + 2));
  text->setTextCursor(cursor);
  QTest::mouseDClick(text->viewport(), Qt::LeftButton, {}, text->cursorRect(cursor).center());
  ASSERT_EQ(app.dialogs.messages.size(), 1u);
  EXPECT_EQ(app.dialogs.messages[0].text, "You didn't HIGHLIGHT a Word in text area!");
  EXPECT_EQ(app.dialogs.messages[0].title, "Try Again");
  EXPECT_EQ(app.dialogs.messages[0].icon, Icon::Exclamation);
}

TEST_F(SearchWindowTest, ReferenceLookUpShowsItsOwnMessageInsteadOfThePopUp) {
  reference::registerDictionaryWindows();
  registerDummy("Formsrch");  // this window never shows it
  // Books are matched by the first word of their idx entries: Easton has Jesus and Moses, Nave has
  // ABADDON and MOSES, Torry has Christ.
  app.dir.write("nwtsmt.asc",
                "M't:1:1: The book of the generation of JESUS Christ, Moses and Abaddon\r\n");
  app.dir.write("Easton.idx", "T0000001 Jesus\r\nT0000006 Moses\r\n");
  app.dir.write("Easton.dat", "$$T0000006\r\n\\Moses\\\r\nDrawn out.\r\n");
  app.dir.write("Naves.idx", "T5000001 ABADDON\r\nT5000003 MOSES\r\n");
  app.dir.write("nave.dat", "$$T5000001\r\n\\ABADDON\\\r\nThe angel.\r\n$$T5000003\r\n\\MOSES\\\r\nLaw.\r\n");
  app.dir.write("Torry.idx", "T8000002 Christ\r\n");
  app.dir.write("Torry.dat", "$$T8000002\r\n\\Christ\\\r\nThe Son.\r\n");
  SearchWindow* w = open();
  search(w, "book", "MATTHEW");

  struct Case {
    QString word;
    bool tabbed;
    int tab;
    QString message;  // "" for none
  };
  const Case cases[] = {
      {"Moses", true, 0, "\n\nWord not in Torry's Topics!"},
      {"Abaddon", true, 1, "Word not in Easton's dictionary!\n\nWord not in Torry's Topics!"},
      {"Christ,", true, 1, ""},  // Nave's fixed line is the first tab filled
      // "JESUS" is not turned into "Jesus" for Easton's; Nave's fixed line
      // still finds it.
      {"JESUS", true, 1, "Word not in Easton's dictionary!\n\nWord not in Torry's Topics!"},
      {"generation", false, 0,
       "Word not in Easton's dictionary!\nWord not in Nave's Topics!\nWord not in Torry's Topics!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word.toStdString());
    app.dialogs.messages.clear();
    doubleClick(w, c.word);
    // The tabbed window appears only when at least one dictionary has the word. Its selected tab
    // is checked only in that case.
    auto* tabbed = shell::windowAs<reference::TabbedDictionaryWindow>("Form11");
    EXPECT_EQ(tabbed != nullptr, c.tabbed);
    if (tabbed && c.tabbed) {
      EXPECT_EQ(tabbed->selectedTab(), c.tab);
    }
    if (c.message.isEmpty()) {
      EXPECT_TRUE(app.dialogs.messages.empty());
    } else {
      ASSERT_EQ(app.dialogs.messages.size(), 1u);
      EXPECT_EQ(app.dialogs.messages[0].text, c.message);
      EXPECT_EQ(app.dialogs.messages[0].title, "Search Results");
      EXPECT_EQ(app.dialogs.messages[0].icon, Icon::Information);
    }
  }
  // The look-up never creates Formsrch and never writes SELECTE.DAT.
  EXPECT_EQ(made["Formsrch"], 0);
  EXPECT_EQ(app.dir.read("SELECTE.DAT"), "");
}

// ---------------------------------------------------------------------------
// Size and the readers

TEST_F(SearchWindowTest, SizeRulesAndLeastSize) {
  SearchWindow* w = open();
  // The minimum is the window minimum less the frame, converted from twips. Resizing to 1×1 must
  // clamp the window to exactly that size.
  const QSize least = shell::twipsToPixels(kMinWidth - kFrameWidth, kMinHeight - kFrameHeight, w);
  EXPECT_EQ(w->minimumSize(), least);
  w->resize(1, 1);
  QCoreApplication::processEvents();
  EXPECT_EQ(w->size(), least);

  for (QSize size : {QSize(900, 760), QSize(700, 640), least}) {
    w->resize(size);
    QCoreApplication::processEvents();
    // The frame width is added back, because the layout constants are measured against the whole
    // window, frame included.
    const int windowWidth = w->width() + shell::twipsToPixelsX(kFrameWidth, w);
    const int windowHeight = w->height() + shell::twipsToPixelsY(kFrameHeight, w);
    QWidget* text = results(w);
    EXPECT_EQ(text->width(), windowWidth - shell::twipsToPixelsX(kResultsNarrower, w));
    EXPECT_LE(text->height(), windowHeight - shell::twipsToPixelsY(kResultsLower, w));
    EXPECT_LE(scopes(w)->height(), windowHeight - shell::twipsToPixelsY(kListLower, w));
    // The scope list must stay taller than the results box at every size tried, the least size
    // included.
    EXPECT_GT(scopes(w)->height(), text->height());
    // Everything inside the client area, nothing overlapping.
    QWidget* client = child<QWidget>(w, "background");
    for (QWidget* c : {static_cast<QWidget*>(scopes(w)), text, static_cast<QWidget*>(term(w)),
                       static_cast<QWidget*>(box(w, 1)), static_cast<QWidget*>(box(w, 2)),
                       static_cast<QWidget*>(box(w, 3))})
      EXPECT_TRUE(client->rect().contains(c->geometry())) << c->objectName().toStdString();
    EXPECT_FALSE(scopes(w)->geometry().intersects(text->geometry()));
    EXPECT_FALSE(box(w, 1)->geometry().intersects(box(w, 2)->geometry()));
    EXPECT_FALSE(term(w)->geometry().intersects(box(w, 3)->geometry()));
  }
  // Minimised, nothing moves.
  const QRect before = results(w)->geometry();
  // While the window is minimised, the results box must keep its earlier geometry.
  w->showMinimized();
  QCoreApplication::processEvents();
  EXPECT_EQ(results(w)->geometry(), before);
}

TEST_F(SearchWindowTest, ReadersSearchButtonsOpenIt) {
  readers::registerReaderWindows();
  for (const char* reader : {"OTFORM1", "NTFORM1"}) {
    SCOPED_TRACE(reader);
    QWidget* r = WindowRegistry::instance().show(reader);
    // The reader windows use different buttons: SSCommand6 in OTFORM1 and SSCommand3 in NTFORM1.
    // Comparing with std::string compares the text, not the pointer.
    auto* button = child<QPushButton>(r, reader == std::string("OTFORM1") ? "SSCommand6" : "SSCommand3");
    ASSERT_TRUE(button->isEnabled());
    button->click();
    auto* search = shell::windowAs<SearchWindow>("Form3");
    ASSERT_NE(search, nullptr);
    EXPECT_TRUE(search->isVisible());
    // It receives nothing from the reader that opened it.
    EXPECT_EQ(term(search)->text(), "");
    // The window is closed so that the second reader's click opens it afresh.
    search->close();
  }
}

// A picture of the window after a search of the shipped Psalms, for looking
// at; written when LUMEN_SHOT_DIR names a folder.
TEST_F(SearchWindowTest, ScreenshotOfPsalmsLove) {
  // The fixture's small files are removed so that only the linked shipped data is searched. The
  // test is skipped when that data has not been built.
  fs::remove(app.dir / "oldtsmt.asc");
  fs::remove(app.dir / "nwtsmt.asc");
  if (!app.linkShippedData({"oldtsmt.asc", "nwtsmt.asc"})) GTEST_SKIP() << "data not built";
  // A real font mapper is used so the picture shows the mapped fonts.
  platform::FontMapper fonts;
  app.context.fonts = &fonts;
  ASSERT_TRUE(app.context.settings().createDefaults());
  SearchWindow* w = open();
  search(w, "love", "PSALMS");
  // In the shipped Psalms, "love" gives a total of 46, with Psalms 4:2 as the first hit.
  EXPECT_EQ(panel(w, 2), "Total occurrences for (love) is [ 46 ]");
  EXPECT_TRUE(results(w)->toPlainText().startsWith("Psalms:4:2: "));
  QPixmap picture = w->grab();
  EXPECT_FALSE(picture.isNull());
  // A second picture is taken at the least size. Both pictures are saved only when LUMEN_SHOT_DIR
  // is set.
  w->resize(1, 1);
  QCoreApplication::processEvents();
  QPixmap least = w->grab();
  if (const char* dir = std::getenv("LUMEN_SHOT_DIR")) {
    picture.save(QString::fromLocal8Bit(dir) + "/form3-psalms-love.png");
    least.save(QString::fromLocal8Bit(dir) + "/form3-least.png");
  }
}

}  // namespace
}  // namespace lumen::search
