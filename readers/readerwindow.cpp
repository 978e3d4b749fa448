/*
 * Builds one main window for either testament from a ReaderProfile and runs its controls. The
 * constructor makes the controls, then the menus, then the hints, and decides once, from the
 * window registry and the reader command table, which items and buttons are enabled. Choosing a
 * book clicks the hidden fill button; choosing or stepping a chapter, or toggling Strong's, clicks
 * the hidden display button. displayChapter then reads this reader's font and colour settings,
 * asks readers::displayChapter for the text and reports its status. Tool-strip clicks go through
 * runTool and the strip's highlighting through applyLook.
 */
#include "readers/readerwindow.h"

#include "platform/cp1252.h"
#include "platform/programs.h"
#include "readers/art.h"
#include "readers/chapterdisplay.h"
#include "readers/readercommands.h"
#include "readers/strongslookup.h"
#include "readers/testamentsearch.h"
#include "reference/strongsentry.h"
#include "shell/appcontext.h"
#include "shell/clock.h"
#include "shell/highlight.h"
#include "shell/qtconvert.h"
#include "shell/statushints.h"
#include "shell/twips.h"
#include "shell/windowregistry.h"
#include "shell/waitpointer.h"
#include "store/handoff.h"
#include "store/versekey.h"

#include <QApplication>
#include <algorithm>
#include <QCheckBox>
#include <QDateTime>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QListWidget>
#include <QMenuBar>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QSvgRenderer>
#include <QTimer>
#include <QVBoxLayout>
#include <qdrawutil.h>

namespace lumen::readers {

using shell::app;
using shell::Answer;
using shell::Buttons;
using shell::Icon;
using shell::Message;
using shell::WindowRegistry;

namespace {

// Converts by the view's size, so the text need not be null-terminated; every profile text reaches
// Qt through here.
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }


// Message of the Search menu's help item, shown by searchHelp under the title Help Search.
const QString kSearchHelp = QStringLiteral(
    "(1) Highlight by dragging the mouse over\n"
    "   a word in the textbox.\n"
    "(2) Click Search\n"
    "(3) Click Old or New Testament.\n"
    " \n"
    "Click Find to locate a word or phrase in the textbox.\n"
    " \n"
    "Click Case sensitive to set on or off.\n"
    "Click Match whole words to set on or off.");

// A menu item or button of a later window: usable only when that window is
// registered.
bool windowAvailable(std::string_view window) {
  // An empty name counts as unavailable without asking the registry.
  return !window.empty() && WindowRegistry::instance().has(qs(window));
}

// Closes a window so that its next show makes it anew (it reads its hand-off
// file while it loads): the closed window is gone at once, not at the next
// turn of the event loop.
void closeForGood(const QString& name) {
  // The registry's close may leave the widget existing. If it can still be found and is hidden, it
  // is deleted here; a window still visible after close is left alone.
  auto& registry = WindowRegistry::instance();
  registry.close(name);
  if (QWidget* closing = registry.find(name)) {
    if (!closing->isVisible()) delete closing;
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// Controls

void ReaderTextBox::mouseDoubleClickEvent(QMouseEvent* event) {
  // Only a left double-click picks a word; other buttons keep the standard behaviour.
  if (event->button() != Qt::LeftButton) {
    QPlainTextEdit::mouseDoubleClickEvent(event);
    return;
  }
  // Replaces the default selection with the word around the clicked position, as shell::wordAt
  // finds it, so readHighlight later gets that word. The signal then lets the window choose
  // between a Strong's and a reference look-up.
  setTextCursor(shell::wordAt(*document(), cursorForPosition(event->position().toPoint()).position()));
  event->accept();
  emit wordDoubleClicked();
}

void DropDownBox::showPopup() {
  // Emitted before the list opens, so the status-panel hint is already set while the popup is
  // shown.
  emit popupOpening();
  QComboBox::showPopup();
}

void ToolStripButton::setHighlight(shell::Highlight look) {
  // No repaint when the look is unchanged.
  if (look_ == look) return;
  look_ = look;
  update();
}

void ToolStripButton::enterEvent(QEnterEvent* event) {
  QToolButton::enterEvent(event);
  // Base handling first, then the signal that the window turns into highlight changes for this
  // button's run.
  emit entered();
}

void ToolStripButton::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  QStyleOptionToolButton option;
  initStyleOption(&option);
  // The strip draws its own highlight; the style's hover look stays off.
  option.state &= ~(QStyle::State_MouseOver | QStyle::State_Raised);
  const QRect r = rect();
  // A highlighted button gets a pale fill inside a raised one-pixel panel. A pressed one gets a
  // sunken panel on top, and the style then draws the icon or caption over both.
  if (highlighted()) {
    p.fillRect(r.adjusted(1, 1, -1, -1), QColor(255, 246, 214));
    qDrawShadePanel(&p, r, palette(), false, 1);
  }
  if (isDown()) qDrawShadePanel(&p, r, palette(), true, 1);
  p.drawComplexControl(QStyle::CC_ToolButton, option);
}

// The renderer is a child of this widget and is deleted with it.
ArtPicture::ArtPicture(const QString& art, QWidget* parent)
    : QWidget(parent), renderer_(new QSvgRenderer(artPath(art), this)) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Prefers the art's natural size.
QSize ArtPicture::sizeHint() const { return renderer_->defaultSize(); }

void ArtPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QSizeF size = renderer_->defaultSize();
  // When the renderer reports an empty size, nothing is painted, and no scaling from zero is
  // tried.
  if (size.isEmpty()) return;
  // Fits the art inside the widget, keeping its proportions, and centres it: 400 by 300 art in an
  // 800 by 300 widget stays 400 by 300, with 200 pixels free on each side.
  size.scale(QSizeF(this->size()), Qt::KeepAspectRatio);
  QRectF target(QPointF(0, 0), size);
  target.moveCenter(QRectF(rect()).center());
  renderer_->render(&p, target);
}

// ---------------------------------------------------------------------------
// The window

ReaderWindow::ReaderWindow(const ReaderProfile& profile, QWidget* parent)
    : QMainWindow(parent), profile_(profile) {
  // initArt runs before artIcon and the ArtPicture below are used.
  initArt();
  setObjectName(qs(profile_.windowName));
  setWindowTitle(qs(profile_.title));
  setWindowIcon(artIcon(qs(profile_.windowIcon)));
  // Starting size of the text font: 12 for the New Testament, 10 for the Old. displayChapter
  // replaces it from settings or defaults on the first display.
  font_.size = profile_.testament == Testament::New ? 12 : 10;  // the design font

  // Order matters: wireHints attaches hints to the side buttons, strip buttons, text box and
  // picture that buildControls creates, and it uses the hints_ made there.
  buildControls();
  buildMenus();
  wireHints();

  // Load: the clock, the book list, the first chapter list.
  timer_ = new QTimer(this);
  timer_->setObjectName(QStringLiteral("Timer1"));
  // Each one-second tick rewrites the window title with the current time.
  timer_->setInterval(1000);
  connect(timer_, &QTimer::timeout, this, &ReaderWindow::tick);
  timer_->start();
  for (const data::BookRow& row : data::books(profile_.testament)) books_->addItem(qs(row.name));
  // Until a book is chosen, the chapter list holds 1 to firstChapterList, e.g. 1 to 150 in the Old
  // Testament reader.
  for (int n = 1; n <= profile_.firstChapterList; ++n) chapters_->addItem(QString::number(n));
  // Index -1 leaves both boxes with no current item, so the window opens with them empty.
  books_->setCurrentIndex(-1);
  chapters_->setCurrentIndex(-1);

  setMinimumSize(shell::twipsToPixels(profile_.minWidthTwips, profile_.minHeightTwips, this));
  // Starts 3600 twips wider and 1500 twips taller than the minimum. At 1440 twips to the inch on a
  // 96 dpi screen, that is 240 by 100 pixels more.
  resize(shell::twipsToPixels(profile_.minWidthTwips + 3600, profile_.minHeightTwips + 1500, this));
  if (QScreen* screen = this->screen()) {
    QRect area = screen->availableGeometry();
    // Centres the window on its screen's available area; without a screen it keeps its default
    // position.
    move(area.center() - rect().center());
  }
}

ReaderWindow::~ReaderWindow() { shell::quietForTeardown(this); }

void ReaderWindow::buildControls() {
  // The central widget. Its palette carries the background colour set by applyBackground, and
  // eventFilter watches it for resizes and clicks.
  background_ = new QWidget(this);
  background_->setObjectName(QStringLiteral("background"));
  background_->setAutoFillBackground(true);
  setCentralWidget(background_);
  // The tool strip runs the full width; the rest keeps a margin.
  auto* outer = new QVBoxLayout(background_);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  auto* page = new QVBoxLayout;
  // Side margins of 175 twips, converted for this window's horizontal resolution.
  const int side = shell::twipsToPixelsX(175, this);
  page->setContentsMargins(side, 6, side, 4);
  page->setSpacing(6);

  ribbon_ = new QFrame(background_);
  ribbon_->setObjectName(QStringLiteral("SSRibbon1"));
  static_cast<QFrame*>(ribbon_)->setFrameShape(QFrame::StyledPanel);
  static_cast<QFrame*>(ribbon_)->setFrameShadow(QFrame::Raised);
  // The strip fills the ribbon before the ribbon is added, so it spans the full width above the
  // page.
  buildToolStrip(ribbon_);
  outer->addWidget(ribbon_);
  // Stretch factor 1: the page takes all the height the ribbon does not.
  outer->addLayout(page, 1);

  // The book and chapter boxes, the Strong's box and the buttons to other
  // windows share one line; in a narrow window the buttons move to a line
  // of their own below it.
  controlRow_ = new QHBoxLayout;
  controlRow_->setSpacing(6);
  books_ = new DropDownBox(background_);
  books_->setObjectName(QStringLiteral("Combo1"));
  // Editable so a book can be typed. NoInsert keeps typed text out of the list, and displayChapter
  // may write a corrected text back.
  books_->setEditable(true);
  books_->setInsertPolicy(QComboBox::NoInsert);
  books_->setMaxVisibleItems(20);
  books_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  // Fixed width sized for 16 characters (4 for the chapter box below), so the row's width is known
  // to placeSideButtons.
  books_->setMinimumContentsLength(16);
  books_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  chapterLabel_ = new QLabel(qs(profile_.chapterLabel), background_);
  chapterLabel_->setObjectName(QStringLiteral("Label1"));
  chapters_ = new DropDownBox(background_);
  chapters_->setObjectName(QStringLiteral("Combo2"));
  chapters_->setEditable(true);
  chapters_->setInsertPolicy(QComboBox::NoInsert);
  chapters_->setMaxVisibleItems(20);
  chapters_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  chapters_->setMinimumContentsLength(4);
  chapters_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  strongs_ = new QCheckBox(qs(profile_.strongsBox), background_);
  strongs_->setObjectName(QStringLiteral("Check1"));
  strongs_->setAutoFillBackground(true);
  strongs_->setBackgroundRole(QPalette::Window);  // the window's colour, not a button's
  strongs_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  controlRow_->addWidget(books_);
  controlRow_->addSpacing(8);
  controlRow_->addWidget(chapterLabel_);
  controlRow_->addWidget(chapters_);
  // The two small chapter buttons, side by side without a gap.
  auto* steps = new QWidget(background_);
  steps->setObjectName(QStringLiteral("chapterSteps"));
  auto* stepRow = new QHBoxLayout(steps);
  stepRow->setContentsMargins(0, 0, 0, 0);
  stepRow->setSpacing(0);
  // Makes one arrow button and one window-wide shortcut, both calling stepChapter with the same
  // step. The shortcut's action belongs to the window, not to the button.
  auto stepButton = [this, steps, stepRow](const char* name, Qt::ArrowType arrow,
                                           const QString& tip, QKeyCombination key, int step) {
    auto* button = new QToolButton(steps);
    button->setObjectName(QString::fromLatin1(name));
    button->setArrowType(arrow);
    button->setAutoRaise(true);
    // NoFocus leaves the focus where it was when a step button is clicked.
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(tip);
    button->setFixedSize(18, 22);
    connect(button, &QToolButton::clicked, this, [this, step] { stepChapter(step); });
    stepRow->addWidget(button);
    // The keys act at once, as the button's click does.
    auto* keys = new QAction(this);
    keys->setObjectName(QString::fromLatin1(name) + QStringLiteral("Key"));
    keys->setShortcut(QKeySequence(key));
    // WindowShortcut makes the keys work from any control of the window; eventFilter stops the
    // text box from claiming them first.
    keys->setShortcutContext(Qt::WindowShortcut);
    connect(keys, &QAction::triggered, this, [this, step] { stepChapter(step); });
    addAction(keys);
    return button;
  };
  previousChapter_ = stepButton("cmdPreviousChapter", Qt::LeftArrow,
                                QStringLiteral("Previous chapter (Ctrl+PgUp)"),
                                Qt::CTRL | Qt::Key_PageUp, -1);
  nextChapter_ = stepButton("cmdNextChapter", Qt::RightArrow,
                            QStringLiteral("Next chapter (Ctrl+PgDown)"),
                            Qt::CTRL | Qt::Key_PageDown, +1);
  // The two buttons move as one widget; placeSideButtons measures it through
  // previousChapter_->parentWidget().
  steps->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  controlRow_->addWidget(steps);
  controlRow_->addSpacing(8);
  controlRow_->addWidget(strongs_);
  // The stretch pushes the side buttons to the right end of the line.
  controlRow_->addStretch(1);
  sideButtons_ = new QWidget(background_);
  sideButtons_->setObjectName(QStringLiteral("sideButtons"));
  auto* sideRow = new QHBoxLayout(sideButtons_);
  sideRow->setContentsMargins(0, 0, 0, 0);
  sideRow->setSpacing(6);
  // Side buttons are enabled only when their target window is registered, and each is as wide as
  // its caption plus 24 pixels.
  for (const WindowButton& b : profile_.sideButtons) {
    auto* button = new QPushButton(qs(b.caption), sideButtons_);
    button->setObjectName(qs(b.name));
    button->setEnabled(windowAvailable(b.window));
    button->setFixedWidth(button->fontMetrics().horizontalAdvance(button->text()) + 24);
    // The window name is copied into a QString, so the connection holds its own value.
    const QString window = qs(b.window);
    connect(button, &QPushButton::clicked, this, [this, window] { showWindow(window); });
    sideRow->addWidget(button);
  }
  sideButtons_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  controlRow_->addWidget(sideButtons_);
  page->addLayout(controlRow_);
  // Second line, empty until a narrow window makes placeSideButtons move the side buttons into it.
  sideRow_ = new QHBoxLayout;
  sideRow_->setContentsMargins(0, 0, 0, 0);
  page->addLayout(sideRow_);

  // A frameless, read-only, transparent line edit used as the centred bold heading; displayChapter
  // and searchTestament write into it.
  titleBar_ = new QLineEdit(background_);
  titleBar_->setObjectName(QStringLiteral("titleBar"));
  titleBar_->setReadOnly(true);
  titleBar_->setFrame(false);
  titleBar_->setAlignment(Qt::AlignCenter);
  titleBar_->setFocusPolicy(Qt::NoFocus);
  QFont headingFont = titleBar_->font();
  headingFont.setBold(true);
  titleBar_->setFont(headingFont);
  QPalette headingPalette = titleBar_->palette();
  headingPalette.setColor(QPalette::Base, Qt::transparent);
  titleBar_->setPalette(headingPalette);
  page->addWidget(titleBar_);

  text_ = new ReaderTextBox(background_);
  text_->setObjectName(QStringLiteral("txtContent"));
  text_->setReadOnly(true);
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // The scroll bar is always present, so the text width, and with it the wrapping, does not change
  // when a chapter becomes long enough to scroll.
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  text_->setFont(shell::toQFont(font_, app().fonts));
  // The text box stays hidden and the picture shows until displayChapter swaps them; both take
  // stretch 1 in the page.
  text_->hide();
  picture_ = new ArtPicture(qs(profile_.picture), background_);
  picture_->setObjectName(QStringLiteral("Picture1"));
  page->addWidget(text_, 1);
  page->addWidget(picture_, 1);

  // Controls that are never shown.
  fillButton_ = new QPushButton(background_);
  fillButton_->setObjectName(qs(profile_.fillButton));
  fillButton_->hide();
  displayButton_ = new QPushButton(background_);
  displayButton_->setObjectName(qs(profile_.displayButton));
  displayButton_->hide();
  auto* list = new QListWidget(background_);
  list->setObjectName(QStringLiteral("List1"));
  list->hide();
  shell::installListItemToolTips(list);

  auto* status = statusBar();
  status->setObjectName(QStringLiteral("StatusBar1"));
  status->setSizeGripEnabled(true);
  hints_ = new shell::StatusHints(status, this);

  // Starts white; displayChapter then applies the saved colour or the default one.
  applyBackground(shell::kWhite);

  connect(fillButton_, &QPushButton::clicked, this, &ReaderWindow::fillChapterList);
  connect(displayButton_, &QPushButton::clicked, this, &ReaderWindow::displayChapter);
  // activated is sent only for a user's choice, so the setCurrentIndex calls in stepChapter do not
  // run chooseBook.
  connect(books_, &QComboBox::activated, this, [this] { chooseBook(); });
  // A chosen chapter is displayed through the hidden display button, the same path that stepping
  // and the Strong's box take.
  connect(chapters_, &QComboBox::activated, displayButton_, &QPushButton::click);
  // Toggling Strong's clears status panel 2 and redisplays the chapter, since the display request
  // carries the box's state.
  connect(strongs_, &QCheckBox::toggled, this, [this] {
    hints_->setPanel(2, QStringLiteral(" "));
    displayButton_->click();
  });
  // The filter keeps Ctrl+PageUp and Ctrl+PageDown for the chapter shortcuts.
  text_->installEventFilter(this);
  // A double-click looks up Strong's when the box is checked; otherwise it runs the reference
  // display command if one is set. With neither, it does nothing.
  connect(text_, &ReaderTextBox::wordDoubleClicked, this, [this] {
    if (strongs_->isChecked()) {
      strongsLookup();
    } else if (const auto* lookup = readerCommand(ReaderCommand::ReferenceDisplay)) {
      (*lookup)(this, text_);
    }
  });
}

void ReaderWindow::buildToolStrip(QWidget* strip) {
  auto* row = new QHBoxLayout(strip);
  row->setContentsMargins(4, 2, 4, 2);
  row->setSpacing(1);
  // Button height in pixels; picture buttons are square at this size.
  const int height = 30;
  // Captions in a slightly smaller face, and every button as wide as its
  // caption needs, so that the strip fits the least window width.
  QFont small = strip->font();
  small.setPointSizeF(small.pointSizeF() * 0.9);
  strip->setFont(small);
  const QFontMetrics metrics(small);
  // Name of the first button of the second highlight run, which gets an 8-pixel gap before it.
  // With fewer than two runs, or an empty second run, no gap is added.
  std::string_view firstOfSecondRun =
      profile_.stripRuns.size() > 1 && !profile_.stripRuns[1].empty() ? profile_.stripRuns[1][0]
                                                                       : std::string_view{};
  for (const ToolButton& tool : profile_.toolStrip) {
    if (tool.name == firstOfSecondRun) row->addSpacing(8);
    auto* button = new ToolStripButton(strip);
    button->setObjectName(qs(tool.name));
    button->setAutoRaise(true);
    button->setToolTip(qs(tool.toolTip));
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedHeight(height);
    if (tool.picture.empty()) {
      button->setText(qs(tool.caption));
      button->setToolButtonStyle(Qt::ToolButtonTextOnly);
      int width = metrics.horizontalAdvance(button->text());
      // The custom switch flips its caption between Custom and Default, so it is sized for the
      // wider of the two and never changes width.
      if (tool.command == ToolCommand::CustomSwitch)
        width = std::max(width, metrics.horizontalAdvance(QStringLiteral("Default")));
      // Caption width plus 10 pixels, never under 22: a 30-pixel caption gives 40, an 8-pixel one
      // gives 22.
      button->setFixedWidth(std::max(width + 10, 22));
    } else {
      button->setIcon(artIcon(qs(tool.picture)));
      button->setIconSize(QSize(22, 22));
      button->setFixedWidth(height);
    }
    bool enabled = true;
    if (!tool.window.empty()) enabled = windowAvailable(tool.window);
    // Reference and Word Dictionary name no window; their buttons follow the reader command table
    // as it stands when the window is built.
    if (tool.command == ToolCommand::Reference)
      enabled = readerCommand(ReaderCommand::ReferenceDisplay) != nullptr;
    if (tool.command == ToolCommand::WordDictionary)
      enabled = readerCommand(ReaderCommand::WordDisplay) != nullptr;
    button->setEnabled(enabled);
    const QString name = button->objectName();
    // Entering a button asks shell::highlightOnEnter for the changes across the runs and applies
    // them.
    connect(button, &ToolStripButton::entered, this, [this, name] {
      applyLook(shell::highlightOnEnter(profile_.stripRuns, name.toStdString()));
    });
    // The ToolButton lives in the profile's static table, so its address stays valid as long as
    // the connection does.
    const ToolButton* toolPtr = &tool;
    connect(button, &QToolButton::clicked, this, [this, toolPtr] { runTool(*toolPtr); });
    if (tool.command == ToolCommand::CustomSwitch) {
      // Kept so that customSwitch and customToolTip can read and flip its caption; its tool tip is
      // refreshed on each entry because the caption changes.
      customButton_ = button;
      connect(button, &ToolStripButton::entered, this,
              [this] { customButton_->setToolTip(customToolTip()); });
    }
    // Name-to-button map that applyLook uses to reach the buttons named in highlight changes.
    strip_.insert(name, button);
    row->addWidget(button);
  }
  row->addStretch(1);
  // Mouse tracking makes plain moves over the ribbon, between buttons, reach eventFilter, which
  // then turns every highlight off.
  strip->setMouseTracking(true);
  strip->installEventFilter(this);
}

QAction* ReaderWindow::addCheck(QMenu* menu, const QString& text, const QString& name,
                                bool checked) {
  QAction* action = menu->addAction(text);
  action->setObjectName(name);
  action->setCheckable(true);
  action->setChecked(checked);
  return action;
}

QAction* ReaderWindow::addWindowItem(QMenu* menu, const QString& text, const QString& name,
                                     const QString& window) {
  QAction* action = menu->addAction(text);
  action->setObjectName(name);
  // Enabled from the registry once, at build time; nothing here checks it again later.
  action->setEnabled(WindowRegistry::instance().has(window));
  connect(action, &QAction::triggered, this, [this, window] { showWindow(window); });
  return action;
}

QAction* ReaderWindow::addCommandItem(QMenu* menu, const QString& text, const QString& name,
                                      int command) {
  QAction* action = menu->addAction(text);
  action->setObjectName(name);
  // The command is stored as an int and converted back. The item is enabled if a function is set
  // now, and runCommand looks the function up again when the item is triggered.
  action->setEnabled(readerCommand(ReaderCommand(command)) != nullptr);
  connect(action, &QAction::triggered, this, [this, command] { runCommand(command); });
  return action;
}

void ReaderWindow::runCommand(int command) {
  // Looks the command up at run time, so a command removed after building just does nothing.
  if (const auto* fn = readerCommand(ReaderCommand(command))) (*fn)(this, text_);
}

void ReaderWindow::buildMenus() {
  QMenuBar* bar = menuBar();
  // Names a menu and makes it play a click when it opens; the Internet menu is the only one built
  // without it.
  auto sounding = [](QMenu* menu, const QString& name) {
    menu->setObjectName(name);
    shell::playClickOnOpen(menu);
    return menu;
  };

  QAction* exit = bar->addAction(QStringLiteral("Exit"));
  exit->setObjectName(QStringLiteral("mnuExit"));
  connect(exit, &QAction::triggered, this, &ReaderWindow::exitWindow);

  // &Search
  QMenu* search = sounding(bar->addMenu(QStringLiteral("&Search")), QStringLiteral("mnuSearch"));
  // Read by find and searchTestament when they run.
  caseSensitive_ = addCheck(search, QStringLiteral("Case sensitive"), QStringLiteral("mnuCase"), false);
  wholeWords_ = addCheck(search, QStringLiteral("Match whole words"), QStringLiteral("mnuWhole"), false);
  QAction* ot = search->addAction(QStringLiteral("Old Testament"));
  ot->setObjectName(QStringLiteral("mnuSearchOld"));
  ot->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  connect(ot, &QAction::triggered, this, [this] { searchTestament(Testament::Old); });
  QAction* nt = search->addAction(QStringLiteral("New Testament"));
  nt->setObjectName(QStringLiteral("mnuSearchNew"));
  nt->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  connect(nt, &QAction::triggered, this, [this] { searchTestament(Testament::New); });
  QAction* findItem = search->addAction(QStringLiteral("Find"));
  findItem->setObjectName(QStringLiteral("mnuFind"));
  findItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
  connect(findItem, &QAction::triggered, this, &ReaderWindow::find);
  QAction* help = search->addAction(qs(profile_.searchHelpItem));
  help->setObjectName(QStringLiteral("mnuSearchHelp"));
  help->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
  connect(help, &QAction::triggered, this, &ReaderWindow::searchHelp);

  // &Wordprocessor
  QMenu* words = sounding(bar->addMenu(QStringLiteral("&Wordprocessor")),
                          QStringLiteral("mnuWordprocessor"));
  QMenu* notepad = sounding(words->addMenu(QStringLiteral("NotePad")), QStringLiteral("mnuNotePad"));
  QAction* notepadNotes = notepad->addAction(QStringLiteral("New-Existing notes"));
  notepadNotes->setObjectName(QStringLiteral("mnuNotePadNotes"));
  connect(notepadNotes, &QAction::triggered, this, [] { app().editors().newNotepadNotes(); });
  QAction* notepadScripture = notepad->addAction(qs(profile_.notepadScriptureItem));
  notepadScripture->setObjectName(QStringLiteral("mnuNotePadScripture"));
  connect(notepadScripture, &QAction::triggered, this, [] { app().editors().notepadScripture(); });
  QMenu* word = sounding(words->addMenu(QStringLiteral("Word")), QStringLiteral("mnuWord"));
  QAction* wordNotes = word->addAction(QStringLiteral("New-Existing notes"));
  wordNotes->setObjectName(QStringLiteral("mnuWordNotes"));
  // msWord_ is created further down, under Options; the lambda reads it only when triggered, after
  // it exists.
  connect(wordNotes, &QAction::triggered, this,
          [this] { app().editors().newWordProcessorNotes(msWord_->isChecked()); });
  QAction* wordScripture = word->addAction(QStringLiteral("Word scripture"));
  wordScripture->setObjectName(QStringLiteral("mnuWordScripture"));
  connect(wordScripture, &QAction::triggered, this,
          [this] { app().editors().wordScripture(msWord_->isChecked()); });

  QAction* bookmark = bar->addAction(QStringLiteral("Book Mark"));
  bookmark->setObjectName(QStringLiteral("mnuBookMark"));
  connect(bookmark, &QAction::triggered, this, &ReaderWindow::bookMark);

  // Options
  QMenu* options = sounding(bar->addMenu(QStringLiteral("Options")), QStringLiteral("mnuOptions"));
  QMenu* fontMenu = sounding(options->addMenu(QStringLiteral("Font")), QStringLiteral("mnuFont"));
  QAction* fontItem = fontMenu->addAction(QStringLiteral("Font Dialog"));
  fontItem->setObjectName(QStringLiteral("mnuFontDialog"));
  connect(fontItem, &QAction::triggered, this, &ReaderWindow::fontDialog);
  customFont_ = addCheck(fontMenu, QStringLiteral("Custom font enable"),
                         QStringLiteral("mnuCustomFont"), true);
  QMenu* colorMenu = sounding(options->addMenu(qs(profile_.colorMenu)), QStringLiteral("mnuColor"));
  QAction* colorItem = colorMenu->addAction(QStringLiteral("Color Dialog"));
  colorItem->setObjectName(QStringLiteral("mnuColorDialog"));
  connect(colorItem, &QAction::triggered, this, &ReaderWindow::colorDialog);
  customColor_ = addCheck(colorMenu, qs(profile_.customTextboxItem),
                          QStringLiteral("mnuCustomTextbox"), true);
  msWord_ = addCheck(options, QStringLiteral("MSWord enable"), QStringLiteral("mnuMSWord"), false);

  // Dictionary: the reference works (their items work once their windows
  // and look-ups exist).
  const LaterItems& later = profile_.later;
  QMenu* dictionary = sounding(bar->addMenu(QStringLiteral("Dictionary")),
                               QStringLiteral("mnuDictionary"));
  QMenu* reference = sounding(dictionary->addMenu(QStringLiteral("Reference")),
                              QStringLiteral("mnuReference"));
  addCommandItem(reference, QStringLiteral("Display"), qs(later.referenceDisplay),
                 int(ReaderCommand::ReferenceDisplay));
  addCommandItem(reference, QStringLiteral("Help"), qs(later.referenceHelp),
                 int(ReaderCommand::ReferenceHelp));
  addWindowItem(dictionary, QStringLiteral("Easton's Index"), QStringLiteral("mnuEastonIndex"),
                QStringLiteral("FormNH"));
  addWindowItem(dictionary, QStringLiteral("Nave's Index"), QStringLiteral("mnuNaveIndex"),
                QStringLiteral("FormNa"));
  addWindowItem(dictionary, QStringLiteral("Torry's Index"), QStringLiteral("mnuTorryIndex"),
                QStringLiteral("FormTa"));
  QMenu* commentary = sounding(dictionary->addMenu(QStringLiteral("Matthew Henry Commentary")),
                               QStringLiteral("mnuCommentary"));
  // Checked once; it enables both the commentary books and Display all, which open the same
  // window.
  const bool commentaryWindow = WindowRegistry::instance().has(QStringLiteral("Form12"));
  for (const CommentaryGroup& group : profile_.commentary) {
    QMenu* into = commentary;
    // An empty title puts the books straight into the commentary menu; otherwise a submenu named
    // "mnu" plus the title is made.
    if (!group.title.empty())
      into = sounding(commentary->addMenu(qs(group.title)), QStringLiteral("mnu") + qs(group.title));
    for (const CommentaryBook& book : group.books) {
      QAction* item = into->addAction(qs(book.text));
      const QString key = qs(book.key);
      // Object name from the key, e.g. key GEMHC gives mnuGEMHC; the key itself is what
      // openCommentary hands to the window.
      item->setObjectName(QStringLiteral("mnu") + key);
      item->setEnabled(commentaryWindow);
      connect(item, &QAction::triggered, this, [this, key] { openCommentary(key); });
    }
  }
  QMenu* names = sounding(dictionary->addMenu(QStringLiteral("Hitchcock's Bible Names")),
                          qs(later.namesMenu));
  addCommandItem(names, qs(later.nameDisplayText), qs(later.nameDisplay),
                 int(ReaderCommand::NameDisplay));
  QAction* allNames = names->addAction(QStringLiteral("Display all"));
  allNames->setObjectName(qs(later.allNames));
  allNames->setEnabled(commentaryWindow);
  // Display all opens the commentary window with the key bndic instead of a book's key.
  connect(allNames, &QAction::triggered, this, [this] { openCommentary(QStringLiteral("bndic")); });
  addCommandItem(names, QStringLiteral("Help"), qs(later.namesHelp), int(ReaderCommand::NamesHelp));
  QMenu* wordDictionary = sounding(dictionary->addMenu(QStringLiteral("Word Dictionary")),
                                   qs(later.wordMenu));
  addCommandItem(wordDictionary, qs(later.addWordsText), qs(later.addWords),
                 int(ReaderCommand::AddWords));
  addCommandItem(wordDictionary, QStringLiteral("Display"), qs(later.wordDisplay),
                 int(ReaderCommand::WordDisplay));
  addCommandItem(wordDictionary, QStringLiteral("Help"), qs(later.wordHelp),
                 int(ReaderCommand::WordHelp));

  // Topics
  QMenu* topics = sounding(bar->addMenu(QStringLiteral("Topics")), QStringLiteral("mnuTopics"));
  int topic = 0;
  // Topic items are named mnuTopic1, mnuTopic2 and so on, in table order.
  for (const WindowItem& item : profile_.topicsMenu)
    addWindowItem(topics, qs(item.text), QStringLiteral("mnuTopic%1").arg(++topic), qs(item.window));

  // Internet
  QMenu* internet = bar->addMenu(QStringLiteral("Internet"));
  internet->setObjectName(QStringLiteral("mnuInternet"));
  QAction* webFolder = addWindowItem(internet, QStringLiteral("Web Folder"),
                                     QStringLiteral("mnuWebFolder"), QStringLiteral("frmMain"));
  // The menu item presses the tool-strip button, under the hourglass.
  disconnect(webFolder, &QAction::triggered, this, nullptr);
  // The disconnect above drops the showWindow connection that addWindowItem made, so the item runs
  // only this handler; its enabled state from the registry stays as it was.
  connect(webFolder, &QAction::triggered, this, [this] {
    shell::WaitPointer hourglass;
    // Clicking the strip button takes runTool's Web Folder path, including its cursor change;
    // without the button, the window is shown directly.
    if (auto* button = findChild<QAbstractButton*>(QStringLiteral("SSCommand25"))) button->click();
    else showWindow(QStringLiteral("frmMain"));
  });
  QAction* favorite = internet->addAction(QStringLiteral("Favorite"));
  favorite->setObjectName(qs(later.favorite));
  // Favorite is enabled under the same condition as Web Folder.
  favorite->setEnabled(WindowRegistry::instance().has(QStringLiteral("frmMain")));
  connect(favorite, &QAction::triggered, this, &ReaderWindow::favorite);

  QAction* about = bar->addAction(QStringLiteral("About"));
  about->setObjectName(QStringLiteral("mnuAbout"));
  about->setEnabled(WindowRegistry::instance().has(QStringLiteral("frmAbout")));
  connect(about, &QAction::triggered, this, [this] { showWindow(QStringLiteral("frmAbout")); });
}

void ReaderWindow::wireHints() {
  // Side buttons are found again by name to attach their fixed hints.
  for (const WindowButton& b : profile_.sideButtons)
    if (auto* button = background_->findChild<QPushButton*>(qs(b.name)))
      hints_->add(button, qs(b.hint));
  // The text box hint is worked out when it is shown, so it follows the Strong's box.
  hints_->add(text_, [this] {
    return strongs_->isChecked() ? QStringLiteral("To display Strong's, double click the number")
                                 : QStringLiteral("To find a reference to a word, double click the word");
  });
  for (ToolStripButton* button : std::as_const(strip_)) {
    // The custom switch's hint is computed each time, as its caption changes; the other strip
    // buttons reuse their tool tips.
    if (button == customButton_) {
      hints_->add(button, [this] { return customToolTip(); });
      continue;
    }
    hints_->add(button, button->toolTip());
  }
  connect(books_, &DropDownBox::popupOpening, this, [this] {
    hints_->setPanel(1, QStringLiteral("Select a book, then select chapter and click Open"));
  });
  connect(chapters_, &DropDownBox::popupOpening, this, [this] {
    hints_->setPanel(1, QStringLiteral("Select chapter and click Open Selected Book"));
  });
  // The pointer over the picture or the bare background turns every strip highlight off.
  auto allOff = [this] { applyLook(shell::highlightAllOff(profile_.stripRuns)); };
  // The picture writes its caption to panel 2; the background writes an empty text to panel 1.
  hints_->addBackground(picture_, qs(profile_.pictureCaption), 2, allOff);
  hints_->addBackground(background_, QString(), 1, allOff);
  background_->installEventFilter(this);

  // The pointer over a control belongs to that control, never to the
  // background behind it.
  for (QWidget* child : background_->findChildren<QWidget*>())
    child->setAttribute(Qt::WA_NoMousePropagation, true);
}

void ReaderWindow::placeSideButtons() {
  // Everything on one line needs the boxes, the buttons and the gaps.
  const QMargins margins = centralWidget()->layout()->contentsMargins();
  int oneLine = margins.left() + margins.right();
  for (QWidget* w : {static_cast<QWidget*>(books_), static_cast<QWidget*>(chapterLabel_),
                     static_cast<QWidget*>(chapters_), previousChapter_->parentWidget(),
                     static_cast<QWidget*>(strongs_),
                     sideButtons_})
    oneLine += w->sizeHint().width();
  // Adds five row spacings between the six measured pieces, the two 8-pixel spacings and 12 pixels
  // more. With a spacing of 6 that is 58 pixels on top of the widgets' widths.
  oneLine += 5 * controlRow_->spacing() + 16 + 12;
  // The window counts as wide when the background is at least that wide; the answer is then
  // compared with the line the buttons are on now.
  const bool wide = background_->width() >= oneLine;
  const bool inFirstLine = controlRow_->indexOf(sideButtons_) >= 0;
  // The buttons are already on the right line, so nothing moves; this runs on every resize.
  if (wide == inFirstLine) return;
  if (wide) {
    sideRow_->removeWidget(sideButtons_);
    // Once the buttons leave, the stretch added in the narrow case is the only item left, so
    // takeAt(0) removes it; without this, every narrow-then-wide cycle would add another stretch.
    delete sideRow_->takeAt(0);  // the stretch before them
    controlRow_->addWidget(sideButtons_);
  } else {
    controlRow_->removeWidget(sideButtons_);
    // A stretch before the buttons right-aligns them on their own line.
    sideRow_->addStretch(1);
    sideRow_->addWidget(sideButtons_);
  }
}

bool ReaderWindow::eventFilter(QObject* watched, QEvent* event) {
  // The text box would take Ctrl+PageUp and Ctrl+PageDown for itself; they
  // are the chapter keys.
  if (watched == text_ && event->type() == QEvent::ShortcutOverride) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Swallowing the override before the text box sees it leaves it unaccepted, so the window's
    // step shortcuts fire.
    if (key->modifiers() == Qt::ControlModifier &&
        (key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown))
      return true;
  }
  // Every resize of the background checks again which line the side buttons belong on.
  if (watched == background_ && event->type() == QEvent::Resize) placeSideButtons();
  if (watched == background_ && event->type() == QEvent::MouseButtonPress) {
    // A click on the bare background brings the window to the front.
    raise();
    activateWindow();
  } else if (watched == ribbon_ && event->type() == QEvent::MouseMove) {
    // A move over the ribbon itself, between buttons, clears all highlights.
    applyLook(shell::highlightAllOff(profile_.stripRuns));
  }
  // All other events, and these ones too, continue to the base class.
  return QMainWindow::eventFilter(watched, event);
}

void ReaderWindow::applyLook(const std::vector<shell::HighlightChange>& changes) {
  // Names with no button in strip_ give nullptr from value and are skipped.
  for (const shell::HighlightChange& change : changes)
    if (ToolStripButton* button = strip_.value(qs(change.button))) button->setHighlight(change.look);
}

void ReaderWindow::tick() {
  // The title, clockSpaces spaces and the current time, joined by shell::clockCaption.
  setWindowTitle(shell::clockCaption(qs(profile_.title), profile_.clockSpaces,
                                     QDateTime::currentDateTime()));
}

// ---------------------------------------------------------------------------
// Chapter list and display

void ReaderWindow::chooseBook() {
  app().playClick();
  // Refills the chapter list for the new book before the popup opens, so the list shows that
  // book's chapters.
  fillButton_->click();
  chapters_->showPopup();
  // The first chapter stands current in the list, so that Enter opens it;
  // the box itself stays empty until a chapter is chosen.
  if (chapters_->count() > 0)
    chapters_->view()->setCurrentIndex(chapters_->model()->index(0, chapters_->modelColumn()));
}

void ReaderWindow::fillChapterList() {
  const QString book = books_->currentText();
  // The book text is converted with toCp1252 for the store look-up; an unknown book gives no count
  // and so an empty list.
  auto count = store::chapterCount(profile_.testament, platform::toCp1252(book));
  // Status panel 2 shows the chosen book.
  hints_->setPanel(2, book);
  chapters_->clear();
  for (int n = 1; n <= count.value_or(0); ++n) chapters_->addItem(QString::number(n));
  // No chapter is current after refilling, so the box stays empty until one is chosen.
  chapters_->setCurrentIndex(-1);
}

void ReaderWindow::stepChapter(int step) {
  auto place = readers::stepChapter(profile_.testament, platform::toCp1252(books_->currentText()),
                                    platform::toCp1252(chapters_->currentText()), step);
  // No place means no step can be taken from the current texts, and nothing changes.
  if (!place) return;
  const int chapters = data::books(profile_.testament)[std::size_t(place->bookRow)].chapters;
  // The list is refilled only when the book changes or its size does not match, e.g. the load-time
  // list of 150 under a book of 50 chapters.
  if (books_->currentText() != books_->itemText(place->bookRow) || chapters_->count() != chapters) {
    books_->setCurrentIndex(place->bookRow);
    fillButton_->click();
  }
  // Chapter n sits at index n - 1: chapter 3 selects index 2.
  chapters_->setCurrentIndex(place->chapter - 1);
  displayButton_->click();
}

void ReaderWindow::applyFont(const shell::FontSettings& font) {
  text_->setFont(shell::toQFont(font, app().fonts));
  const QColor ink = shell::toQColor(font.color);
  QPalette textPalette = text_->palette();
  textPalette.setColor(QPalette::Text, ink);
  text_->setPalette(textPalette);
  QPalette boxPalette = strongs_->palette();
  // The Strong's box text takes the same ink as the chapter text.
  boxPalette.setColor(QPalette::WindowText, ink);
  boxPalette.setColor(QPalette::ButtonText, ink);
  strongs_->setPalette(boxPalette);
}

// One background colour for the text box, the window background and the Strong's box, which fills
// its own background.
void ReaderWindow::applyBackground(shell::ColorRef color) {
  const QColor ground = shell::toQColor(color);
  QPalette textPalette = text_->palette();
  textPalette.setColor(QPalette::Base, ground);
  text_->setPalette(textPalette);
  QPalette windowPalette = background_->palette();
  windowPalette.setColor(QPalette::Window, ground);
  background_->setPalette(windowPalette);
  QPalette boxPalette = strongs_->palette();
  boxPalette.setColor(QPalette::Window, ground);
  strongs_->setPalette(boxPalette);
}

void ReaderWindow::displayChapter() {
  // Nothing in this window shows the picture again, so the first display swaps it out for good.
  picture_->hide();
  text_->show();

  // Font and colour are read again on each display, so changes in the settings or in the custom
  // switch apply at the next chapter.
  shell::SettingsFile settings = app().settings();
  if (customFont_->isChecked()) {
    // Custom font: the font saved in this reader's section, applied over the current one.
    font_ = settings.readFont(profile_.settingsWindow).appliedTo(font_);
  } else {
    font_ = shell::FontSettings{};  // Georgia 10, plain, black
  }
  applyFont(font_);

  if (customColor_->isChecked()) {
    // With no saved colour the colour dialog opens, and an accepted choice is applied and saved
    // there.
    if (auto color = settings.readColor(profile_.settingsWindow)) {
      color_ = *color;
      applyBackground(color_);
    } else {
      colorDialog();
    }
  } else {
    color_ = shell::kWhite;
    applyBackground(color_);
  }

  // The texts go to readers::displayChapter in Windows-1252, together with the Strong's flag.
  ChapterRequest request{platform::toCp1252(books_->currentText()),
                         platform::toCp1252(chapters_->currentText()), strongs_->isChecked()};
  ChapterDisplay shown = readers::displayChapter(app().work, profile_, request);
  // The display may settle on a different book or chapter text; the boxes are updated only when it
  // differs.
  if (shown.bookText != request.bookText) books_->setCurrentText(platform::fromCp1252(shown.bookText));
  if (shown.chapterText != request.chapterText)
    chapters_->setCurrentText(platform::fromCp1252(shown.chapterText));
  // The heading is written before the status check, so it changes even when no text is shown.
  titleBar_->setText(platform::fromCp1252(shown.heading));

  // Failing statuses show their message under their own title and leave the previous text in
  // place.
  switch (shown.status) {
    case ChapterDisplay::Status::OutOfRange:
      app().message(this, Message{qs(shown.message), QStringLiteral("Try Again"), Buttons::Ok,
                                  Icon::Information, std::nullopt});
      return;
    case ChapterDisplay::Status::SourceMissing:
      app().message(this, Message{qs(shown.message), QStringLiteral("Scripture file missing"),
                                  Buttons::Ok, Icon::Exclamation, std::nullopt});
      return;
    case ChapterDisplay::Status::CannotWrite:
      app().message(this, Message{qs(shown.message), QStringLiteral("Cannot write"), Buttons::Ok,
                                  Icon::Exclamation, std::nullopt});
      return;
    case ChapterDisplay::Status::Shown:
      break;
  }
  text_->setPlainText(shell::displayText(shown.text));
  // A shown chapter may still carry a message, reported under Cannot write after the text is set.
  if (!shown.message.empty())
    app().message(this, Message{qs(shown.message), QStringLiteral("Cannot write"), Buttons::Ok,
                                Icon::Exclamation, std::nullopt});
}

// ---------------------------------------------------------------------------
// Tools

QString ReaderWindow::readHighlight() {
  // The selected text passes through shell::highlightThroughClipboard; an empty result means
  // nothing was highlighted.
  return shell::highlightThroughClipboard(text_->textCursor().selectedText());
}

void ReaderWindow::find() {
  QPoint topLeft;
  // The prompt is placed at the top-left corner of the window's screen.
  if (QScreen* screen = this->screen()) topLeft = screen->geometry().topLeft();
  auto answer = app().dialogs.input(this, QStringLiteral("Enter a word or phrase to locate:"),
                                    QStringLiteral("FIND"), QString(), topLeft);
  QString wanted = shell::trimSpaces(answer.value_or(QString()));
  // Cancel, or an entry of only spaces, ends the search.
  if (wanted.isEmpty()) return;
  const bool whole = wholeWords_->isChecked();
  // Whole words are matched by padding the entry with spaces, so a match needs a space on each
  // side.
  if (whole) wanted = QLatin1Char(' ') + wanted + QLatin1Char(' ');
  const Qt::CaseSensitivity cs = caseSensitive_->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
  const QString content = text_->toPlainText();

  // All searches run over this one copy of the text.
  qsizetype p = content.indexOf(wanted, 0, cs);
  if (p < 0) {
    app().message(this, Message{QStringLiteral("String not found."), QStringLiteral("FIND"),
                                Buttons::Ok, Icon::None, std::nullopt});
    return;
  }
  for (;;) {
    QTextCursor cursor = text_->textCursor();
    const qsizetype start = whole ? p + 1 : p;
    // The selection skips the padding: "love" becomes " love ", and a match at 10 selects 11 to
    // 15, four characters.
    const qsizetype length = whole ? wanted.size() - 2 : wanted.size();
    cursor.setPosition(int(start));
    cursor.setPosition(int(start + length), QTextCursor::KeepAnchor);
    text_->setTextCursor(cursor);
    text_->ensureCursorVisible();
    Answer next = app().message(this, Message{QStringLiteral("Find next occurrence?"),
                                              QStringLiteral("FIND"), Buttons::YesNo,
                                              Icon::Question, Answer::No});
    if (next != Answer::Yes) return;
    // The next search starts two characters after the previous match's start; when there is no
    // further match, the search ends silently.
    p = content.indexOf(wanted, p + 2, cs);
    if (p < 0) return;
  }
}

void ReaderWindow::searchTestament(Testament searched) {
  const QString highlight = readHighlight();
  if (highlight.isEmpty()) {
    app().message(this, Message{qs(kNoHighlightMessage), QStringLiteral("Try Again"), Buttons::Ok,
                                Icon::Exclamation, std::nullopt});
  }
  // Each path below restores the pointer before its message or before the final heading.
  shell::WaitPointer hourglass;
  // The case and whole-word flags come from the Search menu's checks.
  SearchOptions options{caseSensitive_->isChecked(), wholeWords_->isChecked()};
  TestamentSearch result =
      readers::searchTestament(app().work, searched, platform::toCp1252(highlight), options);
  // A searching title, when the search returns one, becomes the heading; on the early-return paths
  // it stays there, otherwise the found title replaces it.
  if (!result.searchingTitle.empty()) titleBar_->setText(platform::fromCp1252(result.searchingTitle));

  switch (result.outcome) {
    // A result that is too large is reported and then handed to the word-processor scripture
    // editor, following the MSWord check.
    case TestamentSearch::Outcome::TooLarge:
      hourglass.restore();
      app().message(this, Message{qs(kLargeFileMessage), QStringLiteral("Large file"), Buttons::Ok,
                                  Icon::Information, std::nullopt});
      app().editors().wordScripture(msWord_->isChecked());
      return;
    case TestamentSearch::Outcome::SourceMissing:
    case TestamentSearch::Outcome::CannotWrite:
      hourglass.restore();
      app().message(this, Message{platform::fromCp1252(result.message),
                                  result.outcome == TestamentSearch::Outcome::CannotWrite
                                      ? QStringLiteral("Cannot write")
                                      : QStringLiteral("Scripture file missing"),
                                  Buttons::Ok, Icon::Exclamation, std::nullopt});
      return;
    case TestamentSearch::Outcome::Shown:
      text_->setPlainText(shell::displayText(result.text));
      break;
    // The text is left as it is; only the found title is written.
    case TestamentSearch::Outcome::NoHighlight:
    case TestamentSearch::Outcome::Skipped:
      break;
  }
  hourglass.restore();
  titleBar_->setText(platform::fromCp1252(result.foundTitle));
}

void ReaderWindow::searchHelp() {
  app().message(this, Message{kSearchHelp, QStringLiteral("Help Search"), Buttons::Ok,
                              Icon::Information, std::nullopt});
}

void ReaderWindow::strongsLookup() {
  const QString window = qs(profile_.strongsWindow);
  // The Strong's window is closed first, so its next show reads the new entry; this happens even
  // when the look-up then stops.
  closeForGood(window);

  const QString highlight = readHighlight();
  if (highlight.isEmpty()) {
    app().message(this, Message{QStringLiteral("You didn't HIGHLIGHT a Word in text area!"),
                                QStringLiteral("Try Again"), Buttons::Ok, Icon::Exclamation,
                                std::nullopt});
    return;
  }
  const std::string word = cleanWord(platform::toCp1252(highlight), true);
  shell::WaitPointer hourglass;
  auto key = strongsKey(word);
  if (!key) return;  // a plain word: nothing to look up

  // Copies the entry into the work folder; verb-form lines follow only for a profile with
  // verbLines and a key that has a verb.
  reference::copyStrongsEntry(app().work, profile_.strongsFile, key->searchKey, key->stopLine);
  if (profile_.verbLines && key->hasVerb) reference::appendVerbLines(app().work, key->verbCode);
  hourglass.restore();
  // Afterwards, the window's showInList is called only when its meta-object has that exact
  // signature, so windows without it are just shown.
  QWidget* shown = WindowRegistry::instance().show(window);
  // The window's number lists show the entry too.
  if (shown && shown->metaObject()->indexOfMethod("showInList(QString,QString)") >= 0)
    QMetaObject::invokeMethod(shown, "showInList", Q_ARG(QString, qs(profile_.strongsFile)),
                              Q_ARG(QString, QString::fromStdString(key->searchKey)));
}

void ReaderWindow::fontDialog() {
  auto chosen = app().dialogs.font(this, font_);
  // Cancel keeps the current font and the saved settings.
  if (!chosen) return;
  font_ = *chosen;
  applyFont(font_);
  // Saved in this reader's section, which displayChapter reads back while the custom font check is
  // on.
  app().settings().writeFont(profile_.settingsWindow, font_);
}

void ReaderWindow::colorDialog() {
  auto chosen = app().dialogs.color(this, color_);
  // Same pattern as fontDialog, for the background colour.
  if (!chosen) return;
  color_ = *chosen;
  applyBackground(color_);
  app().settings().writeColor(profile_.settingsWindow, color_);
}

void ReaderWindow::customSwitch() {
  // Flips both custom checks; the change takes effect at the next display.
  customFont_->toggle();
  customColor_->toggle();
  if (!customButton_) return;
  // The caption starts as Custom with both checks on; one press shows Default with both off, and
  // customToolTip then reports Custom disabled.
  const bool wasDefault = customButton_->text() == QStringLiteral("Default");
  customButton_->setText(wasDefault ? QStringLiteral("Custom") : QStringLiteral("Default"));
}

QString ReaderWindow::customToolTip() const {
  return customButton_ && customButton_->text() == QStringLiteral("Default")
             ? QStringLiteral("Custom disabled")
             : QStringLiteral("Custom enabled");
}

void ReaderWindow::bookMark() {
  // Starts the profile's bookmark program with no arguments, shown and activated.
  app().programs.start(
      platform::ProgramCommand{std::string(profile_.bookmarkProgram), {}, platform::kShowActivated});
}

void ReaderWindow::favorite() {
  const shell::SettingsFile settings = app().settings();
  // The address saved for this reader, or shell::kDefaultFavorite when none is saved, fills the
  // prompt.
  const std::string address =
      settings.readInternet(profile_.settingsWindow).value_or(std::string(shell::kDefaultFavorite));
  QPoint topLeft;
  if (QScreen* screen = this->screen()) topLeft = screen->geometry().topLeft();
  auto answer = app().dialogs.input(this, QStringLiteral("Enter the URL:"), QStringLiteral("Internet"),
                                    platform::fromCp1252(address), topLeft);
  const QString wanted = shell::trimSpaces(answer.value_or(QString()));
  if (wanted.isEmpty()) return;
  // The entered address is saved before it is opened, so it becomes the prompt's text next time.
  settings.writeInternet(profile_.settingsWindow, platform::toCp1252(wanted));
  app().opener.open(wanted.toStdString());
}

void ReaderWindow::showWindow(const QString& name) { WindowRegistry::instance().show(name); }

void ReaderWindow::openCommentary(const QString& key) {
  // Closing first makes the commentary window load again and read the new key.
  closeForGood(QStringLiteral("Form12"));
  // If the hand-off file cannot be written, the window is not shown.
  if (!store::HandOffFile(app().work, store::kDocumentRequest).write({key.toStdString()})) return;
  WindowRegistry::instance().show(QStringLiteral("Form12"));
}

void ReaderWindow::exitWindow() {
  // The profile's Strong's window closes together with the reader.
  WindowRegistry::instance().close(qs(profile_.strongsWindow));
  close();
}

void ReaderWindow::runTool(const ToolButton& tool) {
  // Strip commands reuse the window's own methods and calls; Topics to Torrey differ only in the
  // window they show.
  switch (tool.command) {
    case ToolCommand::Find: find(); break;
    case ToolCommand::NotepadScripture: app().editors().notepadScripture(); break;
    case ToolCommand::WordScripture: app().editors().wordScripture(msWord_->isChecked()); break;
    case ToolCommand::FontDialog: fontDialog(); break;
    case ToolCommand::ColorDialog: colorDialog(); break;
    case ToolCommand::CustomSwitch: customSwitch(); break;
    case ToolCommand::Reference: runCommand(int(ReaderCommand::ReferenceDisplay)); break;
    case ToolCommand::WordDictionary: runCommand(int(ReaderCommand::WordDisplay)); break;
    case ToolCommand::Topics:
    case ToolCommand::Maps:
    case ToolCommand::EastonIndex:
    case ToolCommand::NaveIndex:
    case ToolCommand::TorreyIndex: showWindow(qs(tool.window)); break;
    case ToolCommand::WebFolder: {
      // The hourglass while the Web Folder opens, an upward arrow over the
      // button afterwards.
      QWidget* button = findChild<QWidget*>(qs(tool.name));
      {
        shell::WaitPointer hourglass;
        showWindow(qs(tool.window));
      }
      // After the window has shown, the pointer over this button becomes an up arrow.
      if (button) button->setCursor(Qt::UpArrowCursor);
      break;
    }
  }
}

}  // namespace lumen::readers
