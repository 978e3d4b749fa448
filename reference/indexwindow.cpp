/*
 * Builds the three index windows, each a grid of 26 letter buttons, a help button, a colour check
 * box and an Exit panel above a headword list, set up from a per-work profile. A letter fills the
 * list with that letter's headwords, converted from cp1252. A click or Enter on a headword closes
 * "Form1", runs the shared look-up, and either shows "Form1" again or shows a try-again message.
 * Layout is recomputed in twips after each resize and window-state change, with the list height
 * taken from indexWindowSize.
 */
#include "reference/indexwindow.h"

#include "platform/cp1252.h"
#include "reference/indexregister.h"
#include "shell/appcontext.h"
#include "shell/statushints.h"
#include "shell/twips.h"
#include "shell/windowregistry.h"
#include "shell/waitpointer.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

namespace lumen::reference {

namespace {

const QString kDictionaryWindow = QStringLiteral("Form1");

// Places in twips inside the window: five rows of six cells above the list.
constexpr double kMargin = 90;
constexpr double kGap = 45;
constexpr double kRowHeight = 390;
// Example: 90 + 5 × 390 + 6 × 45 puts the list's top at 2310 twips.
constexpr double kListTop = kMargin + 5 * kRowHeight + 6 * kGap;
// The size a window opens at.
constexpr double kStartWidth = 3600;
constexpr double kStartHeight = 7200;

const QColor kDarkRed(0x40, 0x00, 0x00);  // &H00000040&

// Fields are given in IndexWindowProfile's declaration order. The help title and five help lines
// are the same for every work; only the name, caption and three tool tips differ. The list starts
// dark red with white text.
IndexWindowProfile makeProfile(IndexWork work, const char* name, const char* caption, const char* checkTip,
                               const char* exitTip, const char* listTip) {
  return {work,
          QString::fromLatin1(name),
          QString::fromLatin1(caption),
          QString::fromLatin1(checkTip),
          QString::fromLatin1(exitTip),
          QString::fromLatin1(listTip),
          QStringLiteral("Help Dictionary"),
          {QStringLiteral("Display a word in the dictionary"), QStringLiteral("(1) Click a letter to display topics"),
           QStringLiteral("(2) Select a topic from the listbox"), QStringLiteral("Change listbox color"),
           QStringLiteral("Click on the checkbox to reverse colors.")},
          kDarkRed,
          Qt::white};
}

// The headword list: Enter on an item counts as a click on it.
class HeadwordList : public QListWidget {
 public:
  using QListWidget::QListWidget;

 protected:
  // Emitting itemClicked sends Enter down the same path as a mouse click; with no current item the
  // key gets the default handling.
  void keyPressEvent(QKeyEvent* event) override {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem()) {
      emit itemClicked(currentItem());
      return;
    }
    QListWidget::keyPressEvent(event);
  }
};

}  // namespace

// Each profile is built once, on first call. Easton's list tip and Torrey's check tip are empty.
// Any work other than Easton or Nave gets Torrey's profile.
const IndexWindowProfile& indexWindowProfile(IndexWork work) {
  static const IndexWindowProfile easton =
      makeProfile(IndexWork::Easton, "FormNH", "Eastons Index", "Check to reverse color",
                  "Exit Eastons Bible Dictionary", "");
  static const IndexWindowProfile nave =
      makeProfile(IndexWork::Nave, "FormNa", "Nave's Index", "Check to change reverse color.",
                  "Exit Nave's Topics", "Check to reverse color");
  static const IndexWindowProfile torrey = makeProfile(IndexWork::Torrey, "FormTa", "Torry's Index", "",
                                                       "Exit Torry's Topics", "Check to reverse color");
  switch (work) {
    case IndexWork::Easton:
      return easton;
    case IndexWork::Nave:
      return nave;
    case IndexWork::Torrey:
      break;
  }
  return torrey;
}

ClickPanel::ClickPanel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(2);
  setAlignment(Qt::AlignCenter);
}

// Only a left-button release inside the panel counts, so dragging off before releasing cancels the
// click.
void ClickPanel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    event->accept();
    emit clicked();
    return;
  }
  QLabel::mouseReleaseEvent(event);
}

IndexWindow::IndexWindow(IndexWork work, QWidget* parent)
    : QWidget(parent, Qt::Window), profile_(indexWindowProfile(work)) {
  setObjectName(profile_.name);
  setWindowTitle(profile_.caption);

  QFont bold = font();
  bold.setBold(true);
  // Buttons are named SSCommand1 to SSCommand26 and take focus only by Tab. Each lambda captures
  // its own letter by value.
  for (int i = 0; i < 26; ++i) {
    const char letter = char('A' + i);
    auto* button = new QPushButton(QString(QLatin1Char(letter)), this);
    button->setObjectName(QStringLiteral("SSCommand%1").arg(i + 1));
    button->setFont(bold);
    button->setFocusPolicy(Qt::TabFocus);
    connect(button, &QPushButton::clicked, this, [this, letter] { chooseLetter(letter); });
    letters_[i] = button;
  }
  help_ = new QPushButton(QStringLiteral("?"), this);
  help_->setObjectName(QStringLiteral("SSCommand27"));
  help_->setFont(bold);
  help_->setToolTip(QStringLiteral("Help"));
  connect(help_, &QPushButton::clicked, this, &IndexWindow::showHelp);

  check1_ = new QCheckBox(this);
  check1_->setObjectName(QStringLiteral("Check1"));
  check1_->setToolTip(profile_.checkToolTip);
  connect(check1_, &QCheckBox::toggled, this, &IndexWindow::reverseColours);

  exit_ = new ClickPanel(QStringLiteral("Exit"), this);
  exit_->setObjectName(QStringLiteral("SSPanel2"));
  exit_->setToolTip(profile_.exitToolTip);
  connect(exit_, &ClickPanel::clicked, this, &QWidget::close);

  // The starting colours come from the profile; reverseColours later switches only between white
  // and black.
  list1_ = new HeadwordList(this);
  list1_->setObjectName(QStringLiteral("List1"));
  list1_->setSortingEnabled(false);
  list1_->setUniformItemSizes(true);
  list1_->viewport()->setCursor(Qt::PointingHandCursor);
  list1_->setToolTip(profile_.listToolTip);
  shell::installListItemToolTips(list1_);
  QPalette palette = list1_->palette();
  palette.setColor(QPalette::Base, profile_.listBackground);
  palette.setColor(QPalette::Text, profile_.listText);
  list1_->setPalette(palette);
  connect(list1_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { clickHeadword(item ? item->text() : QString()); });

  // layOut runs last, once every widget it places exists.
  setMinimumSize(shell::twipsToPixels(kIndexMinWidth, kIndexMinHeight, this));
  resize(shell::twipsToPixels(kStartWidth, kStartHeight, this));
  layOut();
}

IndexWindow::~IndexWindow() { shell::quietForTeardown(this); }

// The list is cleared before the look-up, so a failed look-up leaves it empty. The wait pointer is
// held until the function returns.
void IndexWindow::chooseLetter(char letter) {
  list1_->clear();
  shell::WaitPointer wait;
  auto headwords = headwordsOfLetter(shell::app().work, indexRules(profile_.work), letter);
  if (!headwords) return;
  QStringList items;
  items.reserve(qsizetype(headwords->size()));
  for (const std::string& headword : *headwords) items << platform::fromCp1252(headword);
  list1_->addItems(items);
}

// "Form1" is closed before the look-up. The wait pointer covers only the look-up, so the messages
// below appear without it. Failed shows nothing.
void IndexWindow::clickHeadword(const QString& text) {
  shell::WindowRegistry::instance().close(kDictionaryWindow);
  HeadwordClick click;
  {
    shell::WaitPointer wait;
    click = reference::clickHeadword(shell::app().work, indexRules(profile_.work), platform::toCp1252(text));
  }
  const auto tryAgain = [this](std::string_view message) {
    shell::app().message(this, {QString::fromLatin1(message), QString::fromLatin1(kIndexTryAgainTitle),
                                shell::Buttons::Ok, shell::Icon::Exclamation, std::nullopt});
  };
  switch (click.outcome) {
    case HeadwordOutcome::NoSelection:
      tryAgain(kNoSelectionText);
      break;
    case HeadwordOutcome::NotFound:
      tryAgain(kNotInDictionaryText);
      break;
    case HeadwordOutcome::Found:
      shell::WindowRegistry::instance().show(kDictionaryWindow);
      break;
    case HeadwordOutcome::Failed:
      break;
  }
}

void IndexWindow::reverseColours(bool ticked) {
  QPalette palette = list1_->palette();
  palette.setColor(QPalette::Base, ticked ? QColor(Qt::white) : QColor(Qt::black));
  palette.setColor(QPalette::Text, ticked ? QColor(Qt::black) : QColor(Qt::white));
  list1_->setPalette(palette);
}

void IndexWindow::showHelp() {
  shell::app().message(this, {profile_.helpLines.join(QLatin1Char('\n')), profile_.helpTitle, shell::Buttons::Ok,
                              shell::Icon::Information, std::nullopt});
}

void IndexWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layOut();
}

// A state change such as restoring from minimised lays out again, because layOut skipped the work
// while minimised.
void IndexWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) layOut();
}

void IndexWindow::layOut() {
  if (isMinimized()) return;
  // The least size is held by the window's minimum; the list follows the
  // height.
  const IndexWindowSize size =
      indexWindowSize(shell::pixelsToTwipsX(width(), this), shell::pixelsToTwipsY(height(), this), false);
  const int margin = shell::twipsToPixelsX(kMargin, this);
  const int gap = shell::twipsToPixelsX(kGap, this);
  const int rowGap = shell::twipsToPixelsY(kGap, this);
  const int rowHeight = shell::twipsToPixelsY(kRowHeight, this);
  const int top = shell::twipsToPixelsY(kMargin, this);
  // Six columns share the width left after two margins and five gaps, at least 1 pixel. Example:
  // width 240 with margin 6 and gap 3 gives (240 − 12 − 15) / 6 = 35.
  const int cellWidth = std::max(1, (width() - 2 * margin - 5 * gap) / 6);
  const auto cell = [&](int row, int column, int span = 1) {
    return QRect(margin + column * (cellWidth + gap), top + row * (rowHeight + rowGap),
                 span * cellWidth + (span - 1) * gap, rowHeight);
  };
  // Letter i goes to row i/6 and column i%6, so Y and Z take row 4, columns 0 and 1. Help, the
  // check box and Exit (spanning two cells) fill the rest of that row.
  for (int i = 0; i < 26; ++i) letters_[i]->setGeometry(cell(i / 6, i % 6));
  help_->setGeometry(cell(4, 2));
  const QRect checkCell = cell(4, 3);
  const QSize checkSize = check1_->sizeHint();
  // The check box is centred in its cell and nudged 1 pixel right and down.
  check1_->setGeometry(QRect(QPoint(checkCell.center().x() - checkSize.width() / 2 + 1,
                                    checkCell.center().y() - checkSize.height() / 2 + 1),
                             checkSize));
  exit_->setGeometry(cell(4, 4, 2));
  const int listTop = shell::twipsToPixelsY(kListTop, this);
  // Clamped so that a negative height from indexWindowSize never reaches setGeometry.
  const int listHeight = std::max(0, shell::twipsToPixelsY(size.listHeight, this));
  list1_->setGeometry(margin, listTop, width() - 2 * margin, listHeight);
}

// The names match the profiles' object names, and each factory builds a new window.
void registerIndexWindows() {
  auto& registry = shell::WindowRegistry::instance();
  registry.add(QStringLiteral("FormNH"), [] { return new IndexWindow(IndexWork::Easton); });
  registry.add(QStringLiteral("FormNa"), [] { return new IndexWindow(IndexWork::Nave); });
  registry.add(QStringLiteral("FormTa"), [] { return new IndexWindow(IndexWork::Torrey); });
}

}  // namespace lumen::reference
