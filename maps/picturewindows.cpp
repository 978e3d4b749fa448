/*
 * Builds three picture windows whose drawings are SVG resources rendered to images by artImage.
 * Form6 is a frameless window cut to the outline of its drawing, which the user drags by the
 * picture; its two buttons write a request line to a hand-off file and open Form12. Form2c shows a
 * picture with a row of buttons that show messages, close the window or hide it to open Form8a.
 * Form8a lays verses over its picture and prints it without Exit; Exit there reopens Form2c.
 */
#include "maps/picturewindows.h"

#include "maps/printpicture.h"
#include "shell/appcontext.h"
#include "shell/skinregion.h"
#include "shell/windowregistry.h"
#include "shell/windows/art.h"
#include "shell/windows/clicklabel.h"
#include "store/handoff.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QWindow>

// Resources of a static library are registered by hand.
static void initMapArtResources() { Q_INIT_RESOURCE(maps_art); }

namespace lumen::maps {
namespace {

QString qs(std::string_view text) { return QString::fromLatin1(text.data(), qsizetype(text.size())); }

// A plain message box with an OK button and no icon.
void say(QWidget* parent, std::string_view text, std::string_view title) {
  shell::app().message(parent, shell::Message{qs(text), qs(title), shell::Buttons::Ok, shell::Icon::None, std::nullopt});
}

// A picture as a window's background.
class Picture : public QWidget {
 public:
  Picture(QImage image, QWidget* parent) : QWidget(parent), image_(std::move(image)) {
    // The widget takes the image's exact size; a null image gives a widget of zero size.
    setFixedSize(image_.size());
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
  }

 private:
  QImage image_;
};

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QLatin1String(name));
  b->setCursor(Qt::PointingHandCursor);
  return b;
}

}  // namespace

// The resources are registered once, on the first call; the static's initialiser runs only that
// one time.
QImage artImage(const QString& name, QSize size) {
  static const bool registered = [] {
    initMapArtResources();
    return true;
  }();
  (void)registered;
  QSvgRenderer renderer(QStringLiteral(":/maps/%1.svg").arg(name));
  // A missing or unreadable drawing returns a null image.
  if (!renderer.isValid()) return {};
  if (size.isEmpty()) size = renderer.defaultSize();
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  // Without the transparent fill, the parts the drawing leaves empty would keep the buffer's
  // uninitialised content.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  return image;
}

// Flattens the drawing onto a dark ground and turns every pixel whose alpha in the drawing is
// below 128 into the magenta key; returns a null image when the drawing is missing.
QImage weightsSkin() {
  const QImage drawing = artImage(QStringLiteral("weights-skin"));
  if (drawing.isNull()) return {};
  const QRgb key = qRgb(255, 0, 255);
  // RGB32 has no alpha, so the ground colour shows through the drawing's half-transparent edges.
  QImage skin(drawing.size(), QImage::Format_RGB32);
  skin.fill(QColor(59, 34, 15));
  {
    QPainter painter(&skin);
    painter.drawImage(0, 0, drawing);
  }
  for (int y = 0; y < skin.height(); ++y)
    for (int x = 0; x < skin.width(); ++x)
      if (qAlpha(drawing.pixel(x, y)) < 128) skin.setPixel(x, y, key);
  return skin;
}

// ---------------------------------------------------------------------------
// Form6

WeightsWindow::WeightsWindow(QWidget* parent) : QWidget(parent) {
  setWindowTitle(qs(pictures::kWeightsCaption));
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  const QImage skin = weightsSkin();
  skin_ = new QLabel(this);
  skin_->setObjectName(QStringLiteral("picMainSkin"));
  skin_->setPixmap(QPixmap::fromImage(skin));
  skin_->setGeometry(0, 0, skin.width(), skin.height());
  // Mouse events on the skin go to eventFilter, which drags the window.
  skin_->installEventFilter(this);
  // Without a skin the window falls back to 440 by 360 pixels.
  setFixedSize(skin.size().isEmpty() ? QSize(440, 360) : skin.size());
  // The window has the outline of its picture.
  setMask(shell::skinRegion(skin));

  const QString face = QStringLiteral(
      "QPushButton { background: #e9dcc0; border: 2px outset #a08060; padding: 3px 10px;"
      " font-weight: bold; color: #3a2414; }"
      "QPushButton:pressed { border-style: inset; }");
  auto* calendar = button(this, "Command3", QStringLiteral("Jewish Calendar"));
  calendar->setStyleSheet(face);
  calendar->setGeometry(72, 272, 140, 28);
  auto* weights = button(this, "Command2", QStringLiteral("Weight-Measures"));
  weights->setStyleSheet(QStringLiteral(
      "QPushButton { background: #b02418; border: 2px outset #d86a58; padding: 3px 10px;"
      " font-weight: bold; color: #fff4dc; }"
      "QPushButton:pressed { border-style: inset; }"));
  weights->setGeometry(228, 272, 140, 28);
  auto* exit = button(this, "Command1", QStringLiteral("Exit"));
  exit->setStyleSheet(face);
  exit->setGeometry(180, 306, 80, 26);
  // "CALENDR" and "Weight" are the lines written for Form12 to read.
  connect(calendar, &QPushButton::clicked, this, [this] { request("CALENDR"); });
  connect(weights, &QPushButton::clicked, this, [this] { request("Weight"); });
  connect(exit, &QPushButton::clicked, this, &QWidget::close);
  shell::centreOnScreen(this);
}

// Closes Form12 first so it reopens on the new request; stops without hiding this window if the
// file cannot be written or no Form12 is known, and shows this window again if Form12 fails to
// open.
void WeightsWindow::request(std::string_view line) {
  auto& registry = shell::WindowRegistry::instance();
  const QString document = QStringLiteral("Form12");
  registry.close(document);
  if (!store::HandOffFile(shell::app().work, store::kDocumentRequest).write({std::string(line)})) return;
  if (!registry.has(document)) return;
  hide();
  if (!registry.show(document)) show();
}

bool WeightsWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == skin_) {
    // Only the mouse events below are QMouseEvents.
    auto mouse = [event] { return static_cast<QMouseEvent*>(event); };
    // Press, move and release on the skin are all consumed; other events go on to the base class.
    switch (event->type()) {
      case QEvent::MouseButtonPress:
        // The system moves the window as if its caption were dragged; where
        // it cannot, the window follows the pointer itself.
        if (windowHandle() && windowHandle()->startSystemMove()) return true;
        dragging_ = true;
        // The offset from the window's corner keeps the window under the pointer: a press at (500,
        // 300) on a window at (400, 200) stores (100, 100), and a move to (520, 310) puts the
        // window at (420, 210).
        dragFrom_ = mouse()->globalPosition().toPoint() - frameGeometry().topLeft();
        return true;
      case QEvent::MouseMove:
        if (dragging_) move(mouse()->globalPosition().toPoint() - dragFrom_);
        // Moves are consumed only while dragging.
        return dragging_;
      case QEvent::MouseButtonRelease:
        dragging_ = false;
        return true;
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Form2c

LastSupperWindow::LastSupperWindow(QWidget* parent) : QWidget(parent) {
  setWindowTitle(qs(pictures::kSupperCaption));
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  const QImage image = artImage(QStringLiteral("last-supper"));
  auto* picture = new Picture(image, this);
  picture->setObjectName(QStringLiteral("picture"));
  setFixedSize(picture->size());

  struct Entry {
    const char* name;
    const char* caption;
  };
  constexpr Entry kButtons[] = {{"SSCommand6", "Reminder"}, {"SSCommand5", "Believe"},
                                {"SSCommand4", "Fall"},     {"SSCommand3", "Born Again"},
                                {"SSCommand2", "Faith"},    {"SSCommand9", "Ask"},
                                {"SSCommand7", "Exit"}};
  const QString face = QStringLiteral(
      "QPushButton { background: #e9dcc0; border: 2px outset #a08060; padding: 0px 1px;"
      " font-weight: bold; font-size: 8pt; color: #3a2414; }"
      "QPushButton:pressed { border-style: inset; }");
  // The seven buttons share the width left after a 12-pixel margin on each side and 6-pixel gaps:
  // a 600-pixel picture gives (600 − 24 − 36) / 7 = 77 pixels each, by integer division, and they
  // sit 52 pixels above the bottom edge.
  const int count = int(std::size(kButtons)), gap = 6, margin = 12;
  const int w = (width() - 2 * margin - (count - 1) * gap) / count;
  int x = margin;
  for (const Entry& e : kButtons) {
    QPushButton* b = button(this, e.name, QLatin1String(e.caption));
    b->setStyleSheet(face);
    b->setGeometry(x, height() - 52, w, 30);
    x += w + gap;
  }
  auto* hidden = button(this, "SSCommand8", QStringLiteral("New Testament"));
  hidden->hide();

  // Buttons are found by the object names given above, so each name must be unique and match an
  // entry in kButtons.
  auto find = [this](const char* name) { return findChild<QPushButton*>(QLatin1String(name)); };
  connect(find("SSCommand6"), &QPushButton::clicked, this,
          [this] { say(this, pictures::kReminder, pictures::kReminderTitle); });
  connect(find("SSCommand5"), &QPushButton::clicked, this,
          [this] { say(this, pictures::kBelieve, pictures::kBelieveTitle); });
  connect(find("SSCommand4"), &QPushButton::clicked, this, &LastSupperWindow::fall);
  connect(find("SSCommand3"), &QPushButton::clicked, this, [this] {
    // One box per text, in the order kBornAgain holds them.
    for (std::string_view text : pictures::kBornAgain) say(this, text, pictures::kBornAgainTitle);
  });
  connect(find("SSCommand2"), &QPushButton::clicked, this,
          [this] { say(this, pictures::kFaith, pictures::kFaithTitle); });
  connect(find("SSCommand9"), &QPushButton::clicked, this, [this] {
    for (std::string_view text : pictures::kAsk) say(this, text, pictures::kAskTitle);
  });
  connect(find("SSCommand7"), &QPushButton::clicked, this, &QWidget::close);
  shell::centreOnScreen(this);
}

void LastSupperWindow::fall() {
  // Hiding keeps this window to be shown again from Form8a's Exit.
  hide();
  shell::WindowRegistry::instance().show(QStringLiteral("Form8a"));
}

// ---------------------------------------------------------------------------
// Form8a

JesusRisenWindow::JesusRisenWindow(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(qs(pictures::kRisenCaption));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  auto* printItem = menuBar()->addAction(QStringLiteral("Print"));
  printItem->setObjectName(QStringLiteral("printpic1"));
  connect(printItem, &QAction::triggered, this, &JesusRisenWindow::print);

  const QImage image = artImage(QStringLiteral("jesus-risen"));
  picture_ = new Picture(image, this);
  picture_->setObjectName(QStringLiteral("picture"));
  setCentralWidget(picture_);
  // Verses fill the right half of the picture, from 20 pixels right of the middle to 16 pixels
  // from the right edge.
  const int left = picture_->width() / 2 + 20, right = picture_->width() - 16;
  int y = 18;
  int number = 1;
  QFont font = shell::serifFont(10.5, false, false);
  for (std::string_view verse : pictures::kRisenVerses) {
    auto* label = new QLabel(picture_);
    // Labels are numbered Label1 upward in the order of kRisenVerses.
    label->setObjectName(QStringLiteral("Label%1").arg(number++));
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setStyleSheet(QStringLiteral("QLabel { color: white; background: transparent; }"));
    label->setFont(font);
    label->setWordWrap(true);
    label->setText(qs(verse));
    label->setFixedWidth(right - left);
    // With word wrap on and the width fixed, adjustSize sets the height the wrapped text needs;
    // the next verse starts 10 pixels below it.
    label->adjustSize();
    label->move(left, y);
    y += label->height() + 10;
  }
  auto* exit = new shell::ClickLabel(QStringLiteral("Exit"), picture_);
  exit->setObjectName(QStringLiteral("Label7"));
  exit->setAlignment(Qt::AlignCenter);
  exit->setFrameStyle(QFrame::Box | QFrame::Plain);
  exit->setStyleSheet(QStringLiteral("QLabel { background: #f4ead2; border: 2px solid #5a3a22;"
                                     " color: #3a2414; font-weight: bold; }"));
  // Exit sits in the bottom right corner, 16 pixels in from the right and 12 up from the bottom.
  exit->setGeometry(picture_->width() - 86, picture_->height() - 38, 70, 26);
  connect(exit, &shell::ClickLabel::clicked, this, &JesusRisenWindow::exitWindow);
  exit_ = exit;
  adjustSize();
  setFixedSize(sizeHint());
  shell::centreOnScreen(this);
}

void JesusRisenWindow::print() {
  // Only Exit is hidden; the verses are part of the printed picture.
  printWithoutControls(
      this, [this] { exit_->hide(); }, [this] { return picture_->grab().toImage(); },
      [this] { exit_->show(); });
}

void JesusRisenWindow::exitWindow() {
  // This window closes and Form2c is shown again.
  close();
  shell::WindowRegistry::instance().show(QStringLiteral("Form2c"));
}

WeightsWindow::~WeightsWindow() { shell::quietForTeardown(this); }

LastSupperWindow::~LastSupperWindow() { shell::quietForTeardown(this); }

JesusRisenWindow::~JesusRisenWindow() { shell::quietForTeardown(this); }

}  // namespace lumen::maps
