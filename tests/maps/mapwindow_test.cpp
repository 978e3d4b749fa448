// The map windows through their controls: captions, lists, buttons and
// panels; the place look-up with each map's fixed lines and its messages;
// choosing a place on the map; Exit and the marker panels; Print to a PDF
// file, cancelled and failing; the plain background without rendered maps;
// the readers' items that reach them. Screenshots of the five maps on the
// shipped data when LUMEN_SHOT_DIR names a folder.
#include "maps/mapwindow.h"
#include "maps/register.h"

#include "readers/readerprofile.h"
#include "readers/register.h"
#include "reference/register_dictionary.h"
#include "shell/windowregistry.h"
#include "tests/support/widgetapp.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace lumen::maps {
namespace {

using shell::WindowRegistry;

// Joins the lines, ending each one with "\r\n", so {"a", "b"} becomes "a\r\nb\r\n"; the data files
// written below use the same CR LF line ends as the index files.
std::string crlf(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) (text += line) += "\r\n";
  return text;
}

// Each test gets a fresh WidgetApp whose working folder holds small Easton's, Nave's and Torrey's
// indexes and data files, so look-ups write real SELECT*.DAT files and can open the result window.
class MapWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerMapWindows();
    reference::registerDictionaryWindows();
    // Easton's holds both "Sea, The" (T0003250) and a plain "Sea" (T0000011), so the tests can
    // tell the map's fixed line from an ordinary search: only the fixed line yields 00003250.
    app.dir.write("Easton.idx", "T0000010 Tyre\r\nT0003250 Sea, The\r\nT0000011 Sea\r\n");
    app.dir.write("Easton.dat", crlf({"$$T0000010", "\\Tyre\\", "A rock.", "$$T0003250", "\\Sea, The\\",
                                      "The Mediterranean.", "$$T0000011", "\\Sea\\", "Any sea."}));
    // Nave's has entries for both EL-ELOHE-ISRAEL and ISRAEL, so Palestine's two fixed Israel
    // lines both point at text that exists in nave.dat.
    app.dir.write("Naves.idx", "T5000100 SEA\r\nT5002581 ISRAEL\r\nT5001556 EL-ELOHE-ISRAEL\r\n");
    app.dir.write("nave.dat", crlf({"$$T5000100", "\\SEA\\", "Sea of Galilee.", "$$T5001556",
                                    "\\EL-ELOHE-ISRAEL\\", "An altar.", "$$T5002581", "\\ISRAEL\\",
                                    "Jacob."}));
    app.dir.write("Torry.idx", "T8000001 Sea\r\n");
    app.dir.write("Torry.dat", crlf({"$$T8000001", "\\Sea\\", "The sea."}));
  }

  // Shows the window through the registry and waits until it is exposed, so geometry, painting and
  // mouse clicks act on a laid-out window; a failed cast records a failure and returns null, and
  // callers ASSERT on it.
  static MapWindow* open(const char* name) {
    auto* w = qobject_cast<MapWindow*>(WindowRegistry::instance().show(name));
    EXPECT_TRUE(w) << name;
    if (w) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
    }
    return w;
  }
  // Records a failure when no child has that object name but still returns null, leaving the
  // caller to decide whether to stop with ASSERT.
  template <typename T>
  static T* child(QWidget* w, const char* name) {
    T* found = w->findChild<T*>(QLatin1String(name));
    EXPECT_TRUE(found) << name;
    return found;
  }
  static QListWidget* list(QWidget* w) { return child<QListWidget>(w, "List1"); }
  // The ASSERT here returns only from this helper, not from the test. The item is scrolled into
  // view first because visualItemRect of an item outside the viewport gives a point the click
  // would miss.
  static void click(QWidget* w, const QString& item) {
    QListWidget* l = list(w);
    auto found = l->findItems(item, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << item.toStdString();
    l->scrollToItem(found.front());
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(found.front()).center());
  }
  // A closed window is deleted later; processEvents alone does not run deferred deletions, so they
  // are sent explicitly first and registry.find no longer sees the closed windows.
  static void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }

  test::WidgetApp app;
};

// One row per map: the window's object name and caption, how many places its list holds, its three
// index buttons, its marker panels and the object name of its Print action.
TEST_F(MapWindowTest, EachMapHasItsCaptionListButtonsPanelsAndPrintItem) {
  struct Case {
    const char* window;
    const char* caption;
    int places;
    std::vector<std::pair<const char*, const char*>> buttons;  // name, caption
    std::vector<const char*> panels;
    const char* print;
  };
  const Case cases[] = {
      {"Form10", "PALESTINE", 29,
       {{"SSPanel6", "Easton's Index"}, {"SSPanel7", "Nave's Index"}, {"SSPanel2", "Torry's Index"}},
       {"SSPanel4"}, "printform5"},
      {"Form4", "Jerusalem", 26,
       {{"SSCommand2", "Eastons's Index"}, {"SSCommand1", "Nave's Index"}, {"SSPanel1", "Torry's Index"}},
       {}, "printform4"},
      {"FORM21", "The Old World", 44,
       {{"SSPanel1", "Easton's Index"}, {"SSPanel4", "Nave's Index"}, {"SSPanel5", "Torry's Index"}},
       {"SSPanel2"}, "printform2"},
      {"Form22a", "Jerusalem to Rome", 46,
       {{"SSPanel8", "Easton's Index"}, {"SSPanel9", "Nave's Index"}, {"SSPanel11", "Torry's Index"}},
       {"SSPanel3", "SSPanel4"}, "printmap1"},
      {"Form22c", "Kingdom of David and Solomon", 36,
       {{"SSPanel1", "Easton's Index"}, {"SSPanel5", "Nave's Index"}, {"SSPanel2", "Torry's Index"}},
       {}, "printform3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    MapWindow* w = open(c.window);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->objectName(), c.window);
    EXPECT_EQ(w->windowTitle(), c.caption);
    // The windows have a fixed size: no maximize button, and the minimum size equals the maximum.
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    QListWidget* l = list(w);
    ASSERT_EQ(l->count(), c.places);
    EXPECT_TRUE(l->isSortingEnabled());
    // A strict less-than between neighbours proves both the sort order and that no place is listed
    // twice.
    for (int i = 1; i < l->count(); ++i) EXPECT_LT(l->item(i - 1)->text(), l->item(i)->text());
    for (auto [name, caption] : c.buttons) {
      auto* b = child<QPushButton>(w, name);
      ASSERT_TRUE(b);
      EXPECT_EQ(b->text(), caption);
      EXPECT_TRUE(QString(caption).contains("Index"));
      // Every control must lie inside the canvas, so none is cut off by the fixed window size.
      EXPECT_TRUE(w->canvas()->rect().contains(b->geometry()));
    }
    for (const char* name : c.panels) {
      auto* p = child<QPushButton>(w, name);
      ASSERT_TRUE(p);
      EXPECT_EQ(p->toolTip(), p->text());
      EXPECT_TRUE(w->canvas()->rect().contains(p->geometry())) << name;
    }
    auto* exit = child<QLabel>(w, "Label1");
    ASSERT_TRUE(exit);
    EXPECT_EQ(exit->text(), "Exit");
    EXPECT_EQ(exit->toolTip(), "Exit");
    EXPECT_TRUE(w->canvas()->rect().contains(exit->geometry()));
    EXPECT_TRUE(w->canvas()->rect().contains(l->geometry()));
    auto* print = child<QAction>(w, c.print);
    ASSERT_TRUE(print);
    EXPECT_EQ(print->text(), "Print");
  }
}

// For each map, places without a position get no name box; all others need a marker and a name box
// inside the canvas, clear of earlier names, of the list, of the Exit label and of the scale bar.
TEST_F(MapWindowTest, EveryPlaceWithAPositionIsMarkedInsideThePictureAndNamesDoNotOverlap) {
  for (const MapDef& def : mapDefs()) {
    SCOPED_TRACE(std::string(def.window));
    MapWindow* w = open(std::string(def.window).c_str());
    ASSERT_TRUE(w);
    std::vector<QRectF> boxes;
    EXPECT_TRUE(QRectF(w->canvas()->rect()).contains(w->canvas()->scaleBarBox()));
    for (std::string_view item : def.items) {
      const QString name = QString::fromLatin1(item.data(), qsizetype(item.size()));
      const Place* p = placeOn(def.window, item);
      ASSERT_TRUE(p) << item;
      if (!p->hasPosition()) {
        EXPECT_TRUE(w->canvas()->nameBoxOf(name).isNull()) << item;
        continue;
      }
      const QPointF at = w->canvas()->markerOf(name);
      EXPECT_TRUE(QRectF(w->canvas()->rect()).contains(at)) << item;
      const QRectF box = w->canvas()->nameBoxOf(name);
      EXPECT_TRUE(QRectF(w->canvas()->rect()).contains(box)) << item;
      for (const QRectF& other : boxes) EXPECT_FALSE(box.intersects(other)) << item;
      // A name is never under a control.
      for (const char* control : {"List1", "Label1"})
        EXPECT_FALSE(box.intersects(child<QWidget>(w, control)->geometry())) << item << " " << control;
      EXPECT_FALSE(box.intersects(w->canvas()->scaleBarBox())) << item;
      boxes.push_back(box);
    }
    // Closing and settling before the next map keeps the registry from reusing an open window and
    // keeps windows from piling up.
    w->close();
    settle();
  }
}

// Clicking a list item runs the look-up: it writes SELECTE/N/R.DAT, opens Form11 and marks the
// place as chosen on the canvas.
TEST_F(MapWindowTest, PlaceLookUpUsesOnlyTheMapsFixedLines) {
  MapWindow* w = open("Form10");
  ASSERT_TRUE(w);
  // "Sea": Easton's takes its fixed line at once, Nave's and Torrey's look
  // "SEA" and "Sea" up as usual.
  click(w, "Sea");
  EXPECT_EQ(app.dir.read("SELECTE.DAT"), "00003250 Sea, The\r\n");
  EXPECT_EQ(app.dir.read("SELECTN.DAT"), "05000100 SEA\r\n");
  EXPECT_EQ(app.dir.read("SELECTR.DAT"), "08000001 Sea\r\n");
  auto* form11 = WindowRegistry::instance().find("Form11");
  ASSERT_TRUE(form11);
  EXPECT_TRUE(form11->isVisible());
  EXPECT_EQ(w->canvas()->chosen(), "Sea");
  // "Israel": the two Nave's lines of this map.
  click(w, "Israel");
  EXPECT_EQ(app.dir.read("SELECTN.DAT"), "05001556 EL-ELOHE-ISRAEL\r\n05002581 ISRAEL\r\n");
  // A place in no work: nothing shown, no pop-up, no message.
  WindowRegistry::instance().close("Form11");
  settle();
  click(w, "Gaza");
  settle();
  EXPECT_FALSE(WindowRegistry::instance().find("Form11"));
  EXPECT_FALSE(WindowRegistry::instance().find("Formsrch"));
  EXPECT_TRUE(app.dialogs.messages.empty());
  // The readers' own rules do not apply on a map: Jerusalem to Rome has no
  // fixed "ISRAEL" line, and its "Sea" is its own fixed line again.
  MapWindow* paul = open("Form22a");
  // lookUp is called directly instead of clicking, so the test does not depend on where Israel
  // sits in this map's list.
  paul->lookUp("Israel");
  EXPECT_EQ(app.dir.read("SELECTN.DAT"), "05002581 ISRAEL\r\n");
  paul->lookUp("Sea");
  EXPECT_EQ(app.dir.read("SELECTE.DAT"), "00003250 Sea, The\r\n");
  // The first tab is in front.
  auto* tabs = WindowRegistry::instance().find("Form11")->findChild<QTabWidget*>("SSTab1");
  ASSERT_TRUE(tabs);
  EXPECT_EQ(tabs->currentIndex(), 0);
}

// Both an empty choice and a blank one give the same "Try Again" exclamation box, and neither
// writes a selection file.
TEST_F(MapWindowTest, EmptyChoicesGiveTryAgain) {
  MapWindow* w = open("FORM21");
  ASSERT_TRUE(w);
  w->lookUp("");
  w->lookUp("   ");
  ASSERT_EQ(app.dialogs.messages.size(), 2u);
  for (const auto& m : app.dialogs.messages) {
    EXPECT_EQ(m.text, "You didn't select a Word in list box!");
    EXPECT_EQ(m.title, "Try Again");
    EXPECT_EQ(m.icon, shell::Icon::Exclamation);
  }
  EXPECT_FALSE(app.dir.has("SELECTE.DAT"));
}

// A click on Tyre's marker selects Tyre in the list and runs its look-up, which writes Easton's
// line for Tyre.
TEST_F(MapWindowTest, ClickingAMarkerChoosesThePlaceInTheList) {
  MapWindow* w = open("Form10");
  ASSERT_TRUE(w);
  const QPointF tyre = w->canvas()->markerOf("Tyre");
  QTest::mouseClick(w->canvas(), Qt::LeftButton, {}, tyre.toPoint());
  ASSERT_TRUE(list(w)->currentItem());
  EXPECT_EQ(list(w)->currentItem()->text(), "Tyre");
  EXPECT_EQ(app.dir.read("SELECTE.DAT"), "00000010 Tyre\r\n");
  // A move by keyboard chooses the place reached.
  list(w)->setFocus();
  QTest::keyClick(list(w), Qt::Key_Down);
  // Tyre is the last item in Palestine's sorted list, so Down leaves it selected; Up then reaches
  // Tiberias, the item just before it.
  EXPECT_EQ(list(w)->currentItem()->text(), "Tyre");  // the last item: no move
  QTest::keyClick(list(w), Qt::Key_Up);
  EXPECT_EQ(w->canvas()->chosen(), "Tiberias");
  // Its name chooses it too; empty ground chooses nothing.
  list(w)->setCurrentRow(-1);
  QTest::mouseClick(w->canvas(), Qt::LeftButton, {}, w->canvas()->nameBoxOf("Gaza").center().toPoint());
  EXPECT_EQ(list(w)->currentItem()->text(), "Gaza");
  // A point 5 pixels from the right edge, halfway down, hits no marker or name, so placeAt returns
  // an empty string.
  EXPECT_EQ(w->canvas()->placeAt(QPoint(w->canvas()->width() - 5, w->canvas()->height() / 2)), "");
}

// Each marker panel closes its own map and opens another: The Old World's SSPanel2 opens Kingdom,
// Jerusalem to Rome's SSPanel3 opens Palestine, and Palestine's SSPanel4 opens Jerusalem.
TEST_F(MapWindowTest, MarkerPanelsAndExitMoveBetweenTheMaps) {
  auto& registry = WindowRegistry::instance();
  MapWindow* old = open("FORM21");
  child<QPushButton>(old, "SSPanel2")->click();
  settle();
  EXPECT_FALSE(registry.find("FORM21"));
  ASSERT_TRUE(registry.find("Form22c"));
  EXPECT_EQ(registry.find("Form22c")->windowTitle(), "Kingdom of David and Solomon");

  MapWindow* paul = open("Form22a");
  child<QPushButton>(paul, "SSPanel3")->click();
  settle();
  EXPECT_FALSE(registry.find("Form22a"));
  MapWindow* palestine = shell::windowAs<MapWindow>("Form10");
  ASSERT_TRUE(palestine);
  child<QPushButton>(palestine, "SSPanel4")->click();
  settle();
  EXPECT_FALSE(registry.find("Form10"));
  ASSERT_TRUE(registry.find("Form4"));

  // Exit of Jerusalem to Rome closes Palestine and Jerusalem too; Exit of
  // another map closes only itself.
  open("Form10");
  paul = open("Form22a");
  QTest::mouseClick(child<QLabel>(paul, "Label1"), Qt::LeftButton);
  settle();
  EXPECT_FALSE(registry.find("Form22a"));
  EXPECT_FALSE(registry.find("Form10"));
  EXPECT_FALSE(registry.find("Form4"));
  EXPECT_TRUE(registry.find("Form22c"));
  QTest::mouseClick(child<QLabel>(registry.find("Form22c"), "Label1"), Qt::LeftButton);
  settle();
  EXPECT_FALSE(registry.find("Form22c"));

  // The index buttons open the index windows.
  registry.add("FormNH", [] { return new QWidget; });
  MapWindow* kingdom = open("Form22c");
  child<QPushButton>(kingdom, "SSPanel1")->click();
  EXPECT_TRUE(registry.find("FormNH"));
}

// printAnswers queues what the print dialog returns, and onPrint runs while the dialog is up, so
// it can record the controls' visibility at that moment.
TEST_F(MapWindowTest, PrintSendsThePictureWithoutControlsAndBringsThemBack) {
  MapWindow* w = open("Form22c");
  ASSERT_TRUE(w);
  const QString pdf = QString::fromStdString((app.dir / "map.pdf").string());
  app.dialogs.printAnswers.push_back(pdf);
  // While the dialog is up the controls are hidden.
  auto* listWidget = list(w);
  std::vector<bool> visibleDuringPrint;
  app.dialogs.onPrint = [&] {
    for (const char* name : {"List1", "SSPanel1", "SSPanel5", "SSPanel2", "Label1"})
      visibleDuringPrint.push_back(child<QWidget>(w, name)->isVisible());
  };
  w->findChild<QAction*>("printform3")->trigger();
  EXPECT_EQ(app.dialogs.printRequests, 1);
  // Five false entries: the list, the three index buttons and Exit were all hidden during the
  // first print.
  EXPECT_EQ(visibleDuringPrint, std::vector<bool>(5, false));
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  EXPECT_TRUE(bytes.contains("/Image")) << "the PDF holds the picture";
  EXPECT_TRUE(listWidget->isVisible());
  for (const char* name : {"SSPanel1", "SSPanel5", "SSPanel2", "Label1"})
    EXPECT_TRUE(child<QWidget>(w, name)->isVisible()) << name;
  EXPECT_TRUE(app.dialogs.messages.empty());

  // Cancelled: nothing printed, nothing said.
  w->findChild<QAction*>("printform3")->trigger();
  EXPECT_EQ(app.dialogs.printRequests, 2);
  EXPECT_TRUE(app.dialogs.messages.empty());
  EXPECT_TRUE(listWidget->isVisible());

  // A printer that cannot be written: the message, and the controls back.
  app.dialogs.printAnswers.push_back(QString::fromStdString((app.dir / "no-such-folder" / "x.pdf").string()));
  w->findChild<QAction*>("printform3")->trigger();
  ASSERT_EQ(app.dialogs.messages.size(), 1u);
  EXPECT_EQ(app.dialogs.messages[0].text, "The form can't be printed.");
  EXPECT_EQ(app.dialogs.messages[0].title, "");
  EXPECT_EQ(app.dialogs.messages[0].buttons, shell::Buttons::Ok);
  EXPECT_TRUE(listWidget->isVisible());
}

// With no map pictures in the working folder, each map still paints a non-null canvas and lists
// all its places.
TEST_F(MapWindowTest, WithoutRenderedMapsTheMapsOpenOverAPlainBackground) {
  // The working folder holds no map pictures.
  for (const MapDef& def : mapDefs()) {
    MapWindow* w = open(std::string(def.window).c_str());
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->canvas()->hasRenderedMap());
    EXPECT_FALSE(w->canvas()->grab().isNull());
    EXPECT_EQ(list(w)->count(), int(def.items.size()));
    if (QByteArray dir = qgetenv("LUMEN_SHOT_DIR"); !dir.isEmpty() && def.window == "Form10")
      w->grab().save(QString::fromLatin1(dir) + "/map-Form10-plain.png");
  }
  // A damaged picture is passed over the same way.
  app.dir.write("map-palestine.png", "not a picture");
  WindowRegistry::instance().close("Form10");
  settle();
  EXPECT_FALSE(open("Form10")->canvas()->hasRenderedMap());
}

// The Old and New Testament readers each reach their map in two ways: through a button, and
// through their Maps menu action. The Weights and Measures action opens Form6.
TEST_F(MapWindowTest, TheReadersMapsAndWeightsEntriesOpenTheWindows) {
  readers::registerReaderWindows();
  auto& registry = WindowRegistry::instance();
  struct Case {
    const char* reader;
    const char* button;
    const char* map;
  };
  for (const Case& c : {Case{"OTFORM1", "SSCommand16", "FORM21"}, Case{"NTFORM1", "SSCommand17", "Form22a"}}) {
    QWidget* reader = registry.show(c.reader);
    ASSERT_TRUE(reader);
    auto* button = reader->findChild<QWidget*>(c.button);
    ASSERT_TRUE(button) << c.button;
    EXPECT_TRUE(button->isEnabled()) << c.button;
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(registry.find(c.map)) << c.map;
    registry.close(c.map);
    settle();
    QAction* maps = nullptr;
    QAction* weights = nullptr;
    // The menu actions are found by their text because the test does not use their object names.
    for (QAction* a : reader->findChildren<QAction*>()) {
      if (a->text() == "Maps") maps = a;
      if (a->text() == "Weights and Measures") weights = a;
    }
    ASSERT_TRUE(maps && weights);
    EXPECT_TRUE(maps->isEnabled());
    EXPECT_TRUE(weights->isEnabled());
    maps->trigger();
    EXPECT_TRUE(registry.find(c.map));
    weights->trigger();
    EXPECT_TRUE(registry.find("Form6"));
    registry.close("Form6");
    registry.close(c.map);
    registry.close(c.reader);
    settle();
  }
}

// The five maps on the shipped data, for looking at.
TEST(ShippedMaps, ScreenshotsAndMarkedChoice) {
  // This test builds its own WidgetApp and skips when the rendered map pictures are not present in
  // the shipped data.
  test::WidgetApp app;
  if (!app.linkShippedData({"map-palestine.png", "map-oldworld.png", "map-paul.png", "map-kingdom.png"}))
    GTEST_SKIP() << "map pictures not built (gmt)";
  registerMapWindows();
  const QByteArray dir = qgetenv("LUMEN_SHOT_DIR");
  for (const MapDef& def : mapDefs()) {
    auto* w = qobject_cast<MapWindow*>(WindowRegistry::instance().show(QString::fromLatin1(def.window.data(), qsizetype(def.window.size()))));
    ASSERT_TRUE(w);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    // Only maps whose definition names a picture must load one.
    if (!def.image.empty()) {
      EXPECT_TRUE(w->canvas()->hasRenderedMap()) << def.window;
    }
    // Jerusalem is marked as chosen so the screenshots show what a chosen place looks like; maps
    // without Jerusalem take it as their chosen name too.
    w->canvas()->setChosen("Jerusalem");
    if (!dir.isEmpty())
      w->grab().save(QString::fromLatin1(dir) + "/map-" + QString::fromLatin1(def.window.data(), qsizetype(def.window.size())) + ".png");
  }
}

}  // namespace
}  // namespace lumen::maps
