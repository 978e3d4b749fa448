// The prophecy, psalm, proverb and parable windows through their controls,
// on the shipped verse files: lists, displays, the export files, Generate,
// the custom switches, fixed sizes, messages, and the readers' buttons that
// reach them. Screenshots when LUMEN_SHOT_DIR names a folder.
#include "readers/readerwindow.h"
#include "readers/register.h"
#include "shell/twips.h"
#include "shell/windowregistry.h"
#include "tests/support/widgetapp.h"
#include "topics/parablewindow.h"
#include "topics/prophecywindow.h"
#include "topics/psalmwindow.h"
#include "topics/register_more.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

namespace lumen::topics {
namespace {

using shell::WindowRegistry;

// Each test runs its windows against linked copies of the shipped verse files. Dialogs, colour
// requests and launched programs are recorded by app instead of being shown or run.
class StudyWindowTest : public ::testing::Test {
 protected:
  // The order matters: registry reset, shared data, default settings, then window registration. A
  // test whose data files are missing is skipped.
  void SetUp() override {
    WindowRegistry::instance().reset();
    if (!app.linkShippedData({"oldtsmt.asc", "nwtsmt.asc", "PSTITLES.DAT"}))
      GTEST_SKIP() << "data not built";
    ASSERT_TRUE(app.context.settings().createDefaults());
    registerStudyWindows();
  }
  void TearDown() override { WindowRegistry::instance().reset(); }

  // The window is opened by its registered name and then waited on until exposed, so later
  // visibility and geometry checks see it on screen.
  QWidget* open(const char* name) {
    QWidget* w = WindowRegistry::instance().show(QString::fromLatin1(name));
    EXPECT_TRUE(w);
    if (w) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
    }
    return w;
  }
  template <typename T>
  static T* child(QWidget* w, const char* name) {
    // Children are found by objectName. A missing one fails the expectation and names the child
    // looked for.
    T* found = w->findChild<T*>(QString::fromLatin1(name));
    EXPECT_TRUE(found) << name;
    return found;
  }
  static QString text(QWidget* w, const char* box) { return child<QPlainTextEdit>(w, box)->toPlainText(); }
  // 1 selects Panel1, and any other number selects Panel2.
  static QString panel(QWidget* w, int n) {
    return child<QLabel>(w, n == 1 ? "Panel1" : "Panel2")->text();
  }
  // The name must match exactly one item. The item is scrolled into view before a real mouse click
  // at its centre, so the list's own click handling runs.
  static void click(QListWidget* list, const QString& name) {
    auto items = list->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << name.toStdString();
    list->scrollToItem(items[0]);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items[0]).center());
  }
  // setCurrentIndex alone does not emit activated, so the signal is emitted by hand. Text not
  // found in the list is typed into the edit line and entered with Return, which reaches the
  // window's validation.
  static void choose(QComboBox* combo, const QString& text) {
    const int at = combo->findText(text);
    if (at >= 0) {
      combo->setCurrentIndex(at);
      emit combo->activated(at);
    } else {
      combo->setEditText(text);
      QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    }
  }
  static QStringList items(QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
  }
  // Reads a file from the test's data folder.
  std::string file(const char* name) { return app.dir.read(name); }

  test::WidgetApp app;
};

// ---------------------------------------------------------------------------
// Form23

const QString kBorn = QStringLiteral("Born of the seed of a woman. Genesis 3:15 Luke 1:34-35");

TEST_F(StudyWindowTest, ProphecyWindowListsAndShowsAProphecyBesideItsFulfilment) {
  QWidget* w = open("Form23");
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Messianic  "));
  auto* books = child<QComboBox>(w, "Combo1");
  // 20 entries: "All" plus the 19 prophecy books.
  EXPECT_EQ(books->count(), 20);
  EXPECT_EQ(books->currentText(), QStringLiteral("All"));
  auto* list1 = child<QListWidget>(w, "List1");
  auto* list2 = child<QListWidget>(w, "List2");
  EXPECT_EQ(list1->count(), 286);
  EXPECT_EQ(list1->item(0)->text(), kBorn);
  EXPECT_TRUE(list1->isVisible());
  // Only List1, the table-order list, is visible until sorting is switched on.
  EXPECT_FALSE(list2->isVisible());
  for (const char* label : {"Label1", "Label2", "Label3", "Label4", "Label5"})
    EXPECT_TRUE(child<QLabel>(w, label)->isVisible()) << label;
  EXPECT_FALSE(child<QPlainTextEdit>(w, "Text1")->isVisible());
  // Before any selection, Label3 already shows scripture text.
  EXPECT_TRUE(child<QLabel>(w, "Label3")->text().startsWith("Deut:18:15: The LORD thy God"));

  // The existing PRINT.FIL is replaced with a reader's text, so the check after the click can show
  // that this window leaves that file untouched.
  file("PRINT.FIL");
  app.dir.write("PRINT.FIL", "the reader's chapter\r\n");
  click(list1, kBorn);
  EXPECT_FALSE(child<QLabel>(w, "Label1")->isVisible());
  const QString left = text(w, "Text1");
  // Text1 starts with "Old Testament ", the name and a blank line, then the prophecy passage from
  // Ge:3:15:.
  EXPECT_TRUE(left.startsWith("Old Testament \n" + kBorn + "\n \nGe:3:15: And I will put enmity")) << left.toStdString();
  const QString right = text(w, "Text2");
  EXPECT_TRUE(right.startsWith("New Testament \n" + kBorn + "\n \nLu:1:34: ")) << right.toStdString();
  EXPECT_TRUE(right.contains("Lu:1:35: "));
  // The range stop is exclusive, so Lu:1:36: must not appear.
  EXPECT_FALSE(right.contains("Lu:1:36:"));
  // Text3 shows the row's second Old Testament passage, starting at Isa:7:14:.
  EXPECT_TRUE(text(w, "Text3").startsWith("Isa:7:14: Therefore the Lord himself"));
  EXPECT_EQ(panel(w, 1), kBorn);
  const std::string exported = file("PRINTP.FIL");
  // The window writes its own export to PRINTP.FIL, with CRLF line ends and an "Other scripture:"
  // section.
  EXPECT_NE(exported.find("\r\n \r\n \r\nOther scripture: \r\nIsa:7:14: "), std::string::npos);
  EXPECT_EQ(file("PRINT.FIL"), "the reader's chapter\r\n");

  // NotePad scripture hands the window's own export file to Notepad.
  child<QAction>(w, "Prophewrx")->trigger();
  EXPECT_EQ(file("PRINT.TXT"), exported);
  ASSERT_FALSE(app.programs.commands.empty());
  // Launches are recorded, so the last recorded command shows that Notepad was asked for.
  EXPECT_EQ(app.programs.commands.back().program, "NOTEPAD");
  // "New" keeps notes the user already wrote.
  app.dir.write("Untitled.TXT", "my notes\r\n");
  child<QAction>(w, "Newnote")->trigger();
  EXPECT_EQ(file("Untitled.TXT"), "my notes\r\n");

  // A double click looks the word up: it goes through the clipboard.
  auto* box = child<QPlainTextEdit>(w, "Text1");
  QTextCursor cursor(box->document());
  // The cursor is placed two characters into "enmity", so the double click lands inside the word.
  cursor.setPosition(int(left.indexOf("enmity")) + 2);
  const QPoint point = box->cursorRect(cursor).center();
  QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, point);
  // The double-clicked word ends up on the clipboard.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("enmity"));
}

TEST_F(StudyWindowTest, ProphecyWindowSortedListsGenerateDefaultAndWidth) {
  QWidget* w = open("Form23");
  auto* books = child<QComboBox>(w, "Combo1");
  auto* sorted = child<QCheckBox>(w, "Check2");
  auto* list1 = child<QListWidget>(w, "List1");
  auto* list2 = child<QListWidget>(w, "List2");
  choose(books, "Isaiah");
  // 119 Isaiah rows, the same count as in the table.
  EXPECT_EQ(list1->count(), 119);
  sorted->click();
  EXPECT_TRUE(list2->isVisible());
  EXPECT_FALSE(list1->isVisible());
  QStringList names = items(list2);
  EXPECT_EQ(names.size(), 119);
  QStringList expected = items(list1);
  expected.sort();
  // List2 holds the same names as List1, sorted. The next check proves that List1 itself is not in
  // sorted order.
  EXPECT_EQ(names, expected);
  EXPECT_NE(items(list1), names);
  sorted->click();
  EXPECT_TRUE(list1->isVisible());
  // After sorting is switched off, List1 still holds only Isaiah's rows, in table order.
  EXPECT_EQ(items(list1).front(), QStringLiteral("Jews would have a hardened heart against Messiah. Isaiah 6:9-10 John 12:37-40"));

  // Generate over Micah's three, sorted: each with its END line.
  choose(books, "Micah");
  // Sorting was off after the second click, so this click turns it back on before Generate.
  sorted->click();
  child<QPushButton>(w, "Command2")->click();
  const std::string all = file("PRTALL.TXT");
  // rfind(..., 0) == 0 holds only when the file starts with this text.
  EXPECT_EQ(all.rfind("               Messianic Scriptures\r\nOld Testament \r\nBorn in Bethlehem.", 0), 0u) << all.substr(0, 120);
  std::size_t ends = 0;
  // Each search resumes one character past the last match, so overlapping matches are still
  // counted.
  for (std::size_t at = all.find("----------- END"); at != std::string::npos;
       at = all.find("----------- END", at + 1))
    ++ends;
  // Micah has three prophecies, so Generate writes three END markers.
  EXPECT_EQ(ends, 3u);
  EXPECT_NE(all.find("\r\n\r\n               ----------- END -----------\r\n\r\nOld Testament "),
            std::string::npos);
  // The entries follow the sorted list, alphabetically, not table order.
  EXPECT_LT(all.find("Born in Bethlehem."), all.find("From everlasting."));
  EXPECT_LT(all.find("From everlasting."), all.find("God's servant. Micah"));
  // After Generate, Text1 shows a notice and Text2 is empty.
  EXPECT_EQ(text(w, "Text1"), QStringLiteral("Topic list has been compiled, click the View button to edit."));
  EXPECT_TRUE(text(w, "Text2").isEmpty());
  child<QPushButton>(w, "Command3")->click();
  EXPECT_EQ(app.programs.commands.back().program, "NOTEPAD");

  // "Default" shows the selected prophecy again with the plain look.
  click(list2, QStringLiteral("Born in Bethlehem. Micah 5:2 Matthew 2:1-2"));
  auto* customFont = child<QAction>(w, "cfeprof");
  auto* def = child<QAction>(w, "defproph");
  // Text1 is cleared so the check below proves that Default shows the prophecy again.
  child<QPlainTextEdit>(w, "Text1")->clear();
  def->trigger();
  EXPECT_FALSE(customFont->isChecked());
  // The action turns into its opposite, "Custom".
  EXPECT_EQ(def->text(), QStringLiteral("Custom"));
  EXPECT_TRUE(text(w, "Text1").contains("Mic:5:2:"));
  EXPECT_EQ(child<QPlainTextEdit>(w, "Text1")->font().pointSizeF(), 12.0);

  // The width stays whatever the user does; the height has a least size.
  const int width = w->width();
  w->resize(width + 200, 50);
  QCoreApplication::processEvents();
  EXPECT_EQ(w->width(), width);
  // 6780 - 450 = 6330 twips is converted to pixels for this window, as the least height it keeps.
  EXPECT_GE(w->height(), shell::twipsToPixelsY(6780 - 450, w));
}

// ---------------------------------------------------------------------------
// Form5 and Form8

TEST_F(StudyWindowTest, PsalmWindowByNumberAndByTopic) {
  QWidget* w = open("Form5");
  auto* numbers = child<QComboBox>(w, "Combo1");
  auto* topics = child<QComboBox>(w, "Combo2");
  auto* title = child<QTextEdit>(w, "TileBar2");
  auto* mark = child<QLabel>(w, "Label1");
  EXPECT_EQ(numbers->count(), 150);
  EXPECT_EQ(numbers->currentText(), QStringLiteral("Psalms:1:"));
  EXPECT_EQ(topics->currentText(), QStringLiteral("The Genesis Book"));
  // Item 0 is not psalm 1's topic, so the topic box does not follow psalm order.
  EXPECT_EQ(topics->itemText(0), QStringLiteral("A cry for deliverance from death"));
  // Before any choice, the title reads " PSALMS" and the mark is a single space.
  EXPECT_EQ(title->toPlainText(), QStringLiteral(" PSALMS"));
  EXPECT_EQ(mark->text(), QStringLiteral(" "));

  choose(numbers, "Psalms:22:");
  // Psalm 22 is a wholeTitle row, so its stored title is shown unchanged.
  EXPECT_EQ(title->toPlainText(), QStringLiteral("'A cry of anguish and song of praise' To the chief musician upon Aijeleth Shahar. A psalm of David"));
  EXPECT_EQ(topics->currentText(), QStringLiteral("Anguish and praise"));
  EXPECT_EQ(mark->text(), QStringLiteral("5th Messianic Psalm"));
  EXPECT_EQ(panel(w, 1), QStringLiteral("Psalms:22:"));
  QString shown = text(w, "Txtcontent3");
  EXPECT_TRUE(shown.startsWith("Psalms:22:1: My God, my God"));
  EXPECT_TRUE(shown.endsWith(" \n ***   END OF Psalms:22: ***\n"));
  // PRINT.FIL holds the same text as the display, with each \n written as \r\n.
  EXPECT_EQ(QString::fromLatin1(file("PRINT.FIL")), QString(shown).replace("\n", "\r\n"));

  // Our heading and the psalm's own superscription.
  choose(numbers, "Psalms:4:");
  EXPECT_TRUE(title->toPlainText().endsWith("' To the chief Musician on Neginoth, A Psalm of David"))
      << title->toPlainText().toStdString();
  EXPECT_EQ(mark->text(), QStringLiteral(" "));

  // Choosing by topic selects the matching number. The title becomes the key followed by the
  // topic, and Panel1 shows the topic.
  choose(topics, "Present troubles");
  EXPECT_EQ(numbers->currentText(), QStringLiteral("Psalms:44:"));
  EXPECT_EQ(title->toPlainText(), QStringLiteral("Psalms:44: Present troubles"));
  EXPECT_EQ(panel(w, 1), QStringLiteral("Present troubles"));
  EXPECT_TRUE(text(w, "Txtcontent3").startsWith("Psalms:44:1: "));

  // An out-of-range number and a key lacking its final colon are both refused, each with exactly
  // one message.
  for (const char* typed : {"Psalms:151:", "Psalms:1"}) {
    const std::size_t before = app.dialogs.messages.size();
    choose(numbers, typed);
    ASSERT_EQ(app.dialogs.messages.size(), before + 1) << typed;
    EXPECT_EQ(app.dialogs.messages.back().text, QStringLiteral("Psalm selection is Invalid!"));
  }
  // An empty box stands for the first psalm.
  choose(numbers, "");
  EXPECT_EQ(numbers->currentText(), QStringLiteral("Psalms:1:"));
  EXPECT_TRUE(text(w, "Txtcontent3").startsWith("Psalms:1:1: "));

  // Notepad on the psalm shown.
  child<QToolButton>(w, "Picture2")->click();
  EXPECT_EQ(file("PRINT.TXT"), file("PRINT.FIL"));
  // The size is fixed.
  const QSize size = w->size();
  w->resize(size + QSize(100, 100));
  QCoreApplication::processEvents();
  EXPECT_EQ(w->size(), size);
}

TEST_F(StudyWindowTest, PsalmWindowColourDialogWhenNoColourIsKept) {
  // An empty settings file keeps no colour, so showing a psalm asks for one through the colour
  // dialog.
  app.dir.write("tavora.ini", "");
  QWidget* w = open("Form5");
  // The queued answer 0x00C0FFFF in the 0x00BBGGRR order gives red 255, green 255 and blue 192,
  // which is the Base colour checked below.
  app.dialogs.colorAnswers.push_back(shell::ColorRef(0x00C0FFFF));
  choose(child<QComboBox>(w, "Combo1"), "Psalms:23:");
  EXPECT_EQ(app.dialogs.colorRequests, 1);
  EXPECT_EQ(child<QPlainTextEdit>(w, "Txtcontent3")->palette().color(QPalette::Base), QColor(255, 255, 192));
  // "Default" turns the custom switches off: white, and no dialog.
  child<QPushButton>(w, "SSCommand4")->click();
  EXPECT_EQ(child<QPushButton>(w, "SSCommand4")->text(), QStringLiteral("Custom"));
  EXPECT_FALSE(child<QCheckBox>(w, "Check3")->isChecked());
  choose(child<QComboBox>(w, "Combo1"), "Psalms:24:");
  // The request count stays at 1: with the custom switches off, no dialog opens.
  EXPECT_EQ(app.dialogs.colorRequests, 1);
  EXPECT_EQ(child<QPlainTextEdit>(w, "Txtcontent3")->palette().color(QPalette::Base), QColor(Qt::white));
}

TEST_F(StudyWindowTest, ProverbWindowTopicLineAndNames) {
  QWidget* w = open("Form8");
  auto* numbers = child<QComboBox>(w, "Combo1");
  auto* topics = child<QComboBox>(w, "Combo2");
  EXPECT_EQ(topics->itemText(0), QStringLiteral("Wisdom"));
  EXPECT_EQ(topics->itemText(30), QStringLiteral("Words of king Lemuel"));
  choose(topics, "Words of Agur");
  EXPECT_EQ(numbers->currentText(), QStringLiteral("Proverb:30:"));
  // Choosing by topic puts the topic line above the text.
  EXPECT_TRUE(text(w, "TxtContent4").startsWith("Words of Agur\nProverb:30:1: "));
  choose(topics, "3 Moral precepts");
  // Choosing by number shows no topic line and leaves the topic box at its previous choice.
  choose(numbers, "Proverb:30:");
  EXPECT_TRUE(text(w, "TxtContent4").startsWith("Proverb:30:1: "));
  EXPECT_EQ(topics->currentText(), QStringLiteral("3 Moral precepts"));
  EXPECT_TRUE(text(w, "TxtContent4").endsWith(" \n ***   END OF Proverb:30: ***\n"));
  // Proverbs has 31 chapters, so 32 is refused.
  choose(numbers, "Proverb:32:");
  ASSERT_FALSE(app.dialogs.messages.empty());
  EXPECT_EQ(app.dialogs.messages.back().text, QStringLiteral("Proverb selection is Invalid!"));

  // Hitchcock's names: more than forty matches, with this window's title.
  std::string names;
  // 41 lines each contain "Agur", one more than the 40 allowed.
  for (int i = 0; i < 41; ++i) names += "Agur" + std::to_string(i) + " - gathered\r\n";
  app.dir.write("BNDIC.dat", names);
  choose(topics, "Words of Agur");
  auto* box = child<QPlainTextEdit>(w, "TxtContent4");
  // The selected word "Agur" is what SSCommand8 looks up.
  QTextCursor cursor = box->document()->find(QStringLiteral("Agur"));
  box->setTextCursor(cursor);
  const std::size_t before = app.dialogs.messages.size();
  child<QPushButton>(w, "SSCommand8")->click();
  ASSERT_EQ(app.dialogs.messages.size(), before + 1);
  EXPECT_EQ(app.dialogs.messages.back().title, QStringLiteral("Be more specific!"));
  EXPECT_EQ(app.dialogs.messages.back().text, QStringLiteral(" Over 40 occurrences!"));
}

// ---------------------------------------------------------------------------
// Form9

TEST_F(StudyWindowTest, ParableWindowTabsIconsAndAccounts) {
  auto* w = qobject_cast<ParableWindow*>(open("Form9"));
  ASSERT_TRUE(w);
  auto* list = child<QListWidget>(w, "List1");
  auto* tabs = child<QTabWidget>(w, "SSTab1");
  EXPECT_EQ(list->count(), 49);
  EXPECT_EQ(list->item(0)->text(), QStringLiteral("Barren fig tree"));
  EXPECT_EQ(list->item(48)->text(), QStringLiteral("Workers in the vineyard"));
  EXPECT_EQ(tabs->tabText(3), QStringLiteral("JOHN"));

  click(list, QStringLiteral("Candle under a bushel"));
  EXPECT_EQ(tabs->currentIndex(), 0);
  // Candle under a bushel has Matthew, Mark and Luke accounts but none in John.
  for (int g = 0; g < 4; ++g) EXPECT_EQ(w->tabHasAccount(g), g < 3) << g;
  const QString luke = text(w, "txtcontent8");
  EXPECT_TRUE(luke.contains("Lu:8:18: "));
  EXPECT_TRUE(luke.contains("Lu:8:18: Take heed therefore how ye hear: for whosoever hath, to him shall be "
                            "given; and whosoever hath not, from him shall be taken even that which he "
                            "seemeth to have.\n \nLu:11:33: "));
  EXPECT_TRUE(luke.endsWith("\n \n"));
  EXPECT_TRUE(text(w, "txtcontent9").isEmpty());
  // PRINT.FIL is the three per-Gospel temporary files joined in order.
  EXPECT_EQ(file("PRINT.FIL"), file("PAR1.TMP") + file("PAR2.TMP") + file("PAR3.TMP"));

  click(list, QStringLiteral("Seed"));
  // Seed exists only in Mark, so the Mark tab is selected and the Matthew box stays empty.
  EXPECT_EQ(tabs->currentIndex(), 1);
  EXPECT_TRUE(text(w, "Txtcontent6").isEmpty());
  EXPECT_FALSE(w->tabHasAccount(0));

  // With nothing selected, "Hidden treasure".
  list->setCurrentRow(-1);
  // With no row selected, showSelected picks "Hidden treasure" and shows it in the Matthew box.
  w->showSelected();
  EXPECT_EQ(list->currentItem()->text(), QStringLiteral("Hidden treasure"));
  EXPECT_TRUE(text(w, "Txtcontent6").startsWith("Hidden treasure\nM't:13:44: "));

  child<QAction>(w, "mnuHelp")->trigger();
  EXPECT_EQ(app.dialogs.messages.back().title, QStringLiteral("Help Reference and Clipboard"));
  child<QToolButton>(w, "Picture2")->click();
  EXPECT_EQ(file("PRINT.TXT"), file("PRINT.FIL"));
}

// The readers' buttons are enabled by the registration and open the windows.
TEST_F(StudyWindowTest, ReadersReachTheWindows) {
  // Reader windows are registered on top of the study windows from SetUp, so their buttons can
  // open Form23 and Form9.
  readers::registerReaderWindows();
  QWidget* ot = open("OTFORM1");
  auto* messianic = child<QPushButton>(ot, "SSCommand24");
  EXPECT_TRUE(messianic->isEnabled());
  messianic->click();
  EXPECT_TRUE(WindowRegistry::instance().find("Form23"));
  QWidget* nt = open("NTFORM1");
  auto* parables = child<QPushButton>(nt, "SSCommand2");
  EXPECT_TRUE(parables->isEnabled());
  parables->click();
  EXPECT_TRUE(WindowRegistry::instance().find("Form9"));
}

// The caption clocks: the title, the spaces, the time and the date.
TEST_F(StudyWindowTest, CaptionClocks) {
  QWidget* prophecy = open("Form23");
  QWidget* proverbs = open("Form8");
  // The 1.2 second wait gives the caption time to be rewritten with the clock.
  QTest::qWait(1200);
  EXPECT_TRUE(prophecy->windowTitle().startsWith("Messianic" + QString(35, ' ')));
  // Index 44 (9 + 35) is the first character after the padding, and it must not be a space.
  EXPECT_FALSE(prophecy->windowTitle().at(9 + 35).isSpace());
  EXPECT_TRUE(proverbs->windowTitle().startsWith("THE BOOK OF PROVERBS" + QString(28, ' ')));
  // Index 48 (20 + 28) is likewise the first character after the proverbs padding.
  EXPECT_FALSE(proverbs->windowTitle().at(20 + 28).isSpace());
  EXPECT_TRUE(proverbs->windowTitle().endsWith(QLocale::system().toString(QDate::currentDate(), QLocale::LongFormat)));
}

// Pictures for looking at.
TEST_F(StudyWindowTest, Screenshots) {
  // The pictures are always grabbed and checked. They are saved only when LUMEN_SHOT_DIR is set.
  const QByteArray dir = qgetenv("LUMEN_SHOT_DIR");
  QWidget* prophecy = open("Form23");
  // The starting picture is taken before any selection is made.
  if (!dir.isEmpty()) prophecy->grab().save(QString::fromLocal8Bit(dir) + "/form23-start.png");
  click(child<QListWidget>(prophecy, "List1"),
        QStringLiteral("Messiah's hands and feet would be nailed to the cross. Psalm 22:16 Matthew 27:38"));
  QWidget* psalms = open("Form5");
  choose(child<QComboBox>(psalms, "Combo1"), "Psalms:22:");
  QWidget* parables = open("Form9");
  click(child<QListWidget>(parables, "List1"), QStringLiteral("Sower went out to sow his seed"));
  QWidget* proverbs = open("Form8");
  choose(child<QComboBox>(proverbs, "Combo2"), "Words of Agur");
  const std::pair<QWidget*, const char*> shots[] = {
      {prophecy, "form23-prophecy"}, {psalms, "form5-psalm22"}, {parables, "form9-sower"},
      {proverbs, "form8-agur"}};
  for (auto [window, name] : shots) {
    QPixmap picture = window->grab();
    // A null pixmap means the window could not be grabbed.
    EXPECT_FALSE(picture.isNull()) << name;
    if (!dir.isEmpty()) picture.save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
  }
}

}  // namespace
}  // namespace lumen::topics
