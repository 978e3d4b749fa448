/*
 * Drives the Old and New Testament reader windows through the window registry the way a user
 * would, and checks their controls, menus, chapter display, font and colour settings, find,
 * testament search, Strong's look-ups, exports and window behaviour. Each test gets a new
 * WidgetApp fixture. Its working folder, dialogs, sound, program launcher and link opener record
 * what the readers do, so most expectations read those records rather than the screen. Helpers
 * choose, type, select and double-click as a user does, because the windows react to activation
 * signals and mouse events rather than to bare property changes. Tests that need the built
 * scripture files skip when linkShippedData cannot supply them; the other tests write small data
 * files of their own into the working folder.
 */
#include "readers/readercommands.h"
#include "readers/readerwindow.h"
#include "readers/register.h"

#include "platform/textfile.h"
#include "platform/fontmapper.h"
#include "shell/clock.h"
#include "shell/qtconvert.h"
#include "shell/statushints.h"
#include "shell/twips.h"
#include "shell/windowregistry.h"
#include "tests/support/widgetapp.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cstdlib>

namespace lumen::readers {
namespace {

using shell::Answer;
using shell::Icon;
using shell::WindowRegistry;

// The text box shows line feeds where the files hold CR LF.
QString shown(std::string_view fileText) {
  // Latin-1 turns each byte into one character, so file text lines up with the box one for one.
  // For example, "a\r\nb" comes out as "a\nb".
  QString text = QString::fromLatin1(fileText.data(), qsizetype(fileText.size()));
  return text.replace("\r\n", "\n");
}

// The entry of a Strong's file between its number line and the next number's.
std::string entryOf(const std::string& file, const std::string& number, const std::string& next) {
  // A file that cannot be read gives an empty string. So does a number line that never appears. A
  // next line that never appears makes the entry run to the end of the file.
  auto bytes = platform::readFile(file);
  if (!bytes) return {};
  auto lines = platform::splitLines(*bytes);
  std::string out;
  bool in = false;
  // Lines are compared whole with the number. In strongheb.asc, "07462" starts an entry and
  // "07463" ends it, and each line between them is put back with CR LF, the shape the reader
  // writes to SELECTS.DAT.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Only the first matching number line starts the entry, and the continue leaves the number
    // line itself out.
    if (!in && lines[i] == number) {
      in = true;
      continue;
    }
    if (in && lines[i] == next) break;
    if (in) out.append(lines[i]).append("\r\n");
  }
  return out;
}

// Fixture shared by every reader test. It resets reader commands around each test, opens readers
// through the registry, and finds controls by their object names.
class ReaderWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A command installed by an earlier test, such as the ReferenceDisplay one below, is dropped
    // before the reader windows are registered again.
    clearReaderCommands();
    registerReaderWindows();
  }
  // Clearing again at the end keeps a command set in this test from reaching the next one.
  void TearDown() override { clearReaderCommands(); }

  // A stand-in for a window of another part of the program.
  void registerDummy(const QString& name) {
    // Each time the registry builds the window, made[name] goes up by one, so a test can count
    // builds. The lambda captures this, so the counts belong to this fixture.
    WindowRegistry::instance().add(name, [this, name] {
      ++made[name];
      return new QWidget;
    });
  }

  ReaderWindow* open(const char* name = "OTFORM1") {
    // qobject_cast gives null when the registry shows nothing or shows a widget that is not a
    // ReaderWindow. Only a real reader is waited on until exposed, so visibility and geometry
    // checks see it on screen.
    auto* window = qobject_cast<ReaderWindow*>(WindowRegistry::instance().show(name));
    if (window) (void)QTest::qWaitForWindowExposed(window);
    return window;
  }

  template <typename T>
  static T* child(QWidget* window, const QString& name) {
    // A missing child is recorded as a non-fatal failure that names the object, and the null
    // result goes back to the caller.
    T* found = window->findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
  }
  static QAction* item(QWidget* window, const QString& name) {
    return child<QAction>(window, name);
  }
  // Combo1 holds the book names, Combo2 the chapter numbers, txtContent is the text box, Check1
  // the Strong's box and titleBar the heading line.
  static QComboBox* books(QWidget* w) { return child<QComboBox>(w, "Combo1"); }
  static QComboBox* chapters(QWidget* w) { return child<QComboBox>(w, "Combo2"); }
  static QPlainTextEdit* text(QWidget* w) { return child<QPlainTextEdit>(w, "txtContent"); }
  static QCheckBox* strongs(QWidget* w) { return child<QCheckBox>(w, "Check1"); }
  static QString heading(QWidget* w) { return child<QLineEdit>(w, "titleBar")->text(); }
  // Status panels are labels named Panel1, Panel2 and so on. The tests read panel 1 as the hint
  // and panel 2 as the book name or picture caption.
  static QString panel(QWidget* w, int n) {
    return child<QLabel>(w, QStringLiteral("Panel%1").arg(n))->text();
  }

  // Choosing from a list as the user does: the item becomes current and the
  // box reports it.
  static void choose(QComboBox* box, const QString& entry) {
    // setCurrentIndex alone does not emit activated, and the readers act on activated, so the
    // signal is emitted by hand after the index is set.
    int index = box->findText(entry);
    ASSERT_GE(index, 0) << entry.toStdString();
    box->setCurrentIndex(index);
    emit box->activated(index);
    // Choosing a book drops the chapter list down. Hiding the popup here means the next step does
    // not start with an open list.
    box->hidePopup();
  }
  // Only the edit text changes and no choice signal is sent. The reader picks the typed text up
  // the next time it reads the boxes, for example when the Strong's box is toggled.
  static void type(QComboBox* box, const QString& entry) { box->setEditText(entry); }

  // Selects `word` (its first occurrence from `from`) in the text box.
  static void select(QWidget* w, const QString& word, qsizetype from = 0) {
    QPlainTextEdit* box = text(w);
    // from lets a caller skip earlier copies of the word. When the word is not found, the helper
    // stops with a failure before it touches the cursor.
    qsizetype at = box->toPlainText().indexOf(word, from);
    ASSERT_GE(at, 0) << word.toStdString();
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(int(at));
    // The anchor stays at the start while the position moves to the end, so the selection covers
    // exactly the word.
    cursor.setPosition(int(at + word.size()), QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
  }

  // A double click in the middle of `word` as the user sees it.
  static void doubleClick(QWidget* w, const QString& word) {
    QPlainTextEdit* box = text(w);
    qsizetype at = box->toPlainText().indexOf(word);
    ASSERT_GE(at, 0) << word.toStdString();
    QTextCursor cursor = box->textCursor();
    // The cursor goes to the middle of the word, so the click lands inside it rather than on an
    // edge. For "7462;" (size 5) that is offset 2.
    cursor.setPosition(int(at + word.size() / 2));
    box->setTextCursor(cursor);
    // Scrolling first keeps cursorRect inside the viewport, which is where the click is sent.
    box->ensureCursorVisible();
    QPoint point = box->cursorRect(cursor).center();
    QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, point);
  }

  void installWordPad() { install("c/Program Files/Accessories/wordpad.exe"); }
  void installWord() { install("c/Program Files/Microsoft Office/winword.exe"); }
  // Only an empty file has to exist under drivesDir for the reader to find the program, as the
  // WordPad and Word command lines show. Parent folders are made first so the write can create it.
  void install(std::string_view hostPath) {
    auto p = app.drivesDir.path() / hostPath;
    std::filesystem::create_directories(p.parent_path());
    app.drivesDir.write(std::filesystem::relative(p, app.drivesDir.path()).string(), "");
  }

  // The settings file as raw text, CR LF included, so whole files can be compared.
  std::string settingsText() { return app.dir.read("tavora.ini"); }

  // Holds the working folder, the drives folder, the settings and the recorders for dialogs,
  // sounds, programs and opened links.
  test::WidgetApp app;
  // Build counts per registered window name. A name that was never built reads as 0.
  std::map<QString, int> made;
};

// ---------------------------------------------------------------------------
// Controls, menus and load

TEST_F(ReaderWindowTest, BothReadersCarryTheirOwnControlsAndTexts) {
  // One row per reader: its title, the book and chapter counts, the chapter label, the Strong's
  // box text, two buttons hidden at load, the side buttons as name=text, and the strip buttons as
  // name=tooltip with an optional =text.
  struct Case {
    const char* window;
    QString title;
    int books;
    int chapters;
    QString label, box, fill, display;
    QStringList side;
    QStringList strip;
  };
  // The texts are pinned character for character, trailing spaces and spellings included, so any
  // change to one reader's wording fails here.
  const Case cases[] = {
      {"OTFORM1", "Old Testament King James Version", 39, 150, "Chapter ", "Strong's Hebrew",
       "SSCommand4", "SSCommand7", {"SSCommand24=Messianic", "SSCommand6=Search ", "SSCommand8=NT"},
       {"SSCommand1=Find", "SSCommand2=NotePad", "SSCommand3=WordProcessor",
        "SSCommand11=Font Dialog=Abc", "SSCommand12=Color Dialog", "SSCommand13=Change text setting=Custom",
        "SSCommand15=Genesis to Malachi=Topics", "SSCommand16=Maps", "SSCommand18=Easton Toolbar=E",
        "SSCommand19=Nave Toolbar=N", "SSCommand20=Torry Toolbar=T", "SSCommand21=Reference=R",
        "SSCommand22=Word Dictionary=D", "SSCommand25=Web Folder=Web Folder"}},
      {"NTFORM1", "New Testament King James Version", 27, 28, "Chapter", "Strong's Greek",
       "SSCommand8", "SSCommand4", {"SSCommand2=Parables", "SSCommand3=Search ", "SSCommand9=OT"},
       {"SSCommand5=Find", "SSCommand6=NotePad", "SSCommand7=WordProcessor",
        "SSCommand11=Font Dialog=Abc ", "SSCommand12=Color Dialog", "SSCommand13=Change text setting=Custom",
        "SSCommand14=Episles=Topics", "SSCommand17=Maps", "SSCommand21=Easton Toolbar=E",
        "SSCommand22=Nave Toolbar=N", "SSCommand23=Torry Toolbar=T", "SSCommand20=Reference=R",
        "SSCommand18=Word Dictionary=D", "SSCommand25=Web Folder=Web Folder"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    ReaderWindow* w = open(c.window);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), c.window);
    EXPECT_EQ(w->windowTitle(), c.title);
    EXPECT_FALSE(w->windowIcon().isNull());
    EXPECT_EQ(books(w)->count(), c.books);
    EXPECT_EQ(chapters(w)->count(), c.chapters);
    // Before any book is chosen, the chapter list runs up to the testament's largest chapter
    // number: 150 here for the Old Testament and 28 for the New.
    EXPECT_EQ(chapters(w)->itemText(c.chapters - 1), QString::number(c.chapters));
    EXPECT_TRUE(books(w)->isEditable());
    EXPECT_EQ(child<QLabel>(w, "Label1")->text(), c.label);
    EXPECT_EQ(strongs(w)->text(), c.box);
    EXPECT_FALSE(strongs(w)->isChecked());
    // fill and display name buttons that stay hidden at load, like the list and the text box; the
    // picture shows in their place.
    EXPECT_FALSE(child<QPushButton>(w, c.fill)->isVisible());
    EXPECT_FALSE(child<QPushButton>(w, c.display)->isVisible());
    EXPECT_FALSE(child<QListWidget>(w, "List1")->isVisible());
    EXPECT_FALSE(text(w)->isVisible());
    EXPECT_TRUE(child<QWidget>(w, "Picture1")->isVisible());
    EXPECT_TRUE(child<QWidget>(w, "SSRibbon1")->isVisible());
    EXPECT_NE(w->findChild<QStatusBar*>("StatusBar1"), nullptr);
    // The timer runs from load with a one-second interval. ClockMinimumSizeAndExit shows what one
    // tick does to the title.
    EXPECT_EQ(child<QTimer>(w, "Timer1")->interval(), 1000);
    EXPECT_TRUE(child<QTimer>(w, "Timer1")->isActive());
    for (const QString& s : c.side) {
      // split('=') gives the name first and the text second. A text with a trailing space, such as
      // "Search ", keeps that space.
      QStringList parts = s.split('=');
      EXPECT_EQ(child<QPushButton>(w, parts[0])->text(), parts[1]);
    }
    QStringList order;
    for (const QString& s : c.strip) {
      QStringList parts = s.split('=');
      auto* button = child<QToolButton>(w, parts[0]);
      EXPECT_EQ(button->toolTip(), parts[1]) << parts[0].toStdString();
      // A third part is the button's caption. Without one, the button must show an icon instead.
      if (parts.size() > 2) EXPECT_EQ(button->text(), parts[2]);
      else EXPECT_FALSE(button->icon().isNull()) << parts[0].toStdString();
      order << parts[0];
    }
    // Left to right as listed.
    for (int i = 1; i < order.size(); ++i)
      EXPECT_LT(child<QWidget>(w, order[i - 1])->x(), child<QWidget>(w, order[i])->x());
  }
}

// Checks the menu bar, the submenus, the shortcuts and the check state of the flags in both
// readers; wording that differs between the readers sits in the case table.
TEST_F(ReaderWindowTest, MenusInTheirOrderWithShortcutsAndCheckMarks) {
  struct Case {
    const char* window;
    QString help, notepad, color, customTextbox;
    QStringList topics;
    QStringList commentary;
  };
  const Case cases[] = {
      {"OTFORM1", "Help", "NotePad  scripture", "Color", "Custom Textbox enabled",
       {"Topics", "Maps", "Weights and Measures"}, {"Historical", "Poetical", "Prophetic"}},
      {"NTFORM1", "Help ", "NotePad scripture", "Color TextBox", "Custom Textbox enable",
       {"Gospels,Epistles and Letters", "Maps", "Weights and Measures"},
       {"Gospels", "Acts", "Letters", "Revelation"}},
  };
  // Separators are left out, so the lists hold only item captions.
  auto texts = [](const QList<QAction*>& actions) {
    QStringList out;
    for (QAction* a : actions)
      if (!a->isSeparator()) out << a->text();
    return out;
  };
  auto menu = [](QWidget* w, const QString& name) { return child<QMenu>(w, name); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    ReaderWindow* w = open(c.window);
    // The menu bar has the same nine entries, in the same order, in both readers.
    EXPECT_EQ(texts(w->menuBar()->actions()),
              (QStringList{"Exit", "&Search", "&Wordprocessor", "Book Mark", "Options", "Dictionary",
                           "Topics", "Internet", "About"}));
    EXPECT_EQ(texts(menu(w, "mnuSearch")->actions()),
              (QStringList{"Case sensitive", "Match whole words", "Old Testament", "New Testament",
                           "Find", c.help}));
    EXPECT_EQ(item(w, "mnuSearchOld")->shortcut(), QKeySequence("Ctrl+O"));
    EXPECT_EQ(item(w, "mnuSearchNew")->shortcut(), QKeySequence("Ctrl+N"));
    EXPECT_EQ(item(w, "mnuFind")->shortcut(), QKeySequence("Ctrl+F"));
    EXPECT_EQ(item(w, "mnuSearchHelp")->shortcut(), QKeySequence("Ctrl+H"));
    EXPECT_EQ(texts(menu(w, "mnuWordprocessor")->actions()), (QStringList{"NotePad", "Word"}));
    EXPECT_EQ(texts(menu(w, "mnuNotePad")->actions()), (QStringList{"New-Existing notes", c.notepad}));
    EXPECT_EQ(texts(menu(w, "mnuWord")->actions()),
              (QStringList{"New-Existing notes", "Word scripture"}));
    EXPECT_EQ(texts(menu(w, "mnuOptions")->actions()), (QStringList{"Font", c.color, "MSWord enable"}));
    EXPECT_EQ(texts(menu(w, "mnuFont")->actions()), (QStringList{"Font Dialog", "Custom font enable"}));
    EXPECT_EQ(texts(menu(w, "mnuColor")->actions()), (QStringList{"Color Dialog", c.customTextbox}));
    EXPECT_EQ(texts(menu(w, "mnuDictionary")->actions()),
              (QStringList{"Reference", "Easton's Index", "Nave's Index", "Torry's Index",
                           "Matthew Henry Commentary", "Hitchcock's Bible Names", "Word Dictionary"}));
    EXPECT_EQ(texts(menu(w, "mnuReference")->actions()), (QStringList{"Display", "Help"}));
    EXPECT_EQ(texts(menu(w, "mnuCommentary")->actions()), c.commentary);
    EXPECT_EQ(texts(menu(w, "mnuTopics")->actions()), c.topics);
    EXPECT_EQ(texts(menu(w, "mnuInternet")->actions()), (QStringList{"Web Folder", "Favorite"}));

    // Flags at open: the two custom switches ticked, the other three clear.
    for (const char* name : {"mnuCustomFont", "mnuCustomTextbox"}) {
      EXPECT_TRUE(item(w, name)->isCheckable());
      EXPECT_TRUE(item(w, name)->isChecked()) << name;
    }
    for (const char* name : {"mnuCase", "mnuWhole", "mnuMSWord"}) {
      EXPECT_TRUE(item(w, name)->isCheckable());
      EXPECT_FALSE(item(w, name)->isChecked()) << name;
    }
    // Choosing a flag only toggles it.
    item(w, "mnuCase")->trigger();
    // Triggering a checkable flag flips its check mark and opens no dialog, as the empty message
    // list shows.
    EXPECT_TRUE(item(w, "mnuCase")->isChecked());
    EXPECT_TRUE(app.dialogs.messages.empty());
  }
  ReaderWindow* ot = open("OTFORM1");
  // The Historical submenu of the Old Testament lists 17 entries, separators not counted.
  EXPECT_EQ(texts(menu(ot, "mnuHistorical")->actions()).size(), 17);
  EXPECT_EQ(texts(menu(ot, "mnuProphetic")->actions()).last(), "Malachi");
  EXPECT_EQ(texts(menu(ot, "mnusub5")->actions()), (QStringList{"Display Name", "Display all", "Help"}));
  EXPECT_EQ(texts(menu(ot, "mnusub11")->actions()), (QStringList{"Add Words", "Display", "Help"}));
  ReaderWindow* nt = open("NTFORM1");
  EXPECT_EQ(texts(menu(nt, "mnuLetters")->actions()).first(), "Romans");
  EXPECT_EQ(texts(menu(nt, "mnuBname")->actions()), (QStringList{"Display name", "Display all", "Help"}));
  EXPECT_EQ(texts(menu(nt, "mnuMdict")->actions()), (QStringList{"Add words", "Display", "Help"}));
}

// With no other window registered, every item and button that opens one is disabled when the
// reader opens. The reader's own features stay enabled.
TEST_F(ReaderWindowTest, ItemsOfWindowsNotYetBuiltAreDisabled) {
  ReaderWindow* w = open("OTFORM1");
  for (const char* name :
       {"mnuEadsp", "mnuHeaston", "mnuEastonIndex", "mnuNaveIndex", "mnuTorryIndex", "mnuGEMHC",
        "mnuMALMHC", "MNUBNA", "MNUBNALL", "mnudbnh", "mnuEidic", "mnuDisdic", "mnuHbdict",
        "mnuTopic1", "mnuTopic2", "mnuTopic3", "mnuWebFolder", "Webfl", "mnuAbout"})
    EXPECT_FALSE(item(w, name)->isEnabled()) << name;
  for (const char* name : {"SSCommand15", "SSCommand16", "SSCommand18", "SSCommand19", "SSCommand20",
                           "SSCommand21", "SSCommand22", "SSCommand25", "SSCommand24", "SSCommand6"})
    EXPECT_FALSE(child<QWidget>(w, name)->isEnabled()) << name;
  // The readers themselves are there.
  EXPECT_TRUE(child<QWidget>(w, "SSCommand8")->isEnabled());
  // Searching and Book Mark work inside the reader, so they are enabled without any other window.
  EXPECT_TRUE(item(w, "mnuSearchOld")->isEnabled());
  EXPECT_TRUE(item(w, "mnuBookMark")->isEnabled());
}

TEST_F(ReaderWindowTest, ItemsOpenTheirWindowsOnceRegistered) {
  // Every window these controls can open is registered before the reader opens, so their items and
  // buttons are found enabled.
  for (const char* name : {"Form7", "FORM21", "Form6", "FormNH", "Form12", "frmAbout", "frmMain",
                           "Form23", "Form3", "Form2f", "Form22a", "Form9"})
    registerDummy(name);
  // The reference display is a reader command, not a window. This one only counts its calls under
  // the key "reference".
  setReaderCommand(ReaderCommand::ReferenceDisplay,
                   [this](QWidget*, QPlainTextEdit*) { ++made["reference"]; });
  ReaderWindow* w = open("OTFORM1");
  struct Case {
    const char* control;
    const char* window;
  };
  for (const Case& c : {Case{"mnuTopic1", "Form7"}, Case{"mnuTopic2", "FORM21"},
                        Case{"mnuTopic3", "Form6"}, Case{"mnuEastonIndex", "FormNH"},
                        Case{"mnuAbout", "frmAbout"}, Case{"mnuWebFolder", "frmMain"},
                        Case{"mnuEadsp", "reference"}}) {
    SCOPED_TRACE(c.control);
    QAction* a = item(w, c.control);
    ASSERT_TRUE(a->isEnabled());
    a->trigger();
    // Each item builds its window exactly once.
    EXPECT_EQ(made[c.window], 1);
  }
  for (const Case& c : {Case{"SSCommand15", "Form7"}, Case{"SSCommand24", "Form23"},
                        Case{"SSCommand6", "Form3"}, Case{"SSCommand21", "reference"}}) {
    SCOPED_TRACE(c.control);
    auto* button = child<QAbstractButton>(w, c.control);
    ASSERT_TRUE(button->isEnabled());
    button->click();
    // EXPECT_GE because some buttons reach a window an item already built. SSCommand15 and
    // mnuTopic1 both reach Form7, and SSCommand21 and mnuEadsp both reach "reference", so those
    // counts end at 2.
    EXPECT_GE(made[c.window], 1);
  }
  EXPECT_FALSE(child<QWidget>(w, "SSCommand19")->isEnabled());  // FormNa is not there

  // A commentary book hands its key over and shows the commentary window.
  item(w, "mnuPSMHC")->trigger();
  // The commentary key is written to SELECTO.DAT with CR LF and Form12 is shown. A second
  // commentary item overwrites the file rather than appending, as "bndic" shows.
  EXPECT_EQ(app.dir.read("SELECTO.DAT"), "PSMHC\r\n");
  EXPECT_NE(WindowRegistry::instance().find("Form12"), nullptr);
  item(w, "MNUBNALL")->trigger();
  EXPECT_EQ(app.dir.read("SELECTO.DAT"), "bndic\r\n");

  // The other reader, and its own topic windows.
  child<QPushButton>(w, "SSCommand8")->click();
  // The New Testament button on the Old Testament reader shows NTFORM1 through the registry, and
  // the test fetches it there by name.
  auto* nt = shell::windowAs<ReaderWindow>("NTFORM1");
  ASSERT_NE(nt, nullptr);
  child<QToolButton>(nt, "SSCommand14")->click();
  EXPECT_EQ(made["Form2f"], 1);
  item(nt, "mnuTopic2")->trigger();
  EXPECT_EQ(made["Form22a"], 1);
  child<QPushButton>(nt, "SSCommand2")->click();
  EXPECT_EQ(made["Form9"], 1);
  child<QPushButton>(nt, "SSCommand9")->click();
  // Going back gives the same Old Testament window rather than a new one.
  EXPECT_EQ(shell::windowAs<ReaderWindow>("OTFORM1"), w);
}

TEST_F(ReaderWindowTest, FavoriteAsksForTheAddressAndKeepsIt) {
  registerDummy("frmMain");
  ASSERT_TRUE(app.context.settings().createDefaults());
  ReaderWindow* w = open("NTFORM1");
  // The spaces around the answer are trimmed before the address is stored under "ntform1" and
  // opened.
  app.dialogs.inputAnswers.push_back(QString("  https://example.org/kjv  "));
  item(w, "webf")->trigger();
  ASSERT_EQ(app.dialogs.inputs.size(), 1u);
  EXPECT_EQ(app.dialogs.inputs[0].prompt, "Enter the URL:");
  EXPECT_EQ(app.dialogs.inputs[0].title, "Internet");
  EXPECT_EQ(app.context.settings().readInternet("ntform1"), "https://example.org/kjv");
  EXPECT_EQ(app.opener.opened, std::vector<std::string>{"https://example.org/kjv"});
  item(w, "webf")->trigger();  // cancelled
  // The second trigger finds no queued answer, so nothing more is opened.
  EXPECT_EQ(app.opener.opened.size(), 1u);
}

// ---------------------------------------------------------------------------
// Chapter display (shipped data)

TEST_F(ReaderWindowTest, PsalmsFillsTheChapterListAndShowsPsalm119) {
  // linkShippedData returns false when the built data files are missing, and the test is then
  // skipped.
  if (!app.linkShippedData({"oldtsmt.asc", "oldtsms.asc"})) GTEST_SKIP() << "data not built";
  // Because drop.wav exists in the folder, choosing a book plays it once.
  app.dir.write("drop.wav", "RIFF");
  ReaderWindow* w = open("OTFORM1");
  choose(books(w), "PSALMS");
  EXPECT_EQ(app.sound.played, std::vector<std::string>{"drop.wav"});
  EXPECT_EQ(chapters(w)->count(), 150);
  // Choosing a book fills the chapter list to that book's length but leaves no chapter chosen.
  EXPECT_EQ(chapters(w)->currentText(), "");
  EXPECT_EQ(panel(w, 2), "PSALMS");

  choose(chapters(w), "119");
  EXPECT_FALSE(child<QWidget>(w, "Picture1")->isVisible());
  EXPECT_TRUE(text(w)->isVisible());
  // The heading joins the book's title, its chapter count and its place among the 39 Old Testament
  // books.
  EXPECT_EQ(heading(w), "THE BOOK OF PSALMS 150 Chapters, Bk 19 of 39");
  QString shownText = text(w)->toPlainText();
  EXPECT_TRUE(shownText.startsWith("Psalms:119:1: "));
  EXPECT_TRUE(shownText.contains("Psalms:119:176: "));
  EXPECT_FALSE(shownText.contains("Psalms:120:"));
  // A chapter ends with a line holding one space, then the end marker followed by the book name.
  EXPECT_TRUE(shownText.endsWith("\n \n ***   END OF CHAPTER  *** PSALMS\n"));
  // PRINT.FIL holds the same chapter with CR LF line ends, which shown() turns into the box's line
  // feeds.
  EXPECT_EQ(shown(app.dir.read("PRINT.FIL")), shownText);
}

TEST_F(ReaderWindowTest, ChoosingABookOpensTheChapterList) {
  if (!app.linkShippedData({"nwtsmt.asc"})) GTEST_SKIP() << "data not built";
  ReaderWindow* w = open("NTFORM1");
  int index = books(w)->findText("PHILEMON");
  // Same as choose, but the chapter popup is left open so its visibility and the hint can be
  // checked.
  books(w)->setCurrentIndex(index);
  emit books(w)->activated(index);
  EXPECT_TRUE(chapters(w)->view()->isVisible());
  EXPECT_EQ(panel(w, 1), "Select chapter and click Open Selected Book");
  chapters(w)->hidePopup();
  EXPECT_EQ(chapters(w)->count(), 1);
  EXPECT_EQ(chapters(w)->itemText(0), "1");
  choose(chapters(w), "1");
  QString letter = text(w)->toPlainText();
  EXPECT_TRUE(letter.startsWith("Ph'm:1:1: Paul, a prisoner of Jesus Christ"));
  EXPECT_TRUE(letter.contains("Ph'm:1:25: "));
  EXPECT_TRUE(letter.endsWith(" ***   END OF CHAPTER  *** PHILEMON\n"));

  // Dropping the book list down brings back the book-first hint.
  books(w)->showPopup();
  EXPECT_EQ(panel(w, 1), "Select a book, then select chapter and click Open");
  books(w)->hidePopup();
}

// Choosing a book drops the chapter list down with the first chapter
// current: Enter opens it.
TEST_F(ReaderWindowTest, EnterInTheDroppedChapterListOpensTheFirstChapter) {
  if (!app.linkShippedData({"oldtsmt.asc"})) GTEST_SKIP() << "data not built";
  ReaderWindow* w = open("OTFORM1");
  ASSERT_TRUE(w);
  choose(books(w), "RUTH");
  QAbstractItemView* list = chapters(w)->view();
  ASSERT_TRUE(list->isVisible());
  // Row 0 is current while the box text is still empty, so Return alone chooses chapter 1.
  EXPECT_EQ(list->currentIndex().row(), 0);
  EXPECT_EQ(chapters(w)->currentText(), "");  // nothing chosen yet
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(chapters(w)->currentText(), "1");
  EXPECT_TRUE(text(w)->toPlainText().startsWith("Ru:1:1: ")) << text(w)->toPlainText().left(40).toStdString();
}

TEST_F(ReaderWindowTest, TypedBoxesAreCorrectedWhenStrongsIsTicked) {
  if (!app.linkShippedData({"oldtsmt.asc", "oldtsms.asc"})) GTEST_SKIP() << "data not built";
  ReaderWindow* w = open("OTFORM1");

  // Nothing chosen yet: Genesis 1 from the Strong's file.
  strongs(w)->setChecked(true);
  // Toggling the Strong's box redisplays from whatever the two boxes hold. With both empty, it
  // falls back to Genesis 1, read from the Strong's file because the box is now ticked.
  EXPECT_EQ(books(w)->currentText(), "GENESIS");
  EXPECT_EQ(chapters(w)->currentText(), "1");
  EXPECT_TRUE(text(w)->toPlainText().startsWith("Ge:1:1: In the beginning 7225 God 430"));
  // With nothing chosen, panel 2 holds a single space rather than a book name.
  EXPECT_EQ(panel(w, 2), " ");

  // "abc" in the chapter box becomes chapter 1.
  choose(books(w), "EXODUS");
  // The text is typed, not chosen, so it is unticking the box that makes the reader read "abc" and
  // correct it to 1.
  type(chapters(w), "abc");
  strongs(w)->setChecked(false);
  EXPECT_EQ(chapters(w)->currentText(), "1");
  EXPECT_TRUE(text(w)->toPlainText().startsWith("Ex:1:1: Now these are the names"));

  // A name that is no book becomes Genesis.
  type(books(w), "Genesiz");
  // Neither box is chosen: both "Genesiz" and "3" are only typed.
  type(chapters(w), "3");
  strongs(w)->setChecked(true);
  EXPECT_EQ(books(w)->currentText(), "GENESIS");
  EXPECT_TRUE(text(w)->toPlainText().startsWith("Ge:3:1: Now the serpent 5175"));

  // Out of range: the message; the heading is set and the text stays.
  const QString before = text(w)->toPlainText();
  choose(books(w), "JOB");
  // 200 is past the bound the message names, 151. That bound follows the testament's largest
  // chapter count of 150, not Job's own count.
  type(chapters(w), "200");
  strongs(w)->setChecked(false);
  ASSERT_EQ(app.dialogs.messages.size(), 1u);
  const shell::Message& m = app.dialogs.messages[0];
  EXPECT_EQ(m.text, "Please select a chapter. You can enter a number greater than 0 and less than 151! ");
  EXPECT_EQ(m.title, "Try Again");
  EXPECT_EQ(m.icon, Icon::Information);
  // The text box keeps Genesis 3 while the heading already names Job.
  EXPECT_EQ(text(w)->toPlainText(), before);
  EXPECT_TRUE(heading(w).startsWith("THE BOOK OF JOB"));
}

// 28 is within the New Testament bound although Romans has fewer chapters, so only the closing
// lines show. 29 is past the bound and gives the message.
TEST_F(ReaderWindowTest, RomansBeyondItsChaptersShowsOnlyTheClosingLines) {
  if (!app.linkShippedData({"nwtsmt.asc", "nwtsmts.asc"})) GTEST_SKIP() << "data not built";
  ReaderWindow* w = open("NTFORM1");
  choose(books(w), "ROMANS");
  type(chapters(w), "28");
  strongs(w)->setChecked(true);
  EXPECT_EQ(text(w)->toPlainText(), " \n ***   END OF CHAPTER  *** ROMANS\n");
  type(chapters(w), "29");
  strongs(w)->setChecked(false);
  ASSERT_EQ(app.dialogs.messages.size(), 1u);
  EXPECT_EQ(app.dialogs.messages[0].text,
            "Please select a chapter. You can enter a number greater than 0 and less than 29! ");
  EXPECT_EQ(text(w)->toPlainText(), " \n ***   END OF CHAPTER  *** ROMANS\n");
}

// No data files are linked. The message names the missing verse file, the box stays empty, and no
// working file is left behind.
TEST_F(ReaderWindowTest, MissingVerseFileGivesAClearMessage) {
  ReaderWindow* w = open("OTFORM1");
  choose(books(w), "RUTH");
  choose(chapters(w), "1");
  ASSERT_EQ(app.dialogs.messages.size(), 1u);
  EXPECT_TRUE(app.dialogs.messages[0].text.contains("oldtsmt.asc"));
  EXPECT_EQ(text(w)->toPlainText(), "");
  EXPECT_FALSE(app.dir.has("BK.TMP"));
  EXPECT_FALSE(app.dir.has("DUM.TMP"));
}

// ---------------------------------------------------------------------------
// Settings: fonts and colours

TEST_F(ReaderWindowTest, DisplayReadsTheSettingsEachTime) {
  // One verse is enough data for Genesis 1.
  app.dir.write("oldtsmt.asc", "Ge:1:1: In the beginning God created the heaven and the earth.\r\n");
  // The font section holds a name, a size, four True/False lines and a colour number; the colour
  // section holds one number. The first flag comes out as bold, and 255 becomes red text, so the
  // lowest byte of a colour number is red. 12648447 is 0xC0FFFF and becomes QColor(255, 255, 192).
  app.dir.write("tavora.ini",
                "[otform1=font]\r\nLiberation Serif\r\n14\r\nTrue\r\nFalse\r\nFalse\r\nFalse\r\n255\r\n"
                "[otform1=color]\r\n12648447\r\n");
  ReaderWindow* w = open("OTFORM1");
  choose(books(w), "GENESIS");
  choose(chapters(w), "1");
  QFont f = text(w)->font();
  EXPECT_EQ(f.family(), "Liberation Serif");
  EXPECT_EQ(f.pointSizeF(), 14);
  EXPECT_TRUE(f.bold());
  // Text colour and background are applied to both the text box and the Strong's box.
  EXPECT_EQ(text(w)->palette().color(QPalette::Text), QColor(255, 0, 0));
  EXPECT_EQ(strongs(w)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_EQ(text(w)->palette().color(QPalette::Base), QColor(255, 255, 192));
  EXPECT_EQ(strongs(w)->palette().color(QPalette::Window), QColor(255, 255, 192));

  // Cleared switches: the plain look, whatever the file says.
  item(w, "mnuCustomFont")->trigger();
  // With both custom switches cleared, the next display ignores the file and uses Georgia 10,
  // black on white.
  item(w, "mnuCustomTextbox")->trigger();
  // Settings are read again at each display, so the chapter is chosen again before the look is
  // checked.
  choose(chapters(w), "1");
  EXPECT_EQ(text(w)->font().family(), "Georgia");
  EXPECT_EQ(text(w)->font().pointSizeF(), 10);
  EXPECT_FALSE(text(w)->font().bold());
  EXPECT_EQ(text(w)->palette().color(QPalette::Text), QColor(0, 0, 0));
  EXPECT_EQ(text(w)->palette().color(QPalette::Base), QColor(255, 255, 255));
  // Neither display asked for a colour, because the file held a colour section.
  EXPECT_EQ(app.dialogs.colorRequests, 0);
}

TEST_F(ReaderWindowTest, EmptySettingsFileOpensTheColourDialogAtDisplay) {
  app.dir.write("oldtsmt.asc", "Ge:1:1: In the beginning God created the heaven and the earth.\r\n");
  // The empty settings file has no colour section for the reader to use.
  app.dir.write("tavora.ini", "");
  ReaderWindow* w = open("OTFORM1");
  // One colour answer is queued. The second display finds none, which this test treats as a
  // cancelled dialog.
  app.dialogs.colorAnswers.push_back(shell::ColorRef(0xE0F0FF));
  choose(books(w), "GENESIS");
  choose(chapters(w), "1");
  EXPECT_EQ(app.dialogs.colorRequests, 1);
  EXPECT_EQ(text(w)->palette().color(QPalette::Base), shell::toQColor(0xE0F0FF));
  EXPECT_TRUE(text(w)->toPlainText().startsWith("Ge:1:1:"));
  EXPECT_EQ(settingsText(), "");  // a missing section is not added
  // Cancelled the next time: the look stays, the display goes on.
  choose(chapters(w), "1");
  // The dialog opens at every display while the section is missing.
  EXPECT_EQ(app.dialogs.colorRequests, 2);
  EXPECT_EQ(text(w)->palette().color(QPalette::Base), shell::toQColor(0xE0F0FF));
}

TEST_F(ReaderWindowTest, FontAndColourDialogsWriteTheirSections) {
  ASSERT_TRUE(app.context.settings().createDefaults());
  // The defaults are the baseline: only the reader's own sections may differ from them afterwards.
  const std::string defaults = settingsText();
  ReaderWindow* w = open("NTFORM1");

  // Cancel changes nothing.
  const QFont before = text(w)->font();
  // With no answers queued, both the font dialog and the colour dialog come back cancelled.
  child<QToolButton>(w, "SSCommand11")->click();
  item(w, "mnuColorDialog")->trigger();
  EXPECT_EQ(app.dialogs.fontRequests, 1);
  EXPECT_EQ(app.dialogs.colorRequests, 1);
  EXPECT_EQ(settingsText(), defaults);
  EXPECT_EQ(text(w)->font(), before);

  shell::FontSettings chosen;
  chosen.name = "Liberation Sans";
  chosen.size = 13.5;
  chosen.italic = true;
  chosen.color = 0x800000;  // dark blue
  // 0x800000 has 0x80 in its high byte, which is blue, giving QColor(0, 0, 128). The font section
  // writes it as 8388608.
  app.dialogs.fontAnswers.push_back(chosen);
  item(w, "mnuFontDialog")->trigger();
  EXPECT_EQ(text(w)->font().family(), "Liberation Sans");
  EXPECT_TRUE(text(w)->font().italic());
  EXPECT_EQ(strongs(w)->palette().color(QPalette::WindowText), QColor(0, 0, 128));
  // The chosen font is read back from the settings, not only from the box.
  EXPECT_EQ(app.context.settings().readFont("ntform1").appliedTo({}).name, "Liberation Sans");

  app.dialogs.colorAnswers.push_back(shell::ColorRef(0xC0FFFF));
  child<QToolButton>(w, "SSCommand12")->click();
  // 0xC0FFFF gives red 255, green 255 and blue 0xC0 = 192.
  EXPECT_EQ(text(w)->palette().color(QPalette::Base), QColor(255, 255, 192));

  // Only the lines after the reader's own headers changed.
  std::string expected = defaults;
  auto replace = [&](const std::string& from, const std::string& to) {
    auto at = expected.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    expected.replace(at, from.size(), to);
  };
  // The font section keeps its line order: name, size, the bold flag, the italic flag, two more
  // flags, then the colour. The chosen italic sets the second flag, and 13.5 is written as given.
  replace("[ntform1=font]\r\nGeorgia\r\n10\r\nFalse\r\nFalse\r\nFalse\r\nFalse\r\n0\r\n",
          "[ntform1=font]\r\nLiberation Sans\r\n13.5\r\nFalse\r\nTrue\r\nFalse\r\nFalse\r\n8388608\r\n");
  // 12648447 is the decimal form of the chosen 0xC0FFFF, and 16777215 is 0xFFFFFF.
  replace("[ntform1=color]\r\n16777215\r\n", "[ntform1=color]\r\n12648447\r\n");
  EXPECT_EQ(settingsText(), expected);
  EXPECT_FALSE(app.dir.has("tavora.tmp"));
}

TEST_F(ReaderWindowTest, CustomSwitchTogglesBothFlagsAndItsTip) {
  ReaderWindow* w = open("OTFORM1");
  auto* custom = child<QToolButton>(w, "SSCommand13");
  // The tip is set when the pointer enters, so an Enter event is sent before it is read. The hint
  // panel shows the same text.
  QEvent enter(QEvent::Enter);
  QCoreApplication::sendEvent(custom, &enter);
  EXPECT_EQ(custom->toolTip(), "Custom enabled");
  EXPECT_EQ(panel(w, 1), "Custom enabled");

  // One click clears both flags while they are both set; the caption then reads Default and the
  // tip Custom disabled.
  custom->click();
  EXPECT_EQ(custom->text(), "Default");
  EXPECT_FALSE(item(w, "mnuCustomFont")->isChecked());
  EXPECT_FALSE(item(w, "mnuCustomTextbox")->isChecked());
  QCoreApplication::sendEvent(custom, &enter);
  EXPECT_EQ(custom->toolTip(), "Custom disabled");
  EXPECT_EQ(panel(w, 1), "Custom disabled");

  // Each flag toggles on its own: one switched back by hand stays apart.
  item(w, "mnuCustomFont")->trigger();
  // The font flag was set back by hand, so this click clears it while setting the textbox flag.
  // Each flag is inverted on its own, not both set to one value.
  custom->click();
  EXPECT_EQ(custom->text(), "Custom");
  EXPECT_FALSE(item(w, "mnuCustomFont")->isChecked());
  EXPECT_TRUE(item(w, "mnuCustomTextbox")->isChecked());
}

// ---------------------------------------------------------------------------
// Find

class FindTest : public ReaderWindowTest {
 protected:
  // The first verse tests case and whole words with Godhead, GOD, "God," "God." and "God ". The
  // second verse, "xaaax aa", gives overlapping "aa" matches.
  ReaderWindow* showFixture() {
    app.dir.write("oldtsmt.asc",
                  "Ge:1:1: The Godhead of GOD, saith God. Then God spake.\r\n"
                  "Ge:1:2: xaaax aa\r\n");
    ReaderWindow* w = open("OTFORM1");
    choose(books(w), "GENESIS");
    choose(chapters(w), "1");
    return w;
  }
  QString selected(QWidget* w) { return text(w)->textCursor().selectedText(); }
  int selectionStart(QWidget* w) { return text(w)->textCursor().selectionStart(); }
  // Queues the text the next input box returns.
  void ask(const QString& answer) { app.dialogs.inputAnswers.push_back(answer); }
};

TEST_F(FindTest, WholeWordsSkipLongerWordsAndSelectOnlyTheWord) {
  ReaderWindow* w = showFixture();
  const QString content = text(w)->toPlainText();
  item(w, "mnuWhole")->trigger();
  // The spaces around the answer are trimmed. With whole words on, the word must have a space on
  // each side.
  ask("  God ");
  item(w, "mnuFind")->trigger();
  ASSERT_EQ(app.dialogs.inputs.size(), 1u);
  EXPECT_EQ(app.dialogs.inputs[0].prompt, "Enter a word or phrase to locate:");
  EXPECT_EQ(app.dialogs.inputs[0].title, "FIND");
  ASSERT_TRUE(app.dialogs.inputs[0].position);
  // The find box is placed at the top left of the screen the window is on.
  EXPECT_EQ(*app.dialogs.inputs[0].position, w->screen()->geometry().topLeft());
  // " GOD," is no whole-word match with a space after; " God " is.
  EXPECT_EQ(selected(w), "God");
  EXPECT_EQ(selectionStart(w), content.indexOf(" God ") + 1);
  // Only one question is recorded, so with no answer queued the search ends after it.
  ASSERT_EQ(app.dialogs.messages.size(), 1u);
  const shell::Message& next = app.dialogs.messages[0];
  EXPECT_EQ(next.text, "Find next occurrence?");
  EXPECT_EQ(next.title, "FIND");
  EXPECT_EQ(next.buttons, shell::Buttons::YesNo);
  EXPECT_EQ(next.icon, Icon::Question);
  EXPECT_EQ(next.defaultButton, Answer::No);

  // Case sensitive: "god" is not there.
  item(w, "mnuCase")->trigger();
  // With case sensitivity on, "god" matches none of God, GOD or Godhead.
  ask("god");
  child<QToolButton>(w, "SSCommand1")->click();
  ASSERT_EQ(app.dialogs.messages.size(), 2u);
  EXPECT_EQ(app.dialogs.messages[1].text, "String not found.");
  EXPECT_EQ(app.dialogs.messages[1].title, "FIND");
  EXPECT_EQ(app.dialogs.messages[1].buttons, shell::Buttons::Ok);
}

TEST_F(FindTest, NextStartsTwoCharactersOnAndEndsSilently) {
  ReaderWindow* w = showFixture();
  const QString content = text(w)->toPlainText();
  // "xaaax aa": matches of "aa" at a, a+1 (overlapping) and later.
  const qsizetype a = content.indexOf("aaa");
  ask("aa");
  // Yes after the first match and No after the second make two questions in all.
  app.dialogs.answers = {Answer::Yes, Answer::No};
  item(w, "mnuFind")->trigger();
  // The next search starts two characters past the last match start. From a it resumes at a+2, so
  // the overlap at a+1 is passed and the next hit is the "aa" after the space.
  EXPECT_EQ(selectionStart(w), content.indexOf(" aa") + 1);  // a + 1 was passed over
  EXPECT_EQ(app.dialogs.messages.size(), 2u);
  ASSERT_GT(a, 0);

  // Case-insensitive by default; "Yes" past the last match ends without a message.
  app.dialogs.messages.clear();
  ask("GODHEAD");
  // Yes with no further match ends without a not-found message.
  app.dialogs.answers = {Answer::Yes};
  item(w, "mnuFind")->trigger();
  EXPECT_EQ(selected(w), "Godhead");
  EXPECT_EQ(app.dialogs.messages.size(), 1u);

  // An empty answer and a cancelled box end at once.
  ask("   ");
  // A blank answer counts as empty and ends the find at once. The second trigger finds no queued
  // answer, which is a cancel.
  item(w, "mnuFind")->trigger();
  item(w, "mnuFind")->trigger();
  EXPECT_EQ(app.dialogs.messages.size(), 1u);
}

// ---------------------------------------------------------------------------
// Testament search

TEST_F(ReaderWindowTest, TestamentSearchOfTheHighlightedWord) {
  if (!app.linkShippedData({"oldtsmt.asc", "nwtsmt.asc"})) GTEST_SKIP() << "data not built";
  ReaderWindow* w = open("NTFORM1");
  // The words to search are written into the box directly; no chapter is shown.
  text(w)->setPlainText("the The love, a abc I 666 zzq");
  const QString start = text(w)->toPlainText();

  struct Case {
    QString highlight;
    const char* item;
    QString title;  // the heading afterwards ("" = starts with "Search found ( " and a count)
    bool searched;
  };
  const Case cases[] = {
      {"the", "mnuSearchOld", "Search found ( 0 ) in the Old Testament for the", false},
      {"a", "mnuSearchOld", "Search found ( 0 ) in the Old Testament for a", false},
      {"abc", "mnuSearchNew", "Search found ( 0 ) in the New Testament for abc", false},
      {"I", "mnuSearchNew", "Search found ( 0 ) in the New Testament for I", false},
      {"zzq", "mnuSearchNew", "Search found ( 0 ) in the New Testament for zzq", true},
      {"666", "mnuSearchNew",
       "Search found ( 1 ) in the New Testament for Six hundred threescore and six", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.highlight.toStdString());
    text(w)->setPlainText(start);
    // The first "the" is taken with its trailing space, yet the heading ends in "for the", so the
    // highlight is trimmed.
    select(w, c.highlight == "the" ? QString("the ") : c.highlight);
    item(w, c.item)->trigger();
    EXPECT_EQ(heading(w), c.title);
    if (!c.searched) EXPECT_EQ(text(w)->toPlainText(), start);
    else EXPECT_TRUE(text(w)->toPlainText().contains("        *** END OF SEARCH *** "));
  }
  // The highlight stays on the clipboard.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "666");

  // None of the six searches above raised a message.
  EXPECT_TRUE(app.dialogs.messages.empty());

  // "The" is no stop word: searched (and found on most lines).
  text(w)->setPlainText(start);
  select(w, "The");
  item(w, "mnuSearchOld")->trigger();
  // A result too big for the box keeps the Searching heading and raises the Large file message
  // instead of showing results.
  EXPECT_EQ(heading(w), "Searching Old Testament books for The");
  ASSERT_EQ(app.dialogs.messages.size(), 1u);
  EXPECT_EQ(app.dialogs.messages[0].title, "Large file");
  app.dialogs.messages.clear();

  // The mark after "love" goes; whole words put a space on each side.
  item(w, "mnuWhole")->trigger();
  text(w)->setPlainText(start);
  // The comma after "love" is dropped. With whole words on, the term becomes " love ", which shows
  // as the double space in the heading.
  select(w, "love,");
  item(w, "mnuSearchNew")->trigger();
  EXPECT_TRUE(heading(w).startsWith("Search found ( "));
  EXPECT_TRUE(heading(w).endsWith(" ) in the New Testament for  love "));
  EXPECT_TRUE(text(w)->toPlainText().contains("Total occurrences for ( love ) is [ "));
  // Results start with Matthew, the first New Testament book.
  EXPECT_TRUE(text(w)->toPlainText().startsWith("M't:"));
  EXPECT_TRUE(app.dialogs.messages.empty());

  // Nothing highlighted: the warning, then the heading with a count of 0.
  QTextCursor none = text(w)->textCursor();
  none.clearSelection();
  text(w)->setTextCursor(none);
  // With no selection, the warning comes first and the heading is still set, with an empty term.
  item(w, "mnuSearchOld")->trigger();
  ASSERT_EQ(app.dialogs.messages.size(), 1u);
  EXPECT_EQ(app.dialogs.messages[0].text, "You didn't HIGHLIGHT a word or phrase in text area!");
  EXPECT_EQ(app.dialogs.messages[0].title, "Try Again");
  EXPECT_EQ(app.dialogs.messages[0].icon, Icon::Exclamation);
  EXPECT_EQ(heading(w), "Search found ( 0 ) in the Old Testament for ");
}

TEST_F(ReaderWindowTest, LargeSearchGoesToTheWordProcessorAndLeavesTheText) {
  if (!app.linkShippedData({"oldtsmt.asc"})) GTEST_SKIP() << "data not built";
  // WordPad is present, so the large result is handed to it.
  installWordPad();
  ReaderWindow* w = open("OTFORM1");
  text(w)->setPlainText("The LORD is my shepherd");
  const QString before = text(w)->toPlainText();
  select(w, "LORD");
  item(w, "mnuSearchOld")->trigger();
  ASSERT_EQ(app.dialogs.messages.size(), 1u);
  EXPECT_EQ(app.dialogs.messages[0].text,
            "Search is too large for text box. File will be viewed with WordPad.");
  EXPECT_EQ(app.dialogs.messages[0].title, "Large file");
  EXPECT_EQ(app.dialogs.messages[0].icon, Icon::Information);
  // The text box keeps what it held before the search.
  EXPECT_EQ(text(w)->toPlainText(), before);
  EXPECT_EQ(heading(w), "Searching Old Testament books for LORD");
  // Exactly one program runs: WordPad, with PRINT.WRI as its argument.
  ASSERT_EQ(app.programs.commands.size(), 1u);
  EXPECT_EQ(app.programs.commands[0].commandLine(),
            "C:\\Program Files\\Accessories\\wordpad.exe PRINT.WRI");
  // PRINT.WRI is at least 32768 bytes and is a copy of PRINT.FIL.
  EXPECT_GE(app.dir.read("PRINT.WRI").size(), 32768u);
  EXPECT_EQ(app.dir.read("PRINT.WRI"), app.dir.read("PRINT.FIL"));
  // No override cursor is left once the search is done.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ReaderWindowTest, SearchHelpText) {
  ReaderWindow* w = open("NTFORM1");
  item(w, "mnuSearchHelp")->trigger();
  ASSERT_EQ(app.dialogs.messages.size(), 1u);
  EXPECT_EQ(app.dialogs.messages[0].title, "Help Search");
  EXPECT_EQ(app.dialogs.messages[0].icon, Icon::Information);
  // The help text is pinned exactly, line breaks and single-space lines included.
  EXPECT_EQ(app.dialogs.messages[0].text,
            "(1) Highlight by dragging the mouse over\n   a word in the textbox.\n(2) Click Search\n"
            "(3) Click Old or New Testament.\n \nClick Find to locate a word or phrase in the "
            "textbox.\n \nClick Case sensitive to set on or off.\nClick Match whole words to set "
            "on or off.");
}

// ---------------------------------------------------------------------------
// Strong's double-click

TEST_F(ReaderWindowTest, StrongsNumbersOpenTheirEntries) {
  if (!app.linkShippedData({"oldtsms.asc", "nwtsmts.asc", "strongheb.asc", "stronggrk.asc"}))
    GTEST_SKIP() << "data not built";
  registerDummy("Form14");
  registerDummy("Form15");
  ReaderWindow* ot = open("OTFORM1");
  choose(books(ot), "PSALMS");
  type(chapters(ot), "23");
  strongs(ot)->setChecked(true);
  // In the Strong's text a number follows its word, as in "shepherd 7462;".
  ASSERT_TRUE(text(ot)->toPlainText().contains("shepherd 7462;"));

  WindowRegistry::instance().show("Form14");  // an earlier entry still open
  doubleClick(ot, "7462;");
  EXPECT_EQ(text(ot)->textCursor().selectedText(), "7462");  // the number, not the mark after it
  // 7462 is looked up as the five-digit line "07462" in the Hebrew file, and the entry up to
  // "07463" goes to SELECTS.DAT.
  EXPECT_EQ(app.dir.read("SELECTS.DAT"),
            entryOf((app.dir / "strongheb.asc").string(), "07462", "07463"));
  // This rules out both sides being empty because the data file could not be read.
  EXPECT_FALSE(app.dir.read("SELECTS.DAT").empty());
  EXPECT_EQ(made["Form14"], 2);  // closed and shown anew
  EXPECT_NE(WindowRegistry::instance().find("Form14"), nullptr);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  // A plain word ends the look-up silently.
  app.dir.write("SELECTS.DAT", "kept");
  doubleClick(ot, "shepherd");
  // Double-clicking a word without a number leaves the old file as it was.
  EXPECT_EQ(app.dir.read("SELECTS.DAT"), "kept");
  EXPECT_TRUE(app.dialogs.messages.empty());

  ReaderWindow* nt = open("NTFORM1");
  choose(books(nt), "JOHN");
  type(chapters(nt), "3");
  strongs(nt)->setChecked(true);
  ASSERT_TRUE(text(nt)->toPlainText().contains("loved 25 "));
  // The spaces make the click land on the number 25 itself rather than on digits inside a longer
  // number.
  doubleClick(nt, " 25 ");
  EXPECT_EQ(app.dir.read("SELECTS.DAT"),
            entryOf((app.dir / "stronggrk.asc").string(), "00025", "00026"));
  // The New Testament uses Form15 where the Old Testament uses Form14.
  EXPECT_EQ(made["Form15"], 1);
}

TEST_F(ReaderWindowTest, VerbCodesFollowTheEntryInTheOldTestamentOnly) {
  registerDummy("Form14");
  registerDummy("Form15");
  // The data files are written by hand. In "1254-8804", a Strong's number is joined to a verb
  // code.
  app.dir.write("oldtsms.asc", "Ge:1:1: In the beginning 7225 God 430 created 1254-8804 the heaven\r\n");
  app.dir.write("nwtsmts.asc", "M't:1:1: The book 976-8804 of the generation\r\n");
  app.dir.write("strongheb.asc",
                "01253\r\nentry 1253\r\n01254\r\nbara'\r\nto create\r\n01255\r\nnext\r\n");
  app.dir.write("stronggrk.asc", "00976\r\nbiblos\r\na book\r\n00977\r\nnext\r\n");
  // " 8804 Perfect " and " 8804 Qal " match code 8804, while "8804x other" and "8799 Imperfect" do
  // not.
  app.dir.write("OT.VRB", "8799 Imperfect\r\n 8804 Perfect \r\n8804x other\r\n 8804 Qal \r\n");

  ReaderWindow* ot = open("OTFORM1");
  strongs(ot)->setChecked(true);
  doubleClick(ot, "1254-8804");
  // The entry for 01254 comes first. Each matching code line follows, after a line holding one
  // space, and keeps its own spaces.
  EXPECT_EQ(app.dir.read("SELECTS.DAT"),
            "bara'\r\nto create\r\n \r\n 8804 Perfect \r\n \r\n 8804 Qal \r\n");
  EXPECT_EQ(made["Form14"], 1);

  ReaderWindow* nt = open("NTFORM1");
  strongs(nt)->setChecked(true);
  doubleClick(nt, "976-8804");
  // The New Testament shows only the entry for 00976 and ignores the verb code.
  EXPECT_EQ(app.dir.read("SELECTS.DAT"), "biblos\r\na book\r\n");
  EXPECT_EQ(made["Form15"], 1);
}

TEST_F(ReaderWindowTest, DoubleClickWithoutANumberOrWithoutStrongs) {
  registerDummy("Form14");
  app.dir.write("oldtsmt.asc", "Ge:1:1: In the beginning God created\r\n");
  app.dir.write("oldtsms.asc", "Ge:1:1: In the beginning 7225 God 430\r\n");
  ReaderWindow* w = open("OTFORM1");
  choose(books(w), "GENESIS");
  choose(chapters(w), "1");

  // Without Strong's and with no reference look-up yet: nothing happens.
  doubleClick(w, "beginning");
  // Strong's is off and no reference command is set, so a plain double-click writes nothing and
  // shows nothing.
  EXPECT_FALSE(app.dir.has("SELECTS.DAT"));
  EXPECT_TRUE(app.dialogs.messages.empty());

  // With Strong's, a click on the blank line selects nothing: the warning.
  strongs(w)->setChecked(true);
  QPlainTextEdit* box = text(w);
  // Block 1 is the single-space line between the verse and the end marker.
  QTextCursor blank(box->document()->findBlockByNumber(1));
  ASSERT_EQ(blank.block().text(), " ");
  // The double-click lands on that space, which selects no word, so the reader warns and opens no
  // Strong's window.
  QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, box->cursorRect(blank).center());
  ASSERT_EQ(app.dialogs.messages.size(), 1u);
  EXPECT_EQ(app.dialogs.messages[0].text, "You didn't HIGHLIGHT a Word in text area!");
  EXPECT_EQ(app.dialogs.messages[0].title, "Try Again");
  EXPECT_EQ(app.dialogs.messages[0].icon, Icon::Exclamation);
  EXPECT_EQ(made["Form14"], 0);
}

// ---------------------------------------------------------------------------
// Export and Book Mark

TEST_F(ReaderWindowTest, ExportCommandsAndBookMark) {
  app.dir.write("nwtsmt.asc", "M't:1:1: The book of the generation of Jesus Christ.\r\n");
  installWordPad();
  installWord();
  ReaderWindow* w = open("NTFORM1");
  choose(books(w), "MATTHEW");
  choose(chapters(w), "1");
  // Showing a chapter writes it to PRINT.FIL, the source every export copies.
  const std::string print = app.dir.read("PRINT.FIL");
  ASSERT_FALSE(print.empty());

  auto last = [&] { return app.programs.commands.back(); };
  child<QToolButton>(w, "SSCommand6")->click();  // NotePad
  // NotePad gets the full path of PRINT.TXT, which is a copy of PRINT.FIL.
  EXPECT_EQ(last().commandLine(), "NOTEPAD " + (app.dir / "PRINT.TXT").string());
  EXPECT_EQ(app.dir.read("PRINT.TXT"), print);
  item(w, "mnuNotePadScripture")->trigger();
  // The NotePad scripture item runs NotePad again, adding one command.
  EXPECT_EQ(app.programs.commands.size(), 2u);

  child<QToolButton>(w, "SSCommand7")->click();  // WordProcessor
  // With MSWord off, the word processor button runs WordPad with a bare file name.
  EXPECT_EQ(last().commandLine(), "C:\\Program Files\\Accessories\\wordpad.exe PRINT.WRI");
  EXPECT_EQ(app.dir.read("PRINT.WRI"), print);
  // Turning MSWord on switches the scripture export to Word and PRINT.doc.
  item(w, "mnuMSWord")->trigger();
  item(w, "mnuWordScripture")->trigger();
  EXPECT_EQ(last().commandLine(), "c:\\Program Files\\Microsoft Office\\winword.exe PRINT.doc");
  EXPECT_EQ(app.dir.read("PRINT.doc"), print);
  item(w, "mnuWordNotes")->trigger();
  // New Word notes start Word with no file.
  EXPECT_EQ(last().commandLine(), "c:\\Program Files\\Microsoft Office\\winword.exe");
  item(w, "mnuNotePadNotes")->trigger();
  EXPECT_EQ(last().commandLine(), "NOTEPAD " + (app.dir / "Untitled.TXT").string());
  // New NotePad notes open a file that holds one line of a single space.
  EXPECT_EQ(app.dir.read("Untitled.TXT"), " \r\n");

  item(w, "mnuBookMark")->trigger();
  // Book Mark runs pinnew from the New Testament reader and pinold from the Old, shown and
  // activated.
  EXPECT_EQ(last(), (platform::ProgramCommand{"pinnew", {}, platform::kShowActivated}));
  item(open("OTFORM1"), "mnuBookMark")->trigger();
  EXPECT_EQ(last(), (platform::ProgramCommand{"pinold", {}, platform::kShowActivated}));
  EXPECT_TRUE(app.dialogs.messages.empty());
}

// A working file that cannot be written is named; the chapter on screen is
// the only passage an export can send.
TEST_F(ReaderWindowTest, FilesThatCannotBeWrittenAreNamedAndNoOtherPassageIsExported) {
  // Both chapters are in one verse file.
  app.dir.write("nwtsmt.asc", "M't:1:1: The first chapter.\r\nM't:2:1: The second chapter.\r\n");
  ReaderWindow* w = open("NTFORM1");
  choose(books(w), "MATTHEW");
  choose(chapters(w), "1");
  ASSERT_TRUE(app.dir.read("PRINT.FIL").starts_with("M't:1:1:"));

  // "PRINT.FIL" made read-only: the chapter shows, the message says the
  // export is off, and the export sends nothing rather than chapter 1.
  std::filesystem::permissions(app.dir / "PRINT.FIL", std::filesystem::perms::owner_read);
  // PRINT.FIL cannot be written, yet the box still shows chapter 2, and a Cannot write message
  // names the file.
  choose(chapters(w), "2");
  EXPECT_TRUE(text(w)->toPlainText().startsWith(QStringLiteral("M't:2:1:")));
  ASSERT_EQ(app.dialogs.messages.size(), 1u);
  EXPECT_EQ(app.dialogs.messages[0].title, "Cannot write");
  EXPECT_TRUE(app.dialogs.messages[0].text.contains(QStringLiteral("\"PRINT.FIL\"")));
  // The command count is taken before the export, to show that no program starts.
  const std::size_t started = app.programs.commands.size();
  child<QToolButton>(w, "SSCommand6")->click();  // NotePad
  // PRINT.FIL still holds chapter 1, yet no PRINT.TXT is made and no program runs.
  EXPECT_FALSE(app.dir.has("PRINT.TXT"));
  EXPECT_EQ(app.programs.commands.size(), started);

  // A working file that cannot be made: named, and the text box keeps the
  // chapter that "PRINT.FIL" holds again.
  choose(chapters(w), "2");
  // PRINT.FIL must hold chapter 2 again before the next step.
  ASSERT_TRUE(app.dir.read("PRINT.FIL").starts_with("M't:2:1:"));
  app.dialogs.messages.clear();
  // A folder named BK.TMP with a file inside cannot be replaced by a file, so the working file for
  // chapter 1 cannot be written.
  std::filesystem::create_directory(app.dir / "BK.TMP");
  app.dir.write("BK.TMP/inside", "x");
  choose(chapters(w), "1");
  ASSERT_EQ(app.dialogs.messages.size(), 1u);
  EXPECT_EQ(app.dialogs.messages[0].text,
            "The working file \"BK.TMP\" cannot be written in the program folder, so the chapter "
            "cannot be shown.");
  // Both the box and PRINT.FIL keep chapter 2.
  EXPECT_TRUE(text(w)->toPlainText().startsWith(QStringLiteral("M't:2:1:")));
  EXPECT_TRUE(app.dir.read("PRINT.FIL").starts_with("M't:2:1:"));
}

// ---------------------------------------------------------------------------
// Window dressing

TEST_F(ReaderWindowTest, ClickSoundOnTheNamedMenus) {
  app.dir.write("drop.wav", "RIFF");
  struct Case {
    const char* window;
    QStringList menus;
  };
  const Case cases[] = {
      {"OTFORM1",
       {"&Search", "&Wordprocessor", "NotePad", "Word", "Dictionary", "Matthew Henry Commentary",
        "Historical", "Poetical", "Prophetic", "Hitchcock's Bible Names", "Reference",
        "Word Dictionary", "Options", "Font", "Color", "Topics"}},
      {"NTFORM1",
       {"&Search", "&Wordprocessor", "NotePad", "Word", "Dictionary", "Matthew Henry Commentary",
        "Gospels", "Letters", "Hitchcock's Bible Names", "Reference", "Word Dictionary", "Options",
        "Font", "Color TextBox", "Topics"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    ReaderWindow* w = open(c.window);
    QStringList sounding;
    // findChildren reaches submenus as well. Each menu's aboutToShow is emitted by hand, and a
    // played sound marks the menu as sounding.
    for (QMenu* menu : w->findChildren<QMenu*>()) {
      app.sound.played.clear();
      emit menu->aboutToShow();
      if (!app.sound.played.empty()) sounding << menu->title();
    }
    // Sorting both lists compares them as sets, whatever the child order.
    std::sort(sounding.begin(), sounding.end());
    QStringList expected = c.menus;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sounding, expected);
  }
}

TEST_F(ReaderWindowTest, ToolStripHighlightFollowsThePointer) {
  ReaderWindow* w = open("OTFORM1");
  // Whether a button is lit is read from its dynamic property "highlighted".
  auto lit = [&](const char* name) { return child<QWidget>(w, name)->property("highlighted").toBool(); };
  auto enter = [&](const char* name) {
    QEvent e(QEvent::Enter);
    QCoreApplication::sendEvent(child<QWidget>(w, name), &e);
  };
  enter("SSCommand11");
  // Entering a button unlights the button lit before it in the same run.
  enter("SSCommand12");
  EXPECT_TRUE(lit("SSCommand12"));
  EXPECT_FALSE(lit("SSCommand11"));
  EXPECT_EQ(panel(w, 1), "Color Dialog");
  enter("SSCommand2");  // another run: the first one keeps its look
  EXPECT_TRUE(lit("SSCommand2"));
  EXPECT_TRUE(lit("SSCommand12"));
  // SSCommand13 shares a run with SSCommand12, so it takes the light over.
  enter("SSCommand13");
  EXPECT_FALSE(lit("SSCommand12"));
  EXPECT_TRUE(lit("SSCommand13"));

  // Over the strip itself every button goes plain.
  QWidget* ribbon = child<QWidget>(w, "SSRibbon1");
  // A point near the strip's right edge is over the strip but not over a button, and it clears
  // every highlight.
  QTest::mouseMove(ribbon, QPoint(ribbon->width() - 3, ribbon->height() / 2));
  for (const char* name : {"SSCommand2", "SSCommand13"}) EXPECT_FALSE(lit(name));

  // Over the picture: its caption; over the background: hint cleared.
  enter("SSCommand3");
  QWidget* picture = child<QWidget>(w, "Picture1");
  // The picture puts its caption in panel 2 and drops the strip highlight.
  QTest::mouseMove(picture, picture->rect().center());
  EXPECT_EQ(panel(w, 2), QString::fromUtf8("Scroll and Oil Lamp \u2014 the Lumenvale project, 2026"));
  EXPECT_FALSE(lit("SSCommand3"));
  enter("SSCommand24");
  EXPECT_EQ(panel(w, 1), "Click to display the Messianic Prophesies");
  QWidget* ground = child<QWidget>(w, "background");
  // The bottom right corner of the background clears the hint.
  QTest::mouseMove(ground, QPoint(ground->width() - 2, ground->height() - 2));
  EXPECT_EQ(panel(w, 1), "");
}

TEST_F(ReaderWindowTest, TextBoxHintFollowsTheStrongsBox) {
  app.dir.write("nwtsmt.asc", "M't:1:1: The book\r\n");
  app.dir.write("nwtsmts.asc", "M't:1:1: The book 976\r\n");
  ReaderWindow* w = open("NTFORM1");
  QEvent e(QEvent::Enter);
  QCoreApplication::sendEvent(text(w), &e);
  // Which hint shows depends on the Strong's box at the moment the pointer enters.
  EXPECT_EQ(panel(w, 1), "To find a reference to a word, double click the word");
  strongs(w)->setChecked(true);
  QCoreApplication::sendEvent(text(w), &e);
  EXPECT_EQ(panel(w, 1), "To display Strong's, double click the number");
  QCoreApplication::sendEvent(child<QWidget>(w, "SSCommand9"), &e);
  EXPECT_EQ(panel(w, 1), "Click to display the Old Testament Menu");
}

TEST_F(ReaderWindowTest, ClockMinimumSizeAndExit) {
  registerDummy("Form14");
  ReaderWindow* w = open("OTFORM1");
  // invokeMethod fires the timer's signal once without waiting a second.
  QMetaObject::invokeMethod(child<QTimer>(w, "Timer1"), "timeout");
  // After one tick the title is followed by exactly 27 spaces, then the clock text.
  EXPECT_TRUE(w->windowTitle().startsWith("Old Testament King James Version" + QString(27, ' ')));
  EXPECT_FALSE(w->windowTitle().startsWith("Old Testament King James Version" + QString(28, ' ')));

  // 7280 by 7300 twips, converted for this window, is the least size, so resizing to 100 by 100 is
  // raised to it.
  const QSize least = shell::twipsToPixels(7280, 7300, w);
  w->resize(100, 100);
  EXPECT_GE(w->width(), least.width());
  EXPECT_GE(w->height(), least.height());

  WindowRegistry::instance().show("Form14");
  item(w, "mnuExit")->trigger();
  // Exit takes the window down by deferred deletion, so deferred deletes are run before the
  // registry is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Exit also closes Form14, which was shown separately.
  EXPECT_EQ(WindowRegistry::instance().find("Form14"), nullptr);
  EXPECT_EQ(WindowRegistry::instance().find("OTFORM1"), nullptr);
  // The next show starts again from load.
  ReaderWindow* again = open("OTFORM1");
  // A new window from the registry starts as at load, with the picture showing.
  EXPECT_TRUE(child<QWidget>(again, "Picture1")->isVisible());
}

// Ctrl+PageUp / Ctrl+PageDown and the two small buttons step through the
// chapters, across books, showing each as choosing it in the boxes does.
TEST_F(ReaderWindowTest, PreviousAndNextChapterCrossBooks) {
  if (!app.linkShippedData({"oldtsmt.asc", "nwtsmt.asc"})) GTEST_SKIP() << "data not built";
  ReaderWindow* w = open("OTFORM1");
  ASSERT_TRUE(w);
  // Shortcuts are only delivered to an active window, so the test waits until it is active.
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  text(w)->setFocus();
  QTest::keyClick(w, Qt::Key_PageDown, Qt::ControlModifier);  // nothing chosen: the first chapter
  EXPECT_EQ(books(w)->currentText(), "GENESIS");
  EXPECT_EQ(chapters(w)->currentText(), "1");
  EXPECT_TRUE(text(w)->toPlainText().startsWith("Ge:1:1: "));

  choose(books(w), "GENESIS");
  choose(chapters(w), "50");
  QTest::keyClick(text(w), Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(books(w)->currentText(), "EXODUS");
  // Stepping into a book refills the chapter list to that book's length.
  EXPECT_EQ(chapters(w)->count(), 40);
  EXPECT_EQ(chapters(w)->currentText(), "1");
  EXPECT_EQ(panel(w, 2), "EXODUS");
  EXPECT_TRUE(heading(w).startsWith("THE SECOND BOOK OF MOSES")) << heading(w).toStdString();
  EXPECT_TRUE(text(w)->toPlainText().startsWith("Ex:1:1: "));
  // A stepped-to chapter is written to PRINT.FIL just like a chosen one.
  EXPECT_EQ(shown(app.dir.read("PRINT.FIL")), text(w)->toPlainText());

  QTest::keyClick(books(w), Qt::Key_PageUp, Qt::ControlModifier);  // from the book box too
  EXPECT_EQ(books(w)->currentText(), "GENESIS");
  EXPECT_EQ(chapters(w)->count(), 50);
  EXPECT_EQ(chapters(w)->currentText(), "50");
  EXPECT_TRUE(text(w)->toPlainText().startsWith("Ge:50:1: "));
  child<QToolButton>(w, "cmdPreviousChapter")->click();
  EXPECT_EQ(chapters(w)->currentText(), "49");
  child<QToolButton>(w, "cmdNextChapter")->click();
  EXPECT_EQ(chapters(w)->currentText(), "50");

  // The ends of the testament stay where they are.
  choose(books(w), "MALACHI");
  choose(chapters(w), "4");
  // Malachi 4 is the last Old Testament chapter, so stepping on changes nothing.
  QTest::keyClick(text(w), Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(books(w)->currentText(), "MALACHI");
  EXPECT_EQ(chapters(w)->currentText(), "4");

  ReaderWindow* nt = open("NTFORM1");
  nt->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(nt));
  choose(books(nt), "MARK");
  choose(chapters(nt), "1");
  // Stepping back from Mark 1 reaches Matthew's last chapter, 28.
  QTest::keyClick(text(nt), Qt::Key_PageUp, Qt::ControlModifier);
  EXPECT_EQ(books(nt)->currentText(), "MATTHEW");
  EXPECT_EQ(chapters(nt)->currentText(), "28");
  EXPECT_TRUE(text(nt)->toPlainText().startsWith("M't:28:1: "));
}

// Escape chooses the reader's Exit.
TEST_F(ReaderWindowTest, EscapeIsExit) {
  registerDummy("Form14");
  ReaderWindow* w = open("OTFORM1");
  ASSERT_TRUE(w);
  WindowRegistry::instance().show("Form14");
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  // Escape is sent to the active reader.
  QTest::keyClick(w, Qt::Key_Escape);
  // This runs the deferred deletion that Exit leaves behind.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(WindowRegistry::instance().find("Form14"), nullptr);
  EXPECT_EQ(WindowRegistry::instance().find("OTFORM1"), nullptr);
}

// A book typed into the book box but not chosen yet: the box reports it as
// chosen when it loses the focus. Taking a reader on screen down while the
// box has the focus must not run that choice on the window going away.
TEST_F(ReaderWindowTest, ReaderTakenDownWhileItsBookBoxHasTheFocusDoesNothing) {
  if (!app.linkShippedData({"oldtsmt.asc", "nwtsmt.asc"})) GTEST_SKIP() << "data not built";
  for (const char* name : {"OTFORM1", "NTFORM1"}) {
    SCOPED_TRACE(name);
    ReaderWindow* w = open(name);
    ASSERT_TRUE(w);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QComboBox* box = books(w);
    // Item 1 is a real book name, typed into the edit line without being chosen.
    box->setEditText(box->itemText(1));
    box->lineEdit()->setFocus();
    ASSERT_TRUE(box->lineEdit()->hasFocus());
    app.sound.played.clear();
    // The window is deleted directly while its book box has the focus. The focus change that
    // follows must not act as a choice.
    delete w;
    // Lets any focus or posted events run before the checks.
    QCoreApplication::processEvents();
    EXPECT_TRUE(app.sound.played.empty());  // no click of a chosen book
    EXPECT_FALSE(app.dir.has("PRINT.FIL"));  // and no chapter shown
    // Deleting the window also removes it from the registry.
    EXPECT_EQ(WindowRegistry::instance().find(name), nullptr);
  }
}

// Pictures of the reader showing Psalm 23, plain and with Strong's numbers,
// for looking at; written when LUMEN_SHOT_DIR names a folder.
TEST_F(ReaderWindowTest, ScreenshotsOfPsalm23) {
  if (!app.linkShippedData({"oldtsmt.asc", "oldtsms.asc", "nwtsmt.asc"})) GTEST_SKIP() << "data not built";
  platform::FontMapper fonts;
  // The context gets a FontMapper for font look-ups while the shots are taken.
  app.context.fonts = &fonts;
  ASSERT_TRUE(app.context.settings().createDefaults());
  // Without the variable no files are written, but the grabs and layout checks still run.
  const char* dir = std::getenv("LUMEN_SHOT_DIR");
  ReaderWindow* w = open("OTFORM1");
  ReaderWindow* nt = open("NTFORM1");
  QEvent enter(QEvent::Enter);
  // SSCommand12 is lit first, so the start picture shows a highlighted button.
  QCoreApplication::sendEvent(child<QWidget>(w, "SSCommand12"), &enter);
  if (dir) {
    w->grab().save(QString::fromLocal8Bit(dir) + "/ot-start.png");
    nt->grab().save(QString::fromLocal8Bit(dir) + "/nt-start.png");
    QPixmap strip = child<QWidget>(w, "SSRibbon1")->grab();
    // The strip is saved at twice its size for a closer look.
    strip.scaled(strip.size() * 2).save(QString::fromLocal8Bit(dir) + "/ot-strip.png");
  }
  choose(books(w), "PSALMS");
  choose(chapters(w), "23");
  QPixmap plain = w->grab();
  strongs(w)->setChecked(true);
  QPixmap numbered = w->grab();
  EXPECT_FALSE(plain.isNull());
  EXPECT_FALSE(numbered.isNull());
  // At the least size the buttons to other windows move below the boxes.
  w->resize(1, 1);
  // resize(1, 1) is raised to the least size, and processing events lets the layout settle.
  QCoreApplication::processEvents();
  QWidget* side = child<QWidget>(w, "sideButtons");
  QWidget* box = strongs(w);
  // The top of the side buttons is at or below the bottom of the Strong's box.
  EXPECT_GE(side->mapTo(w, QPoint(0, 0)).y(), box->mapTo(w, QPoint(0, box->height())).y());
  // At the least size the Strong's box still gets at least its size-hint width.
  EXPECT_GE(box->width(), box->sizeHint().width());
  QPixmap least = w->grab();
  if (dir) {
    plain.save(QString::fromLocal8Bit(dir) + "/ot-psalm23.png");
    numbered.save(QString::fromLocal8Bit(dir) + "/ot-psalm23-strongs.png");
    least.save(QString::fromLocal8Bit(dir) + "/ot-least.png");
  }
}

}  // namespace
}  // namespace lumen::readers
