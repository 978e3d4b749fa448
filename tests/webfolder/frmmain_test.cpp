/*
 * Tests for the web folder main window, run through the shared window registry. SetUp registers
 * the shell and web folder windows before each test, and open() then shows "frmMain". Each test
 * finds controls by object name, clicks them or sends them events, and checks three things: the
 * lists, the palettes and the text of the settings file in the fixture's folder. The fixture's
 * dialogs, programs and opener record each request and hand back answers queued beforehand; a
 * dialog with no answer queued acts as cancelled. Data flows from the .fld files to File1, then to
 * the categories in List1, then to the links in List2, and finally to the opener.
 */
#include "webfolder/frmmain.h"
#include "webfolder/register.h"
#include "webfolder/webfolder.h"

#include "readers/register.h"
#include "shell/qtconvert.h"
#include "shell/skinregion.h"
#include "shell/windowregistry.h"
#include "shell/windows/register.h"
#include "tests/support/widgetapp.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cstdlib>

namespace lumen::webfolder {
namespace {

using shell::WindowRegistry;

// Each test gets a new fixture, and with it a new app and folder, so files written in one test
// never reach another.
class FrmMainTest : public ::testing::Test {
 protected:
  // Registration must come before open(), because the registry can only show windows it knows. The
  // web folder windows are given the fixture folder, which is where they read and write their
  // files.
  void SetUp() override {
    shell::registerShellWindows();
    registerWebFolderWindows(app.dir.path());
  }

  // qobject_cast yields null if the registry shows nothing or shows some other class. EXPECT only
  // records the failure, so the caller still gets that null back.
  FrmMain* open() {
    auto* w = qobject_cast<FrmMain*>(WindowRegistry::instance().show("frmMain"));
    EXPECT_NE(w, nullptr);
    return w;
  }
  // findChild searches all descendants, not only direct children. Putting the name in the failure
  // message shows which control was missing.
  template <typename T>
  static T* child(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
  }
  // Returns the item texts in row order, so the comparisons also check how the window sorted them.
  static QStringList items(QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
  }
  static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
  // Reads the dynamic property the window sets on a hovered label. A property that was never set
  // reads as false.
  static bool bordered(QLabel* label) { return label->property("hovered").toBool(); }
  // The test has no real pointer, so an Enter event is delivered synchronously to stand in for the
  // hover.
  static void enter(QWidget* w) {
    QEvent event(QEvent::Enter);
    QCoreApplication::sendEvent(w, &event);
  }

  // Built before SetUp runs, so the folder path is ready when the windows are registered.
  test::WidgetApp app;
};

TEST_F(FrmMainTest, OpeningShapesTheWindowCreatesTheSettingsAndListsTheFolderFiles) {
  // The list keeps both extension cases, music.FLD as well as Bible.fld, and leaves out
  // readme.txt.
  app.dir.write("Bible.fld", "Study https://a\r\n");
  app.dir.write("music.FLD", "Hymns https://b\r\n");
  app.dir.write("readme.txt", "x\r\n");
  app.work.setRoot("/nonexistent");  // the window makes the program folder current
  FrmMain* w = open();
  EXPECT_EQ(app.work.root(), app.dir.path());
  EXPECT_EQ(w->windowTitle(), "Web Folder");
  EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
  const QImage skin = FrmMain::skinImage();
  EXPECT_EQ(w->size(), skin.size());
  EXPECT_EQ(w->mask(), shell::skinRegion(skin));
  EXPECT_FALSE(w->mask().contains(QPoint(0, 0)));
  EXPECT_TRUE(w->mask().contains(QPoint(w->width() / 2, w->height() / 2)));
  // No webfold.ini existed beforehand, so opening the window wrote the default settings text.
  EXPECT_EQ(app.dir.read("webfold.ini"), defaultSettingsText());
  EXPECT_EQ(items(child<QListWidget>(w, "File1")), (QStringList{"Bible.fld", "music.FLD"}));
  EXPECT_EQ(child<QListWidget>(w, "List1")->toolTip(), "Select Catagory ");
  QListWidget* links = child<QListWidget>(w, "List2");
  EXPECT_EQ(links->palette().color(QPalette::Base), shell::toQColor(4194304));
  EXPECT_EQ(links->palette().color(QPalette::Text), shell::toQColor(65535));
  EXPECT_EQ(links->font().pointSizeF(), 9);
  EXPECT_EQ(links->height(), 350);
  // The clock: a space, the long time, two spaces, the long date.
  QLabel* clock = child<QLabel>(w, "Label11");
  EXPECT_TRUE(clock->text().startsWith(' '));
  EXPECT_TRUE(clock->text().contains(QLocale::system().toString(QDate::currentDate(), QLocale::LongFormat)));
  // The clock label is refreshed by a one-second timer.
  EXPECT_EQ(w->findChild<QTimer*>("Timer1")->interval(), 1000);
}

TEST_F(FrmMainTest, FileThenCategoryThenLinkOpensTheTarget) {
  // The match looks case-insensitive: "news" merges into the "News " category. It also looks for
  // "News " anywhere in a line, so the Sports line ending in "News today" is listed under News as
  // well.
  app.dir.write("links.fld",
                "News https://news.example/a\r\nnews https://news.example/b\r\n"
                "Sports https://sport.example/News today\r\nSports https://sport.example/c\r\n");
  FrmMain* w = open();
  auto* files = child<QListWidget>(w, "File1");
  auto* categories = child<QListWidget>(w, "List1");
  auto* links = child<QListWidget>(w, "List2");
  files->setCurrentRow(0);
  // Each category keeps the space that followed the first word.
  EXPECT_EQ(items(categories), (QStringList{"News ", "Sports "}));
  // The category list is also written to UseName.tmp, one line per category, with CRLF endings.
  EXPECT_EQ(app.dir.read("UseName.tmp"), "News \r\nSports \r\n");
  categories->setCurrentRow(0);
  // Each link keeps its leading space in the list. The opener receives it trimmed, as the next
  // check shows.
  EXPECT_EQ(items(links), (QStringList{" https://news.example/a", " https://news.example/b",
                                       " https://sport.example/News today"}));
  QListWidgetItem* last = links->item(2);
  // List items are not widgets, so the click is aimed at the item's rectangle, in viewport
  // coordinates.
  QTest::mouseClick(links->viewport(), Qt::LeftButton, {}, links->visualItemRect(last).center());
  EXPECT_EQ(app.opener.opened, std::vector<std::string>{"https://sport.example/News today"});
  categories->setCurrentRow(1);
  // Links come out sorted: under Sports, the link ending in "/c" is listed before the one ending
  // in "/News today".
  EXPECT_EQ(items(links), (QStringList{" https://sport.example/c", " https://sport.example/News today"}));

  // Refresh finds a new file and clears both lists.
  app.dir.write("added.fld", "X y\r\n");
  // Command4 rescans the folder and empties the category and link lists.
  click(child<QToolButton>(w, "Command4"));
  EXPECT_EQ(items(files), (QStringList{"added.fld", "links.fld"}));
  EXPECT_EQ(categories->count(), 0);
  EXPECT_EQ(links->count(), 0);
}

TEST_F(FrmMainTest, InternetAsksAtTheTopLeftKeepsTheAddressAndOpensIt) {
  FrmMain* w = open();
  // The answer has spaces around it, and both the saved address and the opened address come out
  // trimmed.
  app.dialogs.inputAnswers.push_back(QString("  https://example.org/kjv  "));
  click(child<QToolButton>(w, "Command3"));
  ASSERT_EQ(app.dialogs.inputs.size(), 1u);
  EXPECT_EQ(app.dialogs.inputs[0].prompt, "Enter the URL:");
  EXPECT_EQ(app.dialogs.inputs[0].title, "Internet");
  // The prompt is placed at the screen's top-left corner, not at the window's.
  EXPECT_EQ(app.dialogs.inputs[0].position, w->screen()->geometry().topLeft());
  EXPECT_EQ(WebFolderSettings(app.work).address(), "https://example.org/kjv");
  EXPECT_EQ(app.opener.opened, std::vector<std::string>{"https://example.org/kjv"});
  // No webfold.tmp file is left behind after saving.
  EXPECT_FALSE(app.dir.has("webfold.tmp"));
  const std::string before = app.dir.read("webfold.ini");
  // A whitespace-only answer is used first. The second click has nothing queued, so it is
  // cancelled.
  app.dialogs.inputAnswers.push_back(QString("   "));
  click(child<QToolButton>(w, "Command3"));  // blank
  click(child<QToolButton>(w, "Command3"));  // cancelled
  EXPECT_EQ(app.opener.opened.size(), 1u);
  // Neither the blank answer nor the cancel opens anything or rewrites the ini.
  EXPECT_EQ(app.dir.read("webfold.ini"), before);
}

TEST_F(FrmMainTest, EditOrCreateFolderWritesTheTemplateOnceAndStartsTheEditor) {
  FrmMain* w = open();
  click(child<QToolButton>(w, "Command1"));
  // Newfold.fld is missing at first, so the click writes the template into it.
  EXPECT_EQ(app.dir.read("Newfold.fld"), templateText());
  ASSERT_EQ(app.programs.commands.size(), 1u);
  // The editor is started as "folder.exe xx" in a normal window.
  EXPECT_EQ(app.programs.commands[0].commandLine(), "folder.exe xx");
  EXPECT_EQ(app.programs.commands[0].show, platform::kShowNormal);
  // The user's links survive the next click.
  app.dir.write("Newfold.fld", "Psalms https://example.org/psalms\r\n");
  click(child<QToolButton>(w, "Command1"));
  EXPECT_EQ(app.dir.read("Newfold.fld"), "Psalms https://example.org/psalms\r\n");
  EXPECT_EQ(app.programs.commands.size(), 2u);
  EXPECT_TRUE(app.dialogs.messages.empty());
  // An editor that cannot start says so.
  app.programs.result = false;
  click(child<QToolButton>(w, "Command1"));
  ASSERT_EQ(app.dialogs.messages.size(), 1u);
  EXPECT_EQ(app.dialogs.messages[0].title, "Web Folder");
}

TEST_F(FrmMainTest, FontColourDefaultAndCustomSettings) {
  FrmMain* w = open();
  QListWidget* links = child<QListWidget>(w, "List2");
  // The aggregate is saved in field order, with the booleans spelled True and False; the font
  // comes out bold and struck out.
  shell::FontSettings chosen{"Arial", 12, true, true, false, true, 255};
  app.dialogs.fontAnswers.push_back(chosen);
  click(child<QLabel>(w, "Label6"));
  EXPECT_TRUE(links->font().bold());
  EXPECT_TRUE(links->font().strikeOut());
  EXPECT_EQ(links->palette().color(QPalette::Text), shell::toQColor(255));
  app.dialogs.colorAnswers.push_back(shell::ColorRef(0x00FF00));
  click(child<QLabel>(w, "Label7"));
  // 0x00FF00 is saved as the decimal 65280 in the color section.
  EXPECT_EQ(links->palette().color(QPalette::Base), shell::toQColor(0x00FF00));
  EXPECT_EQ(app.dir.read("webfold.ini"),
            "[frmMain=font]\r\nArial\r\n12\r\nTrue\r\nTrue\r\nFalse\r\nTrue\r\n255\r\n"
            "[frmMain=internet]\r\nhttps://www.wikipedia.org/\r\n[frmMain=color]\r\n65280\r\n");
  // Cancelled dialogs change nothing.
  const std::string before = app.dir.read("webfold.ini");
  // No answers are queued here, so both dialogs cancel.
  click(child<QLabel>(w, "Label6"));
  click(child<QLabel>(w, "Label7"));
  EXPECT_EQ(app.dir.read("webfold.ini"), before);
  EXPECT_TRUE(links->font().bold());

  // Default Settings restyles the list but leaves the ini untouched, so Custom Settings can
  // restore the saved look.
  click(child<QLabel>(w, "Label3"));  // Default Settings
  EXPECT_FALSE(links->font().bold());
  EXPECT_EQ(links->font().pointSizeF(), 9);
  EXPECT_EQ(links->palette().color(QPalette::Base), shell::toQColor(4194304));
  EXPECT_EQ(links->palette().color(QPalette::Text), shell::toQColor(65535));
  EXPECT_EQ(app.dir.read("webfold.ini"), before);
  click(child<QLabel>(w, "Label9"));  // Custom Settings
  EXPECT_TRUE(links->font().bold());
  EXPECT_EQ(links->palette().color(QPalette::Base), shell::toQColor(0x00FF00));
  // Restyling never changes the list's height.
  EXPECT_EQ(links->height(), 350);

  // Deleting the file and opening again brings back the defaults.
  w->close();
  // Once the file is removed, the next open writes the defaults again.
  std::filesystem::remove(app.dir / "webfold.ini");
  open();
  EXPECT_EQ(app.dir.read("webfold.ini"), defaultSettingsText());
}

TEST_F(FrmMainTest, OptionsHoverBordersAndDragging) {
  FrmMain* w = open();
  QListWidget* links = child<QListWidget>(w, "List2");
  EXPECT_EQ(links->width(), 392);
  // Image2 widens the list by 100 pixels, from 392 to 492, so it covers the Font label.
  click(child<QLabel>(w, "Image2"));
  EXPECT_EQ(links->width(), 492);
  QLabel* font = child<QLabel>(w, "Label6");
  EXPECT_GE(links->geometry().right(), font->geometry().right());  // covered
  EXPECT_GT(links->geometry().right(), font->geometry().left());
  // Image1 brings back the narrow width, which clears the labels again.
  click(child<QLabel>(w, "Image1"));
  EXPECT_EQ(links->width(), 392);
  EXPECT_LT(links->geometry().right(), font->geometry().left());

  QLabel* colour = child<QLabel>(w, "Label7");
  QLabel* about = child<QLabel>(w, "Label4");
  QLabel* help = child<QLabel>(w, "Label5");
  // Font and About both keep their borders. Entering Colour takes the border off Font, and
  // entering Help takes it off About, so each pair shows one border at a time.
  enter(font);
  enter(about);
  EXPECT_TRUE(bordered(font));
  EXPECT_TRUE(bordered(about));
  enter(colour);
  enter(help);
  EXPECT_FALSE(bordered(font));
  EXPECT_TRUE(bordered(colour));
  EXPECT_FALSE(bordered(about));
  EXPECT_TRUE(bordered(help));
  QWidget* skin = child<QWidget>(w, "picMainSkin");
  // A plain move over the skin, with no button held, clears every border.
  QMouseEvent over(QEvent::MouseMove, QPointF(300, 30), skin->mapToGlobal(QPointF(300, 30)),
                   Qt::NoButton, Qt::NoButton, {});
  QCoreApplication::sendEvent(skin, &over);
  for (QLabel* label : {font, colour, about, help}) EXPECT_FALSE(bordered(label));

  // Pressing on the skin and moving drags the window.
  const QPoint start = w->pos();
  // Press at (300,20), then move to (340,50) with the left button held: the window moves by the
  // difference, (40,30).
  QTest::mousePress(skin, Qt::LeftButton, {}, QPoint(300, 20));
  QMouseEvent move(QEvent::MouseMove, QPointF(340, 50), skin->mapToGlobal(QPointF(340, 50)),
                   Qt::NoButton, Qt::LeftButton, {});
  QCoreApplication::sendEvent(skin, &move);
  QTest::mouseRelease(skin, Qt::LeftButton, {}, QPoint(340, 50));
  EXPECT_EQ(w->pos(), start + QPoint(40, 30));
}

TEST_F(FrmMainTest, AboutHelpAndExitClosingTheHelp) {
  FrmMain* w = open();
  click(child<QLabel>(w, "Label4"));
  EXPECT_NE(WindowRegistry::instance().find("frmAbout"), nullptr);
  click(child<QLabel>(w, "Label5"));
  QWidget* help = WindowRegistry::instance().find("Form1w");
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  // Exiting must undo this wait cursor. Afterwards the override stack is empty, so
  // overrideCursor() returns null.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Command2 closes the help window along with the main window.
  click(child<QToolButton>(w, "Command2"));
  EXPECT_EQ(WindowRegistry::instance().find("Form1w"), nullptr);
  EXPECT_EQ(WindowRegistry::instance().find("frmMain"), nullptr);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  // The small close button does the same; the other minimises.
  w = open();
  // Command5 minimises the window, and cmdExit closes it like Command2.
  click(child<QToolButton>(w, "Command5"));
  EXPECT_TRUE(w->isMinimized());
  click(child<QToolButton>(w, "cmdExit"));
  EXPECT_EQ(WindowRegistry::instance().find("frmMain"), nullptr);
}

TEST_F(FrmMainTest, ReadersReachTheWebFolderAndTheirFavorite) {
  readers::registerReaderWindows();
  // The reader window needs its settings file in place before it is shown.
  ASSERT_TRUE(app.context.settings().createDefaults());
  QWidget* reader = WindowRegistry::instance().show("OTFORM1");
  ASSERT_NE(reader, nullptr);
  QAction* menuItem = reader->findChild<QAction*>("mnuWebFolder");
  QAction* favorite = reader->findChild<QAction*>("Webfl");
  QWidget* button = reader->findChild<QWidget*>("SSCommand25");
  ASSERT_TRUE(menuItem && favorite && button);
  EXPECT_TRUE(menuItem->isEnabled());
  EXPECT_TRUE(favorite->isEnabled());
  EXPECT_TRUE(button->isEnabled());
  click(button);
  EXPECT_NE(WindowRegistry::instance().find("frmMain"), nullptr);
  // After it is used, the button shows an up-arrow cursor and no override cursor is left behind.
  EXPECT_EQ(button->cursor().shape(), Qt::UpArrowCursor);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  // The menu item presses the button: the window comes forward again.
  WindowRegistry::instance().close("frmMain");
  // The menu item works by pressing the button, so the closed window is shown again.
  menuItem->trigger();
  EXPECT_NE(WindowRegistry::instance().find("frmMain"), nullptr);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  // Favorite: the same steps on the reader's own section of tavora.ini.
  app.dialogs.inputAnswers.push_back(QString("https://example.org/ot"));
  favorite->trigger();
  // The favorite saves the address under the reader's own lowercase section and opens it, with no
  // tavora.tmp left behind.
  EXPECT_EQ(app.context.settings().readInternet("otform1"), "https://example.org/ot");
  EXPECT_EQ(app.opener.opened.back(), "https://example.org/ot");
  EXPECT_FALSE(app.dir.has("tavora.tmp"));
}

// A picture of the window with a category chosen, for looking at; written
// when LUMEN_SHOT_DIR names a folder.
TEST_F(FrmMainTest, ScreenshotWithACategoryChosen) {
  // One Study link is a local path, not a web address, and it is still listed under Study.
  app.dir.write("Bible study.fld",
                "Study https://www.blueletterbible.org/\r\nStudy https://www.biblegateway.com/\r\n"
                "Maps https://www.openbible.info/geo/\r\nStudy c:\\bible\\notes.htm\r\n"
                "Music https://musopen.org/\r\n");
  app.dir.write("Music.fld", "Hymns https://hymnary.org/\r\n");
  app.dir.write("News.fld", "News https://www.bbc.co.uk/news\r\n");
  FrmMain* w = open();
  child<QListWidget>(w, "File1")->setCurrentRow(0);
  auto* categories = child<QListWidget>(w, "List1");
  // Categories come out sorted, whatever order they have in the file.
  ASSERT_EQ(items(categories), (QStringList{"Maps ", "Music ", "Study "}));
  categories->setCurrentRow(2);
  // Study has three links: two web addresses and the local path.
  EXPECT_EQ(child<QListWidget>(w, "List2")->count(), 3);
  // The Font label is hovered so its border shows in the picture.
  enter(child<QLabel>(w, "Label6"));
  QPixmap shot = w->grab();
  EXPECT_FALSE(shot.isNull());
  if (const char* dir = std::getenv("LUMEN_SHOT_DIR")) {
    // Outside the outline the desktop shows through.
    QPixmap shaped(shot.size());
    shaped.fill(QColor(0xd0, 0xd0, 0xd0));
    QPainter painter(&shaped);
    // Clipping to the mask draws only the shaped outline of the window onto the grey fill.
    painter.setClipRegion(w->mask());
    painter.drawPixmap(0, 0, shot);
    painter.end();
    shaped.save(QString::fromLocal8Bit(dir) + "/webfolder-category.png");
  }
}

}  // namespace
}  // namespace lumen::webfolder
