/*
 * Tests for the two topic windows, "Form13" and "Form2f", and for the picture menu "Form7" that
 * the reader windows open. Windows are opened by name through the window registry and driven by
 * emitted signals and synthetic mouse and enter events. Results are checked against the topic
 * table and the files the windows write into the app's folder ("PRINT.FIL", "PRTALL.TXT",
 * "tavora.ini"). Every test gets a fresh fixture whose SetUp must succeed before any window is
 * opened. Dialogs, sounds and launched programs are fakes held by the app, which record requests
 * and hand back queued answers.
 */
#include "topics/register.h"
#include "topics/topicsearch.h"
#include "topics/topicwindows.h"

#include "data/topictable.h"
#include "platform/textfile.h"
#include "readers/readerwindow.h"
#include "readers/register.h"
#include "reference/register_dictionary.h"
#include "shell/qtconvert.h"
#include "shell/twips.h"
#include "shell/windowregistry.h"
#include "tests/support/widgetapp.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace lumen::topics {
namespace {

using shell::WindowRegistry;

// Builds the QString from the view's pointer and explicit length, so the view needs no terminating
// null; each byte becomes one Latin-1 character.
QString qs(std::string_view text) { return QString::fromLatin1(text.data(), qsizetype(text.size())); }

// The lines of a text box or file, empty lines left out.
QStringList linesOf(const QString& text) { return text.split('\n', Qt::SkipEmptyParts); }

// Fixture shared by every test: one widget app per test, plus helpers that find children by object
// name and imitate user actions.
class TopicWindowTest : public ::testing::Test {
 protected:
  // Order matters: the verse files are linked first and the test is skipped if they were not
  // built. Default settings must exist before a window reads its colour or font. Registration must
  // precede any open(), which looks windows up by name.
  void SetUp() override {
    if (!app.linkShippedData({"oldtsmt.asc", "nwtsmt.asc"})) GTEST_SKIP() << "data not built";
    ASSERT_TRUE(app.context.settings().createDefaults());
    registerTopicWindows();
  }

  // Shows the registered window of that name and casts it to W; the result is null when the
  // registry returns nothing or a widget of another type.
  template <typename W>
  W* open(const char* name) {
    // Waiting for exposure lets later isVisible and geometry checks see a laid-out window; the
    // wait's bool result is dropped on purpose.
    auto* window = qobject_cast<W*>(WindowRegistry::instance().show(name));
    if (window) (void)QTest::qWaitForWindowExposed(window);
    return window;
  }
  // Shorthands for the Old Testament topics window and the Bible topic window under their registry
  // names.
  OldTopicsWindow* form13() { return open<OldTopicsWindow>("Form13"); }
  BibleTopicWindow* form2f() { return open<BibleTopicWindow>("Form2f"); }

  // Looks a child up by object name. A missing child records a non-fatal failure that names it, so
  // the output says which name was absent, and null is returned.
  template <typename T>
  static T* child(QObject* window, const QString& name) {
    T* found = window->findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
  }
  // The lists are named "List1" to "List3"; n picks one.
  static QListWidget* list(QWidget* w, int n) { return child<QListWidget>(w, QStringLiteral("List%1").arg(n)); }
  // "Text1" is the Old Testament window's text box; the Bible topic window's box is "TxtContent9"
  // and must be named.
  static QPlainTextEdit* text(QWidget* w, const char* name = "Text1") { return child<QPlainTextEdit>(w, name); }
  // Text of the status label "PanelN".
  static QString panel(QWidget* w, int n) { return child<QLabel>(w, QStringLiteral("Panel%1").arg(n))->text(); }
  // Entry texts in list order, for comparison with table slices.
  static QStringList entries(QListWidget* l) {
    QStringList out;
    for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
    return out;
  }
  // Names of table rows first to first+count-1, clipped to the table's end. Comparing i - first
  // with count avoids overflowing first + count when count is SIZE_MAX. Example: (Old, 0, 143)
  // yields the first 143 Old Testament rows, which the Genesis list must equal.
  static QStringList tableNames(data::Testament t, std::size_t first = 0, std::size_t count = SIZE_MAX) {
    QStringList out;
    auto rows = data::topics(t);
    for (std::size_t i = first; i < rows.size() && i - first < count; ++i) out << qs(rows[i].name);
    return out;
  }
  // Which of the three lists the window shows.
  static int shownList(QWidget* w) {
    // Uses isHidden, the widget's own flag, so the answer does not depend on the window being on
    // screen. Returns 0 when no list is shown, and fails if more than one is.
    int shown = 0;
    for (int n = 1; n <= 3; ++n)
      if (!list(w, n)->isHidden()) {
        EXPECT_EQ(shown, 0) << "two lists shown";
        shown = n;
      }
    return shown;
  }

  // Picks the book by exact, case-sensitive text. setCurrentIndex does not emit activated, so the
  // signal is emitted by hand to run the window's handler. The ASSERT only returns from this
  // helper.
  static void chooseBook(QWidget* w, const QString& book) {
    auto* box = child<QComboBox>(w, "Combo1");
    const int index = box->findText(book, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ASSERT_GE(index, 0) << book.toStdString();
    box->setCurrentIndex(index);
    emit box->activated(index);
  }
  // A click on the entry of that exact text.
  static void click(QListWidget* l, const QString& entry) {
    // Exact, case-sensitive matching tells apart rows that differ only by trailing spaces, such as
    // "The song of Moses" and "The song of Moses ". Exactly one match is required.
    const auto found = l->findItems(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ASSERT_EQ(found.size(), 1) << entry.toStdString();
    // A programmatic selection never emits itemClicked, so it is emitted here after making the
    // item current.
    l->setCurrentItem(found[0]);
    emit l->itemClicked(found[0]);
  }
  // Selects the first occurrence of word: anchor at its start, position at its end, as a drag
  // would.
  static void select(QPlainTextEdit* box, const QString& word) {
    const qsizetype at = box->toPlainText().indexOf(word);
    ASSERT_GE(at, 0) << word.toStdString();
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(int(at));
    cursor.setPosition(int(at + word.size()), QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
  }

  // The verse keys of the lines after the name line.
  static QStringList keys(const QString& shown) {
    QStringList out;
    const QStringList lines = linesOf(shown);
    for (qsizetype i = 1; i < lines.size(); ++i) {
      const QStringList parts = lines[i].split(':');
      out << (parts.size() > 3 ? parts.mid(0, 3).join(':') + ':' : lines[i]);
    }
    return out;
  }

  // The name line of every passage of "PRTALL.TXT" after its title line.
  QStringList generatedNames(QString* title = nullptr) {
    // Splits the compiled file into blocks at empty lines. The first block starts with the title
    // line, which is stored in *title or dropped. The first line of each block is its name, and
    // empty blocks, such as one after the final empty line, add nothing.
    const QString all = shell::displayText(app.dir.read("PRTALL.TXT"));
    QStringList blocks = all.split(QStringLiteral("\n\n"));
    QStringList names;
    for (qsizetype i = 0; i < blocks.size(); ++i) {
      QStringList lines = blocks[i].split('\n');
      if (i == 0) {
        if (title) *title = lines.takeFirst();
        else lines.removeFirst();
      }
      if (!lines.isEmpty() && !lines[0].isEmpty()) names << lines[0];
    }
    return names;
  }

  // Registers a window factory that only counts its constructions in made and returns a bare
  // QWidget. A test can then see that a window was requested without needing its real code.
  void registerDummy(const QString& name) {
    WindowRegistry::instance().add(name, [this, name] {
      ++made[name];
      return new QWidget;
    });
  }

  // An outside program at its probe path on the host's drive.
  void install(std::string_view hostPath) {
    // Creates an empty file at hostPath under the fake drives folder, making its parent folders
    // first. write() takes a path relative to that folder, hence the relative() call.
    auto p = app.drivesDir.path() / hostPath;
    std::filesystem::create_directories(p.parent_path());
    app.drivesDir.write(std::filesystem::relative(p, app.drivesDir.path()).string(), "");
  }

  // The test application: app folder, drives folder, settings context and the recording fakes for
  // dialogs, sounds and programs.
  test::WidgetApp app;
  // Construction count per dummy name; operator[] yields 0 for a name never built.
  std::map<QString, int> made;
};

// ---------------------------------------------------------------------------
// Form13

TEST_F(TopicWindowTest, OldTestamentTopicsLoadsItsListsMenusAndControls) {
  // Checks the freshly opened window: combo, lists, pictures, labels, buttons, menus, click
  // sounds, clock, and the Psalms and Proverbs labels.
  OldTopicsWindow* w = form13();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->objectName(), "Form13");
  EXPECT_EQ(w->windowTitle(), "Old Testament Topics");
  auto* books = child<QComboBox>(w, "Combo1");
  EXPECT_TRUE(books->isEditable());
  // 38 entries: "All Topics" plus 37 books. Job at 18 is followed directly by Ecclesiastes at 19,
  // so Psalms and Proverbs have no entry here.
  ASSERT_EQ(books->count(), 38);
  EXPECT_EQ(books->itemText(0), "All Topics");
  EXPECT_EQ(books->itemText(1), "Genesis");
  EXPECT_EQ(books->itemText(9), "1Samuel");
  EXPECT_EQ(books->itemText(18), "Job");
  EXPECT_EQ(books->itemText(19), "Ecclesiastes");
  EXPECT_EQ(books->itemText(20), "Song of Solomon");
  EXPECT_EQ(books->itemText(37), "Malachi");

  // All topics in table order: psalm titles between Job and Ecclesiastes.
  const QStringList all = entries(list(w, 2));
  // The all-topics list is the whole Old Testament table, row for row.
  ASSERT_EQ(all.size(), 1784);
  EXPECT_EQ(all, tableNames(data::Testament::Old));
  const qsizetype job = all.indexOf("Job submits to God, God blesses Job");
  ASSERT_GE(job, 0);
  // The 150 rows after Job's last topic are the psalm entries. The next 31 end at job+181, and
  // Ecclesiastes' first topic follows at job+182.
  EXPECT_EQ(all[job + 1], "The Genesis Book");
  EXPECT_EQ(all[job + 150 + 31], "Words of king Lemuel");
  EXPECT_EQ(all[job + 150 + 32], "All in vanity");

  // At start no list is shown and the text box is hidden, while all five pictures show.
  EXPECT_EQ(shownList(w), 0);
  EXPECT_FALSE(text(w)->isVisible());
  for (int n = 1; n <= 5; ++n) EXPECT_TRUE(child<QWidget>(w, QStringLiteral("Picture%1").arg(n))->isVisible());
  EXPECT_TRUE(child<QLineEdit>(w, "Titleb2")->text().isEmpty());
  EXPECT_EQ(child<QLabel>(w, "Label1")->text(), "Genesis - Malachi");
  EXPECT_EQ(panel(w, 1), "Select a Book from the listbox to display topics.");
  // The one-second timer drives the title clock checked further down.
  EXPECT_EQ(child<QTimer>(w, "Timer1")->interval(), 1000);
  EXPECT_TRUE(child<QTimer>(w, "Timer1")->isActive());

  struct Control {
    const char *name, *caption, *tip;
  };
  // Captions and tool tips are compared exactly; Command9's tip keeps its trailing space.
  for (const Control& c : {Control{"Command9", "Topic Search", "Click to search Old Testament topics "},
                           Control{"Command13", "Generate", "Click to generate topics to file"},
                           Control{"Command14", "View", "Click to edit generated topic file"}}) {
    EXPECT_EQ(child<QPushButton>(w, c.name)->text(), c.caption);
    EXPECT_EQ(child<QPushButton>(w, c.name)->toolTip(), c.tip);
  }
  // Psalms and Proverbs wait for their windows.
  EXPECT_EQ(child<QLabel>(w, "Label2")->text(), "Psalms");
  EXPECT_EQ(child<QLabel>(w, "Label2")->toolTip(), "The Book of Psalms");
  EXPECT_EQ(child<QLabel>(w, "Label3")->toolTip(), "The Book of Proverbs");
  // Both labels are disabled while no "Form5" or "Form8" window is registered.
  EXPECT_FALSE(child<QLabel>(w, "Label2")->isEnabled());
  EXPECT_FALSE(child<QLabel>(w, "Label3")->isEnabled());

  // Action texts in menu order; submenus appear by their titles.
  auto texts = [](const QList<QAction*>& actions) {
    QStringList out;
    for (QAction* a : actions) out << a->text();
    return out;
  };
  EXPECT_EQ(texts(w->menuBar()->actions()),
            (QStringList{"Exit", "Word Processor", "Options", "Reference", "Word Dictionary",
                         "Hitchcock Bible Names", "Default"}));
  EXPECT_EQ(texts(child<QMenu>(w, "Notee")->actions()), (QStringList{"NotePad", "Word"}));
  EXPECT_EQ(texts(child<QMenu>(w, "otOPt")->actions()), (QStringList{"Color", "Font", "MSWord enable"}));
  EXPECT_EQ(texts(child<QMenu>(w, "Colorbx")->actions()), (QStringList{"Color Dialog", "Custom textbox enabled"}));
  EXPECT_EQ(texts(child<QMenu>(w, "sdFFGF")->actions()), (QStringList{"Font Dialog", "Custom Font"}));
  // The colour and font switches start ticked and "MSWord enable" unticked.
  EXPECT_TRUE(child<QAction>(w, "encdt")->isChecked());
  EXPECT_TRUE(child<QAction>(w, "Cusoo")->isChecked());
  EXPECT_FALSE(child<QAction>(w, "MSWot")->isChecked());

  // Opening a menu or the book list plays the click sound.
  const std::size_t sounds = app.sound.played.size();
  emit child<QMenu>(w, "Notee")->aboutToShow();
  emit child<QMenu>(w, "Colorbx")->aboutToShow();
  books->showPopup();
  books->hidePopup();
  EXPECT_EQ(app.sound.played.size(), sounds + 3);
  EXPECT_EQ(panel(w, 1), "Select from list to display topics");

  // The clock.
  QTest::qWait(1100);
  EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("Bible Topic") + QString(45, ' ')));

  // Once the Psalms and Proverbs windows are there, their labels show them.
  w->close();
  registerDummy("Form5");
  registerDummy("Form8");
  w = form13();
  QTest::mouseClick(child<QLabel>(w, "Label2"), Qt::LeftButton);
  QTest::mouseClick(child<QLabel>(w, "Label3"), Qt::LeftButton);
  // One click on each label builds its window exactly once.
  EXPECT_EQ(made["Form5"], 1);
  EXPECT_EQ(made["Form8"], 1);
}

// Covers book lists, the all-topics list with psalm titles, and rows whose names differ only by
// trailing spaces.
TEST_F(TopicWindowTest, OldTestamentTopicsShowsBookTopicsPsalmsAndTheTwoGreatnessRows) {
  OldTopicsWindow* w = form13();
  ASSERT_NE(w, nullptr);
  chooseBook(w, "Genesis");
  EXPECT_EQ(shownList(w), 1);
  EXPECT_FALSE(child<QWidget>(w, "Picture4")->isVisible());
  EXPECT_FALSE(child<QWidget>(w, "Picture5")->isVisible());
  EXPECT_TRUE(child<QWidget>(w, "Picture1")->isVisible());
  EXPECT_EQ(child<QLineEdit>(w, "Titleb2")->text(), "Genesis");
  // Genesis's list is the first 143 table rows.
  EXPECT_EQ(entries(list(w, 1)), tableNames(data::Testament::Old, 0, 143));

  click(list(w, 1), "Creation");
  EXPECT_TRUE(text(w)->isVisible());
  for (int n = 1; n <= 5; ++n) EXPECT_FALSE(child<QWidget>(w, QStringLiteral("Picture%1").arg(n))->isVisible());
  EXPECT_EQ(linesOf(text(w)->toPlainText()).first(), "Creation");
  // "Creation" spans Genesis 1:1 to 1:2; each key keeps book, chapter and verse.
  EXPECT_EQ(keys(text(w)->toPlainText()), (QStringList{"Ge:1:1:", "Ge:1:2:"}));
  EXPECT_EQ(panel(w, 2), "Genesis Creation");
  // The box shows the display form of "PRINT.FIL", and no "PAR1.TMP" is left behind.
  EXPECT_EQ(text(w)->toPlainText(), shell::displayText(app.dir.read("PRINT.FIL")));
  EXPECT_FALSE(app.dir.has("PAR1.TMP"));

  // The 23rd psalm title in the all-topics list.
  chooseBook(w, "All Topics");
  EXPECT_EQ(shownList(w), 2);
  click(list(w, 2), "The Lord is my shepherd");
  QStringList psalm = linesOf(text(w)->toPlainText());
  EXPECT_EQ(psalm.first(), "The Lord is my shepherd");
  // The last line is a single space, not empty, so linesOf keeps it. The 8 lines are the name, six
  // verses and that space line, hence only the first six keys are compared.
  EXPECT_EQ(psalm.last(), " ");
  EXPECT_EQ(keys(text(w)->toPlainText()).mid(0, 6),
            (QStringList{"Psalms:23:1:", "Psalms:23:2:", "Psalms:23:3:", "Psalms:23:4:",
                         "Psalms:23:5:", "Psalms:23:6:"}));
  EXPECT_EQ(psalm.size(), 8);
  // For a psalm, panel 1 prefixes the chapter key and panel 2 shows the title alone.
  EXPECT_EQ(panel(w, 1), "Psalms:23:  The Lord is my shepherd");
  EXPECT_EQ(panel(w, 2), "The Lord is my shepherd");
  EXPECT_FALSE(app.dir.has("PSALM.TMP"));

  // Deuteronomy's row, in its book's list and among all topics, and the
  // psalm title of the same words.
  click(list(w, 2), "The greatness of the Lord  ");
  const QStringList deutAll = keys(text(w)->toPlainText());
  click(list(w, 2), "The greatness of the Lord");
  EXPECT_EQ(keys(text(w)->toPlainText()).first(), "Psalms:135:1:");
  chooseBook(w, "Deuteronomy");
  click(list(w, 1), "The greatness of the Lord");
  // The same topic chosen from Deuteronomy's own list gives the same keys, starting at De:11:1,
  // and panel 2 gets the book prefix.
  EXPECT_EQ(keys(text(w)->toPlainText()), deutAll);
  EXPECT_EQ(deutAll.first(), "De:11:1:");
  EXPECT_EQ(panel(w, 2), "Deuteronomy The greatness of the Lord");

  // A typed text that is no book leaves the list; a click on it shows
  // nothing more than the selection.
  const QString before = text(w)->toPlainText();
  // setEditText changes the edit text only, not the current index, so the combo holds text that is
  // no book.
  child<QComboBox>(w, "Combo1")->setEditText("Deuter");
  click(list(w, 1), "The song of Moses ");
  // With no book matching the typed text, the click only reports the selection, and the text box
  // is unchanged.
  EXPECT_EQ(panel(w, 2), "Deuter selected");
  EXPECT_EQ(text(w)->toPlainText(), before);

  // Without the verse file the text box says so.
  std::filesystem::remove(app.dir.path() / "oldtsmt.asc");
  chooseBook(w, "Genesis");
  click(list(w, 1), "Creation");
  EXPECT_EQ(text(w)->toPlainText(), "The scripture file \"oldtsmt.asc\" is missing or cannot be read.");

  // A click on the background hides the text box.
  QWidget* client = w->centralWidget();
  // Clicks near the bottom-left corner of the client area, away from the children placed there by
  // the size rule.
  QTest::mouseClick(client, Qt::LeftButton, {}, QPoint(2, client->height() - 2));
  EXPECT_FALSE(text(w)->isVisible());
}

// Covers Generate with nothing listed, the word search and its sort order, Generate over results,
// Cancel and View.
TEST_F(TopicWindowTest, OldTestamentTopicSearchAndGenerate) {
  OldTopicsWindow* w = form13();
  ASSERT_NE(w, nullptr);
  // Generate before any list is shown: the title line alone.
  child<QPushButton>(w, "Command13")->click();
  // With no list shown the file holds only the title line: fifteen spaces, the title and CRLF.
  EXPECT_EQ(app.dir.read("PRTALL.TXT"), "               Old Testament Topics\r\n");
  EXPECT_EQ(text(w)->toPlainText(), "Topic list has been compiled, click the View button to edit.");
  EXPECT_TRUE(text(w)->isVisible());

  // The queued answer is returned by the next input dialog, which is recorded with its title and
  // prompt.
  app.dialogs.inputAnswers.push_back(QStringLiteral("moses"));
  child<QPushButton>(w, "Command9")->click();
  ASSERT_EQ(app.dialogs.inputs.size(), 1u);
  EXPECT_EQ(app.dialogs.inputs[0].title, "Search Topics");
  EXPECT_EQ(app.dialogs.inputs[0].prompt,
            "Please enter a word to search and click OK \nIf nothing is entered or Cancel is clicked "
            "then all titles will be sorted and displayed.");
  EXPECT_EQ(shownList(w), 3);
  EXPECT_EQ(panel(w, 2), "Topics with moses");
  const QStringList found = entries(list(w, 3));
  QStringList expected;
  for (const QString& name : tableNames(data::Testament::Old))
    if (name.contains("moses", Qt::CaseInsensitive)) expected << name;
  EXPECT_GE(found.size(), 5);
  // Same members as a case-insensitive scan of the table and the same count. At least five are
  // required so the test cannot pass on an empty result.
  EXPECT_EQ(QSet<QString>(found.begin(), found.end()), QSet<QString>(expected.begin(), expected.end()));
  EXPECT_EQ(found.size(), expected.size());
  // Adjacent results must be strictly ordered by listBoxLess, which puts "Moses' exhortation to
  // obedience" before "Moses exhorts to obedience".
  for (qsizetype i = 1; i < found.size(); ++i)
    EXPECT_TRUE(listBoxLess(found[i - 1].toStdString(), found[i].toStdString())) << found[i].toStdString();
  EXPECT_GE(found.indexOf("Moses' exhortation to obedience"), 0);
  EXPECT_LT(found.indexOf("Moses' exhortation to obedience"), found.indexOf("Moses exhorts to obedience"));
  EXPECT_TRUE(found.contains("The song of Moses"));
  // Rows differing only by a trailing space both stay in the results as separate entries.
  EXPECT_TRUE(found.contains("The song of Moses "));

  // Generate over the search results: alphabetical, each passage ended by
  // an empty line.
  child<QPushButton>(w, "Command13")->click();
  QString title;
  EXPECT_EQ(generatedNames(&title), found);
  EXPECT_EQ(title, "               Old Testament Topics");
  const std::string file = app.dir.read("PRTALL.TXT");
  EXPECT_TRUE(file.ends_with("\r\n\r\n"));
  // The last passage shown is the last one compiled.
  EXPECT_EQ(linesOf(shell::displayText(app.dir.read("PRINT.FIL"))).first(), found.last());

  // Cancel lists every name.
  app.dialogs.inputAnswers.push_back(std::nullopt);
  child<QPushButton>(w, "Command9")->click();
  EXPECT_EQ(list(w, 3)->count(), 1784);
  EXPECT_EQ(panel(w, 2), "Topics with ");

  // View opens the compiled file in Notepad.
  app.programs.commands.clear();
  child<QPushButton>(w, "Command14")->click();
  ASSERT_EQ(app.programs.commands.size(), 1u);
  EXPECT_NE(app.programs.commands[0].commandLine().find("PRTALL.TXT"), std::string::npos);
}

// Checks the minimum size and which distances stay fixed as the window grows.
TEST_F(TopicWindowTest, OldTestamentTopicsSizeRule) {
  OldTopicsWindow* w = form13();
  ASSERT_NE(w, nullptr);
  chooseBook(w, "All Topics");
  // Window size in twips plus 120 across and 450 down, the allowance for the frame these bounds
  // are stated with.
  auto width = [w] { return shell::pixelsToTwipsX(w->width(), w) + 120; };
  auto height = [w] { return shell::pixelsToTwipsY(w->height(), w) + 450; };
  // 1x1 is below the minimum, so it must be clamped to about 6980 by 6780 twips. The other sizes
  // must not end up below that.
  for (QSize wanted : {QSize(1, 1), QSize(900, 700), QSize(500, 900)}) {
    SCOPED_TRACE(wanted.width());
    w->resize(wanted);
    QCoreApplication::processEvents();
    EXPECT_GE(width(), 6980 - 15);
    EXPECT_GE(height(), 6780 - 15);
    if (wanted.width() == 1) {
      EXPECT_NEAR(width(), 6980, 15);
      EXPECT_NEAR(height(), 6780, 15);
    }
    // The text box keeps 4000 twips less than the width and 1600 less than the height. At the
    // minimum that gives about 2980 by 5180 twips; each list keeps 1520 less than the height.
    EXPECT_NEAR(width() - shell::pixelsToTwipsX(text(w)->width(), w), 4000, 15);
    EXPECT_NEAR(height() - shell::pixelsToTwipsY(text(w)->height(), w), 1600, 15);
    for (int n = 1; n <= 3; ++n)
      EXPECT_NEAR(height() - shell::pixelsToTwipsY(list(w, n)->height(), w), 1520, 15);
    // Everything stays inside the client area and left of the text box.
    for (const char* name : {"Text1", "List2", "Combo1", "Command9", "Command13", "Command14", "Label3"}) {
      const QRect r = child<QWidget>(w, name)->geometry();
      EXPECT_LE(r.bottom(), w->centralWidget()->height()) << name;
      EXPECT_GE(r.top(), 0) << name;
      EXPECT_LE(r.right(), w->centralWidget()->width()) << name;
    }
    // The buttons' column ends left of the text box at every size.
    EXPECT_LT(child<QWidget>(w, "Command9")->geometry().right(), text(w)->geometry().left());
  }
}

// Covers the stored colour, the Default/Custom switch, the colour dialog, the Notepad export and
// word look-up messages.
TEST_F(TopicWindowTest, OldTestamentTopicsLookAndExports) {
  OldTopicsWindow* w = form13();
  ASSERT_NE(w, nullptr);
  chooseBook(w, "Genesis");
  // The stored look applies before each display.
  ASSERT_TRUE(app.context.settings().writeColor("form13", 0x00C0FFFF));
  click(list(w, 1), "Creation");
  EXPECT_EQ(text(w)->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xC0));
  EXPECT_EQ(app.dialogs.colorRequests, 0);
  // Default: the switches off, white and Georgia 12 at the next display.
  child<QAction>(w, "ottopicdc")->trigger();
  EXPECT_EQ(child<QAction>(w, "ottopicdc")->text(), "Custom");
  EXPECT_FALSE(child<QAction>(w, "encdt")->isChecked());
  EXPECT_FALSE(child<QAction>(w, "Cusoo")->isChecked());
  click(list(w, 1), "Creation");
  EXPECT_EQ(text(w)->palette().color(QPalette::Base), QColor(Qt::white));
  EXPECT_EQ(text(w)->font().pointSizeF(), 12);
  child<QAction>(w, "ottopicdc")->trigger();
  EXPECT_EQ(child<QAction>(w, "ottopicdc")->text(), "Default");

  // The colour dialog writes its choice; a settings file without the
  // section opens the dialog at each display.
  app.dialogs.colorAnswers.push_back(shell::ColorRef(0x0000FF00));
  // The dialog's answer 0x0000FF00 is written under "[form13=color]" as 65280.
  child<QAction>(w, "Diacl")->trigger();
  EXPECT_NE(app.dir.read("tavora.ini").find("[form13=color]\r\n65280\r\n"), std::string::npos);
  // With the settings file emptied, the next display asks for a colour again. That makes two
  // requests: the menu's and the display's.
  app.dir.write("tavora.ini", "");
  click(list(w, 1), "Creation");
  EXPECT_EQ(app.dialogs.colorRequests, 2);

  // Exports take the passage on screen.
  app.programs.commands.clear();
  // The Notepad item copies the shown passage to "PRINT.TXT" and runs a command line starting with
  // "NOTEPAD ".
  child<QAction>(w, "otntpdd")->trigger();
  EXPECT_EQ(app.dir.read("PRINT.TXT"), app.dir.read("PRINT.FIL"));
  ASSERT_EQ(app.programs.commands.size(), 1u);
  EXPECT_EQ(app.programs.commands[0].commandLine().rfind("NOTEPAD ", 0), 0u);

  // The word look-ups on the selection, with their messages.
  child<QAction>(w, "wddicff")->trigger();
  ASSERT_FALSE(app.dialogs.messages.empty());
  EXPECT_EQ(app.dialogs.messages.back().title, "Try Again");
  std::string names;
  // 41 lines "Aaron0" to "Aaron40" in the name file, one more than 40, so selecting "Aaron" draws
  // the "Over 40 occurrences!" warning.
  for (int i = 0; i < 41; ++i) names += "Aaron" + std::to_string(i) + ", a teacher\r\n";
  app.dir.write("BNDIC.dat", names);
  text(w)->setPlainText("Aaron spake");
  select(text(w), "Aaron");
  child<QAction>(w, "bibnamdd")->trigger();
  EXPECT_EQ(app.dialogs.messages.back().text, " Over 40 occurrences!");
  EXPECT_EQ(app.dialogs.messages.back().title, "Be more Specific!");
}

// Needs the three reference works, skipping otherwise, and the dictionary windows registered.
TEST_F(TopicWindowTest, DoubleClickInTheTopicLooksTheWordUp) {
  if (!app.linkShippedData({"Easton.idx", "Naves.idx", "Torry.idx", "Easton.dat", "nave.dat", "Torry.dat"}))
    GTEST_SKIP() << "reference works not built";
  reference::registerDictionaryWindows();
  OldTopicsWindow* w = form13();
  ASSERT_NE(w, nullptr);
  chooseBook(w, "Genesis");
  click(list(w, 1), "Jacob wrestles with the Lord");
  EXPECT_EQ(keys(text(w)->toPlainText()).first(), "Ge:32:24:");
  QPlainTextEdit* box = text(w);
  // Searching from offset 10 skips the "Jacob" at the start of the name line, so the hit lies in
  // the verse text.
  const qsizetype at = box->toPlainText().indexOf("Jacob", 10);
  ASSERT_GE(at, 0);
  QTextCursor cursor = box->textCursor();
  // The cursor goes inside the word and is scrolled into view, so its rectangle lies in the
  // viewport where the double-click lands.
  cursor.setPosition(int(at + 2));
  box->setTextCursor(cursor);
  box->ensureCursorVisible();
  QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, box->cursorRect(cursor).center());
  // The double-click opens "Form11" and writes the word into "SELECTE.DAT".
  EXPECT_NE(WindowRegistry::instance().find("Form11"), nullptr);
  EXPECT_NE(app.dir.read("SELECTE.DAT").find("Jacob"), std::string::npos);
}

// ---------------------------------------------------------------------------
// Form2f

TEST_F(TopicWindowTest, BibleTopicLoadsMatthewAndItsButtons) {
  // Covers the Bible topic window at opening: Matthew's list, the book buttons and their layout,
  // Generate right after opening, and the button that needs "Form2c".
  BibleTopicWindow* w = form2f();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->objectName(), "Form2f");
  EXPECT_EQ(w->windowTitle(), "Bible Topic");
  EXPECT_EQ(w->findChild<QMenuBar*>(), nullptr);
  EXPECT_EQ(child<QLineEdit>(w, "Titleb2")->text(), "Matthew");
  EXPECT_TRUE(child<QLineEdit>(w, "Titleb2")->isVisible());
  EXPECT_EQ(shownList(w), 1);
  // List 1 is Matthew's 145 rows and list 2 the whole 825-row New Testament table.
  EXPECT_EQ(entries(list(w, 1)), tableNames(data::Testament::New, 0, 145));
  EXPECT_EQ(entries(list(w, 2)), tableNames(data::Testament::New));
  EXPECT_EQ(list(w, 2)->count(), 825);
  EXPECT_FALSE(text(w, "TxtContent9")->isVisible());
  for (int n = 3; n <= 6; ++n) EXPECT_TRUE(child<QWidget>(w, QStringLiteral("Picture%1").arg(n))->isVisible());
  EXPECT_EQ(child<QLabel>(w, "Label1")->text(), "Topics");
  EXPECT_EQ(child<QLabel>(w, "Label1")->toolTip(), "Click to display all topics");
  // Check1 is ticked yet hidden; Check3, the Word switch, starts unticked.
  EXPECT_TRUE(child<QCheckBox>(w, "Check1")->isChecked());
  EXPECT_TRUE(child<QCheckBox>(w, "Check2")->isChecked());
  EXPECT_FALSE(child<QCheckBox>(w, "Check1")->isVisible());
  EXPECT_FALSE(child<QCheckBox>(w, "Check3")->isChecked());
  EXPECT_EQ(child<QCheckBox>(w, "Check3")->text(), "MSWord   Enable");
  EXPECT_EQ(child<QLabel>(w, "SSPanel1")->text(), "Default");
  // SSCommand31 stays disabled while no "Form2c" is registered.
  EXPECT_FALSE(child<QPushButton>(w, "SSCommand31")->isEnabled());
  EXPECT_EQ(child<QPushButton>(w, "Command3")->toolTip(), "Click to search New Testament topics ");
  EXPECT_EQ(child<QTimer>(w, "Timer1")->interval(), 1000);

  // The book buttons by their names, in two columns.
  struct Button {
    const char *name, *book;
    int topics;
  };
  // Button names do not follow book order, so each is checked by caption. A click refills list 1
  // with that book's topics and sets the title box.
  for (const Button& b : {Button{"SSCommand24", "Matthew", 145}, Button{"SSCommand28", "Mark", 83},
                          Button{"SSCommand29", "Luke", 119}, Button{"SSCommand30", "John", 65},
                          Button{"SSCommand1", "Acts", 67}, Button{"SSCommand2", "Romans", 37},
                          Button{"SSCommand10", "2Thessalonians", 4}, Button{"SSCommand22", "Jude", 6},
                          Button{"SSCommand23", "Revelation", 55}}) {
    SCOPED_TRACE(b.name);
    auto* button = child<QToolButton>(w, b.name);
    EXPECT_EQ(button->text(), b.book);
    button->click();
    EXPECT_EQ(child<QLineEdit>(w, "Titleb2")->text(), b.book);
    EXPECT_EQ(list(w, 1)->count(), b.topics);
  }
  // Matthew sits above Mark; Acts shares Matthew's x, while Revelation lies further right.
  EXPECT_LT(child<QWidget>(w, "SSCommand24")->y(), child<QWidget>(w, "SSCommand28")->y());
  EXPECT_EQ(child<QWidget>(w, "SSCommand24")->x(), child<QWidget>(w, "SSCommand1")->x());
  EXPECT_LT(child<QWidget>(w, "SSCommand24")->x(), child<QWidget>(w, "SSCommand23")->x());

  // Right after opening, Generate compiles Matthew's topics.
  w->close();
  w = form2f();
  child<QPushButton>(w, "Command2")->click();
  QString title;
  EXPECT_EQ(generatedNames(&title), tableNames(data::Testament::New, 0, 145));
  EXPECT_EQ(title, "               New Testament Topics");
  EXPECT_EQ(text(w, "TxtContent9")->toPlainText(),
            "Topic list has been compiled, click the View button to edit.");

  // Registered before reopening, so the new window enables SSCommand31, and one click builds
  // "Form2c" once.
  registerDummy("Form2c");
  w->close();
  w = form2f();
  ASSERT_TRUE(child<QPushButton>(w, "SSCommand31")->isEnabled());
  child<QPushButton>(w, "SSCommand31")->click();
  EXPECT_EQ(made["Form2c"], 1);
}

// Covers displays from book lists, the all-topics list, book buttons while it is shown, and search
// results.
TEST_F(TopicWindowTest, BibleTopicShowsTopicsAndSwitchesLists) {
  BibleTopicWindow* w = form2f();
  ASSERT_NE(w, nullptr);
  click(list(w, 1), "The genealogy of Jesus Christ");
  QPlainTextEdit* box = text(w, "TxtContent9");
  EXPECT_TRUE(box->isVisible());
  EXPECT_FALSE(child<QWidget>(w, "Picture3")->isVisible());
  EXPECT_EQ(linesOf(box->toPlainText()).first(), "The genealogy of Jesus Christ");
  // Keys use the abbreviation "M't"; the genealogy runs from 1:1 to 1:17.
  EXPECT_EQ(keys(box->toPlainText()).first(), "M't:1:1:");
  EXPECT_EQ(keys(box->toPlainText()).last(), "M't:1:17:");
  EXPECT_EQ(panel(w, 2), "Matthew The genealogy of Jesus Christ");
  EXPECT_EQ(box->toPlainText(), shell::displayText(app.dir.read("PRINT.FIL")));

  child<QToolButton>(w, "SSCommand2")->click();
  click(list(w, 1), "Greeting");
  EXPECT_EQ(panel(w, 2), "Romans Greeting");

  // All topics: Label1 switches, and a book button then changes nothing
  // visible until the book lists come back.
  auto* label = child<QLabel>(w, "Label1");
  QTest::mouseClick(label, Qt::LeftButton);
  EXPECT_EQ(label->text(), "Books");
  EXPECT_EQ(label->toolTip(), "Click to display topics by book");
  EXPECT_EQ(panel(w, 1), "Click to display topics by book");
  EXPECT_EQ(shownList(w), 2);
  EXPECT_FALSE(child<QLineEdit>(w, "Titleb2")->isVisible());
  // "Armor loins" and "Armor Breastpate" share the single key Eph:6:14. In the all-topics list,
  // panel 2 shows the name without a book prefix.
  click(list(w, 2), "Armor loins");
  const QStringList loins = keys(box->toPlainText());
  click(list(w, 2), "Armor Breastpate");
  EXPECT_EQ(keys(box->toPlainText()), loins);
  EXPECT_EQ(loins, QStringList{"Eph:6:14:"});
  EXPECT_EQ(panel(w, 2), "Armor Breastpate");
  // With three trailing spaces this crucifixion row is John's.
  click(list(w, 2), "The crucifixion   ");
  EXPECT_EQ(keys(box->toPlainText()).first().left(4), "Joh:");
  // A book button keeps list 2 shown, yet switching back shows Mark's refilled list and title.
  child<QToolButton>(w, "SSCommand28")->click();
  EXPECT_EQ(shownList(w), 2);
  QTest::mouseClick(label, Qt::LeftButton);
  EXPECT_EQ(label->text(), "Topics");
  EXPECT_EQ(shownList(w), 1);
  EXPECT_EQ(child<QLineEdit>(w, "Titleb2")->text(), "Mark");
  EXPECT_EQ(list(w, 1)->item(0)->text(), "Voice of one crying in the wilderness");

  // A search keeps Label1's caption; Label1 then switches by it.
  app.dialogs.inputAnswers.push_back(QStringLiteral("crucifixion"));
  child<QPushButton>(w, "Command3")->click();
  EXPECT_EQ(shownList(w), 3);
  EXPECT_EQ(entries(list(w, 3)), (QStringList{"The crucifixion", "The crucifixion ", "The crucifixion  ",
                                             "The crucifixion   "}));
  EXPECT_EQ(panel(w, 2), "Topics with crucifixion");
  EXPECT_EQ(label->text(), "Topics");
  click(list(w, 3), "The crucifixion");
  EXPECT_EQ(keys(box->toPlainText()).first(), "M'r:15:20:");
  child<QPushButton>(w, "Command2")->click();
  EXPECT_EQ(generatedNames(), entries(list(w, 3)));
  // The caption stayed "Topics", so the click goes to the all-topics list rather than back to a
  // book list.
  QTest::mouseClick(label, Qt::LeftButton);
  EXPECT_EQ(shownList(w), 2);

  // Generate from all topics compiles the whole table.
  child<QPushButton>(w, "Command2")->click();
  EXPECT_EQ(generatedNames().size(), 825);
}

// Covers the stored colour on three widgets, the Custom toggle, the font dialog, exports, word
// processors and the size rule.
TEST_F(TopicWindowTest, BibleTopicLookExportsAndSize) {
  BibleTopicWindow* w = form2f();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(app.context.settings().writeColor("form2f", 0x00E0E0E0));
  click(list(w, 1), "The Beatitudes");
  const QColor grey(0xE0, 0xE0, 0xE0);
  EXPECT_EQ(text(w, "TxtContent9")->palette().color(QPalette::Base), grey);
  EXPECT_EQ(child<QLineEdit>(w, "Titleb2")->palette().color(QPalette::Base), grey);
  EXPECT_EQ(w->centralWidget()->palette().color(QPalette::Window), grey);
  // SSPanel1 switches to "Custom" and unticks both checks, so the next display is white.
  QTest::mouseClick(child<QLabel>(w, "SSPanel1"), Qt::LeftButton);
  EXPECT_EQ(child<QLabel>(w, "SSPanel1")->text(), "Custom");
  EXPECT_FALSE(child<QCheckBox>(w, "Check1")->isChecked());
  EXPECT_FALSE(child<QCheckBox>(w, "Check2")->isChecked());
  click(list(w, 1), "The Beatitudes");
  EXPECT_EQ(text(w, "TxtContent9")->palette().color(QPalette::Base), QColor(Qt::white));

  // The colour 0x000000FF has red in its low byte, so the text turns red. Name and size are
  // written under "[form2f=font]".
  shell::FontSettings chosen{"Arial", 14, true, false, false, false, 0x000000FF};
  app.dialogs.fontAnswers.push_back(chosen);
  child<QPushButton>(w, "SSCommand26")->click();
  EXPECT_NE(app.dir.read("tavora.ini").find("[form2f=font]\r\nArial\r\n14\r\n"), std::string::npos);
  EXPECT_EQ(text(w, "TxtContent9")->palette().color(QPalette::Text), QColor(Qt::red));

  app.programs.commands.clear();
  // Picture2 is the Notepad export and Command5 the View of "PRTALL.TXT"; each adds one launch.
  child<QToolButton>(w, "Picture2")->click();
  EXPECT_EQ(app.dir.read("PRINT.TXT"), app.dir.read("PRINT.FIL"));
  ASSERT_EQ(app.programs.commands.size(), 1u);
  child<QPushButton>(w, "Command5")->click();
  ASSERT_EQ(app.programs.commands.size(), 2u);
  EXPECT_NE(app.programs.commands[1].commandLine().find("PRTALL.TXT"), std::string::npos);

  // The word processor: WordPad with "PRINT.WRI", or Word with "PRINT.doc"
  // while "MSWord   Enable" is ticked.
  install("c/Program Files/Accessories/wordpad.exe");
  install("c/Program Files/Microsoft Office/winword.exe");
  child<QToolButton>(w, "Picture1")->click();
  ASSERT_EQ(app.programs.commands.size(), 3u);
  EXPECT_NE(app.programs.commands[2].commandLine().find("wordpad.exe"), std::string::npos);
  EXPECT_EQ(app.dir.read("PRINT.WRI"), app.dir.read("PRINT.FIL"));
  child<QCheckBox>(w, "Check3")->setChecked(true);
  child<QToolButton>(w, "Picture1")->click();
  ASSERT_EQ(app.programs.commands.size(), 4u);
  EXPECT_NE(app.programs.commands[3].commandLine().find("winword.exe"), std::string::npos);
  EXPECT_EQ(app.dir.read("PRINT.doc"), app.dir.read("PRINT.FIL"));

  auto width = [w] { return shell::pixelsToTwipsX(w->width(), w) + 120; };
  auto height = [w] { return shell::pixelsToTwipsY(w->height(), w) + 450; };
  // Same minimum as the other window. The text box keeps 3550 twips less than the width and 1700
  // less than the height, and list 1 keeps 5100 less than the height, staying below the book
  // buttons.
  for (QSize wanted : {QSize(1, 1), QSize(1000, 760)}) {
    w->resize(wanted);
    QCoreApplication::processEvents();
    if (wanted.width() == 1) {
      EXPECT_NEAR(width(), 6980, 15);
      EXPECT_NEAR(height(), 6780, 15);
    }
    EXPECT_NEAR(width() - shell::pixelsToTwipsX(text(w, "TxtContent9")->width(), w), 3550, 15);
    EXPECT_NEAR(height() - shell::pixelsToTwipsY(text(w, "TxtContent9")->height(), w), 1700, 15);
    EXPECT_NEAR(height() - shell::pixelsToTwipsY(list(w, 1)->height(), w), 5100, 15);
    EXPECT_LE(list(w, 1)->geometry().bottom(), w->centralWidget()->height());
    EXPECT_LT(child<QWidget>(w, "SSCommand23")->geometry().bottom(), list(w, 1)->geometry().top());
  }
}

// Hover texts of both windows: an Enter event on a control writes its hint to the panel given. A
// pointer move over bare client area resets it.
TEST_F(TopicWindowTest, HintsOfBothWindows) {
  struct Hint {
    const char* control;
    int panel;
    const char* text;
  };
  auto over = [](QWidget* control) {
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(control, &enter);
  };
  auto moveOver = [](QWidget* widget, QPoint at) {
    // A buttonless move at a local point, with the matching global point, as a real pointer would
    // produce.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
  };
  auto target = [](QWidget* w, const char* name) {
    QWidget* c = child<QWidget>(w, name);
    // Scroll areas such as lists and text boxes take mouse events on their viewport, so the event
    // is sent there.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(c)) return area->viewport();
    return c;
  };
  OldTopicsWindow* ot = form13();
  ASSERT_NE(ot, nullptr);
  for (const Hint& h : {
           Hint{"Command9", 1, "Click to search all Old Testament topics"},
           Hint{"Label2", 1, "Click to display the book of Psalms"},
           Hint{"Label3", 1, "Click to display the book of Proverbs"},
           Hint{"Text1", 1, "Double click a word to display a reference"},
           Hint{"List1", 1, "Click topic from list to display"},
           Hint{"List3", 1, "Click topic from list to display"},
           Hint{"Picture1", 2, "High Priest and Levite attendants burning Incense on the Day of "
                               "Atonement, by the Lumenvale project"},
           Hint{"Picture5", 2, "Daniel in the Lions Den, by the Lumenvale project"},
       }) {
    SCOPED_TRACE(h.control);
    over(target(ot, h.control));
    EXPECT_EQ(panel(ot, h.panel), h.text);
  }
  QWidget* client = ot->centralWidget();
  moveOver(client, QPoint(client->width() / 2, 2));
  // The reset text differs from the opening text, which reads "from the listbox".
  EXPECT_EQ(panel(ot, 1), "Select a Book from listbox to display topics");

  BibleTopicWindow* nt = form2f();
  ASSERT_NE(nt, nullptr);
  for (const Hint& h : {
           Hint{"SSCommand24", 1, "Click to add topics to listbox"},
           Hint{"SSCommand23", 1, "Click to add topics to listbox"},
           Hint{"Command3", 1, "Click to search all New Testament topics"},
           Hint{"Picture2", 1, "NotePad with selected topic"},
           Hint{"Picture1", 1, "Wordprocessor with selected topic"},
           Hint{"Check3", 1, "Check to enable MSWord"},
           Hint{"SSPanel1", 1, "Click to toggle between custom and default setup"},
           Hint{"SSCommand25", 1, "Click to change textbox color"},
           Hint{"SSCommand26", 1, "Click to change custom font"},
           Hint{"TxtContent9", 1, "To find a reference to a word, double click the word"},
           Hint{"List2", 1, "To select click a topic from the list"},
           Hint{"Picture6", 2, "The Last Supper, eve of the Crucifixion, by the Lumenvale project"},
       }) {
    SCOPED_TRACE(h.control);
    over(target(nt, h.control));
    EXPECT_EQ(panel(nt, h.panel), h.text);
  }
  client = nt->centralWidget();
  moveOver(client, QPoint(client->width() - 3, 3));
  // In the Bible topic window, moving over bare client area empties panel 1.
  EXPECT_EQ(panel(nt, 1), "");

  // A list's tool tip names the entry under the pointer.
  QListWidget* books = list(nt, 1);
  // Item 2, the third Matthew topic, lies under the pointer, and the list's tool tip becomes its
  // name.
  const QRect third = books->visualItemRect(books->item(2));
  moveOver(books->viewport(), third.center());
  EXPECT_EQ(books->toolTip(), "The visit of the wise men");
}

// ---------------------------------------------------------------------------
// Form7 and the readers

TEST_F(TopicWindowTest, PictureMenuOpensTheTopicsAndClosesItself) {
  // The reader's topic item opens "Form7". Its labels run top to bottom in the order listed, and
  // only Label1 is enabled while no later window is registered.
  readers::registerReaderWindows();
  auto* ot = open<readers::ReaderWindow>("OTFORM1");
  ASSERT_NE(ot, nullptr);
  QAction* topics = child<QAction>(ot, "mnuTopic1");
  ASSERT_TRUE(topics->isEnabled());
  topics->trigger();
  QWidget* menu = WindowRegistry::instance().find("Form7");
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->isVisible());
  EXPECT_EQ(menu->windowTitle(), "Topics of the Old Testament");
  struct Label {
    const char *name, *caption;
    bool enabled;
  };
  int lastTop = -1;
  for (const Label& l : {Label{"Label1", "Genesis to Malachi  ", true}, Label{"Label5", "Messianic", false},
                         Label{"Label2", "Psalms", false}, Label{"Label3", "Proverbs", false}}) {
    auto* label = child<QLabel>(menu, l.name);
    EXPECT_EQ(label->text(), l.caption);
    EXPECT_EQ(label->isEnabled(), l.enabled) << l.name;
    EXPECT_TRUE(label->isVisible());
    EXPECT_GT(label->y(), lastTop);
    lastTop = label->y();
  }
  // Equal minimum and maximum sizes fix the menu's size.
  EXPECT_EQ(menu->minimumSize(), menu->maximumSize());

  // Label1 closes the menu, so the registry no longer finds it, and shows the Old Testament topics
  // window.
  QTest::mouseClick(child<QLabel>(menu, "Label1"), Qt::LeftButton);
  EXPECT_EQ(WindowRegistry::instance().find("Form7"), nullptr);
  QWidget* form13 = WindowRegistry::instance().find("Form13");
  ASSERT_NE(form13, nullptr);
  EXPECT_TRUE(form13->isVisible());

  // The tool button shows the menu anew.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  child<QToolButton>(ot, "SSCommand15")->click();
  menu = WindowRegistry::instance().find("Form7");
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->isVisible());

  // The New Testament reader's item and button reach the Bible Topic window.
  auto* nt = open<readers::ReaderWindow>("NTFORM1");
  ASSERT_NE(nt, nullptr);
  // The New Testament reader's topic item and its SSCommand14 button both reach "Form2f", the
  // button after the window was closed and deleted.
  ASSERT_EQ(child<QAction>(nt, "mnuTopic1")->text(), "Gospels,Epistles and Letters");
  child<QAction>(nt, "mnuTopic1")->trigger();
  QWidget* form2f = WindowRegistry::instance().find("Form2f");
  ASSERT_NE(form2f, nullptr);
  EXPECT_TRUE(form2f->isVisible());
  form2f->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  child<QToolButton>(nt, "SSCommand14")->click();
  EXPECT_NE(WindowRegistry::instance().find("Form2f"), nullptr);
}

TEST_F(TopicWindowTest, PictureMenuLabelsOfLaterWindows) {
  // With all three dummies registered, each label is enabled. Each click closes the menu and
  // builds its window once; the menu is shown anew each round.
  for (const char* name : {"Form23", "Form5", "Form8"}) registerDummy(name);
  for (const char* label : {"Label5", "Label2", "Label3"}) {
    SCOPED_TRACE(label);
    QWidget* menu = WindowRegistry::instance().show("Form7");
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(child<QLabel>(menu, label)->isEnabled());
    QTest::mouseClick(child<QLabel>(menu, label), Qt::LeftButton);
    EXPECT_EQ(WindowRegistry::instance().find("Form7"), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_EQ(made["Form23"], 1);
  EXPECT_EQ(made["Form5"], 1);
  EXPECT_EQ(made["Form8"], 1);
}

// Pictures of the windows for looking at; written when LUMEN_SHOT_DIR
// names a folder.
TEST_F(TopicWindowTest, Screenshots) {
  // Every grab must succeed; the image is saved only when the variable is non-empty.
  const QByteArray dir = qgetenv("LUMEN_SHOT_DIR");
  auto save = [&dir](QWidget* w, const char* name) {
    QPixmap shot = w->grab();
    EXPECT_FALSE(shot.isNull());
    if (!dir.isEmpty()) shot.save(QString::fromLocal8Bit(dir) + "/" + name);
  };
  OldTopicsWindow* ot = form13();
  ASSERT_NE(ot, nullptr);
  save(ot, "form13-start.png");
  chooseBook(ot, "Genesis");
  click(list(ot, 1), "Jacob wrestles with the Lord");
  save(ot, "form13-genesis.png");
  // Processing events applies the clamp to the minimum before the grab.
  ot->resize(1, 1);
  QCoreApplication::processEvents();
  save(ot, "form13-least.png");

  BibleTopicWindow* nt = form2f();
  ASSERT_NE(nt, nullptr);
  save(nt, "form2f-start.png");
  click(list(nt, 1), "The Beatitudes");
  save(nt, "form2f-matthew.png");
  QTest::mouseClick(child<QLabel>(nt, "Label1"), Qt::LeftButton);
  click(list(nt, 2), "Behold, I come quickly");
  save(nt, "form2f-all.png");
  nt->resize(1, 1);
  QCoreApplication::processEvents();
  save(nt, "form2f-least.png");

  // The menu is shown straight from the registry, without a reader window.
  QWidget* menu = WindowRegistry::instance().show("Form7");
  ASSERT_NE(menu, nullptr);
  save(menu, "form7.png");
}

}  // namespace
}  // namespace lumen::topics
