// The picture windows through their controls: Form6's shape, dragging and
// its hand-off to the document window and back; Form2c's messages in turn
// and Fall to Form8a and back; Form8a's verses and Print. Screenshots when
// LUMEN_SHOT_DIR names a folder.
#include "maps/picturewindows.h"
#include "maps/register.h"

#include "reference/commentaryregister.h"
#include "reference/commentarywindow.h"
#include "shell/windowregistry.h"
#include "topics/register.h"
#include "tests/support/widgetapp.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace lumen::maps {
namespace {

using shell::WindowRegistry;

// Fixture for the picture windows: app is the widget test harness whose dialogs record every
// message box, print answer and print callback the tests below inspect.
class PictureWindowTest : public ::testing::Test {
 protected:
  // Windows are registered with WindowRegistry before any test opens them by name; the two RTF
  // files hold the sentences the document window must show for the Weight and CALENDR requests.
  void SetUp() override {
    registerMapWindows();
    reference::registerCommentaryWindows();
    app.dir.write("Weight.rtf", "{\\rtf1\\ansi A talent weighed much.\\par}");
    app.dir.write("CALENDR.rtf", "{\\rtf1\\ansi Nisan is the first month.\\par}");
  }
  // Shows a registered window by its form name and waits until it is exposed; an unknown name
  // fails the expectation and returns null, so callers ASSERT on the result before using it.
  static QWidget* open(const char* name) {
    QWidget* w = WindowRegistry::instance().show(name);
    EXPECT_TRUE(w) << name;
    if (w) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
    }
    return w;
  }
  // Finds a descendant by object name, typed as T (QWidget by default); a missing child fails the
  // expectation but still returns null.
  template <typename T = QWidget>
  static T* child(QWidget* w, const char* name) {
    T* found = w->findChild<T*>(QLatin1String(name));
    EXPECT_TRUE(found) << name;
    return found;
  }
  // Deferred deletes are delivered first, so a window closed with deleteLater is already destroyed
  // when the following registry find runs, which is what lets tests expect null after an exit.
  static void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
  // Each recorded message becomes "title|text", so a whole sequence of boxes compares in one
  // EXPECT_EQ.
  QStringList texts() const {
    QStringList all;
    for (const auto& m : app.dialogs.messages) all << m.title + "|" + m.text;
    return all;
  }

  test::WidgetApp app;
};

TEST_F(PictureWindowTest, WeightsWindowIsShapedToItsSkin) {
  QWidget* w = open("Form6");
  ASSERT_TRUE(w);
  EXPECT_EQ(w->windowTitle(), "Weights and Measurements");
  EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
  // WindowType_Mask strips hint bits such as FramelessWindowHint, leaving only the window type to
  // compare.
  EXPECT_EQ(w->windowFlags() & Qt::WindowType_Mask, Qt::Tool);  // not in the task bar
  const QImage skin = weightsSkin();
  // Window, skin label and skin image share one size, so mask points and image pixels use the same
  // coordinates.
  EXPECT_EQ(w->size(), skin.size());
  EXPECT_EQ(child<QLabel>(w, "picMainSkin")->geometry(), QRect(QPoint(0, 0), skin.size()));
  // The outline: the corners are cut away, the middle and the foot kept.
  const QRegion mask = w->mask();
  EXPECT_FALSE(mask.isEmpty());
  EXPECT_FALSE(mask.contains(QPoint(0, 0)));
  EXPECT_FALSE(mask.contains(QPoint(w->width() - 1, 0)));
  EXPECT_TRUE(mask.contains(QPoint(w->width() / 2, w->height() / 2)));
  EXPECT_TRUE(mask.contains(QPoint(w->width() / 2, w->height() - 12)));
  // The top-left skin pixel, which the mask leaves out, is pure magenta.
  EXPECT_EQ(skin.pixel(0, 0), qRgb(255, 0, 255));
  // Each button's whole rectangle must lie inside the mask, so no control is clipped by the
  // outline.
  for (const char* name : {"Command1", "Command2", "Command3"})
    EXPECT_TRUE(mask.contains(child(w, name)->geometry())) << name;
  EXPECT_EQ(child<QPushButton>(w, "Command3")->text(), "Jewish Calendar");
  EXPECT_EQ(child<QPushButton>(w, "Command2")->text(), "Weight-Measures");
  EXPECT_EQ(child<QPushButton>(w, "Command1")->text(), "Exit");

  // Dragged by its picture.
  const QPoint before = w->pos();
  QWidget* picture = child(w, "picMainSkin");
  // Drag: press at (220,40), move to (260,70), release; the offset (40,30) must move the window by
  // exactly that much.
  QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(220, 40));
  // The move is built by hand with LeftButton in its buttons, so the picture sees a move while the
  // button is held.
  QMouseEvent move(QEvent::MouseMove, QPointF(260, 70), picture->mapToGlobal(QPointF(260, 70)),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(picture, &move);
  QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(260, 70));
  EXPECT_EQ(w->pos(), before + QPoint(40, 30));

  // Exit unloads the window: after settle the registry no longer finds Form6.
  QTest::mouseClick(child(w, "Command1"), Qt::LeftButton);
  settle();
  EXPECT_FALSE(WindowRegistry::instance().find("Form6"));
}

// Each weights button writes its request to SELECTO.DAT, hides Form6 while keeping it loaded, and
// shows the document window Form12 with the request's caption and RTF text; exitWindow on Form12
// shows Form6 again.
TEST_F(PictureWindowTest, WeightsButtonsHandTheirRequestToTheDocumentWindowAndComeBack) {
  auto& registry = WindowRegistry::instance();
  struct Case {
    const char* button;
    const char* request;
    const char* caption;
    const char* text;
  };
  // Command3 asks for CALENDR, captioned "Jewish Calendar"; Command2 asks for Weight, captioned
  // "Weights and Measurements"; the texts come from the files written in SetUp.
  for (const Case& c : {Case{"Command3", "CALENDR", "Jewish Calendar", "Nisan is the first month."},
                        Case{"Command2", "Weight", "Weights and Measurements", "A talent weighed much."}}) {
    SCOPED_TRACE(c.button);
    QWidget* w = open("Form6");
    QTest::mouseClick(child(w, c.button), Qt::LeftButton);
    settle();
    // The file holds just the latest request as one CRLF-ended line, not a growing list.
    EXPECT_EQ(app.dir.read("SELECTO.DAT"), std::string(c.request) + "\r\n");
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(registry.find("Form6"), w);  // hidden, still loaded
    // windowAs gives the registered Form12 as a CommentaryWindow, so exitWindow can be called on
    // it directly.
    auto* document = shell::windowAs<reference::CommentaryWindow>("Form12");
    ASSERT_TRUE(document);
    EXPECT_TRUE(document->isVisible());
    EXPECT_EQ(document->windowTitle(), c.caption);
    EXPECT_TRUE(document->findChild<QTextEdit*>("RichTextBox1")->toPlainText().contains(c.text));
    document->exitWindow();
    settle();
    EXPECT_TRUE(w->isVisible());
  }
  // An open document window is replaced by the new request.
  QWidget* w = open("Form6");
  QTest::mouseClick(child(w, "Command2"), Qt::LeftButton);
  settle();
  QWidget* first = registry.find("Form12");
  // Form6 is hidden after the first click, so it is shown again through the registry before the
  // second button; the still-open Form12 must then carry the calendar caption.
  registry.show("Form6");
  QTest::mouseClick(child(w, "Command3"), Qt::LeftButton);
  settle();
  EXPECT_NE(registry.find("Form12"), nullptr);
  EXPECT_EQ(registry.find("Form12")->windowTitle(), "Jewish Calendar");
  (void)first;
}

TEST_F(PictureWindowTest, LastSupperMessagesOneAfterAnother) {
  QWidget* w = open("Form2c");
  ASSERT_TRUE(w);
  EXPECT_EQ(w->windowTitle(), "The Last Supper");
  EXPECT_EQ(w->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
  // Buttons left to right along the bottom, the hidden one never shown.
  QStringList order;
  // x starts at -1 so a button at x 0 still passes; each later button must sit further right and
  // below the window's middle.
  int x = -1;
  for (const char* name : {"SSCommand6", "SSCommand5", "SSCommand4", "SSCommand3", "SSCommand2", "SSCommand9", "SSCommand7"}) {
    auto* b = child<QPushButton>(w, name);
    EXPECT_GT(b->x(), x) << name;
    x = b->x();
    EXPECT_GT(b->y(), w->height() / 2);
    order << b->text();
  }
  EXPECT_EQ(order, (QStringList{"Reminder", "Believe", "Fall", "Born Again", "Faith", "Ask", "Exit"}));
  // SSCommand8 exists with its text but stays hidden.
  EXPECT_FALSE(child(w, "SSCommand8")->isVisible());
  EXPECT_EQ(child<QPushButton>(w, "SSCommand8")->text(), "New Testament");

  // Clicks Reminder, Believe, Born Again, Faith and Ask in turn; Fall is left out since it
  // switches windows.
  QTest::mouseClick(child(w, "SSCommand6"), Qt::LeftButton);
  QTest::mouseClick(child(w, "SSCommand5"), Qt::LeftButton);
  QTest::mouseClick(child(w, "SSCommand3"), Qt::LeftButton);
  QTest::mouseClick(child(w, "SSCommand2"), Qt::LeftButton);
  QTest::mouseClick(child(w, "SSCommand9"), Qt::LeftButton);
  // One box each for Reminder and Believe, then one per kBornAgain entry, one for Faith and one
  // per kAsk entry, in that order; the texts are Latin-1 views decoded to QString.
  QStringList expected{QString("Child of GOD|Be GOD'S friend first!"),
                       QString("Jesus is Lord!|") + QLatin1String(pictures::kBelieve.data(), qsizetype(pictures::kBelieve.size()))};
  for (auto text : pictures::kBornAgain) expected << "BORN AGAIN|" + QString::fromLatin1(text.data(), qsizetype(text.size()));
  expected << "FAITH|" + QString::fromLatin1(pictures::kFaith.data(), qsizetype(pictures::kFaith.size()));
  for (auto text : pictures::kAsk) expected << "ASK|" + QString::fromLatin1(text.data(), qsizetype(text.size()));
  EXPECT_EQ(texts(), expected);
  // Every box offers only OK and shows no icon.
  for (const auto& m : app.dialogs.messages) {
    EXPECT_EQ(m.buttons, shell::Buttons::Ok);
    EXPECT_EQ(m.icon, shell::Icon::None);
  }
  // The creed text keeps two spaces after the full stop and after the colon.
  EXPECT_TRUE(pictures::kBelieve.find("Pilate.  He suffered") != std::string_view::npos);
  EXPECT_TRUE(pictures::kBelieve.find("dead:  Whose kingdom") != std::string_view::npos);
}

// Fall hides Form2c, still loaded, and opens Form8a; Label7 there is Exit, which unloads Form8a
// and shows the same supper window again.
TEST_F(PictureWindowTest, FallShowsJesusRisenAndExitComesBackToTheSupper) {
  auto& registry = WindowRegistry::instance();
  QWidget* supper = open("Form2c");
  QTest::mouseClick(child(supper, "SSCommand4"), Qt::LeftButton);
  settle();
  EXPECT_FALSE(supper->isVisible());
  EXPECT_EQ(registry.find("Form2c"), supper);
  QWidget* risen = registry.find("Form8a");
  ASSERT_TRUE(risen);
  EXPECT_TRUE(risen->isVisible());
  EXPECT_EQ(risen->windowTitle(), "Jesus Risen");
  EXPECT_FALSE(risen->windowFlags() & Qt::WindowMaximizeButtonHint);
  // Verse labels are named Label1, Label2 and so on in kRisenVerses order; number counts up from 1
  // to build each name.
  int number = 1;
  for (std::string_view verse : pictures::kRisenVerses) {
    auto* label = child<QLabel>(risen, QStringLiteral("Label%1").arg(number++).toLatin1().constData());
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), QString::fromLatin1(verse.data(), qsizetype(verse.size())));
    // Each verse label starts at or right of the window's middle and fits wholly inside its
    // parent.
    EXPECT_GE(label->x(), risen->width() / 2);  // the right half
    EXPECT_TRUE(label->parentWidget()->rect().contains(label->geometry()));
  }
  EXPECT_EQ(child<QLabel>(risen, "Label3")->text(),
            "Ro:5:6: For when we were yet without strength, in due time Christ died for the ungodly.");
  // Label6's verse ends with a space before the full stop, kept as it is.
  EXPECT_TRUE(pictures::kRisenVerses[5].ends_with("through him ."));
  QTest::mouseClick(child(risen, "Label7"), Qt::LeftButton);
  settle();
  EXPECT_FALSE(registry.find("Form8a"));
  EXPECT_TRUE(supper->isVisible());
  EXPECT_EQ(registry.find("Form2c"), supper);
  // SSCommand7 is Exit, which unloads Form2c.
  QTest::mouseClick(child(supper, "SSCommand7"), Qt::LeftButton);
  settle();
  EXPECT_FALSE(registry.find("Form2c"));
}

// The Believe button of topic window Form2f opens the Last Supper; no settle runs after click, so
// the window must be found and visible at once.
TEST_F(PictureWindowTest, TheBibleTopicsBelieveButtonOpensTheLastSupper) {
  topics::registerTopicWindows();
  QWidget* topics = open("Form2f");
  ASSERT_TRUE(topics);
  auto* believe = child<QPushButton>(topics, "SSCommand31");
  ASSERT_TRUE(believe);
  EXPECT_TRUE(believe->isEnabled());
  believe->click();
  QWidget* supper = WindowRegistry::instance().find("Form2c");
  ASSERT_TRUE(supper);
  EXPECT_TRUE(supper->isVisible());
  EXPECT_EQ(supper->windowTitle(), "The Last Supper");
}

// printpic1 prints the window: printAnswers supplies the file the print dialog names, and onPrint
// runs during printing, recording whether Exit (Label7) is visible then.
TEST_F(PictureWindowTest, JesusRisenPrintsWithoutExit) {
  QWidget* risen = open("Form8a");
  const QString pdf = QString::fromStdString((app.dir / "risen.pdf").string());
  app.dialogs.printAnswers.push_back(pdf);
  // Starts true, so the test fails if onPrint never runs.
  bool exitShownWhilePrinting = true;
  app.dialogs.onPrint = [&] { exitShownWhilePrinting = child(risen, "Label7")->isVisible(); };
  child<QAction>(risen, "printpic1")->trigger();
  EXPECT_FALSE(exitShownWhilePrinting);
  EXPECT_TRUE(child(risen, "Label7")->isVisible());
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The PDF holding an /Image object shows the window was printed as a picture.
  EXPECT_TRUE(file.readAll().contains("/Image"));
  // Failing: the message, and Exit back.
  app.dialogs.printAnswers.push_back(QString::fromStdString((app.dir / "missing" / "x.pdf").string()));
  child<QAction>(risen, "printpic1")->trigger();
  ASSERT_EQ(app.dialogs.messages.size(), 1u);
  EXPECT_EQ(app.dialogs.messages[0].text, "The form can't be printed.");
  EXPECT_TRUE(child(risen, "Label7")->isVisible());
}

// Grabs each picture window; Form6's shot is drawn through its mask onto a transparent image, so
// the saved PNG shows only the shaped part. Files are written only when LUMEN_SHOT_DIR is set.
TEST_F(PictureWindowTest, Screenshots) {
  const QByteArray dir = qgetenv("LUMEN_SHOT_DIR");
  for (const char* name : {"Form6", "Form2c", "Form8a"}) {
    QWidget* w = open(name);
    ASSERT_TRUE(w);
    QImage shot = w->grab().toImage();
    EXPECT_FALSE(shot.isNull());
    if (std::string_view(name) == "Form6") {
      // As the screen shows it: only the shaped part.
      QImage shaped(shot.size(), QImage::Format_ARGB32);
      shaped.fill(Qt::transparent);
      QPainter p(&shaped);
      p.setClipRegion(w->mask());
      p.drawImage(0, 0, shot);
      p.end();
      shot = shaped;
    }
    if (!dir.isEmpty()) shot.save(QString::fromLatin1(dir) + "/picture-" + name + ".png");
  }
}

}  // namespace
}  // namespace lumen::maps
