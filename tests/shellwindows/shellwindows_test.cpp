/*
 * Drives the shell windows through the window registry inside a test application with its own
 * working folder, checking the main menu (Form2), the preface (Formp14), About (frmAbout) and help
 * (Form1w) by object name, text and behaviour. Each test builds a fresh test::WidgetApp, calls
 * registerShellWindows, and registers plain windows with addStandIn under the reader names, so the
 * labels that open them have something to show. Clicks and keys go through QTest. Closed windows
 * are deleted later, so flushDeletes runs before the registry is checked. Effects beyond the
 * window (files in app.dir, programs started in app.programs, messages in app.dialogs) are
 * recorded by the app and read back afterwards.
 */
#include "shell/settingsfile.h"
#include "shell/windowregistry.h"
#include "shell/windows/form2.h"
#include "shell/windows/frmabout.h"
#include "shell/windows/register.h"
#include "tests/shellwindows/support.h"
#include "tests/support/widgetapp.h"

#include <QAction>
#include <QApplication>
#include <QShortcut>
#include "shell/windows/clicklabel.h"
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>

#include <set>

namespace lumen::shell {
namespace {

using test::flushDeletes;
using test::isShown;

// The single registry that instance() returns, shared by every test in this file.
WindowRegistry& registry() { return WindowRegistry::instance(); }

// Names of the files in the working folder.
std::set<std::string> filesIn(const test::TempDir& dir) {
  // Lists only the top level of the folder, keeping names exactly as the file system returns them,
  // so TAVORA.INI and tavora.ini count as different names.
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    names.insert(entry.path().filename().string());
  return names;
}

// Every close event a window receives, in order.
class CloseRecorder : public QObject {
 public:
  // Installed on the application rather than on one window, so it also sees closes of windows the
  // test holds no pointer to.
  CloseRecorder() { qApp->installEventFilter(this); }
  ~CloseRecorder() override { qApp->removeEventFilter(this); }
  // Records only top-level widgets, by object name. Returning false lets each close go on as
  // usual, so recording does not change what closes.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Close && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow())
      closed << watched->objectName();
    return false;
  }
  QStringList closed;
};

// A one-font RTF with a bold run and two paragraphs. The preface test expects its plain text as
// two lines and a byte-for-byte copy of it in PRTPREF.RTF.
const char* const kTinyRtf =
    "{\\rtf1\\ansi{\\fonttbl{\\f0\\froman Georgia;}}\\f0\\fs24 {\\b The Translators} to the "
    "Reader\\par Zeal to promote the common good.\\par}";

// Default text is written only when no settings file exists. An empty file, or one named in
// another case, counts as present, is left byte for byte, and no second file appears beside it.
TEST(MainMenu, LoadMakesTheDefaultSettingsFileOnlyWhenThereIsNone) {
  struct Case {
    const char* existing;  // file name present before the load, or nullptr
    const char* bytes;
  };
  // The upper-case name means the existence check must ignore case; otherwise a lower-case
  // tavora.ini would be added and filesIn would hold two names.
  const Case cases[] = {
      {nullptr, ""},
      {"tavora.ini", ""},  // an empty file counts as existing
      {"TAVORA.INI", "[otform1=font]\r\nArial\r\n"},
  };
  for (const Case& c : cases) {
    test::WidgetApp app;
    registerShellWindows();
    if (c.existing) app.dir.write(c.existing, c.bytes);
    // Creating Form2 without showing it is enough to run the settings load.
    ASSERT_NE(registry().create("Form2"), nullptr);
    if (c.existing) {
      EXPECT_EQ(filesIn(app.dir), std::set<std::string>{c.existing});
      EXPECT_EQ(app.dir.read(c.existing), c.bytes);
    } else {
      EXPECT_EQ(app.dir.read("tavora.ini"), defaultSettingsText());
    }
  }
}

TEST(MainMenu, LabelsShowTheirWindows) {
  test::WidgetApp app;
  registerShellWindows();
  // The reader windows are registered before Form2 is shown, because the reader labels are enabled
  // only when their windows are registered.
  test::addStandIn("OTFORM1");
  test::addStandIn("NTFORM1");
  QWidget* menu = registry().show("Form2");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->windowTitle(), "Lumenvale   King James Version");
  EXPECT_FALSE(menu->windowFlags() & Qt::WindowMaximizeButtonHint);

  struct Case {
    const char* control;
    const char* caption;
    const char* toolTip;
    const char* window;
  };
  const Case cases[] = {
      {"Label4", "Old Testament", "Click to open Old Testament", "OTFORM1"},
      {"Label3", "New Testament", "Click to open New Testament", "NTFORM1"},
      {"Label5", "Preface to the King James Version", "Click to open Preface", "Formp14"},
      {"Label1", "Exit", "Exit Bible program", nullptr},
  };
  for (const Case& c : cases) {
    auto* label = menu->findChild<QLabel*>(c.control);
    ASSERT_NE(label, nullptr) << c.control;
    EXPECT_EQ(label->text(), c.caption);
    EXPECT_EQ(label->toolTip(), c.toolTip);
    // Exit opens no window, and clicking it would end the menu, so only its text and tip are
    // checked here.
    if (!c.window) continue;
    EXPECT_FALSE(isShown(c.window));
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_TRUE(isShown(c.window)) << c.control;
  }
  // Formp14 is a shell window class of its own, not one of the plain widgets added above.
  EXPECT_EQ(registry().find("Formp14")->metaObject()->className(), std::string("lumen::shell::Formp14"));

  // The quotation is split across four labels at fixed points, including the trailing spaces, so
  // each text must match exactly.
  const std::pair<const char*, const char*> proverbs[] = {
      {"Label6", "Proverb:30:3: I neither learned wisdom, nor have the knowledge of the holy."},
      {"Label7",
       "Proverb:30:4: Who hath ascended up into heaven, or descended? who hath gathered the wind in "
       "his fists? who hath bound the waters in a garment? who hath established all the ends of the "
       "earth? what is his name, "},
      {"Label8", "and what is his son's name, "},
      {"Label9", "if thou canst tell?"},
  };
  for (const auto& [control, text] : proverbs) {
    auto* label = menu->findChild<QLabel*>(control);
    ASSERT_NE(label, nullptr) << control;
    EXPECT_EQ(label->text(), text);
  }
}

// With no reader windows registered, both Testament labels are disabled and a click creates
// nothing. The preface label, whose window belongs to the shell, stays enabled.
TEST(MainMenu, ReaderLabelsWaitForTheirWindows) {
  test::WidgetApp app;
  registerShellWindows();  // no readers registered
  QWidget* menu = registry().show("Form2");
  auto* oldTestament = menu->findChild<QLabel*>("Label4");
  EXPECT_FALSE(oldTestament->isEnabled());
  EXPECT_FALSE(menu->findChild<QLabel*>("Label3")->isEnabled());
  EXPECT_TRUE(menu->findChild<QLabel*>("Label5")->isEnabled());
  QTest::mouseClick(oldTestament, Qt::LeftButton);
  EXPECT_EQ(registry().find("OTFORM1"), nullptr);
}

// The four labels by keyboard: Tab and the arrow keys go round them, Enter
// chooses; Escape does not end the program.
TEST(MainMenu, LabelsByKeyboard) {
  test::WidgetApp app;
  registerShellWindows();
  test::addStandIn("OTFORM1");
  test::addStandIn("NTFORM1");
  QWidget* menu = registry().show("Form2");
  ASSERT_NE(menu, nullptr);
  menu->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(menu));
  auto* oldTestament = menu->findChild<QLabel*>("Label4");
  oldTestament->setFocus();
  // Reads the focus from the application each time, because every key press moves it to another
  // label.
  auto focused = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); };
  EXPECT_EQ(focused(), "Label4");
  // Tab, Down and Right each step forward through the order Label4, Label3, Label5, Label1.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(focused(), "Label3");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(focused(), "Label5");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  EXPECT_EQ(focused(), "Label1");
  // Up and then Left step back two places, from Label1 to Label3.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
  EXPECT_EQ(focused(), "Label3");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_TRUE(isShown("NTFORM1"));
  menu->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(menu));
  oldTestament->setFocus();
  // Keypad Enter, sent to the label itself, opens its window just as Return does.
  QTest::keyClick(oldTestament, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_TRUE(isShown("OTFORM1"));

  menu->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(menu));
  QTest::keyClick(menu, Qt::Key_Escape);
  // Deferred deletes are flushed so that a window closed by Escape would already have left the
  // registry before the check.
  flushDeletes();
  EXPECT_TRUE(isShown("Form2"));
}

// Escape chooses a window's "Exit", whatever control carries it; a window
// without one keeps Escape for its controls.
TEST(Escape, ChoosesTheExitOfEveryKind) {
  test::WidgetApp app;
  int exits = 0;
  // Three windows each carry Exit in a different control: an action, a button with a mnemonic
  // ampersand, and a clickable label. Each one counts how often Exit fires.
  registry().add("withAction", [&exits] {
    auto* w = new QWidget;
    auto* exit = new QAction(QStringLiteral("Exit"), w);
    w->addAction(exit);
    QObject::connect(exit, &QAction::triggered, w, [w, &exits] { ++exits; w->close(); });
    return w;
  });
  registry().add("withButton", [&exits] {
    auto* w = new QWidget;
    auto* exit = new QPushButton(QStringLiteral("E&xit"), w);
    QObject::connect(exit, &QPushButton::clicked, w, [w, &exits] { ++exits; w->close(); });
    return w;
  });
  registry().add("withLabel", [&exits] {
    auto* w = new QWidget;
    auto* exit = new ClickLabel(QStringLiteral("Exit"), w);
    exit->resize(60, 20);
    QObject::connect(exit, &ClickLabel::clicked, w, [w, &exits] { ++exits; w->close(); });
    return w;
  });
  registry().add("withoutExit", [] { return new QWidget; });
  // For each window, exitControl must find the control, and Escape must fire it exactly once and
  // hide the window.
  for (const char* name : {"withAction", "withButton", "withLabel"}) {
    SCOPED_TRACE(name);
    const int before = exits;
    QWidget* w = registry().show(name);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    EXPECT_NE(exitControl(w), nullptr);
    QTest::keyClick(w, Qt::Key_Escape);
    flushDeletes();
    EXPECT_EQ(exits, before + 1);
    EXPECT_FALSE(isShown(name));
  }
  QWidget* plain = registry().show("withoutExit");
  EXPECT_EQ(exitControl(plain), nullptr);
  // No Exit control means no shortcut is added, so Escape stays with the window's own controls.
  EXPECT_EQ(plain->findChild<QShortcut*>(), nullptr);
  // Clears the names added only for this test.
  registry().reset();
}

TEST(MainMenu, ExitDeletesTheWorkingFilesUntilAPatternFindsNone) {
  // Near misses of each pattern (fil.txt, a.tmpx, notes.rtf) must survive every case, as must the
  // settings and data files.
  const std::set<std::string> kept = {"SELECTO.DAT", "SELECTS.DAT", "tavora.ini", "kjvpref.rtf",
                                      "notes.rtf",   "fil.txt",     "a.tmpx"};
  struct Case {
    const char* what;
    std::set<std::string> working;  // working files present besides `kept`
    std::set<std::string> left;     // of them, left after "Exit"
    int done;
  };
  const Case cases[] = {
      {"no working files", {}, {}, 0},
      {"all three kinds", {"PRINT.FIL", "par1.fil", "BK.TMP", "dum.tmp", "tmp.rtf", "TMPa1.RTF"}, {}, 3},
      {"no *.fil ends at once", {"BK.TMP", "tmp1.rtf"}, {"BK.TMP", "tmp1.rtf"}, 0},
      {"no *.tmp keeps tmp*.rtf", {"PRINT.FIL", "tmp1.rtf"}, {"tmp1.rtf"}, 1},
      {"no tmp*.rtf", {"PRINT.FIL", "BK.TMP"}, {}, 2},
  };
  for (const Case& c : cases) {
    // Each case runs twice. The direct call reports the count. The Exit label must in addition
    // close every open window and show no message.
    for (bool throughTheLabel : {false, true}) {
      test::WidgetApp app;
      registerShellWindows();
      test::addStandIn("OTFORM1");
      for (const auto& name : kept) app.dir.write(name, "x");
      for (const auto& name : c.working) app.dir.write(name, "x");
      std::set<std::string> expected = kept;
      expected.insert(c.left.begin(), c.left.end());

      if (!throughTheLabel) {
        EXPECT_EQ(removeWorkingFiles(app.work), c.done) << c.what;
      } else {
        QWidget* menu = registry().show("Form2");
        registry().show("OTFORM1");
        registry().show("frmAbout");
        QTest::mouseClick(menu->findChild<QLabel*>("Label1"), Qt::LeftButton);
        for (const char* name : {"Form2", "OTFORM1", "frmAbout"})
          EXPECT_FALSE(isShown(name)) << c.what << ": " << name;
        EXPECT_TRUE(app.dialogs.messages.empty()) << c.what;
      }
      EXPECT_EQ(filesIn(app.dir), expected) << c.what;
    }
  }
}

// Closing the menu window, unlike choosing Exit, closes the other windows in a fixed order that
// does not depend on the order they were opened, and deletes no working files.
TEST(MainMenu, ClosingItClosesEveryWindowInTheFixedOrderAndKeepsTheWorkingFiles) {
  test::WidgetApp app;
  registerShellWindows();
  for (const char* name : {"OTFORM1", "NTFORM1", "Form14", "frmMain", "Form99"})
    test::addStandIn(name);
  app.dir.write("PRINT.FIL", "Ge:1:1: In the beginning\r\n");
  app.dir.write("BK.TMP", "x");
  app.dir.write("tmp1.rtf", "x");

  QWidget* menu = registry().show("Form2");
  for (const char* name : {"Formp14", "Form14", "Form99", "OTFORM1", "frmMain", "Form1w",
                           "NTFORM1", "frmAbout"})
    ASSERT_NE(registry().show(name), nullptr) << name;

  // The recorder is created only after the windows are shown, so it sees just the closes that the
  // menu's close causes.
  CloseRecorder recorder;
  EXPECT_TRUE(menu->close());
  // Form2's own close comes first, then the rest in the fixed order.
  EXPECT_EQ(recorder.closed, (QStringList{"Form2", "NTFORM1", "OTFORM1", "Form1w", "frmAbout",
                                          "Form14", "frmMain", "Formp14", "Form99"}));
  for (const char* name : {"Form2", "OTFORM1", "NTFORM1", "Form99", "Formp14"})
    EXPECT_FALSE(isShown(name)) << name;
  EXPECT_TRUE(app.dir.has("PRINT.FIL"));
  EXPECT_TRUE(app.dir.has("BK.TMP"));
  EXPECT_TRUE(app.dir.has("tmp1.rtf"));
}

TEST(Preface, ShowsThePrefaceAndCopiesItForWordPad) {
  test::WidgetApp app;
  registerShellWindows();
  app.dir.write("kjvpref.rtf", kTinyRtf);
  QWidget* preface = registry().show("Formp14");
  ASSERT_NE(preface, nullptr);
  EXPECT_EQ(preface->windowTitle(), "Preface to King James Bible");
  // Neither a minimise nor a maximise button is allowed.
  EXPECT_FALSE(preface->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  auto* box = preface->findChild<QTextEdit*>("RichTextBox1");
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isReadOnly());
  EXPECT_EQ(box->toPlainText().trimmed(), "The Translators to the Reader\nZeal to promote the common good.");
  auto* print = preface->findChild<QAction*>("Printpref");
  ASSERT_NE(print, nullptr);
  EXPECT_EQ(print->text(), "View and print");

  // Without WordPad the copy is made and nothing more happens.
  print->trigger();
  // The copy holds the file's original bytes, not the box's text.
  EXPECT_EQ(app.dir.read("PRTPREF.RTF"), kTinyRtf);
  EXPECT_TRUE(app.programs.commands.empty());

  // WordPad at its second place, and an older copy to be replaced.
  test::touchFile(app.drivesDir / "c/Program Files/Windows NT/Accessories/wordpad.exe");
  app.dir.write("PRTPREF.RTF", "old");
  print->trigger();
  EXPECT_EQ(app.dir.read("PRTPREF.RTF"), kTinyRtf);
  ASSERT_EQ(app.programs.commands.size(), 1u);
  // The command names the copy by its bare file name, which is relative to the working folder.
  EXPECT_EQ(app.programs.commands[0].commandLine(),
            "C:\\Program Files\\Windows NT\\Accessories\\wordpad.exe PRTPREF.RTF");
  EXPECT_EQ(app.programs.commands[0].show, platform::kShowNormal);
  EXPECT_TRUE(app.dialogs.messages.empty());
}

// With no kjvpref.rtf there is nothing to copy. Even with WordPad present at its other place, no
// copy is made, no program starts and no message shows.
TEST(Preface, WithoutThePrefaceTheBoxStaysEmptyAndPrintDoesNothing) {
  test::WidgetApp app;
  registerShellWindows();
  test::touchFile(app.drivesDir / "c/Program Files/Accessories/wordpad.exe");
  QWidget* preface = registry().show("Formp14");
  EXPECT_TRUE(preface->findChild<QTextEdit*>("RichTextBox1")->toPlainText().isEmpty());
  preface->findChild<QAction*>("Printpref")->trigger();
  EXPECT_FALSE(app.dir.has("PRTPREF.RTF"));
  EXPECT_TRUE(app.programs.commands.empty());
  EXPECT_TRUE(app.dialogs.messages.empty());
}

TEST(About, LabelsAndButtons) {
  test::WidgetApp app;
  registerShellWindows();
  QWidget* about = registry().show("frmAbout");
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->windowTitle(), "About Bible");
  const std::pair<const char*, const char*> labels[] = {
      {"lblTitle", "Lumenvale"},
      {"lblVersion", "Version 8.0.0"},
      {"lblDescription",
       "The Bible program includes, Strong's, Eastons, MHC, Naves, Torrys, Hitchcocks, maps, "
       "bookmark, and thousands of topics."},
  };
  for (const auto& [name, text] : labels) {
    auto* label = about->findChild<QLabel*>(name);
    ASSERT_NE(label, nullptr) << name;
    EXPECT_EQ(label->text(), text);
  }
  auto* disclaimer = about->findChild<QLabel*>("lblDisclaimer");
  ASSERT_NE(disclaimer, nullptr);
  // The disclaimer must start with a non-space character and end, after whitespace, with a web
  // address. DotMatchesEverything lets the middle span several lines.
  EXPECT_TRUE(disclaimer->text().contains(QRegularExpression(R"(^\S.*\s+https?://\S+$)", QRegularExpression::DotMatchesEverythingOption)));

  auto* ok = about->findChild<QPushButton*>("cmdOK");
  auto* sysInfo = about->findChild<QPushButton*>("cmdSysInfo");
  ASSERT_TRUE(ok && sysInfo);
  EXPECT_EQ(ok->text(), "OK");
  EXPECT_TRUE(ok->isDefault());
  EXPECT_EQ(sysInfo->text(), "&System Info...");

  // OK and Escape (the cancel button) close the window.
  QTest::mouseClick(ok, Qt::LeftButton);
  flushDeletes();
  EXPECT_EQ(registry().find("frmAbout"), nullptr);
  // A fresh window is shown, because the OK click deleted the first one.
  about = registry().show("frmAbout");
  QTest::keyClick(about, Qt::Key_Escape);
  flushDeletes();
  EXPECT_EQ(registry().find("frmAbout"), nullptr);
}

TEST(Help, ShowsTheHelpAndClosesByItsButton) {
  // Runs with and without HELP.RTF. Without it the box is empty, but the window still opens and
  // both ways of closing still work.
  for (bool withHelp : {true, false}) {
    test::WidgetApp app;
    registerShellWindows();
    if (withHelp) app.dir.write("HELP.RTF", "{\\rtf1\\ansi Choose a book, then a chapter.\\par}");
    QWidget* help = registry().show("Form1w");
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->windowFlags() & Qt::FramelessWindowHint);
    auto* box = help->findChild<QTextEdit*>("RichTextBox1");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->toPlainText().trimmed(), withHelp ? "Choose a book, then a chapter." : "");
    auto* exit = help->findChild<QToolButton*>("cmdExit");
    ASSERT_NE(exit, nullptr);
    EXPECT_GE(exit->geometry().left(), help->width() / 2);  // top right
    EXPECT_LE(exit->geometry().top(), 10);
    QTest::mouseClick(exit, Qt::LeftButton);
    EXPECT_FALSE(isShown("Form1w"));
    // Its picture button is its Exit: Escape closes it too.
    flushDeletes();
    help = registry().show("Form1w");
    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    QTest::keyClick(help, Qt::Key_Escape);
    EXPECT_FALSE(isShown("Form1w"));
  }
}

}  // namespace
}  // namespace lumen::shell
