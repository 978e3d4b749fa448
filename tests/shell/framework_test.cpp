#include "shell/clock.h"
#include "platform/fontmapper.h"
#include "shell/dialogs.h"
#include "shell/statushints.h"
#include "shell/windowregistry.h"

#include "tests/support/widgetapp.h"

#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QComboBox>
#include <QDialog>
#include <QFontDialog>
#include <QIntValidator>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QApplication>
#include <gtest/gtest.h>

namespace lumen::shell {
namespace {

TEST(WindowRegistry, OneInstancePerNameMadeOnFirstShow) {
  test::WidgetApp app;
  auto& registry = WindowRegistry::instance();
  int made = 0;
  registry.add("Form14", [&] {
    ++made;
    return new QWidget;
  });
  EXPECT_TRUE(registry.has("Form14"));
  EXPECT_FALSE(registry.has("Form15"));
  EXPECT_EQ(registry.show("Form15"), nullptr);
  EXPECT_EQ(registry.find("Form14"), nullptr);

  QWidget* first = registry.show("Form14");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->objectName(), "Form14");
  EXPECT_EQ(registry.show("Form14"), first);
  EXPECT_EQ(made, 1);

  // Closing discards the window; showing it again, even in the same turn,
  // makes it anew (a window closed to be reloaded reads its request again).
  registry.close("Form14");
  EXPECT_EQ(registry.find("Form14"), nullptr);
  QWidget* second = registry.show("Form14");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(made, 2);
  EXPECT_TRUE(second->isVisible());
  // The same when the user closes it.
  second->close();
  EXPECT_EQ(registry.find("Form14"), nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_NE(registry.show("Form14"), nullptr);
  EXPECT_EQ(made, 3);
}

// Windows open wholly inside the screen's available area; one opened from
// another opens beside it where the screen leaves room.
TEST(WindowRegistry, WindowsOpenInsideTheScreenAndBesideTheirOpener) {
  test::WidgetApp app;
  auto& registry = WindowRegistry::instance();
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const QSize small(area.width() / 4, area.height() / 3);
  registry.add("Form12", [small] {
    auto* w = new QWidget;
    w->resize(small);
    return w;
  });
  registry.add("Form11", [small] {
    auto* w = new QWidget;
    w->resize(small);
    return w;
  });
  registry.add("FormNa", [area] {  // larger than the screen, and may be made smaller
    auto* w = new QWidget;
    w->resize(area.size() + QSize(300, 200));
    return w;
  });
  registry.add("Form2", [small, area] {  // centres itself
    auto* w = new QWidget;
    w->resize(small);
    w->move(area.center() - QPoint(small.width() / 2, small.height() / 2));
    return w;
  });

  QWidget* opener = registry.show("Form12");
  ASSERT_NE(opener, nullptr);
  opener->move(area.topLeft() + QPoint(20, 20));
  opener->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(opener));
  QWidget* opened = registry.show("Form11");
  ASSERT_NE(opened, nullptr);
  EXPECT_TRUE(area.contains(opened->frameGeometry()));
  EXPECT_FALSE(opened->frameGeometry().intersects(opener->frameGeometry()));

  QWidget* large = registry.show("FormNa");
  ASSERT_NE(large, nullptr);
  EXPECT_TRUE(area.contains(large->frameGeometry()));

  QWidget* centred = registry.show("Form2");
  ASSERT_NE(centred, nullptr);
  EXPECT_LE((centred->geometry().center() - area.center()).manhattanLength(), 2);  // where it put itself

  // Shown again, a window stays where the user left it.
  opened->move(opened->pos() + QPoint(5, 5));
  const QPoint left = opened->pos();
  registry.show("Form11");
  EXPECT_EQ(opened->pos(), left);
}

TEST(StatusHints, ControlsAndBackground) {
  test::WidgetApp app;
  QMainWindow window;
  auto* central = new QWidget(&window);
  window.setCentralWidget(central);
  auto* button = new QLabel("NT", central);
  button->setGeometry(10, 10, 40, 20);
  StatusHints hints(window.statusBar());
  hints.add(button, "Click to display the New Testament Menu");
  int cleared = 0;
  hints.addBackground(central, "", 1, [&] { ++cleared; });
  window.resize(300, 200);
  window.show();

  QEvent enter(QEvent::Enter);
  QCoreApplication::sendEvent(button, &enter);
  EXPECT_EQ(hints.panelText(1), "Click to display the New Testament Menu");
  QTest::mouseMove(central, QPoint(200, 100));
  EXPECT_EQ(hints.panelText(1), "");
  EXPECT_GE(cleared, 1);
  hints.setPanel(2, "GENESIS");
  EXPECT_EQ(hints.panel(2)->text(), "GENESIS");
}

TEST(ListToolTips, NameTheItemUnderThePointer) {
  test::WidgetApp app;
  QListWidget list;
  list.addItems({"00001", "00002", "00003"});
  list.resize(120, 300);
  installListItemToolTips(&list);
  list.show();
  QRect second = list.visualItemRect(list.item(1));
  QTest::mouseMove(list.viewport(), second.center());
  EXPECT_EQ(list.toolTip(), "00002");
  QTest::mouseMove(list.viewport(), QPoint(5, 290));  // below the last item
  EXPECT_EQ(list.toolTip(), "");
}

TEST(ClickSound, MenusPlayTheSoundWhenItIsThere) {
  test::WidgetApp app;
  QMenu menu;
  playClickOnOpen(&menu);
  emit menu.aboutToShow();
  app.dir.write("drop.wav", "RIFF");
  emit menu.aboutToShow();
  EXPECT_EQ(app.sound.played, (std::vector<std::string>{"", "drop.wav"}));
}

// The real font dialog returns the chosen face and effects with the text
// colour picked from its colour list; Cancel returns nothing.
TEST(QtDialogs, FontDialogCarriesTheTextColour) {
  test::WidgetApp app;
  platform::FontMapper fonts;
  QtDialogs dialogs(&fonts);
  auto answer = [](bool accept, const QString& colour) {
    QTimer::singleShot(0, [accept, colour] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      if (!colour.isEmpty()) {
        auto* colours = dialog->findChild<QComboBox*>("FontColor");
        ASSERT_NE(colours, nullptr);
        colours->setCurrentIndex(colours->findText(colour));
      }
      if (accept) dialog->accept(); else dialog->reject();
    });
  };
  FontSettings current{"Georgia", 12, true, false, false, false, 0x000080};
  answer(true, "Blue");
  auto chosen = dialogs.font(nullptr, current);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->color, 0xFF0000u);
  EXPECT_EQ(chosen->size, 12);
  EXPECT_TRUE(chosen->bold);
  EXPECT_EQ(chosen->name, "Georgia");  // its stand-in is stored under the stored name

  answer(true, "");  // a colour of its own stays as it was
  current.color = 0x123456;
  EXPECT_EQ(dialogs.font(nullptr, current)->color, 0x123456u);

  answer(false, "Red");
  EXPECT_EQ(dialogs.font(nullptr, current), std::nullopt);
}

// One Enter in the chooser's lists accepts the whole dialog and one Esc
// cancels it; no empty "Font" window is left waiting for a second key.
TEST(QtDialogs, OneKeyInTheFontChooserAnswersTheDialog) {
  test::WidgetApp app;
  QtDialogs dialogs;
  struct Case {
    Qt::Key key;
    bool accepted;
  };
  for (const Case c : {Case{Qt::Key_Return, true}, Case{Qt::Key_Enter, true}, Case{Qt::Key_Escape, false}}) {
    SCOPED_TRACE(int(c.key));
    bool leftOpen = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      auto* chooser = dialog->findChild<QFontDialog*>();
      ASSERT_NE(chooser, nullptr);
      QListView* families = chooser->findChild<QListView*>();
      ASSERT_NE(families, nullptr);
      families->setFocus();
      QTest::keyClick(families, c.key);
      QTimer::singleShot(0, [&leftOpen, dialog = QPointer<QDialog>(dialog)] {
        if (!dialog || !dialog->isVisible()) return;
        leftOpen = true;  // the test ends it
        dialog->reject();
      });
    });
    const auto chosen = dialogs.font(nullptr, FontSettings{});
    QCoreApplication::processEvents();
    EXPECT_FALSE(leftOpen);
    EXPECT_EQ(chosen.has_value(), c.accepted);
  }
}

// Whatever is typed into the size box, the dialog answers a size it offers.
TEST(QtDialogs, FontDialogSizeStaysWithinTheSizesOnOffer) {
  test::WidgetApp app;
  QtDialogs dialogs;
  for (const char* typed : {"500", "99999", "1", "72"}) {
    SCOPED_TRACE(typed);
    QTimer::singleShot(0, [typed] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      QLineEdit* size = nullptr;
      for (auto* edit : dialog->findChild<QFontDialog*>()->findChildren<QLineEdit*>())
        if (qobject_cast<const QIntValidator*>(edit->validator())) size = edit;
      if (size) {
        size->selectAll();
        QTest::keyClicks(size, typed);
      } else {
        ADD_FAILURE() << "no size box";
      }
      dialog->accept();
    });
    const auto chosen = dialogs.font(nullptr, FontSettings{});
    ASSERT_TRUE(chosen.has_value());
    EXPECT_GE(chosen->size, kSmallestFontSize);
    EXPECT_LE(chosen->size, kLargestFontSize);
    if (std::string_view(typed) == "72") {
      EXPECT_EQ(chosen->size, 72);
    }
  }
}

TEST(ClockCaption, TitleSpacesTimeAndDate) {
  QDateTime when(QDate(2026, 12, 31), QTime(23, 59, 58));
  QString caption = clockCaption("Old Testament King James Version", 27, when);
  QLocale locale = QLocale::system();
  EXPECT_EQ(caption, "Old Testament King James Version" + QString(27, ' ') +
                         locale.toString(when.time(), QLocale::LongFormat) + "  " +
                         locale.toString(when.date(), QLocale::LongFormat));
}

}  // namespace
}  // namespace lumen::shell
