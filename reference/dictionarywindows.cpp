/*
 * Builds the widgets of the tabbed and two-pane dictionary windows and of the not-found pop-up,
 * and connects them to the look-up functions. A RichEntryBox reports a selection once it is
 * complete. The window passes that text through the clipboard, converts it to CP-1252 and calls
 * crossReferenceJump; on success it reloads a box from the working file that the jump built.
 * Opening asks openTabbedDictionary or openTwoPaneDictionary which files to load. Every pop-up
 * closes itself after the shared pause in gPause.
 */
#include "reference/dictionarywindows.h"
#include "shell/windowregistry.h"

#include "platform/cp1252.h"
#include "shell/appcontext.h"
#include "shell/highlight.h"
#include "shell/qtconvert.h"
#include "shell/richtext/rtfreader.h"
#include "shell/statushints.h"
#include "shell/twips.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace lumen::reference {

namespace {

using shell::app;

// Shared by every NotFoundPopup, and read each time one is shown, so setPause also changes pop-ups
// that already exist but are shown later. The default is half a second.
std::chrono::milliseconds gPause{500};

// Each byte becomes one Latin-1 character. The length is passed because a string_view need not end
// in a null.
QString qs(std::string_view text) { return QString::fromLatin1(text.data(), qsizetype(text.size())); }

// The font goes through shell::FontSettings and the application's font table, not straight into a
// QFont.
QFont storedFont(const char* name, double size) {
  shell::FontSettings settings;
  settings.name = name;
  settings.size = size;
  return shell::toQFont(settings, app().fonts);
}

// The normal pointer again, whatever look-up left the hourglass up.
void normalPointer() {
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

// A single OK button with the information icon, reported through the application's message
// routine.
void information(QWidget* parent, std::string_view text, std::string_view title) {
  app().message(parent, shell::Message{qs(text), qs(title), shell::Buttons::Ok, shell::Icon::Information,
                                       std::nullopt});
}

// The tab marker: a small open book with a red ribbon, drawn here.
QPixmap markerPicture(const QWidget* on) {
  // Drawn at the widget's pixel ratio so the 16 by 16 picture stays sharp; with a ratio of 2 the
  // pixmap holds 32 by 32 real pixels.
  const qreal ratio = on->devicePixelRatioF();
  QPixmap picture(QSize(16, 16) * ratio);
  picture.setDevicePixelRatio(ratio);
  // Only the book itself shows on the tab.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(0, 0, 96), 1.2));
  painter.setBrush(QColor(250, 246, 232));
  // The two pages mirror each other about x = 8. Each runs from the top of the spine (8, 4),
  // curves out to its outer edge, goes down, and curves back to the foot of the spine (8, 13.5).
  QPainterPath left, right;
  left.moveTo(8, 4);
  left.cubicTo(6, 2.5, 3, 2.5, 1.5, 3.5);
  left.lineTo(1.5, 13);
  left.cubicTo(3, 12, 6, 12, 8, 13.5);
  left.closeSubpath();
  right.moveTo(8, 4);
  right.cubicTo(10, 2.5, 13, 2.5, 14.5, 3.5);
  right.lineTo(14.5, 13);
  right.cubicTo(13, 12, 10, 12, 8, 13.5);
  right.closeSubpath();
  painter.drawPath(left);
  painter.drawPath(right);
  // The ribbon has no outline and is painted after the pages, so it lies over the right page.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(200, 24, 24));
  painter.drawPolygon(QPolygonF({QPointF(10, 3.2), QPointF(12, 2.9), QPointF(12, 9), QPointF(11, 8),
                                 QPointF(10, 9)}));
  return picture;
}

// The object name lets the action be found by name. The menu is the connection's context, so the
// call is dropped once the menu is gone.
void addItem(QMenu* menu, const QString& text, const char* name, std::function<void()> run) {
  QAction* action = menu->addAction(text);
  action->setObjectName(QLatin1String(name));
  QObject::connect(action, &QAction::triggered, menu, std::move(run));
}

// Same as addItem, but for an item placed directly on the bar; the action is returned.
QAction* addBarItem(QMenuBar* bar, const QString& text, const char* name, std::function<void()> run) {
  QAction* action = bar->addAction(text);
  action->setObjectName(QLatin1String(name));
  QObject::connect(action, &QAction::triggered, bar, std::move(run));
  return action;
}

// A drop-down menu hooked up through shell::playClickOnOpen.
QMenu* addSoundingMenu(QMenuBar* bar, const QString& title, const char* name) {
  QMenu* menu = bar->addMenu(title);
  menu->setObjectName(QLatin1String(name));
  shell::playClickOnOpen(menu);
  return menu;
}

}  // namespace

// ---------------------------------------------------------------------------
// Rich-text box

RichEntryBox::RichEntryBox(QWidget* parent) : QTextEdit(parent) {
  // Read-only, yet still selectable by mouse and keyboard, so selectionChanged keeps firing for
  // the jumps.
  setReadOnly(true);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Fixed white background and black text, whatever the platform palette is.
  QPalette colours = palette();
  colours.setColor(QPalette::Base, Qt::white);
  colours.setColor(QPalette::Text, Qt::black);
  setPalette(colours);
  // Every selection change passes through selectionMoved, which decides whether to report it now
  // or later.
  connect(this, &QTextEdit::selectionChanged, this, &RichEntryBox::selectionMoved);
}

bool RichEntryBox::loadFile(const std::filesystem::path& path) {
  // While loading_ is set, selection changes caused by replacing the document are not reported.
  loading_ = true;
  const bool loaded = richtext::loadRtfFile(*this, path);
  loading_ = false;
  // A drag that began before the load must not report old text when the button is released.
  pending_ = false;
  return loaded;
}

void RichEntryBox::selectWordAt(int position) {
  setTextCursor(shell::wordAt(*document(), position));
}

// Three cases. During a load nothing is reported. While the left button is held the report waits
// for the release. Otherwise, for keyboard or program changes, it is reported at once. A drag
// across three words fires many selectionChanged signals but only one selectionTaken.
void RichEntryBox::selectionMoved() {
  if (loading_) return;
  if (pressed_) {
    pending_ = true;  // taken when the button is released
    return;
  }
  emit selectionTaken(textCursor().selectedText());
}

void RichEntryBox::mousePressEvent(QMouseEvent* event) {
  // Only the left button defers reports. The flag is set before the base handler so that the
  // selection changes it makes are deferred.
  if (event->button() == Qt::LeftButton) pressed_ = true;
  QTextEdit::mousePressEvent(event);
}

void RichEntryBox::mouseReleaseEvent(QMouseEvent* event) {
  // The base handler runs first so the selection is final before it is reported.
  QTextEdit::mouseReleaseEvent(event);
  if (event->button() != Qt::LeftButton) return;
  pressed_ = false;
  if (pending_) {
    pending_ = false;
    emit selectionTaken(textCursor().selectedText());
  }
}

void RichEntryBox::mouseDoubleClickEvent(QMouseEvent* event) {
  // Other buttons keep Qt's default double-click behaviour.
  if (event->button() != Qt::LeftButton) {
    QTextEdit::mouseDoubleClickEvent(event);
    return;
  }
  // The word is taken at once; the release that follows finds nothing new.
  pressed_ = false;
  // pressed_ is cleared before the word is selected, so selectWordAt's change is reported at once
  // through selectionMoved. The release that follows then finds neither flag set.
  pending_ = false;
  selectWordAt(cursorForPosition(event->position().toPoint()).position());
  // The base handler is not called, so Qt's own word selection cannot replace the one made by
  // shell::wordAt.
  event->accept();
}

QString selectionThroughClipboard(QString selected) {
  return shell::highlightThroughClipboard(std::move(selected));
}

// ---------------------------------------------------------------------------
// Form11

TabbedDictionaryWindow::TabbedDictionaryWindow(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("Form11"));
  setWindowTitle(QStringLiteral("Dictionary"));

  auto* client = new QWidget(this);
  setCentralWidget(client);
  auto* layout = new QVBoxLayout(client);
  layout->setContentsMargins(4, 4, 4, 4);
  auto* splitter = new QSplitter(Qt::Vertical, client);
  splitter->setObjectName(QStringLiteral("Splitter1"));
  splitter->setChildrenCollapsible(false);
  layout->addWidget(splitter);

  tabs_ = new QTabWidget(splitter);
  tabs_->setObjectName(QStringLiteral("SSTab1"));
  tabs_->setDocumentMode(false);
  // Index order is Eastons, Naves, Torry, the same order as the tab indexes that open() takes from
  // int(ReferenceWork).
  static const char* const kCaptions[3] = {"Eastons Bible Dictionary", "Naves Topics", "Torry Topics"};
  // The tab boxes' first text stays when a work had no entry.
  static const struct {
    // The number of spaces put before the text.
    int indent;
    const char* text;
  } kInitial[3] = {{27, "Selection not in Eastons index."},
                   {29, "Selection not in Naves index."},
                   {30, "Selection not in Torrys index."}};
  const QFont sansSerif = storedFont("MS Sans Serif", 12);
  // Four boxes. Boxes 0 to 2 each sit on their own tab page; box 3 sits below the tabs in the
  // splitter. boxes_[i] is RichTextBox(i+1).
  for (int i = 0; i < 4; ++i) {
    auto* box = new RichEntryBox();
    box->setObjectName(QStringLiteral("RichTextBox%1").arg(i + 1));
    boxes_[std::size_t(i)] = box;
    if (i < 3) {
      auto* page = new QWidget(tabs_);
      page->setObjectName(QStringLiteral("Tab%1").arg(i));
      auto* pageLayout = new QVBoxLayout(page);
      pageLayout->setContentsMargins(2, 2, 2, 2);
      box->setParent(page);
      pageLayout->addWidget(box);
      tabs_->addTab(page, QLatin1String(kCaptions[i]));
      box->setFont(sansSerif);
      box->setPlainText(QString(kInitial[i].indent, QLatin1Char(' ')) + QLatin1String(kInitial[i].text));
    } else {
      box->setParent(splitter);
      box->setFont(sansSerif);
    }
    // The cast ties box i to JumpBox value i, and jump() uses that value to index boxes_ again.
    const JumpBox jumpBox = JumpBox(i);
    connect(box, &RichEntryBox::selectionTaken, this,
            [this, jumpBox](const QString& text) { jump(jumpBox, text); });
  }
  // Sets the splitter order: the tab control first, the fourth box second. The stretch factors and
  // setSizes rely on this order.
  splitter->addWidget(tabs_);
  splitter->addWidget(boxes_[3]);
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 2);

  // A hidden label that only holds the marker pixmap; markTab reads the pixmap back from it.
  marker_ = new QLabel(client);
  marker_->setObjectName(QStringLiteral("Picture1"));
  marker_->setPixmap(markerPicture(this));
  marker_->hide();

  QMenuBar* bar = menuBar();
  addBarItem(bar, QStringLiteral("Exit"), "Exit1", [this] {
    // The pointer is restored before closing, in case a look-up left it changed.
    normalPointer();
    close();
  });
  QMenu* back = addSoundingMenu(bar, QStringLiteral("Back"), "Backsub");
  addItem(back, QStringLiteral("Eastons"), "Eastc", [this] { this->back(ReferenceWork::Easton); });
  addItem(back, QStringLiteral("Naves"), "NavC", [this] { this->back(ReferenceWork::Nave); });
  addItem(back, QStringLiteral("Torry"), "Tor1", [this] { this->back(ReferenceWork::Torrey); });
  QMenu* print = addSoundingMenu(bar, QStringLiteral("Print"), "Print1");
  addItem(print, QStringLiteral("Top Window"), "Wintop", [this] { printTop(); });
  addItem(print, QStringLiteral("Bottom Window"), "Winbot", [this] { printBottom(); });
  addBarItem(bar, QStringLiteral("Help"), "Helpit1", [this] { help(); });

  // The size is given in twips (1/1440 inch) and converted for this widget's screen.
  resize(shell::twipsToPixels(10200, 8600, this));
  // Three fifths of the window height go to the tabs and two fifths to the bottom box; a height of
  // 573 gives 343 and 229 after integer division.
  splitter->setSizes({height() * 3 / 5, height() * 2 / 5});

  // Runs inside the constructor, so the boxes are filled before the window is first shown.
  open();
}

TabbedDictionaryWindow::~TabbedDictionaryWindow() { shell::quietForTeardown(this); }

void TabbedDictionaryWindow::open() {
  const platform::WorkDir& dir = app().work;
  // Gives a marked and a ready flag for each work, indexed by int(work), which is also the tab
  // index.
  const std::array<TabOpening, 3> opened = openTabbedDictionary(dir);
  for (ReferenceWork work : kReferenceWorks) {
    const int tab = int(work);
    // A marked tab gets the icon even when its file is not loaded. A tab that is not ready keeps
    // its "not in index" text.
    if (opened[std::size_t(tab)].marked) markTab(tab);
    if (opened[std::size_t(tab)].ready) boxes_[std::size_t(tab)]->loadFile(dir.path(referenceFiles(work).built));
  }
}

void TabbedDictionaryWindow::markTab(int tab) {
  marked_[std::size_t(tab)] = true;
  // The icon comes from the marker label's pixmap.
  tabs_->setTabIcon(tab, QIcon(marker_->pixmap()));
}

void TabbedDictionaryWindow::selectTab(int tab) {
  // Indexes outside the tab control are ignored.
  if (tab >= 0 && tab < tabs_->count()) tabs_->setCurrentIndex(tab);
}

int TabbedDictionaryWindow::selectedTab() const { return tabs_->currentIndex(); }

bool TabbedDictionaryWindow::tabMarked(int tab) const {
  // Out-of-range tabs count as not marked.
  return tab >= 0 && tab < 3 && marked_[std::size_t(tab)];
}

RichEntryBox* TabbedDictionaryWindow::box(int number) const {
  // Numbering starts at 1: box(4) gives boxes_[3], while box(0) or box(5) gives nullptr.
  return number >= 1 && number <= 4 ? boxes_[std::size_t(number - 1)] : nullptr;
}

void TabbedDictionaryWindow::back(ReferenceWork tab) {
  const platform::WorkDir& dir = app().work;
  // tabbedBack is told whether the tab was marked. On success the work's back file always goes
  // into the bottom box, whichever tab is shown.
  if (tabbedBack(dir, tab, tabMarked(int(tab)))) boxes_[3]->loadFile(dir.path(referenceFiles(tab).back));
}

// What is printed depends on the selected tab index.
void TabbedDictionaryWindow::printTop() { printTabbedTop(app().work, app().editors(), selectedTab()); }

void TabbedDictionaryWindow::printBottom() { printTabbedBottom(app().work, app().editors()); }

void TabbedDictionaryWindow::help() { information(this, kTabbedHelpText, kHelpDictionaryTitle); }

void TabbedDictionaryWindow::jump(JumpBox box, const QString& selection) {
  // The selection comes back trimmed from the clipboard and is converted to CP-1252 before the
  // look-up.
  const std::string taken = platform::toCp1252(selectionThroughClipboard(selection));
  const platform::WorkDir& dir = app().work;
  // A failed jump leaves every box and the caption as they were.
  if (!crossReferenceJump(dir, taken, box)) return;
  boxes_[std::size_t(box)]->loadFile(dir.path(kTwoPaneBuilt));
  // The caption changes only when jumpCaption gives text.
  if (const auto caption = jumpCaption(box); !caption.empty()) setWindowTitle(qs(caption));
}

// ---------------------------------------------------------------------------
// Form1

TwoPaneDictionaryWindow::TwoPaneDictionaryWindow(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Bible Dictionary"));

  auto* client = new QWidget(this);
  setCentralWidget(client);
  auto* layout = new QVBoxLayout(client);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(0);
  // One tab whose caption stays empty until open() sets it.
  strip_ = new QTabBar(client);
  strip_->setObjectName(QStringLiteral("TabStrip1"));
  strip_->setExpanding(false);
  strip_->addTab(QString());
  layout->addWidget(strip_);

  auto* splitter = new QSplitter(Qt::Vertical, client);
  splitter->setObjectName(QStringLiteral("Splitter1"));
  splitter->setChildrenCollapsible(false);
  // A stretch of 1 gives all extra height to the splitter.
  layout->addWidget(splitter, 1);
  upper_ = new RichEntryBox(splitter);
  upper_->setObjectName(QStringLiteral("RichTextBox1"));
  lower_ = new RichEntryBox(splitter);
  lower_->setObjectName(QStringLiteral("RichTextBox2"));
  connect(upper_, &RichEntryBox::selectionTaken, this,
          [this](const QString& text) { jump(JumpBox::TwoPaneUpper, text); });
  connect(lower_, &RichEntryBox::selectionTaken, this,
          [this](const QString& text) { jump(JumpBox::TwoPaneLower, text); });

  QMenuBar* bar = menuBar();
  addBarItem(bar, QStringLiteral("Exit"), "Tabexit", [this] {
    normalPointer();
    close();
  });
  addBarItem(bar, QStringLiteral("Back"), "tabback", [this] { back(); });
  QMenu* print = addSoundingMenu(bar, QStringLiteral("Print"), "tabprt");
  addItem(print, QStringLiteral("Top window"), "prttop", [this] { this->print(true); });
  addItem(print, QStringLiteral("Bottom Window"), "Prtbot", [this] { this->print(false); });
  addBarItem(bar, QStringLiteral("Help"), "tabhelp", [this] { help(); });

  resize(shell::twipsToPixels(9600, 8400, this));
  splitter->setSizes({height() * 3 / 5, height() * 2 / 5});

  open();
}

TwoPaneDictionaryWindow::~TwoPaneDictionaryWindow() { shell::quietForTeardown(this); }

void TwoPaneDictionaryWindow::open() {
  const platform::WorkDir& dir = app().work;
  const TwoPaneOpening opened = openTwoPaneDictionary(dir);
  // The caption is set whenever it is not empty, whatever the outcome.
  if (!opened.tabCaption.empty()) strip_->setTabText(0, qs(opened.tabCaption));
  switch (opened.outcome) {
    case TwoPaneOpening::Outcome::TooLarge:
      // Makes setVisible close the window when it is shown.
      refused_ = true;
      // Parented to the active window, because this window is still being built and is not shown.
      app().message(QApplication::activeWindow(),
                    shell::Message{qs(kTooLargeText), QStringLiteral("Try Again"), shell::Buttons::Ok,
                                   shell::Icon::Information, std::nullopt});
      break;
    case TwoPaneOpening::Outcome::Ready:
      upper_->loadFile(dir.path(kTwoPaneBuilt));
      break;
    case TwoPaneOpening::Outcome::Empty:
    // Empty or failed requests leave both boxes empty.
    case TwoPaneOpening::Outcome::Failed:
      break;
  }
}

void TwoPaneDictionaryWindow::setVisible(bool visible) {
  QMainWindow::setVisible(visible);
  // A refused request closes the window as soon as it is shown.
  if (visible && refused_) close();
}

void TwoPaneDictionaryWindow::back() {
  const platform::WorkDir& dir = app().work;
  // Back entries always go into the lower box.
  if (twoPaneBack(dir)) lower_->loadFile(dir.path(kTwoPaneBack));
}

void TwoPaneDictionaryWindow::print(bool upper) { printTwoPane(app().work, app().editors(), upper); }

void TwoPaneDictionaryWindow::help() { information(this, kTwoPaneHelpText, kHelpDictionaryTitle); }

void TwoPaneDictionaryWindow::jump(JumpBox box, const QString& selection) {
  const std::string taken = platform::toCp1252(selectionThroughClipboard(selection));
  const platform::WorkDir& dir = app().work;
  if (!crossReferenceJump(dir, taken, box)) return;
  (box == JumpBox::TwoPaneUpper ? upper_ : lower_)->loadFile(dir.path(kTwoPaneBuilt));
}

// ---------------------------------------------------------------------------
// Formsrch

NotFoundPopup::NotFoundPopup(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("Formsrch"));
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, shell::toQColor(0x00FFFFC0));
  colours.setColor(QPalette::WindowText, shell::toQColor(0x00400000));
  setPalette(colours);

  auto* label = new QLabel(qs(kNotFoundInReference), this);
  label->setObjectName(QStringLiteral("Label1"));
  label->setAlignment(Qt::AlignCenter);
  label->setFont(storedFont("Arial", 15.75));
  label->setPalette(colours);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(label);

  // 4695 by 390 twips, widened when the face shows the line wider.
  QSize size = shell::twipsToPixels(4695, 390, this);
  // At least the text's width plus two average character widths, and the text height plus 4
  // pixels.
  const QFontMetrics metrics(label->font());
  size = size.expandedTo(QSize(metrics.horizontalAdvance(label->text()) + metrics.averageCharWidth() * 2,
                               metrics.height() + 4));
  setFixedSize(size);
  // Centred on the primary screen's free area. Without a primary screen the position is left
  // unchanged.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());

  // Fires once and closes the pop-up.
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &QWidget::close);
  // The click sounds when the pop-up is built, not when it is shown.
  app().playClick();
}

NotFoundPopup::~NotFoundPopup() { shell::quietForTeardown(this); }

void NotFoundPopup::setPause(std::chrono::milliseconds pause) { gPause = pause; }

std::chrono::milliseconds NotFoundPopup::pause() { return gPause; }

void NotFoundPopup::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Restarts at every show with the pause that is current at that moment.
  timer_.start(gPause);
}

}  // namespace lumen::reference
