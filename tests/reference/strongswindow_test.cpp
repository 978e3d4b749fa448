// The Strong's windows through their controls: opening, the list clicks, the
// double-click on references, "Signs Employed", the hints; and a look at
// "Form14" over the shipped dictionaries.
#include "reference/register.h"
#include "reference/strongswindow.h"

#include "platform/cp1252.h"
#include "platform/textfile.h"
#include "shell/qtconvert.h"
#include "shell/windowregistry.h"
#include "tests/support/widgetapp.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QStatusBar>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace lumen::reference {
namespace {

using shell::WindowRegistry;

// Invented entries: "heb N" and "more N" under each number line. Hebrew 8673
// is missing, so 8672 runs on through 8674 to the end of the file.
std::string dictionary(const char* tag, std::initializer_list<long> numbers) {
  // Each number gives a five-digit number line, "tag n" and "more n", all ending in CRLF. For
  // example, ("heb", {9}) gives "00009\r\nheb 9\r\nmore 9\r\n".
  std::string text;
  for (long n : numbers)
    text += fiveDigits(n) + "\r\n" + tag + " " + std::to_string(n) + "\r\nmore " + std::to_string(n) + "\r\n";
  return text;
}

// The text Text1 shows for one entry of dictionary(): the same two lines with LF ends and no
// number line.
std::string entry(const char* tag, long n) {
  return std::string(tag) + " " + std::to_string(n) + "\nmore " + std::to_string(n) + "\n";
}

// Registers the Strong's windows, then writes both invented dictionaries and the verb file into
// the application's folder before any window opens.
class StrongsWindowTest : public ::testing::Test {
 protected:
  // The Hebrew numbers include 1254 and 1255 so the "H1254-8804" reference has an entry and a stop
  // line.
  void SetUp() override {
    registerStrongsWindows();
    app.dir.write("strongheb.asc",
                  dictionary("heb", {1, 9, 10, 99, 100, 430, 431, 999, 1000, 1254, 1255, 8672, 8674}));
    app.dir.write("stronggrk.asc", dictionary("grk", {1, 9, 10, 11, 3056, 3057, 5794, 5795}));
    app.dir.write("OT.VRB", "Verb 8804 Qal Perfect\r\nVerb 8799 Qal Imperfect\r\nAgain 8804 here\r\n");
  }

  // Shows the window by its registered name and waits until it is exposed, so later clicks land on
  // widgets that are laid out.
  StrongsWindow* open(const char* name) {
    auto* window = qobject_cast<StrongsWindow*>(WindowRegistry::instance().show(name));
    EXPECT_TRUE(window);
    if (window) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    return window;
  }
  // Closing discards the window once the events run; the next show makes
  // it anew and loads "SELECTS.DAT" again.
  StrongsWindow* reopen(const char* name) {
    WindowRegistry::instance().close(name);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return open(name);
  }
  template <typename T>
  static T* control(QWidget* window, const char* name) {
    T* found = window->findChild<T*>(name);
    EXPECT_TRUE(found) << name;
    return found;
  }
  static QString text1(QWidget* window) { return control<QPlainTextEdit>(window, "Text1")->toPlainText(); }

  // Exact matching must give a single item. The list scrolls to that item first so its rectangle
  // lies inside the viewport before the click at its centre.
  static void clickNumber(QWidget* window, const char* list, const QString& number) {
    auto* box = control<QListWidget>(window, list);
    auto items = box->findItems(number, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << number.toStdString();
    box->scrollToItem(items[0]);
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->visualItemRect(items[0]).center());
  }

  // Double-clicks inside the first occurrence of `word` in Text1.
  static void doubleClickWord(QWidget* window, const QString& word, int offset = 1) {
    auto* text = control<QPlainTextEdit>(window, "Text1");
    int at = int(text->toPlainText().indexOf(word));
    ASSERT_GE(at, 0) << word.toStdString();
    QTextCursor cursor(text->document());
    cursor.setPosition(at + offset);
    text->setTextCursor(cursor);
    // Scrolling first keeps cursorRect inside the viewport, so the double-click reaches the word.
    text->ensureCursorVisible();
    QTest::mouseDClick(text->viewport(), Qt::LeftButton, {}, text->cursorRect(cursor).center());
  }

  test::WidgetApp app;
};

// Form14 lists the Hebrew numbers first and Form15 the Greek ones first. Both read the same
// hand-off file on opening.
TEST_F(StrongsWindowTest, OpeningShowsTheHandOffFileAndTheNumberLists) {
  // The byte 0xE9 must show as "é", and each CRLF must become a plain line end.
  app.dir.write("SELECTS.DAT", "'elohiym\r\ngods in caf\xE9s\r\n");
  struct Case {
    const char* name;
    const char* label;
    const char* firstLast;
    const char* secondLast;
    int firstCount, secondCount;
  };
  const Case cases[] = {
      {"Form14", "HEBREW       GREEK", "08674", "05795", 8674, 5795},
      {"Form15", "  GREEK       HEBREW", "05795", "08674", 5795, 8674},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StrongsWindow* window = open(c.name);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->objectName(), c.name);
    EXPECT_EQ(window->windowTitle(), "Strong's Hebrew Greek Dictionary");
    EXPECT_EQ(text1(window), "'elohiym\ngods in caf\u00e9s\n");
    EXPECT_EQ(control<QLabel>(window, "Label1")->text(), c.label);
    auto* list1 = control<QListWidget>(window, "List1");
    auto* list2 = control<QListWidget>(window, "List2");
    // The counts come from the full number lists, 8674 and 5795, not from the dozen entries in the
    // invented files.
    ASSERT_EQ(list1->count(), c.firstCount);
    ASSERT_EQ(list2->count(), c.secondCount);
    EXPECT_EQ(list1->item(0)->text(), "00001");
    EXPECT_EQ(list1->item(9)->text(), "00010");
    EXPECT_EQ(list1->item(c.firstCount - 1)->text(), c.firstLast);
    EXPECT_EQ(list2->item(c.secondCount - 1)->text(), c.secondLast);
    EXPECT_TRUE(list1->font().bold());
    auto* text = control<QPlainTextEdit>(window, "Text1");
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_EQ(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_DOUBLE_EQ(text->font().pointSizeF(), 9.75);
    EXPECT_EQ(text->palette().color(QPalette::Base), QColor(Qt::white));
    // A fixed-size tool window without minimise or maximise.
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::Tool));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes keep the window from being resized.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    auto* sign = control<QAction>(window, "Sign");
    EXPECT_EQ(sign->text(), "Signs Employed");
  }
  // A missing hand-off file shows nothing.
  app.work.remove("SELECTS.DAT");
  StrongsWindow* window = reopen("Form14");
  ASSERT_TRUE(window);
  // Reopening reads the hand-off file afresh, so with the file gone Text1 is empty.
  EXPECT_EQ(text1(window), "");
}

// A click copies the entry into SELECTS.DAT with CRLF ends and shows it with LF ends.
TEST_F(StrongsWindowTest, ClickingANumberShowsItsEntry) {
  struct Case {
    const char* window;
    const char* list;
    const char* number;
    std::string shown;
  };
  const Case cases[] = {
      {"Form14", "List1", "00009", entry("heb", 9)},  // stops at 00010
      {"Form14", "List1", "00099", entry("heb", 99)},
      {"Form14", "List1", "00999", entry("heb", 999)},
      {"Form14", "List1", "08674", entry("heb", 8674)},  // the last entry, to the end
      // 08673 is missing: the copy runs on to the end of the file.
      {"Form14", "List1", "08672", entry("heb", 8672) + "08674\n" + entry("heb", 8674)},
      {"Form14", "List2", "05795", entry("grk", 5795)},
      {"Form15", "List1", "03056", entry("grk", 3056)},
      {"Form15", "List2", "00430", entry("heb", 430)},
      // A number the file lacks: nothing.
      {"Form15", "List2", "00002", ""},
  };
  // Each case opens its window by name.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.window) + " " + c.list + " " + c.number);
    StrongsWindow* window = open(c.window);
    ASSERT_TRUE(window);
    clickNumber(window, c.list, c.number);
    EXPECT_EQ(text1(window).toStdString(), c.shown);
    std::string file = app.dir.read("SELECTS.DAT");
    // The file is compared after turning CRLF back into LF. These invented entries are plain
    // ASCII, so reading them as Latin-1 changes nothing else.
    EXPECT_EQ(QString::fromLatin1(file).replace("\r\n", "\n").toStdString(), c.shown);
    // The busy pointer set during the look-up must be restored after every case, including the
    // miss.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);  // the pointer is back
  }
}

// Moving the current item with the Down key looks up 00010 just as a click would. In Form15, List1
// holds the Greek numbers.
TEST_F(StrongsWindowTest, KeysMovingThroughAListLookUpEachNumber) {
  StrongsWindow* window = open("Form15");
  ASSERT_TRUE(window);
  clickNumber(window, "List1", "00009");
  QTest::keyClick(control<QListWidget>(window, "List1"), Qt::Key_Down);
  EXPECT_EQ(text1(window).toStdString(), entry("grk", 10));
}

// With the Greek dictionary removed, the click empties Text1 rather than keeping the text shown
// before.
TEST_F(StrongsWindowTest, ListClickWithoutItsDictionaryLeavesTheTextEmpty) {
  app.dir.write("SELECTS.DAT", "shown before\r\n");
  app.work.remove("stronggrk.asc");
  StrongsWindow* window = open("Form14");
  ASSERT_TRUE(window);
  clickNumber(window, "List2", "00001");
  EXPECT_EQ(text1(window), "");
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// kShown wraps references in the marks the dictionaries use around them, and mixes in words that
// are not references. Each case restores kShown and reopens the window, so every double-click
// starts from the same text.
TEST_F(StrongsWindowTest, DoubleClickedReferencesShowTheirEntries) {
  const char* kShown =
      "see H430), and G3056. or H1254-8804 but not H12a nor Hx nor God;\r\n"
      "from (H999); or {H99 and [G10] or (compare H9):--\r\n\r\n   \r\nend\r\n";
  struct Case {
    const char* text;      // as it stands in the entry
    int offset;            // where inside it the click lands
    const char* selected;  // the word taken, left on the clipboard
    std::string shown;     // empty: Text1 keeps its text
  };
  // An offset of 4 on "H430)," lands on the ")" just after the number, yet the word taken is still
  // "H430".
  const Case cases[] = {
      {"H430),", 1, "H430", entry("heb", 430)},
      {"H430),", 4, "H430", entry("heb", 430)},  // just after the word
      {"G3056.", 3, "G3056", entry("grk", 3056)},
      {"H1254-8804", 7, "H1254-8804", entry("heb", 1254) + " \nVerb 8804 Qal Perfect\n \nAgain 8804 here\n"},
      {"(H999);", 1, "H999", entry("heb", 999)},
      {"(H999);", 4, "H999", entry("heb", 999)},
      {"{H99", 2, "H99", entry("heb", 99)},
      {"[G10]", 1, "G10", entry("grk", 10)},
      {"H9):--", 1, "H9", entry("heb", 9)},
      {"H12a", 2, "H12a", ""},
      {"Hx", 1, "Hx", ""},
      {"God;", 2, "God", ""},
  };
  // Both windows must take and follow references the same way.
  for (const char* name : {"Form14", "Form15"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(name) + " " + c.text + " at " + std::to_string(c.offset));
      app.dir.write("SELECTS.DAT", kShown);
      StrongsWindow* window = reopen(name);
      ASSERT_TRUE(window);
      const QString before = text1(window);
      doubleClickWord(window, c.text, c.offset);
      // The word is taken, without the marks around it, and left on the
      // clipboard.
      EXPECT_EQ(QGuiApplication::clipboard()->text(), c.selected);
      // A rejected word changes neither Text1 nor the hand-off file.
      if (c.shown.empty()) {
        EXPECT_EQ(text1(window), before);
        EXPECT_EQ(app.dir.read("SELECTS.DAT"), kShown);
      } else {
        EXPECT_EQ(text1(window).toStdString(), c.shown);
      }
      // The message about a missing highlight never appears for a word, whether it is followed or
      // rejected.
      EXPECT_TRUE(app.dialogs.messages.empty());
      EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
  }
}

// The number lists follow the entry shown: its list scrolls to it and
// selects it, the other list keeps no selection.
TEST_F(StrongsWindowTest, ListsScrollToAndSelectTheEntryShown) {
  // The text of the single selected item, or an empty string when nothing or more than one item is
  // selected.
  auto current = [](QWidget* window, const char* list) {
    auto* box = control<QListWidget>(window, list);
    auto selected = box->selectedItems();
    return selected.size() == 1 ? selected[0]->text() : QString();
  };
  // True when the current item's rectangle lies wholly inside the visible viewport.
  auto inSight = [](QWidget* window, const char* list) {
    auto* box = control<QListWidget>(window, list);
    return box->viewport()->rect().contains(box->visualItemRect(box->currentItem()));
  };
  // "H8672" is far down the Hebrew list, so being in sight shows that the list scrolled.
  app.dir.write("SELECTS.DAT", "see H8672 and G3056.\r\n");
  StrongsWindow* window = reopen("Form14");
  ASSERT_TRUE(window);
  doubleClickWord(window, "H8672");
  EXPECT_EQ(current(window, "List1"), "08672");
  EXPECT_TRUE(inSight(window, "List1"));
  EXPECT_EQ(current(window, "List2"), "");

  // Written again because the previous double-click replaced the hand-off file with entry 8672.
  app.dir.write("SELECTS.DAT", "see H8672 and G3056.\r\n");
  window = reopen("Form14");
  doubleClickWord(window, "G3056");
  EXPECT_EQ(current(window, "List2"), "03056");
  EXPECT_TRUE(inSight(window, "List2"));
  EXPECT_EQ(current(window, "List1"), "");

  // As the reader that opened the window asks.
  window = reopen("Form15");
  // Called by name, so showInList must be invokable through the meta-object system. "5794" is
  // padded to the list's "05794".
  QMetaObject::invokeMethod(window, "showInList", Q_ARG(QString, "stronggrk.asc"), Q_ARG(QString, "5794"));
  EXPECT_EQ(current(window, "List1"), "05794");
  EXPECT_TRUE(inSight(window, "List1"));
  // Selecting in one list clears the selection in the other.
  window->showInList("strongheb.asc", "0430");
  EXPECT_EQ(current(window, "List2"), "00430");
  EXPECT_EQ(current(window, "List1"), "");
  // 99999 is past the last Hebrew number, so both selection and scroll stay where they were.
  window->showInList("strongheb.asc", "99999");  // no such number: nothing moves
  EXPECT_EQ(current(window, "List2"), "00430");
}

TEST_F(StrongsWindowTest, ReferenceToAMissingEntryOrDictionary) {
  app.dir.write("SELECTS.DAT", "see H5000 and G9.\r\n");
  StrongsWindow* window = open("Form14");
  ASSERT_TRUE(window);
  // A missing entry empties both Text1 and the hand-off file.
  doubleClickWord(window, "H5000");
  EXPECT_EQ(text1(window), "");
  EXPECT_EQ(app.dir.read("SELECTS.DAT"), "");

  app.dir.write("SELECTS.DAT", "see H5000 and G9.\r\n");
  window = reopen("Form14");
  ASSERT_TRUE(window);
  // The dictionary is removed after the window opens, so only the double-click finds it missing.
  // Unlike a list click, the double-click then keeps the text shown.
  app.work.remove("stronggrk.asc");
  doubleClickWord(window, "G9.");
  EXPECT_EQ(text1(window), "see H5000 and G9.\n");
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Double-clicking on blank space, whether amid spaces or on an empty line, gives the same warning
// each time and leaves Text1 unchanged.
TEST_F(StrongsWindowTest, DoubleClickOnBlankGivesTheMessage) {
  app.dir.write("SELECTS.DAT", "H430 and    spaces\r\n\r\nend\r\n");
  StrongsWindow* window = open("Form15");
  ASSERT_TRUE(window);
  doubleClickWord(window, "    ", 2);  // amid the spaces
  auto* text = control<QPlainTextEdit>(window, "Text1");
  QTextCursor empty(text->document());
  // The length of the first line plus its line end is the position where the empty second line
  // starts.
  empty.setPosition(int(std::string_view("H430 and    spaces\n").size()));  // the empty line
  QTest::mouseDClick(text->viewport(), Qt::LeftButton, {}, text->cursorRect(empty).center());
  ASSERT_EQ(app.dialogs.messages.size(), 2u);
  for (const shell::Message& m : app.dialogs.messages) {
    EXPECT_EQ(m.text, "You didn't HIGHLIGHT a Word in text area!");
    EXPECT_EQ(m.title, "Try Again");
    EXPECT_EQ(m.icon, shell::Icon::Exclamation);
    EXPECT_EQ(m.buttons, shell::Buttons::Ok);
  }
  EXPECT_EQ(text1(window), "H430 and    spaces\n\nend\n");
}

// The action shows the signs text with LF ends and does not write it to the hand-off file. The
// next list click replaces it.
TEST_F(StrongsWindowTest, SignsEmployedReplacesTheEntryUntilTheNextLookUp) {
  app.dir.write("SELECTS.DAT", "entry\r\n");
  StrongsWindow* window = open("Form14");
  ASSERT_TRUE(window);
  control<QAction>(window, "Sign")->trigger();
  const QString shown = text1(window);
  EXPECT_TRUE(shown.startsWith("    + (addition) denotes"));
  EXPECT_TRUE(shown.contains("to which it is annexed.\"\n    [ ] (bracket)"));
  EXPECT_TRUE(shown.endsWith("program\n\nExhaustive Concordance by James {Strong} {S.T.D.} {LL.D.} 1890."));
  EXPECT_FALSE(shown.contains('\r'));
  EXPECT_EQ(app.dir.read("SELECTS.DAT"), "entry\r\n");
  clickNumber(window, "List1", "00009");
  EXPECT_EQ(text1(window).toStdString(), entry("heb", 9));
}

TEST_F(StrongsWindowTest, StatusBarHints) {
  for (const char* name : {"Form14", "Form15"}) {
    SCOPED_TRACE(name);
    StrongsWindow* window = open(name);
    ASSERT_TRUE(window);
    auto* panel = control<QLabel>(control<QStatusBar>(window, "StatusBar1"), "Panel1");
    // Sending an Enter event directly sets the hover hint without moving the pointer.
    auto enter = [](QWidget* w) {
      QEvent event(QEvent::Enter);
      QCoreApplication::sendEvent(w, &event);
    };
    enter(control<QWidget>(window, "List1"));
    EXPECT_EQ(panel->text(), "Click number in list to view");
    enter(control<QWidget>(window, "Text1"));
    EXPECT_EQ(panel->text(), " Dblclick H(xxxxx) or G(xxxxx) to view. (x=1-9)");
    enter(control<QWidget>(window, "List2"));
    EXPECT_EQ(panel->text(), "Click number in list to view");
    // The background between the controls: below the lists.
    QWidget* client = window->centralWidget();
    auto* list1 = control<QWidget>(window, "List1");
    // (Two moves: a move to where the pointer already is would not count.)
    QTest::mouseMove(client, QPoint(list1->geometry().center().x(), client->height() - 3));
    QTest::mouseMove(client, QPoint(list1->geometry().center().x() + 1, client->height() - 2));
    // Over the background below the lists, Form14 shows a single space and Form15 an empty panel.
    EXPECT_EQ(panel->text(), QString(name) == "Form14" ? " " : "");
    // Closed and deleted so the next name in the loop opens without this window in front of it.
    WindowRegistry::instance().close(name);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// This test runs only when the built dictionaries can be linked into the test folder. The text
// font must map to the host's family for the requested name.
TEST_F(StrongsWindowTest, ShippedDictionaryEntry430) {
  app.work.remove("strongheb.asc");
  app.work.remove("stronggrk.asc");
  if (!app.linkShippedData({"strongheb.asc", "stronggrk.asc"})) GTEST_SKIP() << "data not built";
  app.dir.write("SELECTS.DAT", "");
  const platform::FontMapper fonts;  // "Georgia" as this host shows it
  app.context.fonts = &fonts;
  StrongsWindow* window = open("Form14");
  ASSERT_TRUE(window);
  EXPECT_EQ(control<QWidget>(window, "Text1")->font().family(), fonts.hostFamily("Georgia"));
  clickNumber(window, "List1", "00430");
  const QString shown = text1(window);
  // Entry 430 contains its cross reference "H433". Without "00431", the copy stopped at the next
  // number line.
  EXPECT_TRUE(shown.contains("H433")) << shown.toStdString();
  EXPECT_FALSE(shown.contains("00431"));

  // Nothing cut off: the label's words and the five-digit numbers fit.
  auto* label = control<QLabel>(window, "Label1");
  // The label and the widest five-digit number must fit their widgets, so nothing is clipped.
  EXPECT_LE(label->sizeHint().width(), label->width());
  for (const char* name : {"List1", "List2"}) {
    auto* list = control<QListWidget>(window, name);
    EXPECT_LE(list->visualItemRect(list->item(0)).left() + list->fontMetrics().horizontalAdvance("08674"),
              list->viewport()->width());
  }
  const QPixmap shot = window->grab();
  EXPECT_FALSE(shot.isNull());
  // A screenshot is saved only when LUMEN_SHOT_DIR is set. An empty variable skips it.
  if (QByteArray dir = qgetenv("LUMEN_SHOT_DIR"); !dir.isEmpty()) {
    EXPECT_TRUE(shot.save(QString::fromLocal8Bit(dir) + "/form14-430.png"));
  }

  // Following the cross reference "H433;" in the entry.
  doubleClickWord(window, "H433;");
  // Following "H433;" shows entry 433, which refers on to H410.
  EXPECT_TRUE(text1(window).contains("H410")) << text1(window).toStdString();

  // The twin, Greek list first, over the same entry.
  WindowRegistry::instance().close("Form14");
  StrongsWindow* twin = open("Form15");
  ASSERT_TRUE(twin);
  clickNumber(twin, "List2", "00430");
  auto* twinLabel = control<QLabel>(twin, "Label1");
  EXPECT_LE(twinLabel->sizeHint().width(), twinLabel->width());
  if (QByteArray dir = qgetenv("LUMEN_SHOT_DIR"); !dir.isEmpty()) {
    EXPECT_TRUE(twin->grab().save(QString::fromLocal8Bit(dir) + "/form15-430.png"));
  }
}

// Every cross reference written in the shipped dictionaries, double-clicked
// on its first letter, on its last digit or just after it, is taken as the
// reference alone and leads to the entry of that number.
TEST_F(StrongsWindowTest, EveryReferenceOfTheShippedDictionariesCanBeFollowed) {
  // Skipped unless the shipped dictionaries are in the test folder.
  if (!app.linkShippedData({})) GTEST_SKIP() << "data not built";
  const std::filesystem::path folder = test::appDir();
  if (!std::filesystem::exists(folder / "strongheb.asc")) GTEST_SKIP() << "data not built";
  // The number lines of each file, in order, as the look-up passes over
  // the lines; and the number line each search key leads to.
  std::map<std::string, std::vector<std::string>, std::less<>> numberLines;
  for (const char* file : {"strongheb.asc", "stronggrk.asc"}) {
    auto bytes = platform::readFile(folder / file);
    ASSERT_TRUE(bytes);
    for (std::string_view line : platform::splitLines(*bytes))
      if (line.size() <= 5) numberLines[file].emplace_back(line);
  }
  std::map<std::pair<std::string, std::string>, std::string> resolved;
  // Mirrors the look-up: the first number line that contains the search key. Results are cached
  // per file and key, since references repeat thousands of times.
  auto numberLineFor = [&](const EntryRequest& request) -> std::string {
    auto key = std::make_pair(std::string(request.file), request.searchKey);
    if (auto it = resolved.find(key); it != resolved.end()) return it->second;
    std::string found;
    for (const std::string& line : numberLines[std::string(request.file)])
      if (line.find(request.searchKey) != std::string::npos) {
        found = line;
        break;
      }
    return resolved[key] = found;
  };

  for (const char* file : {"strongheb.asc", "stronggrk.asc"}) {
    SCOPED_TRACE(file);
    auto bytes = platform::readFile(folder / file);
    ASSERT_TRUE(bytes);
    // The dictionary is decoded and shown in an entry box that is never put on screen. Its word
    // selection is what the double-click uses.
    EntryTextBox box;
    box.setPlainText(shell::displayText(*bytes));
    const QString text = box.toPlainText();
    // A letter H or G followed by digits, but only when no letter or digit comes before it, so
    // words such as "AH12" are not counted.
    static const QRegularExpression kReference(QStringLiteral("(?<![A-Za-z0-9])[HG]([0-9]+)"));
    int references = 0, bracketed = 0, unresolved = 0;
    for (auto it = kReference.globalMatch(text); it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      const QChar before = m.capturedStart() > 0 ? text.at(m.capturedStart() - 1) : QChar();
      // Counts references opened by a bracket, brace or parenthesis, to be sure such cases are
      // exercised.
      if (before == QLatin1Char('(') || before == QLatin1Char('{') || before == QLatin1Char('[')) ++bracketed;
      ++references;
      // For each reference there are three click points: its first letter, its last digit and the
      // position just after it.
      for (int at : {int(m.capturedStart()), int(m.capturedEnd()) - 1, int(m.capturedEnd())}) {
        box.selectWordAt(at);
        const QString word = box.textCursor().selectedText();
        const ReferenceParse parse = parseReference(platform::toCp1252(word));
        const std::string number = fiveDigits(m.captured(1).toLong());
        // A click fails if the word taken is not a Lookup, if its key leads to another number
        // line, or if the word is not exactly the matched reference. For example, "H999" must lead
        // to "00999".
        if (parse.kind != ReferenceKind::Lookup ||
            numberLineFor(parse.request) != number || word != m.captured()) {
          // Only the first ten failures are reported, so a broken rule does not flood the output.
          if (++unresolved <= 10)
            ADD_FAILURE() << "\"" << word.toStdString() << "\" for " << m.captured().toStdString()
                          << " in \"" << text.mid(m.capturedStart() - 10, 30).toStdString() << "\"";
        }
      }
    }
    EXPECT_EQ(unresolved, 0);
    // The lower bounds make sure the scan really found the dictionaries' references and did not
    // pass on an empty text.
    EXPECT_GT(references, 1000);
    EXPECT_GT(bracketed, 100);
  }
}

}  // namespace
}  // namespace lumen::reference
