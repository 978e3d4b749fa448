// The index windows through their controls: the letter buttons, a headword
// click handing its lines to "Form1", the messages, colour reversal, help,
// exit, the least size, the tool tips; the readers' items that open them;
// and a look at each window over the shipped indexes.
#include "reference/indexregister.h"
#include "reference/indexwindow.h"

#include "readers/register.h"
#include "readers/readercommands.h"
#include "shell/twips.h"
#include "shell/windowregistry.h"
#include "tests/support/widgetapp.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace lumen::reference {
namespace {

using shell::WindowRegistry;

// Expected facts for one index window: its registry name, caption and work, and the exact tool
// tips checked on the check box, the exit panel and the list.
struct Window {
  const char* name;
  const char* caption;
  IndexWork work;
  const char* checkTip;
  const char* exitTip;
  const char* listTip;
};
// The three index windows, which the per-window loops walk in this order.
const Window kWindows[] = {
    {"FormNH", "Eastons Index", IndexWork::Easton, "Check to reverse color", "Exit Eastons Bible Dictionary", ""},
    {"FormNa", "Nave's Index", IndexWork::Nave, "Check to change reverse color.", "Exit Nave's Topics",
     "Check to reverse color"},
    {"FormTa", "Torry's Index", IndexWork::Torrey, "", "Exit Torry's Topics", "Check to reverse color"},
};

class IndexWindowTest : public ::testing::Test {
 protected:
  // Runs before each test, so the index windows are registered and the three invented indexes
  // rewritten every time.
  void SetUp() override {
    registerIndexWindows();
    // A stand-in for the dictionary window: it reads "SELECTO.DAT" as it
    // is made, as the real one does while it loads.
    if (!WindowRegistry::instance().has("Form1")) {
      // The factory appends what "SELECTO.DAT" holds at the moment it is made, so a test can see
      // exactly which lines a headword click handed on.
      WindowRegistry::instance().add("Form1", [this] {
        form1Loads.push_back(app.dir.read("SELECTO.DAT"));
        return new QWidget;
      });
    }
    // Each line is "T", seven digits, a space, then the headword from the tenth character on.
    // "Aaron" comes after "Aims" so that the lists prove index order rather than sorting.
    app.dir.write("Easton.idx",
                  "T0000158 Ai\r\nT0000159 Aijeleth Shahar\r\nT0000160 Air\r\nT0000162 Aims\r\n"
                  "T0000817 Christ\r\nT0000002 Aaron\r\nT0000400 Bethel\r\n");
    // This index has no "EL-ELOHE-ISRAEL" line, yet a click on "ISRAEL" hands one on, which shows
    // that such lines come from the window's fixed lines and not from the file.
    app.dir.write("Naves.idx",
                  "T5000055 ABRAHAM\r\nT5000056 ABRAHAM'S BOSOM\r\nT5003379 MINISTER, Christian\r\n"
                  "T5000224 ALPHA\r\nT5002580 ISRAEL\r\n");
    app.dir.write("Torry.idx", "T8000190 Faith\r\nT8000191 Faith, Trial of\r\nT8000246 God\r\n"
                               "T8000349 Love of God, the\r\n");
  }

  // Shows the named window through the registry and casts it. A null result is recorded but still
  // returned, so callers must ASSERT on it before using it.
  IndexWindow* open(const char* name) {
    auto* window = qobject_cast<IndexWindow*>(WindowRegistry::instance().show(name));
    EXPECT_TRUE(window) << name;
    if (window) {
      // Waiting for exposure gives the controls real geometry, which the layout checks and the
      // point-based mouse clicks depend on.
      EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    return window;
  }
  template <typename T>
  static T* control(QWidget* window, const QString& name) {
    T* found = window->findChild<T*>(name);
    EXPECT_TRUE(found) << name.toStdString();
    return found;
  }
  static QStringList items(QWidget* window) {
    QStringList out;
    auto* list = control<QListWidget>(window, "List1");
    // Reads the list texts in their row order, which the letter tests compare against index order.
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
  }
  static void clickLetter(QWidget* window, char letter) {
    // Letter buttons are numbered by alphabet position, so 'C' gives 'C' - 'A' + 1 = 3, that is
    // "SSCommand3".
    auto* button = control<QPushButton>(window, QStringLiteral("SSCommand%1").arg(letter - 'A' + 1));
    // Checks that the button shows its letter, so a wrong numbering fails here and not on the list
    // contents.
    ASSERT_EQ(button->text(), QString(QLatin1Char(letter)));
    QTest::mouseClick(button, Qt::LeftButton);
  }
  static void clickItem(QWidget* window, const QString& text) {
    auto* list = control<QListWidget>(window, "List1");
    // Only an exact text match counts, so "Ai" never selects "Air".
    auto found = list->findItems(text, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << text.toStdString();
    // Scrolling first keeps the item's rectangle inside the viewport, because a click outside it
    // would hit no item.
    list->scrollToItem(found[0]);
    // The press goes to the viewport at the item's centre, the way a real pointer reaches a list
    // row.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found[0]).center());
  }

  test::WidgetApp app;
  // One entry per "Form1" made, each holding "SELECTO.DAT" as it stood at that moment.
  std::vector<std::string> form1Loads;
};

TEST_F(IndexWindowTest, EachWindowOpensWithItsControlsAndAnEmptyList) {
  for (const Window& w : kWindows) {
    SCOPED_TRACE(w.name);
    IndexWindow* window = open(w.name);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->objectName(), w.name);
    EXPECT_EQ(window->windowTitle(), w.caption);
    // Buttons 1 to 26 carry the captions A to Z in order.
    for (int i = 1; i <= 26; ++i)
      EXPECT_EQ(control<QPushButton>(window, QStringLiteral("SSCommand%1").arg(i))->text(),
                QString(QLatin1Char(char('A' + i - 1))));
    auto* help = control<QPushButton>(window, "SSCommand27");
    EXPECT_EQ(help->text(), "?");
    EXPECT_EQ(help->toolTip(), "Help");
    EXPECT_EQ(control<QCheckBox>(window, "Check1")->toolTip(), w.checkTip);
    EXPECT_FALSE(control<QCheckBox>(window, "Check1")->isChecked());
    EXPECT_EQ(control<QWidget>(window, "SSPanel2")->toolTip(), w.exitTip);
    auto* list = control<QListWidget>(window, "List1");
    EXPECT_EQ(list->count(), 0);
    EXPECT_FALSE(list->isSortingEnabled());
    EXPECT_EQ(list->viewport()->cursor().shape(), Qt::PointingHandCursor);
    // The list starts as white text on a dark red base, which is not the black base seen after the
    // check box is cleared.
    EXPECT_EQ(list->palette().color(QPalette::Base), QColor(0x40, 0, 0));
    EXPECT_EQ(list->palette().color(QPalette::Text), QColor(Qt::white));
    EXPECT_EQ(list->toolTip(), w.listTip);
    // Six letters a row, A at the top left, Z in the fifth row.
    auto* a = control<QWidget>(window, "SSCommand1");
    auto* f = control<QWidget>(window, "SSCommand6");
    auto* g = control<QWidget>(window, "SSCommand7");
    auto* z = control<QWidget>(window, "SSCommand26");
    EXPECT_EQ(a->y(), f->y());
    EXPECT_GT(f->x(), a->x());
    EXPECT_EQ(g->x(), a->x());
    EXPECT_GT(g->y(), a->y());
    EXPECT_EQ(z->y(), control<QWidget>(window, "SSCommand25")->y());
    EXPECT_LT(z->geometry().bottom(), list->y());
  }
}

TEST_F(IndexWindowTest, ALetterListsItsHeadwordsInIndexOrder) {
  struct Case {
    const char* window;
    char letter;
    QStringList items;
  };
  const Case cases[] = {
      {"FormNH", 'A', {"Ai", "Aijeleth Shahar", "Air", "Aims", "Aaron"}},
      {"FormNH", 'B', {"Bethel"}},
      {"FormNH", 'Q', {}},
      {"FormNa", 'A', {"ABRAHAM", "ABRAHAM'S BOSOM", "ALPHA"}},
      {"FormTa", 'F', {"Faith", "Faith, Trial of"}},
      {"FormTa", 'G', {"God"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.window) + " " + c.letter);
    IndexWindow* window = open(c.window);
    ASSERT_TRUE(window);
    clickLetter(window, c.letter);
    EXPECT_EQ(items(window), c.items);
  }
  // Another letter replaces the list; a missing index leaves it empty.
  IndexWindow* window = open("FormNH");
  clickLetter(window, 'A');
  // The window reads the index again on each letter, so once the file is gone, 'B' empties the
  // list instead of keeping A's items.
  app.work.remove("Easton.idx");
  clickLetter(window, 'B');
  EXPECT_TRUE(items(window).isEmpty());
}

TEST_F(IndexWindowTest, AHeadwordClickWritesSelectoDatAndShowsANewForm1) {
  struct Case {
    const char* window;
    char letter;
    const char* headword;
    const char* selecto;
  };
  const Case cases[] = {
      // Easton's: the headword and one a character longer, ids turned to "0".
      {"FormNH", 'A', "Ai", "00000158 Ai\r\n00000160 Air\r\n"},
      {"FormNH", 'C', "Christ", "00000818 Christ\r\n"},
      // Nave's: every line with the key in capitals.
      {"FormNa", 'A', "ABRAHAM", "05000055 ABRAHAM\r\n05000056 ABRAHAM'S BOSOM\r\n"},
      {"FormNa", 'I', "ISRAEL", "05001556 EL-ELOHE-ISRAEL\r\n05002581 ISRAEL\r\n"},
      {"FormTa", 'F', "Faith", "08000190 Faith\r\n08000191 Faith, Trial of\r\n"},
      {"FormTa", 'G', "God", "08000246 God\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.headword);
    IndexWindow* window = open(c.window);
    ASSERT_TRUE(window);
    clickLetter(window, c.letter);
    // A "Form1" is shown first so the click has one to close. QPointer turns null if the old one
    // is deleted, so the later comparison stays valid.
    QPointer<QWidget> before = WindowRegistry::instance().show("Form1");
    // Cleared so that only the "Form1" made by this click is counted.
    form1Loads.clear();
    clickItem(window, c.headword);
    EXPECT_EQ(app.dir.read("SELECTO.DAT"), c.selecto);
    // The open one was closed and a new one made, which read the new lines.
    ASSERT_EQ(form1Loads.size(), 1u);
    EXPECT_EQ(form1Loads[0], c.selecto);
    QWidget* after = WindowRegistry::instance().find("Form1");
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before.data());
    EXPECT_TRUE(after->isVisible());
    // A found headword raises no message at all.
    EXPECT_TRUE(app.dialogs.messages.empty());
  }
}

TEST_F(IndexWindowTest, AHeadwordNotFoundSaysSoAndLeavesForm1Closed) {
  // "MINISTER, Christian" is searched as " MINISTER, CHRISTIA": its own line
  // has small letters.
  IndexWindow* window = open("FormNa");
  ASSERT_TRUE(window);
  clickLetter(window, 'M');
  WindowRegistry::instance().show("Form1");
  form1Loads.clear();
  clickItem(window, "MINISTER, Christian");
  ASSERT_EQ(app.dialogs.messages.size(), 1u);
  const shell::Message& m = app.dialogs.messages[0];
  EXPECT_EQ(m.text, "Word not in dictionary!");
  EXPECT_EQ(m.title, "Try Again");
  EXPECT_EQ(m.icon, shell::Icon::Exclamation);
  EXPECT_EQ(WindowRegistry::instance().find("Form1"), nullptr);
  EXPECT_TRUE(form1Loads.empty());
  // A failed search leaves "SELECTO.DAT" read back as empty.
  EXPECT_EQ(app.dir.read("SELECTO.DAT"), "");

  // Nothing but spaces.
  window->clickHeadword(QStringLiteral("  "));
  ASSERT_EQ(app.dialogs.messages.size(), 2u);
  EXPECT_EQ(app.dialogs.messages[1].text, "You didn't select a Word in the combo box!");
  EXPECT_EQ(app.dialogs.messages[1].title, "Try Again");
  EXPECT_EQ(app.dialogs.messages[1].icon, shell::Icon::Exclamation);

  // A missing index ends the click quietly.
  app.work.remove("Naves.idx");
  window->clickHeadword(QStringLiteral("ABRAHAM"));
  // No third message is added, and "Form1" stays closed.
  EXPECT_EQ(app.dialogs.messages.size(), 2u);
  EXPECT_EQ(WindowRegistry::instance().find("Form1"), nullptr);
}

TEST_F(IndexWindowTest, CheckBoxReversesHelpExplainsPanelCloses) {
  for (const Window& w : kWindows) {
    SCOPED_TRACE(w.name);
    IndexWindow* window = open(w.name);
    ASSERT_TRUE(window);
    auto* check = control<QCheckBox>(window, "Check1");
    auto* list = control<QListWidget>(window, "List1");
    // The click lands on the check box's centre so that it hits the box and its label area.
    QTest::mouseClick(check, Qt::LeftButton, {}, check->rect().center());
    ASSERT_TRUE(check->isChecked());
    EXPECT_EQ(list->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(list->palette().color(QPalette::Text), QColor(Qt::black));
    QTest::mouseClick(check, Qt::LeftButton, {}, check->rect().center());
    ASSERT_FALSE(check->isChecked());
    // Clearing the box gives a black base, not the dark red the list opened with.
    EXPECT_EQ(list->palette().color(QPalette::Base), QColor(Qt::black));
    EXPECT_EQ(list->palette().color(QPalette::Text), QColor(Qt::white));

    app.dialogs.messages.clear();
    // Button 27, the "?" button, shows the same help text in each of the three windows.
    QTest::mouseClick(control<QPushButton>(window, "SSCommand27"), Qt::LeftButton);
    ASSERT_EQ(app.dialogs.messages.size(), 1u);
    const shell::Message& m = app.dialogs.messages[0];
    EXPECT_EQ(m.title, "Help Dictionary");
    EXPECT_EQ(m.icon, shell::Icon::Information);
    EXPECT_EQ(m.text,
              "Display a word in the dictionary\n(1) Click a letter to display topics\n"
              "(2) Select a topic from the listbox\nChange listbox color\nClick on the checkbox to reverse colors.");

    auto* panel = control<QWidget>(window, "SSPanel2");
    // The exit panel closes and unregisters the window, and no sound is played.
    QTest::mouseClick(panel, Qt::LeftButton, {}, panel->rect().center());
    EXPECT_EQ(WindowRegistry::instance().find(w.name), nullptr);
    EXPECT_TRUE(app.sound.played.empty());
  }
}

TEST_F(IndexWindowTest, TheWindowKeepsItsLeastSizeAndTheListFollowsTheHeight) {
  IndexWindow* window = open("FormTa");
  ASSERT_TRUE(window);
  // The least size is 2565 by 4780 twips, converted for this window's screen.
  const QSize least = shell::twipsToPixels(2565, 4780, window);
  auto* list = control<QListWidget>(window, "List1");
  // The list height is the window height less 2400 twips. For example, 6000 twips high gives 3600,
  // and the least 4780 gives 2380.
  const auto listHeight = [window] { return window->height() - shell::twipsToPixelsY(2400, window); };
  // Asking for half the least size snaps back to the least size in both directions.
  window->resize(least.width() / 2, least.height() / 2);
  EXPECT_EQ(window->size(), least);
  EXPECT_EQ(list->height(), listHeight());
  window->resize(least.width() + 50, least.height() + 200);
  EXPECT_EQ(window->height(), least.height() + 200);
  // Allows one pixel of difference, because the two twip conversions can round apart.
  EXPECT_NEAR(list->height(), listHeight(), 1);
  EXPECT_LE(list->geometry().bottom(), window->height());
  EXPECT_LE(list->geometry().right(), window->width());
}

TEST_F(IndexWindowTest, ListToolTipNamesTheItemOnceThePointerMoves) {
  IndexWindow* window = open("FormNa");
  ASSERT_TRUE(window);
  clickLetter(window, 'A');
  auto* list = control<QListWidget>(window, "List1");
  EXPECT_EQ(list->toolTip(), "Check to reverse color");
  // Item 1 is "ABRAHAM'S BOSOM", the second line of Nave's 'A' list.
  const QPoint over = list->visualItemRect(list->item(1)).center();
  QMouseEvent move(QEvent::MouseMove, over, list->viewport()->mapToGlobal(over), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  // The move is sent straight to the viewport, so the tool tip has changed by the time sendEvent
  // returns.
  QCoreApplication::sendEvent(list->viewport(), &move);
  EXPECT_EQ(list->toolTip(), "ABRAHAM'S BOSOM");
  // Two pixels above the viewport's bottom lies below the last of the three rows, where there is
  // no item, and the tip turns empty.
  const QPoint below(over.x(), list->viewport()->height() - 2);
  QMouseEvent moveBelow(QEvent::MouseMove, below, list->viewport()->mapToGlobal(below), Qt::NoButton,
                        Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(list->viewport(), &moveBelow);
  EXPECT_EQ(list->toolTip(), "");
}

TEST_F(IndexWindowTest, TheReadersOpenTheIndexWindows) {
  // Clearing before registering leaves each reader control with one command, however many tests
  // ran before.
  readers::clearReaderCommands();
  readers::registerReaderWindows();
  struct Case {
    const char* reader;
    const char* control;
    const char* window;
  };
  const Case cases[] = {
      {"OTFORM1", "mnuEastonIndex", "FormNH"}, {"OTFORM1", "mnuNaveIndex", "FormNa"},
      {"OTFORM1", "mnuTorryIndex", "FormTa"},  {"OTFORM1", "SSCommand18", "FormNH"},
      {"OTFORM1", "SSCommand19", "FormNa"},    {"OTFORM1", "SSCommand20", "FormTa"},
      {"NTFORM1", "mnuEastonIndex", "FormNH"}, {"NTFORM1", "SSCommand21", "FormNH"},
      {"NTFORM1", "SSCommand22", "FormNa"},    {"NTFORM1", "SSCommand23", "FormTa"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.reader) + " " + c.control);
    QWidget* reader = WindowRegistry::instance().show(c.reader);
    ASSERT_TRUE(reader);
    // Closing the target first means that finding it afterwards proves the reader's control opened
    // it.
    WindowRegistry::instance().close(c.window);
    // A control is either a menu action or a button. Actions are looked up first, and buttons are
    // found by the same object name.
    if (auto* action = reader->findChild<QAction*>(c.control)) {
      ASSERT_TRUE(action->isEnabled());
      action->trigger();
    } else {
      auto* button = control<QAbstractButton>(reader, c.control);
      ASSERT_TRUE(button);
      ASSERT_TRUE(button->isEnabled());
      button->click();
    }
    QWidget* shown = WindowRegistry::instance().find(c.window);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(qobject_cast<IndexWindow*>(shown));
    EXPECT_TRUE(shown->isVisible());
  }
}

// Over the shipped indexes, with a screenshot of each window with a letter
// chosen when LUMEN_SHOT_DIR names a folder.
TEST_F(IndexWindowTest, ShippedIndexes) {
  // The invented indexes are removed so that the shipped ones can be linked in their place. The
  // test is skipped when the data is not built.
  for (const char* name : {"Easton.idx", "Naves.idx", "Torry.idx"}) app.work.remove(name);
  if (!app.linkShippedData({"Easton.idx", "Naves.idx", "Torry.idx"})) GTEST_SKIP() << "data not built";
  struct Case {
    const char* window;
    char letter;
    const char* headword;
    const char* handedOn;  // a line "SELECTO.DAT" holds
  };
  const Case cases[] = {
      {"FormNH", 'C', "Christ", "00000818 Christ"},
      {"FormNa", 'J', "JESUS, THE CHRIST", "05002779 JESUS, THE CHRIST"},
      {"FormTa", 'G', "God", "08000246 God"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    IndexWindow* window = open(c.window);
    ASSERT_TRUE(window);
    clickLetter(window, c.letter);
    const QStringList listed = items(window);
    ASSERT_FALSE(listed.isEmpty());
    // Every listed headword must begin with the chosen capital.
    for (const QString& item : listed) EXPECT_TRUE(item.startsWith(QLatin1Char(c.letter))) << item.toStdString();
    EXPECT_TRUE(listed.contains(c.headword));

    // Nothing cut off: each letter, the "?" and "Exit" fit their buttons,
    // the check box its cell.
    for (int i = 1; i <= 27; ++i) {
      auto* button = control<QPushButton>(window, QStringLiteral("SSCommand%1").arg(i));
      // The four pixels leave room for the button's own margins around its caption.
      EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()) + 4, button->width()) << i;
      EXPECT_LE(button->fontMetrics().height(), button->height()) << i;
    }
    auto* panel = control<QLabel>(window, "SSPanel2");
    EXPECT_LE(panel->fontMetrics().horizontalAdvance(panel->text()) + 4, panel->width());
    auto* check = control<QCheckBox>(window, "Check1");
    EXPECT_LE(check->sizeHint().width(), check->width());
    EXPECT_FALSE(check->geometry().intersects(panel->geometry()));
    EXPECT_FALSE(check->geometry().intersects(control<QWidget>(window, "SSCommand27")->geometry()));

    // A screenshot is taken only when LUMEN_SHOT_DIR is set, so ordinary runs write no files.
    if (QByteArray dir = qgetenv("LUMEN_SHOT_DIR"); !dir.isEmpty()) {
      EXPECT_TRUE(window->grab().save(QString::fromLocal8Bit(dir) + "/" + c.window + ".png"));
    }

    form1Loads.clear();
    clickItem(window, c.headword);
    ASSERT_EQ(form1Loads.size(), 1u);
    // The handed-on line must appear as one whole CRLF-ended line among what "Form1" read.
    EXPECT_NE(form1Loads[0].find(std::string(c.handedOn) + "\r\n"), std::string::npos) << form1Loads[0];
    EXPECT_TRUE(app.dialogs.messages.empty());
  }
  // The smallest window shows the same controls uncut.
  IndexWindow* window = open("FormNH");
  // Asking for 1 by 1 is held at the least size, where every caption must still fit.
  window->resize(1, 1);
  for (int i = 1; i <= 27; ++i) {
    auto* button = control<QPushButton>(window, QStringLiteral("SSCommand%1").arg(i));
    EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()) + 4, button->width()) << i;
  }
  if (QByteArray dir = qgetenv("LUMEN_SHOT_DIR"); !dir.isEmpty()) {
    EXPECT_TRUE(window->grab().save(QString::fromLocal8Bit(dir) + "/FormNH-least.png"));
  }
}

}  // namespace
}  // namespace lumen::reference
