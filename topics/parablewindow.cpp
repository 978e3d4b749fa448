/*
 * Runs the Parables window: a sorted list of parable names and four Gospel tabs, each holding a
 * ScriptureBox. Clicking a name calls showSelected, which clears every tab, has showParable build
 * the accounts, then fills and marks the tabs that have one and brings the first of these to the
 * front. The layout is set once in twips and the window snaps back to that fixed size on any
 * resize. TextLook applies the custom font and colour to the four boxes before each display, and
 * the Default menu item flips both custom options.
 */
#include "topics/parablewindow.h"
#include "shell/windowregistry.h"

#include "platform/cp1252.h"
#include "readers/art.h"
#include "reference/referencedisplay.h"
#include "shell/appcontext.h"
#include "shell/clock.h"
#include "shell/qtconvert.h"
#include "shell/statushints.h"
#include "shell/twips.h"
#include "shell/waitpointer.h"
#include "topics/parabledisplay.h"
#include "topics/textlook.h"

#include <QAction>
#include <QDateTime>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace lumen::topics {
namespace {

using shell::app;

QString qs(std::string_view text) { return platform::fromCp1252(text); }

constexpr double kWidth = 12000;
constexpr double kHeight = 8940;
constexpr double kFrameWidth = kStudyFrameWidth;
constexpr double kFrameHeight = kStudyFrameHeight;

const char* const kBoxNames[4] = {"Txtcontent6", "txtcontent7", "txtcontent8", "txtcontent9"};

}  // namespace

// Draws the icon on a transparent 32×32 pixmap; the tabs show it at 24×24, so it is scaled down.
QIcon parableTabIcon(bool hasAccount) {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor ink(40, 52, 84);
  if (hasAccount) {
    // An open book, its pages lined, with a green check over it.
    QPainterPath left, right;
    // Each page is a closed path from the spine at x 16 out to one edge, so the left and right
    // pages mirror each other about x 16.
    left.moveTo(16, 9);
    left.cubicTo(12, 6, 6, 6, 2, 8);
    left.lineTo(2, 26);
    left.cubicTo(6, 24, 12, 24, 16, 27);
    left.closeSubpath();
    right.moveTo(16, 9);
    right.cubicTo(20, 6, 26, 6, 30, 8);
    right.lineTo(30, 26);
    right.cubicTo(26, 24, 20, 24, 16, 27);
    right.closeSubpath();
    p.setPen(QPen(ink, 1.5));
    p.setBrush(QColor(255, 250, 228));
    p.drawPath(left);
    p.drawPath(right);
    p.setPen(QPen(QColor(150, 140, 120), 1));
    // Three ruled lines per page, at y 13, 17 and 21.
    for (int i = 0; i < 3; ++i) {
      p.drawLine(QPointF(5, 13 + i * 4), QPointF(13, 13 + i * 4));
      p.drawLine(QPointF(19, 13 + i * 4), QPointF(27, 13 + i * 4));
    }
    p.setPen(QPen(QColor(30, 140, 60), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(9, 17), QPointF(15, 23), QPointF(27, 5)}));
  } else {
    // A closed grey book.
    p.setPen(QPen(QColor(120, 120, 128), 1.5));
    p.setBrush(QColor(206, 206, 212));
    // The cover, with a lighter strip along its right side for the page edges and a darker line at
    // x 11 for the spine.
    p.drawRoundedRect(QRectF(8, 5, 17, 23), 2, 2);
    p.setBrush(QColor(240, 240, 240));
    p.drawRect(QRectF(22, 7, 4, 19));
    p.setPen(QPen(QColor(150, 150, 156), 2));
    p.drawLine(QPointF(11, 5), QPointF(11, 28));
  }
  return QIcon(pixmap);
}

ParableWindow::ParableWindow(QWidget* parent) : QMainWindow(parent) {
  readers::initArt();
  setObjectName(QStringLiteral("Form9"));
  setWindowTitle(QStringLiteral("Parables of Jesus Christ"));
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  setCentralWidget(client);

  // Builds the widgets, menus, status hints, text look and clock, then sets the fixed geometry.
  // Nothing is displayed until a parable is clicked.
  list_ = new QListWidget(client);
  list_->setObjectName(QStringLiteral("List1"));
  list_->setSortingEnabled(true);
  list_->setFont(QFont(QStringLiteral("Arial"), 11));
  // The list sorts itself, so the names appear alphabetically whatever the table's order.
  for (const data::ParableRow& row : data::parables()) list_->addItem(qs(row.name));
  shell::installListItemToolTips(list_);
  connect(list_, &QListWidget::itemClicked, this, [this] { showSelected(); });

  tabs_ = new QTabWidget(client);
  tabs_->setObjectName(QStringLiteral("SSTab1"));
  tabs_->setIconSize(QSize(24, 24));
  for (int g = 0; g < 4; ++g) {
    boxes_[g] = new ScriptureBox(tabs_, kBoxNames[g]);
    tabs_->addTab(boxes_[g], parableTabIcon(false), qs(kGospelTabs[std::size_t(g)]));
    ScriptureBox* box = boxes_[g];
    // The lambda captures its own box, so a double click always looks up the word selected in the
    // tab where it happened.
    connect(box, &ScriptureBox::wordDoubleClicked, this, [this, box] {
      reference::referenceLookupFrom(this, selectedText(box), reference::LookupVariant::Reader);
    });
  }
  // The icons' pictures, kept hidden as the tabs' sources.
  withIcon_ = new QLabel(client);
  withIcon_->setObjectName(QStringLiteral("Picture3"));
  withIcon_->setPixmap(parableTabIcon(true).pixmap(24, 24));
  withIcon_->hide();
  withoutIcon_ = new QLabel(client);
  withoutIcon_->setObjectName(QStringLiteral("Picture4"));
  withoutIcon_->setPixmap(parableTabIcon(false).pixmap(24, 24));
  withoutIcon_->hide();

  auto* wordProcessor = new QToolButton(client);
  wordProcessor->setObjectName(QStringLiteral("Picture1"));
  wordProcessor->setIcon(readers::artIcon(QStringLiteral("wordprocessor")));
  wordProcessor->setToolTip(QStringLiteral("WordProcessor with parable(s)."));
  auto* notepad = new QToolButton(client);
  notepad->setObjectName(QStringLiteral("Picture2"));
  notepad->setIcon(readers::artIcon(QStringLiteral("notepad")));
  notepad->setToolTip(QStringLiteral("NotePad with parable(s)."));
  for (QToolButton* b : {wordProcessor, notepad}) b->setAutoRaise(true);
  // MSWord enable is read at click time, so toggling it takes effect on the next click without
  // rebuilding anything.
  connect(wordProcessor, &QToolButton::clicked, this,
          [this] { app().editors().wordScripture(msWord_->isChecked()); });
  connect(notepad, &QToolButton::clicked, this, [] { app().editors().notepadScripture(); });

  // Menus.
  QMenuBar* bar = menuBar();
  QAction* exit = bar->addAction(QStringLiteral("Exit"));
  exit->setObjectName(QStringLiteral("mnuExit"));
  connect(exit, &QAction::triggered, this, &QWidget::close);
  QMenu* options = addSoundingMenu(bar, "mnuOptions", QStringLiteral("Options"));
  QMenu* font = addSoundingMenu(options, "mnuFont", QStringLiteral("Font"));
  connect(addMenuItem(font, "mnuFontDialog", QStringLiteral("Font Dialog")), &QAction::triggered, this,
          [this] { look_->fontDialog(); });
  customFont_ = addMenuCheck(font, "mnuCustomFont", QStringLiteral("Custom font"), true);
  QMenu* color = addSoundingMenu(options, "mnuColorTextbox", QStringLiteral("Color Textbox"));
  connect(addMenuItem(color, "mnuColorDialog", QStringLiteral("Color Dialog")), &QAction::triggered, this,
          [this] { look_->colorDialog(); });
  customColor_ = addMenuCheck(color, "mnuCustomTextbox", QStringLiteral("Custom Textbox enable"), true);
  msWord_ = addMenuCheck(options, "mnuMSWord", QStringLiteral("MSWord enable"), false);
  default_ = bar->addAction(QStringLiteral("Default"));
  default_->setObjectName(QStringLiteral("mnuDefault"));
  connect(default_, &QAction::triggered, this, [this] { defaultSwitch(); });
  QAction* helpItem = bar->addAction(QStringLiteral("Help"));
  helpItem->setObjectName(QStringLiteral("mnuHelp"));
  connect(helpItem, &QAction::triggered, this, [this] { help(); });

  QStatusBar* status = statusBar();
  status->setObjectName(QStringLiteral("StatusBar1"));
  hints_ = new shell::StatusHints(status, this);
  // Hovering over the list also puts the current parable's name in panel 2, and hovering over the
  // background clears that panel.
  hints_->add(list_->viewport(), [this] {
    QListWidgetItem* current = list_->currentItem();
    hints_->setPanel(2, current ? current->text() : QString());
    return QStringLiteral("To select click a parable from the list");
  }, 1);
  for (ScriptureBox* box : boxes_)
    hints_->add(box->viewport(), QStringLiteral("To find a reference to a word, double click the word"), 1);
  hints_->addBackground(client, QString(), 1, [this] { hints_->setPanel(2, QString()); });

  // Created after the boxes exist, because it is handed all four; the window deletes it in its
  // destructor.
  look_ = new TextLook(this, "form9", {boxes_[0], boxes_[1], boxes_[2], boxes_[3]});

  timer_ = startCaptionClock(this, QStringLiteral("Parables of Jesus Christ"), 35);

  auto x = [this](double t) { return shell::twipsToPixelsX(t, this); };
  auto y = [this](double t) { return shell::twipsToPixelsY(t, this); };
  // The fixed size is the form size less the frame, in twips converted to pixels.
  fixed_ = QSize(x(kWidth - kFrameWidth), y(kHeight - kFrameHeight));
  setFixedSize(fixed_);
  const double clientHeight = kHeight - kFrameHeight - 600;  // less the menu and status bars
  // The list ends at clientHeight − 980 and the buttons start at clientHeight − 860, so a 120-twip
  // gap separates them; for example, the buttons end at clientHeight − 160.
  list_->setGeometry(x(120), y(120), x(3300), y(clientHeight - 1100));
  wordProcessor->setGeometry(x(120), y(clientHeight - 860), x(700), y(700));
  notepad->setGeometry(x(920), y(clientHeight - 860), x(700), y(700));
  // Each icon is 8 pixels smaller than its button, leaving 4 pixels on every side.
  for (QToolButton* b : {wordProcessor, notepad}) b->setIconSize(b->size() - QSize(8, 8));
  // The width leaves a 120-twip right margin to match the list's left margin, and the height ends
  // the tabs 120 twips above the client bottom.
  tabs_->setGeometry(x(3540), y(120), x(kWidth - kFrameWidth - 3540 - 120), y(clientHeight - 240));
}

ParableWindow::~ParableWindow() {
  shell::quietForTeardown(this);
  // look_ is held as a plain pointer and deleted here explicitly.
  delete look_;
}

void ParableWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // Any resize that is not a minimise is undone, keeping the window at fixed_ on top of
  // setFixedSize.
  if (!isMinimized() && size() != fixed_) resize(fixed_);
}

void ParableWindow::showSelected() {
  // Style is applied first, so the text set below appears in the chosen font and colours.
  look_->apply(customFont_->isChecked(), customColor_->isChecked());
  list_->setCursor(Qt::WaitCursor);
  QListWidgetItem* current = list_->currentItem();
  // With nothing selected, the default parable is selected and shown, if the list has it.
  if (!current) {
    const auto found = list_->findItems(qs(kDefaultParable), Qt::MatchExactly);
    if (!found.isEmpty()) {
      current = found.first();
      list_->setCurrentItem(current);
    }
  }
  const data::ParableRow* row =
      current ? data::findParable(platform::toCp1252(current->text())) : nullptr;
  // Every tab is reset first, so a Gospel without an account shows an empty box and the
  // closed-book icon, not the previous parable.
  for (int g = 0; g < 4; ++g) {
    boxes_[g]->clear();
    tabs_->setTabIcon(g, parableTabIcon(false));
    marked_[g] = false;
  }
  if (row) {
    auto shown = showParable(app().work, *row);
    if (!shown) {
      // A failed build leaves only this message, in the Matthew box; the other tabs stay empty and
      // unmarked.
      boxes_[0]->setPlainText(QStringLiteral(
          "The scripture file \"nwtsmt.asc\" is missing from the program's folder or cannot be "
          "read, or the working files cannot be written there."));
    } else {
      for (int g = 0; g < 4; ++g) {
        if (!shown->accounts[std::size_t(g)]) continue;
        marked_[g] = true;
        tabs_->setTabIcon(g, parableTabIcon(true));
        boxes_[g]->setPlainText(shell::displayText(*shown->accounts[std::size_t(g)]));
      }
      // front stays −1 when no Gospel had an account, and the current tab is then left as it was.
      if (shown->front >= 0) tabs_->setCurrentIndex(shown->front);
    }
  }
  // The list gets an up-arrow cursor, not its previous cursor.
  list_->setCursor(Qt::UpArrowCursor);
}

void ParableWindow::defaultSwitch() {
  // Both custom options flip together, and the menu caption alternates between "Default" and
  // "Custom" to name the state the next click will give.
  customFont_->setChecked(!customFont_->isChecked());
  customColor_->setChecked(!customColor_->isChecked());
  default_->setText(default_->text() == QStringLiteral("Default") ? QStringLiteral("Custom")
                                                                   : QStringLiteral("Default"));
  // Redisplays at once so the new look shows; with nothing selected this shows the default
  // parable.
  showSelected();
}

void ParableWindow::help() {
  app().message(this, {QStringLiteral("To display a word in the Reference.\nDouble click a word in the text box."),
                       QStringLiteral("Help Reference and Clipboard"), shell::Buttons::Ok,
                       shell::Icon::Information, std::nullopt});
}


}  // namespace lumen::topics
