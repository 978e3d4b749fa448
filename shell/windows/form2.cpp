/*
 * Builds the main menu window: three menu labels that open windows by name through the window
 * registry, an Exit label, and a panel of verses, all drawn over a background pixmap that is
 * rebuilt on each resize. The Exit path and the title-bar close share the `ending_` flag.
 * exitProgram sets it before closing, so closeEvent skips its own sequence. A title-bar close sets
 * it itself, closes every other window in mainMenuCloseOrder and leaves the working files in
 * place. removeWorkingFiles tries the patterns in kExitPatterns order and stops at the first one
 * that does not fully succeed.
 */
#include "shell/windows/form2.h"

#include "shell/appcontext.h"
#include "shell/windowregistry.h"
#include "shell/windows/art.h"
#include "shell/windows/clicklabel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QThread>
#include <QVBoxLayout>

#include <system_error>

namespace lumen::shell {
namespace {

// True when some regular file directly in the working root has a name matching the pattern.
// removeWorkingFiles uses it after a removal to detect files left behind.
bool anyMatching(const platform::WorkDir& work, std::string_view pattern) {
  std::error_code ec;
  // The error_code overloads keep the scan from throwing. An error on opening or stepping ends the
  // loop, and it then counts as "no match".
  for (platform::fs::directory_iterator it(work.root(), ec), end; !ec && it != end;
       it.increment(ec)) {
    // A separate code, so an entry whose type cannot be read counts as not a regular file instead
    // of ending the scan.
    std::error_code typeEc;
    if (it->is_regular_file(typeEc) &&
        platform::wildcardMatch(pattern, it->path().filename().string()))
      return true;
  }
  return false;
}

// Every window still on screen, apart from `except`.
void closeRemainingWindows(QWidget* except) {
  // Only visible top-level windows are closed; hidden ones stay. With `except` null, every visible
  // window is closed.
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window != except && window->isWindow() && window->isVisible()) window->close();
}

// The main menu's size: 9600 x 7200 twips (640 x 480 pixels on a common
// screen).
constexpr double kWidthTwips = 9600;
constexpr double kHeightTwips = 7200;

// Hover and keyboard focus share one highlight colour, so a label reached by Tab looks the same as
// one under the mouse. Disabled labels (their window not registered) turn grey.
const char* const kMenuStyle =
    "QLabel { color: #fdf6e3; background: transparent; }"
    "QLabel:hover { color: #ffd98a; }"
    "QLabel:focus { color: #ffd98a; }"
    "QLabel:disabled { color: #8d93a8; }";
const char* const kProverbStyle = "QLabel { color: #efe3c8; background: transparent; }";

}  // namespace

// Example: if "*.fil" removes files and none remain, done becomes 1. If "*.tmp" then makes
// removeMatching return 0, the loop breaks and returns 1, and "tmp*.rtf" is never tried.
int removeWorkingFiles(const platform::WorkDir& work) {
  int done = 0;
  for (std::string_view pattern : kExitPatterns) {
    if (work.removeMatching(pattern) == 0 || anyMatching(work, pattern)) break;
    ++done;
  }
  return done;
}

const QStringList& mainMenuCloseOrder() {
  // Built once on first call. The order is the closing sequence, with "Form2" last. closeEvent
  // works on a copy, so the shared list is never changed.
  static const QStringList order = {
      "NTFORM1", "OTFORM1", "Form2c",  "Form2f",  "Form1",   "Form1w",  "Form3",  "Form4",
      "Form5",   "Form6",   "Form7",   "Form8",   "Form8a",  "frmAbout", "FormNa", "FormNH",
      "FormTa",  "Form9",   "Form14",  "Form15",  "Form10",  "Form11",  "Form12", "Form13",
      "FORM21",  "Form22a", "Form22c", "Form23",  "frmMain", "Formp14", "Form2"};
  return order;
}

Form2::Form2(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("Form2"));
  // Escape does not end the program.
  setProperty(kEscapeKeepsOpen, true);
  setWindowTitle(QString::fromLatin1(kMainMenuCaption));
  // No maximize button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(28, 36, 28, 22);
  layout->setSpacing(14);

  ClickLabel* oldTestament =
      addMenuLabel("Label4", QStringLiteral("Old Testament"), QStringLiteral("Click to open Old Testament"));
  ClickLabel* newTestament =
      addMenuLabel("Label3", QStringLiteral("New Testament"), QStringLiteral("Click to open New Testament"));
  ClickLabel* preface = addMenuLabel("Label5", QStringLiteral("Preface to the King James Version"),
                                     QStringLiteral("Click to open Preface"));
  ClickLabel* exitLabel = addMenuLabel("Label1", QStringLiteral("Exit"), QStringLiteral("Exit Bible program"));

  // A label whose window has no registry entry is disabled and drawn grey by kMenuStyle. Exit is
  // always enabled.
  const auto& registry = WindowRegistry::instance();
  oldTestament->setEnabled(registry.has(QStringLiteral("OTFORM1")));
  newTestament->setEnabled(registry.has(QStringLiteral("NTFORM1")));
  preface->setEnabled(registry.has(QStringLiteral("Formp14")));
  connect(oldTestament, &ClickLabel::clicked, this, [this] { showWindow(QStringLiteral("OTFORM1")); });
  connect(newTestament, &ClickLabel::clicked, this, [this] { showWindow(QStringLiteral("NTFORM1")); });
  connect(preface, &ClickLabel::clicked, this, [this] { showWindow(QStringLiteral("Formp14")); });
  connect(exitLabel, &ClickLabel::clicked, this, &Form2::exitProgram);

  // Small gap, the three Testament/preface labels centred, a wider gap before Exit, then a stretch
  // that pushes the verse panel to the bottom.
  layout->addSpacing(6);
  for (QLabel* label : {oldTestament, newTestament, preface}) layout->addWidget(label, 0, Qt::AlignHCenter);
  layout->addSpacing(10);
  layout->addWidget(exitLabel, 0, Qt::AlignHCenter);
  layout->addStretch(1);

  // Proverbs 30:3-4 on a veil of shade so that it reads over the hills.
  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("proverbPanel"));
  panel->setStyleSheet(QStringLiteral(
      "#proverbPanel { background: rgba(6, 12, 26, 150); border-radius: 8px; }"));
  auto* verses = new QVBoxLayout(panel);
  verses->setContentsMargins(14, 10, 14, 10);
  verses->setSpacing(3);
  // Each verse label is parented to the panel and word-wrapped in the serif italic font.
  auto proverb = [&](const char* name, const QString& text) {
    auto* label = new QLabel(text, panel);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setFont(serifFont(10.5, false, true));
    label->setStyleSheet(QString::fromLatin1(kProverbStyle));
    return label;
  };
  verses->addWidget(proverb("Label6", QStringLiteral(
      "Proverb:30:3: I neither learned wisdom, nor have the knowledge of the holy.")));
  verses->addWidget(proverb("Label7", QStringLiteral(
      "Proverb:30:4: Who hath ascended up into heaven, or descended? who hath gathered the wind "
      "in his fists? who hath bound the waters in a garment? who hath established all the ends "
      "of the earth? what is his name, ")));
  // The last verse is split into two non-wrapping labels in a row with a trailing stretch, so both
  // pieces stay side by side on one left-aligned line.
  auto* lastLine = new QHBoxLayout;
  lastLine->setSpacing(0);
  QLabel* sonsName = proverb("Label8", QStringLiteral("and what is his son's name, "));
  QLabel* canstTell = proverb("Label9", QStringLiteral("if thou canst tell?"));
  sonsName->setWordWrap(false);
  canstTell->setWordWrap(false);
  lastLine->addWidget(sonsName);
  lastLine->addWidget(canstTell);
  lastLine->addStretch(1);
  verses->addLayout(lastLine);
  layout->addWidget(panel);

  // Loading the main menu makes the settings file when it is missing.
  app().settings().createDefaults();

  // Runs last, once the layout holds every widget it is given.
  fixSizeAndCentre(this, layout, kWidthTwips, kHeightTwips);
}

Form2::~Form2() { shell::quietForTeardown(this); }

// The label is parented to the window but not added to any layout; the caller places it.
ClickLabel* Form2::addMenuLabel(const char* name, const QString& caption, const QString& toolTip) {
  auto* label = new ClickLabel(caption, this);
  label->setObjectName(QString::fromLatin1(name));
  label->setToolTip(toolTip);
  label->setFont(serifFont(18, true));
  label->setStyleSheet(QString::fromLatin1(kMenuStyle));
  // QLabel needs WA_Hover for the :hover rule in kMenuStyle to take effect.
  label->setAttribute(Qt::WA_Hover);
  // Reached by Tab and the arrow keys, chosen with Enter.
  label->setFocusPolicy(Qt::StrongFocus);
  // The label takes ownership of the shadow effect through setGraphicsEffect.
  auto* shadow = new QGraphicsDropShadowEffect(label);
  shadow->setBlurRadius(10);
  shadow->setOffset(0, 1.5);
  shadow->setColor(QColor(0, 0, 0, 220));
  label->setGraphicsEffect(shadow);
  return label;
}

void Form2::showWindow(const QString& name) { WindowRegistry::instance().show(name); }

// The steps run in order: first the working files are removed, then the registry closes its
// windows, then this window closes, then anything still visible closes.
void Form2::exitProgram() {
  removeWorkingFiles(app().work);
  // End at once: every window closes, the main menu without its own
  // closing sequence.
  ending_ = true;
  WindowRegistry::instance().closeInOrder(mainMenuCloseOrder());
  close();
  // Catches visible windows that the close order does not name.
  closeRemainingWindows(nullptr);
  // The exit request is made only when an event loop is running, for example not when called
  // before exec.
  if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

void Form2::closeEvent(QCloseEvent* event) {
  // A second close, after either path has set `ending_`, falls through and is only accepted.
  if (!ending_) {
    // Closed by its title bar: every other window closes in the fixed
    // order; the working files stay.
    ending_ = true;
    QStringList order = mainMenuCloseOrder();
    // Takes this window out of the sequence, so the registry does not close it again while its own
    // close is in progress.
    order.removeAll(objectName());
    WindowRegistry::instance().closeInOrder(order);
    closeRemainingWindows(this);
  }
  event->accept();
}

void Form2::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Solid colour when no pixmap is there: before the first resize, or when the art cannot be
  // loaded.
  if (background_.isNull()) painter.fillRect(rect(), QColor(0x1f, 0x32, 0x60));
  else painter.drawPixmap(rect(), background_);
}

void Form2::resizeEvent(QResizeEvent* event) {
  // The pixmap is rebuilt at the new size and device pixel ratio, so paintEvent draws it without
  // stretching an old image.
  background_ = artPixmap(QString::fromLatin1(kArtMenuBackground), size(), devicePixelRatioF());
  QWidget::resizeEvent(event);
}

}  // namespace lumen::shell
