// The dictionary windows through their controls: the reference display
// into "Form11" or the "Formsrch" pop-up, the tabs and their markers, jumps
// in each box, Back, Print and Help; "Form1" with its size limit; and the
// readers' double-click on the shipped data.
#include "reference/dictionarywindows.h"
#include "reference/indexwindows_core.h"
#include "reference/referencedisplay.h"
#include "reference/register_dictionary.h"

#include "platform/fontmapper.h"
#include "readers/readercommands.h"
#include "readers/readerprofile.h"
#include "readers/readerwindow.h"
#include "shell/twips.h"
#include "shell/windowregistry.h"
#include "tests/support/widgetapp.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace lumen::reference {
namespace {

using shell::WindowRegistry;

// Appends CRLF after every line, the last one included, so the fixtures end their lines the way
// the data files do; {"a", "b"} gives "a\r\nb\r\n", and an empty list gives an empty string.
std::string crlf(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) (text += line) += "\r\n";
  return text;
}

// These are the first texts each tab box shows when its work did not find the word. The leading
// spaces belong to the expected strings, and the tests compare them exactly.
const QString kEastonInitial = QString(27, ' ') + "Selection not in Eastons index.";
const QString kNaveInitial = QString(29, ' ') + "Selection not in Naves index.";
const QString kTorreyInitial = QString(30, ' ') + "Selection not in Torrys index.";

// Fixture that writes a small invented Easton, Nave and Torrey data set into the test app's
// directory. The tabbed window ("Form11"), the pop-up ("Formsrch") and the two-pane window
// ("Form1") all run on that data.
class DictionaryWindowsTest : public ::testing::Test {
 protected:
  // The windows are registered before any look-up so the registry can create them by name. The
  // pop-up pause is cut to 40 ms, which lets the pop-up test's polling loop (at most 100 waits of
  // 10 ms) see it close.
  void SetUp() override {
    registerDictionaryWindows();
    NotFoundPopup::setPause(std::chrono::milliseconds(40));
    app.dir.write("drop.wav", "RIFF");
    // An index line is an id followed by a headword. In the data file, an entry is a "$$" id line,
    // then the headword between backslashes, then its text. Ain's text holds two blue ids:
    // Easton's own T0000006 and Nave's T5000001, which the jump test uses.
    app.dir.write("Easton.idx", "T0000002 Ain\r\nT0000005 Israel\r\nT0000006 Moses\r\n");
    app.dir.write("Easton.dat",
                  crlf({"$$T0000002", "\\Ain\\", "An eye; a fountain.",
                        "See \\cf1 T0000006 Moses\\cf0  and \\cf1 T5000001 ABADDON\\cf0 .", "$$T0000005",
                        "\\Israel\\", "The name given to Jacob.", "$$T0000006", "\\Moses\\",
                        "Drawn out of the water."}));
    // nave.dat holds ISRAEL (T5002581), which Naves.idx does not list. The "Israel" look-up still
    // expects that entry, so it reaches Nave's box by a fixed line rather than through the index.
    // Nave's MOSES text carries Torrey's id, which the jump test uses.
    app.dir.write("Naves.idx", "T5000001 ABADDON\r\nT5000003 MOSES\r\nT5001556 EL-ELOHE-ISRAEL\r\n");
    app.dir.write("nave.dat", crlf({"$$T5000001", "\\ABADDON\\", "The angel of the bottomless pit Re 9:11",
                                    "$$T5001556", "\\EL-ELOHE-ISRAEL\\", "Name of an altar Ge 33:20",
                                    "$$T5002581", "\\ISRAEL\\", "A name given to Jacob Ge 32:28",
                                    "$$T5000003", "\\MOSES\\", "Law of See \\cf1 T8000002 Moses\\cf0"}));
    // Torrey's work knows only Moses, so other words leave its tab with its first text.
    app.dir.write("Torry.idx", "T8000002 Moses\r\n");
    app.dir.write("Torry.dat", crlf({"$$T8000002", "\\Moses\\", "Meekness of Nu 12:3"}));
  }
  // Clears the reader commands so state set up through a ReaderWindow does not carry into the next
  // test.
  void TearDown() override { readers::clearReaderCommands(); }

  // Returns the registered "Form11" as the tabbed type. The tests read a null result as the window
  // being closed.
  static TabbedDictionaryWindow* tabbed() { return shell::windowAs<TabbedDictionaryWindow>("Form11"); }
  static QTabWidget* tabs(QWidget* w) { return w->findChild<QTabWidget*>("SSTab1"); }
  // Boxes are found by object name. Boxes 1 to 3 are the Easton, Nave and Torrey tabs, and 4 is
  // the bottom box that Back fills, as the tests below use them.
  static RichEntryBox* box(QWidget* w, int number) {
    return w->findChild<RichEntryBox*>(QStringLiteral("RichTextBox%1").arg(number));
  }
  static QString shown(QWidget* w, int number) { return box(w, number)->toPlainText(); }
  // A failed ASSERT here leaves only this helper, not the calling test.
  static void trigger(QWidget* w, const char* action) {
    auto* item = w->findChild<QAction*>(action);
    ASSERT_TRUE(item) << action;
    item->trigger();
  }
  // Selects text in a box as the keyboard would: the jump runs at once.
  static void select(RichEntryBox* box, const QString& text) {
    // Only the first occurrence of the text is selected. The anchor is set first and then moved
    // with KeepAnchor, so the box receives one finished selection.
    const qsizetype at = box->toPlainText().indexOf(text);
    ASSERT_GE(at, 0) << text.toStdString();
    QTextCursor cursor(box->document());
    cursor.setPosition(int(at));
    cursor.setPosition(int(at + text.size()), QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
  }
  // Passes no owner widget. The result is null when the look-up ends without a "Form11", as a
  // not-found word does.
  TabbedDictionaryWindow* lookUp(const QString& word) {
    referenceLookupFrom(nullptr, word);
    return tabbed();
  }
  // Puts an empty wordpad.exe on the fake C drive, which gives the print commands an editor to
  // start. The expected command lines name this path.
  void installWordPad() {
    std::filesystem::create_directories(app.drivesDir / "c/Program Files/Accessories");
    app.drivesDir.write("c/Program Files/Accessories/wordpad.exe", "");
  }
  // Flattens the recorded program starts into command lines so a whole sequence can be compared at
  // once.
  std::vector<std::string> commandLines() const {
    std::vector<std::string> lines;
    for (const auto& c : app.programs.commands) lines.push_back(c.commandLine());
    return lines;
  }

  test::WidgetApp app;
};

TEST_F(DictionaryWindowsTest, OpensWithItsTabsMenusAndInitialTexts) {
  // The Easton and Torrey indexes are emptied so that only Nave's can find "Abaddon". "Abaddon"
  // matches Nave's "ABADDON" whatever the case.
  app.dir.write("Easton.idx", "");
  app.dir.write("Torry.idx", "");
  TabbedDictionaryWindow* w = lookUp("Abaddon");
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), "Dictionary");
  ASSERT_EQ(tabs(w)->count(), 3);
  EXPECT_EQ(tabs(w)->tabText(0), "Eastons Bible Dictionary");
  EXPECT_EQ(tabs(w)->tabText(1), "Naves Topics");
  EXPECT_EQ(tabs(w)->tabText(2), "Torry Topics");
  // Only Nave's found the word: its tab is in front and carries the marker;
  // the others keep their first texts in 12-point type.
  EXPECT_EQ(w->selectedTab(), 1);
  EXPECT_EQ(shown(w, 1), kEastonInitial);
  EXPECT_EQ(shown(w, 3), kTorreyInitial);
  EXPECT_DOUBLE_EQ(box(w, 1)->font().pointSizeF(), 12);
  EXPECT_TRUE(shown(w, 2).contains("The angel of the bottomless pit Re 9:11"));
  EXPECT_TRUE(shown(w, 2).contains("ABADDON"));
  EXPECT_EQ(shown(w, 4), "");
  EXPECT_FALSE(w->tabMarked(0));
  EXPECT_TRUE(w->tabMarked(1));
  EXPECT_FALSE(w->tabMarked(2));
  // The marker is the tab's icon: the marked tab has one, and the unmarked tabs have a null icon.
  EXPECT_TRUE(tabs(w)->tabIcon(0).isNull());
  EXPECT_FALSE(tabs(w)->tabIcon(1).isNull());
  auto* picture = w->findChild<QLabel*>("Picture1");
  ASSERT_TRUE(picture);
  EXPECT_FALSE(picture->isVisible());
  // Every box is read-only. Selecting text is the only way a user acts on a box.
  for (int n = 1; n <= 4; ++n) EXPECT_TRUE(box(w, n)->isReadOnly()) << n;

  struct Item {
    const char* name;
    const char* text;
  };
  // Each menu action is checked by its object name against its caption.
  for (const Item& item : {Item{"Exit1", "Exit"}, Item{"Eastc", "Eastons"}, Item{"NavC", "Naves"},
                           Item{"Tor1", "Torry"}, Item{"Wintop", "Top Window"}, Item{"Winbot", "Bottom Window"},
                           Item{"Helpit1", "Help"}}) {
    auto* action = w->findChild<QAction*>(item.name);
    ASSERT_TRUE(action) << item.name;
    EXPECT_EQ(action->text(), item.text);
  }
  // Opening "Back" and "Print" clicks.
  for (const char* menu : {"Backsub", "Print1"}) {
    // The list is cleared before each menu so each menu opening is shown to play exactly one
    // drop.wav.
    app.sound.played.clear();
    // Emitting aboutToShow runs the menu's opening handler without showing the menu.
    emit w->findChild<QMenu*>(menu)->aboutToShow();
    EXPECT_EQ(app.sound.played, std::vector<std::string>{"drop.wav"}) << menu;
  }
  EXPECT_EQ(w->findChild<QMenu*>("Backsub")->title(), "Back");
  EXPECT_EQ(w->findChild<QMenu*>("Print1")->title(), "Print");

  trigger(w, "Helpit1");
  // The test app's dialogs record message boxes instead of showing them, so the Help text is
  // checked word for word.
  ASSERT_EQ(app.dialogs.messages.size(), 1u);
  const shell::Message& help = app.dialogs.messages[0];
  EXPECT_EQ(help.title, "Help Dictionary");
  EXPECT_EQ(help.icon, shell::Icon::Information);
  EXPECT_EQ(help.text,
            "If a word is the color blue then double click\nit to display that topic.\n \n"
            "To return to first topic click 'Back' then select\nEaston's, Nave's or Torry's and text will display\n"
            "in bottom window \n \n \nClick Print to print text from top or bottom window");

  // Exit closes the window, which also takes it out of the registry.
  trigger(w, "Exit1");
  EXPECT_FALSE(WindowRegistry::instance().find("Form11"));
}

TEST_F(DictionaryWindowsTest, LookUpFillsEveryTabThatFoundTheWord) {
  // The trailing comma does not stop Moses being found in all three works. The clipboard, by
  // contrast, gets the raw selection with its comma. With all three tabs marked, the first tab is
  // in front.
  TabbedDictionaryWindow* w = lookUp("Moses,");
  ASSERT_TRUE(w);
  EXPECT_EQ(w->selectedTab(), 0);
  EXPECT_TRUE(shown(w, 1).contains("Drawn out of the water."));
  // The \cf1 and \cf0 markup of the blue id is rendered as rich text, so only the plain words stay
  // in the box.
  EXPECT_TRUE(shown(w, 2).contains("Law of See T8000002 Moses"));
  EXPECT_TRUE(shown(w, 3).contains("Meekness of Nu 12:3"));
  for (int tab = 0; tab < 3; ++tab) EXPECT_TRUE(w->tabMarked(tab)) << tab;
  // The selection replaced the clipboard's content.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "Moses,");

  // "Israel": Nave's two fixed lines, both documents shown one after another.
  TabbedDictionaryWindow* again = lookUp(" Israel ");
  ASSERT_TRUE(again);
  const QString nave = shown(again, 2);
  EXPECT_TRUE(nave.contains("Name of an altar Ge 33:20"));
  EXPECT_TRUE(nave.contains("A name given to Jacob Ge 32:28"));
  // The entry found through the index comes before the entry from the fixed line.
  EXPECT_LT(nave.indexOf("EL-ELOHE-ISRAEL"), nave.indexOf("A name given"));
  EXPECT_EQ(shown(again, 3), kTorreyInitial);
  EXPECT_FALSE(again->tabMarked(2));
}

TEST_F(DictionaryWindowsTest, EmptySelectionsGiveTryAgain) {
  // SELECTE.DAT is filled beforehand to show that a blank selection leaves the hand-off file from
  // the earlier look-up untouched.
  app.dir.write("SELECTE.DAT", "00000006 Moses\r\n");
  // A null string and a run of spaces both count as no selection. Each produces its own "Try
  // Again" box.
  for (const QString& selection : {QString(), QStringLiteral("   ")}) {
    const LookupResult result = referenceLookupFrom(nullptr, selection);
    EXPECT_EQ(result.outcome, LookupResult::Outcome::NoHighlight);
  }
  ASSERT_EQ(app.dialogs.messages.size(), 2u);
  for (const shell::Message& m : app.dialogs.messages) {
    EXPECT_EQ(m.text, "You didn't HIGHLIGHT a Word in text area!");
    EXPECT_EQ(m.title, "Try Again");
    EXPECT_EQ(m.icon, shell::Icon::Exclamation);
  }
  EXPECT_FALSE(WindowRegistry::instance().find("Form11"));
  EXPECT_EQ(app.dir.read("SELECTE.DAT"), "00000006 Moses\r\n");
}

TEST_F(DictionaryWindowsTest, NotFoundShowsThePopUpUntilItsTimerCloses) {
  // "Form11" is opened first to show that a failed look-up closes it.
  lookUp("Moses");
  ASSERT_TRUE(WindowRegistry::instance().find("Form11"));
  app.sound.played.clear();
  // "Ai" is a prefix of Easton's "Ain" but counts as not found, because the match is on the whole
  // headword.
  const LookupResult result = referenceLookupFrom(nullptr, "Ai");
  EXPECT_EQ(result.found, 0);
  // The look-up closes the tabbed window first and shows only the pop-up.
  EXPECT_FALSE(WindowRegistry::instance().find("Form11"));
  QWidget* popup = WindowRegistry::instance().find("Formsrch");
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->isVisible());
  EXPECT_TRUE(popup->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(popup->windowFlags().testFlag(Qt::Tool));
  auto* label = popup->findChild<QLabel*>();
  ASSERT_TRUE(label);
  EXPECT_EQ(label->text(), " Selection not found in reference!");
  EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 0x40));
  EXPECT_EQ(popup->palette().color(QPalette::Window), QColor(0xC0, 0xFF, 0xFF));
  // The width is compared in pixels converted from twips for the pop-up's own screen. The label is
  // at least as wide as its text needs, so the message is not cut off.
  EXPECT_GE(popup->width(), shell::twipsToPixelsX(4695, popup));
  EXPECT_GE(label->width(), label->sizeHint().width());
  EXPECT_EQ(app.sound.played, std::vector<std::string>{"drop.wav"});
  EXPECT_TRUE(app.dialogs.messages.empty());

  // Polls for up to 100 × 10 ms until the pop-up's timer, set to 40 ms in SetUp, closes it.
  for (int i = 0; i < 100 && WindowRegistry::instance().find("Formsrch"); ++i) QTest::qWait(10);
  EXPECT_FALSE(WindowRegistry::instance().find("Formsrch"));
}

TEST_F(DictionaryWindowsTest, JumpsFollowEachBoxsRules) {
  TabbedDictionaryWindow* w = lookUp("Ain");
  ASSERT_TRUE(w);
  ASSERT_TRUE(shown(w, 1).contains("See T0000006 Moses"));
  const QString before = shown(w, 1);

  // Ordinary words and another work's id do nothing in a tab box.
  select(box(w, 1), "fountain");
  // T5000001 is Nave's id, so Easton's box ignores it. The absence of prt2.rtf shows the bottom
  // box was not filled either.
  select(box(w, 1), "T5000001");
  EXPECT_EQ(shown(w, 1), before);
  EXPECT_FALSE(app.dir.has("prt2.rtf"));
  EXPECT_EQ(w->windowTitle(), "Dictionary");

  // A double click on the blue id takes it whole and shows that entry.
  RichEntryBox* easton = box(w, 1);
  // The caret goes three characters into the id, inside it. The double-click there must take the
  // whole id "T0000006", which is what lands on the clipboard.
  const int at = int(easton->toPlainText().indexOf("T0000006")) + 3;
  QTextCursor cursor(easton->document());
  cursor.setPosition(at);
  easton->setTextCursor(cursor);
  QTest::mouseDClick(easton->viewport(), Qt::LeftButton, {}, easton->cursorRect(cursor).center());
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "T0000006");
  EXPECT_TRUE(shown(w, 1).contains("Drawn out of the water."));
  EXPECT_TRUE(shown(w, 1).contains("\\Moses\\"));
  // A jump in a tab box sets the caption to that work's title and writes the box's print copy,
  // prte.rtf, with the same bytes as the built tmp.rtf.
  EXPECT_EQ(w->windowTitle(), "Easton's Bible Dictionary");
  EXPECT_EQ(app.dir.read("prte.rtf"), app.dir.read("tmp.rtf"));

  // The bottom box takes any work's id; the caption stays.
  w->back(ReferenceWork::Easton);
  ASSERT_TRUE(shown(w, 4).contains("An eye; a fountain."));
  w->setWindowTitle("Dictionary");
  // The bottom box accepts Nave's id. Its print copy is prt2.rtf.
  select(box(w, 4), "T5000001");
  EXPECT_TRUE(shown(w, 4).contains("The angel of the bottomless pit"));
  EXPECT_EQ(app.dir.read("prt2.rtf"), app.dir.read("tmp.rtf"));
  EXPECT_EQ(w->windowTitle(), "Dictionary");

  // Nave's box: its own ids only; Torrey's id there does nothing.
  w = lookUp("Moses");
  ASSERT_TRUE(w);
  w->selectTab(1);
  const QString nave = shown(w, 2);
  const std::string naveCopy = app.dir.read("prtn.rtf");
  // Torrey's id in Nave's box leaves the box's text and its print copy prtn.rtf as they were.
  select(box(w, 2), "T8000002");
  EXPECT_EQ(shown(w, 2), nave);
  EXPECT_EQ(app.dir.read("prtn.rtf"), naveCopy);
  EXPECT_EQ(w->windowTitle(), "Dictionary");
}

TEST_F(DictionaryWindowsTest, BackOnlyFromMarkedTabs) {
  TabbedDictionaryWindow* w = lookUp("Abaddon");  // Nave's only
  ASSERT_TRUE(w);
  // A stale back copy on disk is not enough: Back also needs the tab to be marked.
  app.dir.write("tmpe2.rtf", "{\\rtf1 stale Easton}");  // from an earlier look-up
  // Easton's tab (stale copy, unmarked) and Torrey's tab (unmarked) both leave the bottom box
  // empty and write no prt2.rtf.
  trigger(w, "Eastc");
  trigger(w, "Tor1");
  EXPECT_EQ(shown(w, 4), "");
  EXPECT_FALSE(app.dir.has("prt2.rtf"));
  // Nave's tab is marked, so its back copy tmpn2.rtf goes to the bottom box and to prt2.rtf.
  trigger(w, "NavC");
  EXPECT_TRUE(shown(w, 4).contains("The angel of the bottomless pit"));
  EXPECT_EQ(app.dir.read("prt2.rtf"), app.dir.read("tmpn2.rtf"));
}

TEST_F(DictionaryWindowsTest, PrintHandsCopiesToWordPad) {
  installWordPad();
  TabbedDictionaryWindow* w = lookUp("Abaddon");
  ASSERT_TRUE(w);
  // Easton's tab has no print copy: nothing; Nave's is copied and printed.
  w->selectTab(0);
  // Top on the unmarked Easton tab has no print copy, and Bottom before any Back has no prt2.rtf,
  // so neither starts a program.
  trigger(w, "Wintop");
  trigger(w, "Winbot");  // no "prt2.rtf" yet
  EXPECT_TRUE(app.programs.commands.empty());
  w->selectTab(1);
  // Top on Nave's tab copies prtn.rtf to PRINT.RTF before starting WordPad on it.
  trigger(w, "Wintop");
  EXPECT_EQ(app.dir.read("PRINT.RTF"), app.dir.read("prtn.rtf"));
  // NavC fills prt2.rtf first, so Bottom has something to print. It prints PRT2.rtf under that
  // spelling.
  trigger(w, "NavC");
  trigger(w, "Winbot");
  EXPECT_EQ(commandLines(), (std::vector<std::string>{"C:\\Program Files\\Accessories\\wordpad.exe PRINT.RTF",
                                                      "C:\\Program Files\\Accessories\\wordpad.exe PRT2.rtf"}));
}

TEST_F(DictionaryWindowsTest, TwoPaneWindowShowsTheIndexRequest) {
  installWordPad();
  // The two lines are Easton's Moses and Torrey's Moses. Both entries appear in the upper box, and
  // the caption is Torrey's, whose id the second line carries.
  app.dir.write("SELECTO.DAT", "00000006 Moses\r\n08000002 Moses\r\n");
  auto* w = qobject_cast<TwoPaneDictionaryWindow*>(WindowRegistry::instance().show("Form1"));
  ASSERT_TRUE(w);
  EXPECT_EQ(w->windowTitle(), "Bible Dictionary");
  ASSERT_EQ(w->tabStrip()->count(), 1);
  EXPECT_EQ(w->tabStrip()->tabText(0), "Torry's Topics");
  EXPECT_TRUE(w->upper()->toPlainText().contains("Drawn out of the water."));
  EXPECT_TRUE(w->upper()->toPlainText().contains("Meekness of Nu 12:3"));
  // The built tmp.rtf is copied to prt1.rtf, the upper box's print copy, and to tmp2.rtf, the copy
  // Back restores.
  EXPECT_EQ(app.dir.read("prt1.rtf"), app.dir.read("tmp.rtf"));
  EXPECT_EQ(app.dir.read("tmp2.rtf"), app.dir.read("tmp.rtf"));

  // Jumps from either box to any work.
  w->upper()->setPlainText("See T5000001 here");
  select(w->upper(), "T5000001");
  EXPECT_TRUE(w->upper()->toPlainText().contains("The angel of the bottomless pit"));
  EXPECT_EQ(app.dir.read("prt1.rtf"), app.dir.read("tmp.rtf"));

  // tabback puts tmp2.rtf, still holding the first build, into the lower box and copies it to
  // prt2.rtf.
  trigger(w, "tabback");
  EXPECT_TRUE(w->lower()->toPlainText().contains("Drawn out of the water."));
  EXPECT_EQ(app.dir.read("prt2.rtf"), app.dir.read("tmp2.rtf"));

  // Both print items go through the single file BIBLE.RTF, which is overwritten each time.
  trigger(w, "prttop");
  EXPECT_EQ(app.dir.read("BIBLE.RTF"), app.dir.read("prt1.rtf"));
  trigger(w, "Prtbot");
  EXPECT_EQ(app.dir.read("BIBLE.RTF"), app.dir.read("prt2.rtf"));
  EXPECT_EQ(commandLines(), (std::vector<std::string>{"C:\\Program Files\\Accessories\\wordpad.exe BIBLE.RTF",
                                                      "C:\\Program Files\\Accessories\\wordpad.exe BIBLE.RTF"}));
  app.sound.played.clear();
  emit w->findChild<QMenu*>("tabprt")->aboutToShow();
  EXPECT_EQ(app.sound.played, std::vector<std::string>{"drop.wav"});

  trigger(w, "tabhelp");
  ASSERT_EQ(app.dialogs.messages.size(), 1u);
  EXPECT_EQ(app.dialogs.messages[0].title, "Help Dictionary");
  EXPECT_EQ(app.dialogs.messages[0].text,
            "If a word is highlighted then double click and\nmove the cursor to display that topic.\n \n"
            "To return to first topic click 'Back'\nand text will display in bottom window \n \n \n"
            "Click Print to print text from top or bottom window");
  trigger(w, "Tabexit");
  EXPECT_FALSE(WindowRegistry::instance().find("Form1"));
}

// A request of two entries is sized so that the built tmp.rtf is exactly 32,767 bytes and then
// exactly 32,768 bytes.
TEST_F(DictionaryWindowsTest, TwoPaneRefusesSeveralEntriesOf32768Bytes) {
  // Every byte of the built file but the first text line's letters.
  const auto fixed = [](const char* title, std::size_t text) {
    // Adds up the document pieces declared in entryrtf for a title whose first text line has the
    // given length, plus seven two-byte CRLF line ends.
    return kEntryHeader1.size() + kEntryHeader2.size() + kEntryHeader3.size() + entryTitleLine(title).size() +
           kEntryLine5.size() + 5 + text + kEntryEnd.size() + 7 * 2;
  };
  // "Big" gets the run of x's, so its own text length is counted as 0. "Small" has the single
  // letter "s", counted as 1. Writing total − fixedPart x's therefore makes tmp.rtf exactly total
  // bytes long, which the check below confirms.
  const std::size_t fixedPart = fixed("Big", 0) + fixed("Small", 1);
  for (std::size_t total : {std::size_t(32767), std::size_t(32768)}) {
    SCOPED_TRACE(total);
    app.dialogs.messages.clear();
    app.dir.write("Easton.dat", "$$T0000001\r\n\\Big\\\r\n" + std::string(total - fixedPart, 'x') +
                                    "\r\n$$T0000002\r\n\\Small\\\r\ns\r\n");
    app.dir.write("SELECTO.DAT", "00000001 Big\r\n00000002 Small\r\n");
    QWidget* w = WindowRegistry::instance().show("Form1");
    EXPECT_EQ(app.dir.read("tmp.rtf").size(), total);
    // 32,767 bytes opens with no message. 32,768 bytes is refused: show returns null, nothing is
    // registered, and one "Try Again" box appears.
    if (total < 32768) {
      ASSERT_TRUE(w);
      EXPECT_TRUE(w->isVisible());
      EXPECT_TRUE(app.dialogs.messages.empty());
      // The window is closed so the next iteration's show builds it afresh.
      WindowRegistry::instance().close("Form1");
    } else {
      EXPECT_FALSE(w);
      EXPECT_FALSE(WindowRegistry::instance().find("Form1"));
      ASSERT_EQ(app.dialogs.messages.size(), 1u);
      EXPECT_EQ(app.dialogs.messages[0].text, "Request is too large, please select a full word!");
      EXPECT_EQ(app.dialogs.messages[0].title, "Try Again");
      EXPECT_EQ(app.dialogs.messages[0].icon, shell::Icon::Information);
    }
  }
}

// A missing entry leaves its box empty, never showing the document's
// closing line as text: in Form1 and in a tab of Form11.
TEST_F(DictionaryWindowsTest, MissingEntriesShowEmptyBoxes) {
  // Id 99 has no entry in Easton.dat, so the upper box is empty.
  app.dir.write("SELECTO.DAT", "00000099 Nowhere\r\n");
  auto* form1 = qobject_cast<TwoPaneDictionaryWindow*>(WindowRegistry::instance().show("Form1"));
  ASSERT_TRUE(form1);
  EXPECT_EQ(form1->upper()->toPlainText(), "");
  WindowRegistry::instance().close("Form1");

  // A line of Form1 not found before one that is: the found entry shows as
  // rich text.
  app.dir.write("SELECTO.DAT", "00000099 Nowhere\r\n00000006 Moses\r\n");
  form1 = qobject_cast<TwoPaneDictionaryWindow*>(WindowRegistry::instance().show("Form1"));
  ASSERT_TRUE(form1);
  // The absence of "\par" shows the document was read as RTF rather than shown as raw text.
  EXPECT_FALSE(form1->upper()->toPlainText().contains("\\par"));
  EXPECT_TRUE(form1->upper()->toPlainText().contains("Drawn out of the water."));
  WindowRegistry::instance().close("Form1");

  // An index line whose entry the data file lacks, in Form11's Nave's tab.
  app.dir.write("Naves.idx", "T5000001 ABADDON\r\nT5000003 MOSES\r\nT5000777 AIN\r\n");
  TabbedDictionaryWindow* w = lookUp("Ain");
  ASSERT_TRUE(w);
  EXPECT_EQ(app.dir.read("SELECTN.DAT"), "05000777 AIN\r\n");
  EXPECT_TRUE(shown(w, 1).contains("An eye; a fountain."));
  // Easton's tab still fills from its own entry, while Nave's box stays empty.
  EXPECT_EQ(shown(w, 2), "");
}

TEST_F(DictionaryWindowsTest, TheReadersMenuItemsAndButtonLookUpTheSelection) {
  readers::ReaderWindow reader(readers::newTestamentReader());
  reader.show();
  auto* text = reader.findChild<QPlainTextEdit*>("txtContent");
  ASSERT_TRUE(text);
  auto* display = reader.findChild<QAction*>("mnuEmw");
  auto* button = reader.findChild<QAbstractButton*>("SSCommand20");
  ASSERT_TRUE(display && button);
  EXPECT_TRUE(display->isEnabled());
  EXPECT_TRUE(button->isEnabled());
  EXPECT_EQ(button->text(), "R");

  // "Moses" (characters 0 to 5) is looked up through the menu item. Easton's tab comes to the
  // front, and SELECTE.DAT holds Easton's matching index line.
  text->setPlainText("Moses Abaddon");
  QTextCursor cursor(text->document());
  cursor.setPosition(0);
  cursor.setPosition(5, QTextCursor::KeepAnchor);
  text->setTextCursor(cursor);
  display->trigger();
  ASSERT_TRUE(tabbed());
  EXPECT_EQ(tabbed()->selectedTab(), 0);
  EXPECT_EQ(app.dir.read("SELECTE.DAT"), "00000006 Moses\r\n");

  // "Abaddon" (characters 6 to 13) is looked up through the R button. Nave's tab comes to the
  // front, and SELECTE.DAT is rewritten empty because Easton has no such headword.
  cursor.setPosition(6);
  cursor.setPosition(13, QTextCursor::KeepAnchor);
  text->setTextCursor(cursor);
  QTest::mouseClick(button, Qt::LeftButton);
  ASSERT_TRUE(tabbed());
  EXPECT_EQ(tabbed()->selectedTab(), 1);
  EXPECT_EQ(app.dir.read("SELECTE.DAT"), "");

  auto* help = reader.findChild<QAction*>("mnuEashlp");
  ASSERT_TRUE(help);
  EXPECT_TRUE(help->isEnabled());
  app.dialogs.messages.clear();
  help->trigger();
  ASSERT_EQ(app.dialogs.messages.size(), 1u);
  EXPECT_EQ(app.dialogs.messages[0].title, "Help Reference");
  EXPECT_EQ(app.dialogs.messages[0].icon, shell::Icon::Information);
  EXPECT_EQ(app.dialogs.messages[0].text,
            "To display a word do step 1 or 2 .\n(1) Double click a word in the text box.\n \n"
            "(2) Drag the mouse over a word or part of a\n  word in the text box and then click display. ");
}

// The reader's double-click on the shipped data.
class ShippedDictionaryTest : public ::testing::Test {
 protected:
  void SetUp() override { registerDictionaryWindows(); }
  void TearDown() override { readers::clearReaderCommands(); }

  // Puts the caret in the middle of the word's first occurrence and scrolls it into view, so the
  // cursor rectangle lies on screen. It then double-clicks there as a user would.
  static void doubleClick(QPlainTextEdit* box, const QString& word) {
    const qsizetype at = box->toPlainText().indexOf(word);
    ASSERT_GE(at, 0) << word.toStdString();
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(int(at + word.size() / 2));
    box->setTextCursor(cursor);
    box->ensureCursorVisible();
    QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, box->cursorRect(cursor).center());
  }

  test::WidgetApp app;
};

TEST_F(ShippedDictionaryTest, DoubleClickInTheReaderShowsTheEntries) {
  if (!app.linkShippedData({"oldtsmt.asc", "Easton.idx", "Easton.dat", "Naves.idx", "nave.dat", "Torry.idx",
                            "Torry.dat"}))
    GTEST_SKIP() << "data not built";
  readers::ReaderWindow reader(readers::oldTestamentReader());
  reader.show();
  auto* text = reader.findChild<QPlainTextEdit*>("txtContent");
  ASSERT_TRUE(text);
  text->setPlainText("Ge:17:5: but thy name shall be Abraham; for a father of many nations have I made thee. "
                     "Ge:1:1: In the beginning God created the heaven");

  // The trailing semicolon is not carried into the hand-off files, which hold the matched index
  // lines.
  doubleClick(text, "Abraham;");
  TabbedDictionaryWindow* w = shell::windowAs<TabbedDictionaryWindow>("Form11");
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(app.dir.read("SELECTE.DAT"), "00000054 Abraham\r\n");
  EXPECT_EQ(app.dir.read("SELECTN.DAT"), "05000055 ABRAHAM\r\n");
  EXPECT_TRUE(w->findChild<RichEntryBox*>("RichTextBox1")->toPlainText().contains("father of a multitude"));
  EXPECT_TRUE(w->findChild<RichEntryBox*>("RichTextBox2")->toPlainText().contains("ABRAHAM"));
  // Torrey's topics have no entry for Abraham.
  EXPECT_EQ(w->findChild<RichEntryBox*>("RichTextBox3")->toPlainText(), kTorreyInitial);

  // "God" is in all three works (Nave's by its fixed line).
  doubleClick(text, "God");
  w = shell::windowAs<TabbedDictionaryWindow>("Form11");
  ASSERT_TRUE(w);
  EXPECT_EQ(app.dir.read("SELECTN.DAT"), "05005400 GOD\r\n");
  EXPECT_EQ(app.dir.read("SELECTR.DAT"), "08000246 God\r\n");
  for (int tab = 0; tab < 3; ++tab) {
    EXPECT_TRUE(w->tabMarked(tab)) << tab;
    // Every tab is marked and holds more than 200 characters of entry text.
    EXPECT_GT(w->box(tab + 1)->toPlainText().size(), 200) << tab;
  }
}

// Nave's two largest topics open from their index headwords: "GOD" gathers
// many entries and shows its own, "JESUS, THE CHRIST" is one large entry.
TEST_F(ShippedDictionaryTest, LargestNaveTopicsOpenFromTheIndex) {
  if (!app.linkShippedData({"Naves.idx", "nave.dat"})) GTEST_SKIP() << "data not built";
  struct Case {
    const char* headword;
    const char* within;  // a phrase of the entry's own title line
  };
  // For "GOD", the title phrase is matched with its RTF underline markup, as it stands in the
  // built file.
  for (const Case c : {Case{"GOD", "\\ul\\ GOD\\ulnone"}, Case{"JESUS, THE CHRIST", "JESUS, THE CHRIST"}}) {
    SCOPED_TRACE(c.headword);
    app.dialogs.messages.clear();
    // clickHeadword writes the request that Form1 then reads. The built file goes over
    // kTwoPaneLimit, yet no message appears, because one headword's own entry passes whatever its
    // size.
    ASSERT_EQ(clickHeadword(app.work, indexRules(IndexWork::Nave), c.headword).outcome, HeadwordOutcome::Found);
    auto* w = qobject_cast<TwoPaneDictionaryWindow*>(WindowRegistry::instance().show("Form1"));
    ASSERT_TRUE(w);
    EXPECT_TRUE(app.dialogs.messages.empty());
    EXPECT_GT(app.dir.read("tmp.rtf").size(), std::size_t(kTwoPaneLimit));
    EXPECT_TRUE(app.dir.read("tmp.rtf").find(c.within) != std::string::npos);
    EXPECT_EQ(w->tabStrip()->tabText(0), "Nave's Topics");
    EXPECT_GT(w->upper()->toPlainText().size(), 20000);
    WindowRegistry::instance().close("Form1");
  }
}

// Pictures of "Form11" after double-clicking "Abraham" and of the pop-up,
// for looking at; written when LUMEN_SHOT_DIR names a folder.
TEST_F(ShippedDictionaryTest, ScreenshotsOfAbraham) {
  if (!app.linkShippedData({"oldtsmt.asc", "Easton.idx", "Easton.dat", "Naves.idx", "nave.dat", "Torry.idx",
                            "Torry.dat"}))
    GTEST_SKIP() << "data not built";
  platform::FontMapper fonts;
  // The FontMapper lives on the stack and only for this test; the context keeps its address while
  // the windows are grabbed.
  app.context.fonts = &fonts;
  readers::ReaderWindow reader(readers::oldTestamentReader());
  reader.show();
  auto* text = reader.findChild<QPlainTextEdit*>("txtContent");
  ASSERT_TRUE(text);
  text->setPlainText("Ge:17:5: but thy name shall be Abraham; for a father of many nations have I made thee.");
  doubleClick(text, "Abraham;");
  TabbedDictionaryWindow* w = shell::windowAs<TabbedDictionaryWindow>("Form11");
  ASSERT_TRUE(w);
  // Back fills the bottom box so the pictures show both boxes in use.
  w->back(ReferenceWork::Easton);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  const QPixmap easton = w->grab();
  w->selectTab(1);
  const QPixmap nave = w->grab();
  w->selectTab(2);
  const QPixmap torrey = w->grab();
  // A word with no entry opens the pop-up, which is then grabbed.
  referenceLookupFrom(&reader, "Zzyzx");
  QWidget* popup = WindowRegistry::instance().find("Formsrch");
  ASSERT_TRUE(popup);
  const QPixmap notFound = popup->grab();
  EXPECT_FALSE(easton.isNull());
  // The grabs are always taken and checked. They are saved to files only when the environment
  // variable names a folder.
  if (const char* dir = std::getenv("LUMEN_SHOT_DIR")) {
    easton.save(QString::fromLocal8Bit(dir) + "/form11-abraham.png");
    nave.save(QString::fromLocal8Bit(dir) + "/form11-abraham-naves.png");
    torrey.save(QString::fromLocal8Bit(dir) + "/form11-abraham-torry.png");
    notFound.save(QString::fromLocal8Bit(dir) + "/formsrch.png");
  }
}

}  // namespace
}  // namespace lumen::reference
