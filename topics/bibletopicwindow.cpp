/*
 * Shows the New Testament topics window. Book buttons fill a list with one book's topics, a label
 * switches to the list of all topics, and searches fill a third list; all three lists send the
 * chosen topic to the text box. Until a topic is shown, four pictures stand where the text box
 * goes. Every geometry is recomputed in placeControls from the window size, using twip constants
 * measured against the whole window including its frame. Font and colour go through look_, whose
 * callbacks feed applyInk and applyGround, and two hidden check boxes decide whether showTopic
 * applies the custom look.
 */
#include "platform/cp1252.h"
#include "readers/art.h"
#include "readers/readerwindow.h"
#include "reference/referencedisplay.h"
#include "shell/appcontext.h"
#include "shell/highlight.h"
#include "shell/qtconvert.h"
#include "shell/statushints.h"
#include "shell/twips.h"
#include "shell/waitpointer.h"
#include "shell/windowregistry.h"
#include "shell/windows/art.h"
#include "shell/windows/clicklabel.h"
#include "topics/topicart.h"
#include "topics/topicfilegenerator.h"
#include "topics/topiclists.h"
#include "topics/topicsearch.h"
#include "topics/topicwindows.h"

#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace lumen::topics {

namespace {

using shell::app;
using shell::WindowRegistry;

// Topic data is Windows-1252. qs converts it for display, and platform::toCp1252 converts names
// back when looking them up.
QString qs(std::string_view text) { return platform::fromCp1252(text); }

// Sizes in twips; the window's width and height count the system's frame
// and title bar.
constexpr double kFrameWidth = 120;
constexpr double kFrameHeight = 450;
constexpr double kMinWidth = 6980;
constexpr double kMinHeight = 6780;
// Against the whole window, the text box is kTextNarrower narrower and kTextShorter shorter; the
// book list is kBookListShorter shorter and the all-topics list kAllListShorter shorter. For
// example, a window of 11895 by 8400 twips gives a text box of 8345 by 6700 and a book list 3300
// tall.
constexpr double kTextNarrower = 3550;
constexpr double kTextShorter = 1700;
constexpr double kBookListShorter = 5100;
constexpr double kAllListShorter = 820;
constexpr double kMargin = 90;

// This array and kPictureSubject run in parallel: picture i shows art i and has the hint built
// from subject i.
constexpr const char* kPictureArt[4] = {"pharisees-rebuked", "empty-sepulchre",
                                        "water-into-wine", "last-supper"};
constexpr const char* kPictureSubject[4] = {
    "Pharisees are rebuked by Jesus", "In the sepulcher after the Resurrection",
    "Jesus turns water to wine, wedding at Cana", "The Last Supper, eve of the Crucifixion"};

// The book buttons by book: the Gospels first, then Acts to Revelation.
QString bookButtonName(std::size_t book) {
  // The section index maps to a button name: sections 0 to 3 (the Gospels) become SSCommand24, 28,
  // 29 and 30. Later sections count from 1, so section 4 becomes SSCommand1 and section 5
  // SSCommand2.
  static constexpr int kGospels[4] = {24, 28, 29, 30};
  return QStringLiteral("SSCommand%1").arg(book < 4 ? kGospels[book] : int(book) - 3);
}

using TopicTextBox = readers::ReaderTextBox;

}  // namespace

// look_ keeps its settings under "form2f" with Arial 12 as the default. Its font callback sets the
// text font and the ink, and its colour callback sets the ground.
BibleTopicWindow::BibleTopicWindow(QWidget* parent)
    : QMainWindow(parent),
      look_(this, "form2f", shell::FontSettings{"Arial", 12},
            [this](const shell::FontSettings& font) {
              text_->setFont(shell::toQFont(font, app().fonts));
              applyInk(font.color);
            },
            [this](shell::ColorRef color) { applyGround(color); }) {
  setObjectName(QStringLiteral("Form2f"));
  setWindowTitle(QStringLiteral("Bible Topic"));
  setWindowIcon(shell::appIcon());

  background_ = new QWidget(this);
  background_->setObjectName(QStringLiteral("background"));
  background_->setAutoFillBackground(true);
  setCentralWidget(background_);

  // The book buttons.
  const auto sections = data::topicSections(Testament::New);
  // There is one button per New Testament section. The caption doubles as the key that chooseBook
  // looks up again.
  for (std::size_t i = 0; i < sections.size(); ++i) {
    auto* b = new QToolButton(background_);
    b->setObjectName(bookButtonName(i));
    b->setText(qs(sections[i].name));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const QString book = qs(sections[i].name);
    connect(b, &QToolButton::clicked, this, [this, book] { chooseBook(book); });
    bookButtons_ << b;
  }

  auto* label = new shell::ClickLabel(QStringLiteral("Topics"), background_);
  label->setObjectName(QStringLiteral("Label1"));
  label->setToolTip(QStringLiteral("Click to display all topics"));
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  label->setAlignment(Qt::AlignCenter);
  label->setContentsMargins(6, 0, 6, 0);
  connect(label, &shell::ClickLabel::clicked, this, &BibleTopicWindow::toggleLists);
  switchLabel_ = label;

  // Each list is created with a callback that hands the list itself to showTopic, so showTopic can
  // tell from its argument which list was used.
  auto makeList = [this](const char* name) {
    return newTopicList(background_, name, [this](QListWidget* list) { showTopic(list); });
  };
  bookList_ = makeList("List1");
  allList_ = makeList("List2");
  foundList_ = makeList("List3");
  // The book list is the only list shown at first; toggleLists and searchTopics swap among the
  // three.
  allList_->hide();
  foundList_->hide();

  // The text box stays hidden until the first topic is shown. A double-clicked word runs
  // referenceLookup on the current selection.
  auto* text = new TopicTextBox(background_);
  text->setObjectName(QStringLiteral("TxtContent9"));
  text->setReadOnly(true);
  text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  text->setFont(shell::toQFont(shell::FontSettings{"Arial", 12}, app().fonts));
  text->hide();
  connect(text, &TopicTextBox::wordDoubleClicked, this, &BibleTopicWindow::referenceLookup);
  text_ = text;

  // The heading shows the chosen book's name. It is read-only and takes no focus, so it works only
  // as a label.
  chosenBook_ = new QLineEdit(background_);
  chosenBook_->setObjectName(QStringLiteral("Titleb2"));
  chosenBook_->setReadOnly(true);
  chosenBook_->setFrame(false);
  chosenBook_->setFocusPolicy(Qt::NoFocus);
  shell::FontSettings headingFont{"Georgia", 18, true, false, true};
  chosenBook_->setFont(shell::toQFont(headingFont, app().fonts));

  auto button = [this](const char* name, const char* caption, const char* tip) {
    auto* b = new QPushButton(QString::fromLatin1(caption), background_);
    b->setObjectName(QString::fromLatin1(name));
    if (tip) b->setToolTip(QString::fromLatin1(tip));
    return b;
  };
  search_ = button("Command3", "Search Topics", "Click to search New Testament topics ");
  generate_ = button("Command2", "Generate", "Click to generate topics to file");
  view_ = button("Command5", "View", "Click to edit generated topic file");
  colorDialog_ = button("SSCommand25", "Color Dialog", nullptr);
  fontDialog_ = button("SSCommand26", "Font Dialog", nullptr);
  believe_ = button("SSCommand31", "Believe", nullptr);
  // The picture window of a later part: idle until it is registered.
  believe_->setEnabled(WindowRegistry::instance().has(QStringLiteral("Form2c")));
  connect(search_, &QPushButton::clicked, this, &BibleTopicWindow::searchTopics);
  connect(generate_, &QPushButton::clicked, this, &BibleTopicWindow::generate);
  connect(view_, &QPushButton::clicked, this, &BibleTopicWindow::view);
  connect(colorDialog_, &QPushButton::clicked, this, [this] { look_.colorDialog(); });
  connect(fontDialog_, &QPushButton::clicked, this, [this] { look_.fontDialog(); });
  // The click asks the registry again instead of relying on the enabled state set at construction.
  connect(believe_, &QPushButton::clicked, this, [] {
    if (WindowRegistry::instance().has(QStringLiteral("Form2c")))
      WindowRegistry::instance().show(QStringLiteral("Form2c"));
  });

  auto pictureButton = [this](const char* name, const char* art) {
    auto* b = new QToolButton(background_);
    b->setObjectName(QString::fromLatin1(name));
    b->setIcon(readers::artIcon(QString::fromLatin1(art)));
    b->setAutoRaise(true);
    return b;
  };
  notepad_ = pictureButton("Picture2", "notepad");
  wordProcessor_ = pictureButton("Picture1", "wordprocessor");
  connect(notepad_, &QToolButton::clicked, this, [] { app().editors().notepadScripture(); });
  // msWord_ is created only after this connection, but the lambda reads it at click time, so the
  // box's current state is passed to wordScripture.
  connect(wordProcessor_, &QToolButton::clicked, this,
          [this] { app().editors().wordScripture(msWord_->isChecked()); });

  msWord_ = new QCheckBox(QStringLiteral("MSWord   Enable"), background_);
  msWord_->setObjectName(QStringLiteral("Check3"));
  msWord_->setAutoFillBackground(true);
  msWord_->setBackgroundRole(QPalette::Window);  // the window's colour, not a button's
  // These boxes stay hidden and both start checked. defaultSwitch toggles them together, and
  // showTopic passes their states to look_.apply.
  customFont_ = new QCheckBox(QStringLiteral("Custom Font"), background_);
  customFont_->setObjectName(QStringLiteral("Check1"));
  customFont_->setChecked(true);
  customFont_->hide();
  customColor_ = new QCheckBox(QStringLiteral("Custom Color"), background_);
  customColor_->setObjectName(QStringLiteral("Check2"));
  customColor_->setChecked(true);
  customColor_->hide();

  auto* panel = new shell::ClickLabel(QStringLiteral("Default"), background_);
  panel->setObjectName(QStringLiteral("SSPanel1"));
  panel->setAlignment(Qt::AlignCenter);
  panel->setFrameShape(QFrame::WinPanel);
  panel->setFrameShadow(QFrame::Raised);
  panel->setLineWidth(2);
  panel->setContentsMargins(8, 0, 8, 0);
  panel->setAutoFillBackground(true);
  panel->setBackgroundRole(QPalette::Button);
  connect(panel, &shell::ClickLabel::clicked, this, &BibleTopicWindow::defaultSwitch);
  default_ = panel;

  // The pictures are named Picture3 to Picture6, following the two export buttons Picture1 and
  // Picture2.
  for (int i = 0; i < 4; ++i) {
    auto* picture = new TopicPicture(QString::fromLatin1(kPictureArt[i]), background_);
    picture->setObjectName(QStringLiteral("Picture%1").arg(i + 3));
    pictures_[i] = picture;
  }

  QStatusBar* status = statusBar();
  status->setObjectName(QStringLiteral("StatusBar1"));
  // The status bar hints are per widget. Panels 1 and 2 are later rewritten by toggleLists,
  // showTopic and searchTopics.
  hints_ = new shell::StatusHints(status, this);
  for (QToolButton* b : std::as_const(bookButtons_)) hints_->add(b, QStringLiteral("Click to add topics to listbox"));
  hints_->add(search_, QStringLiteral("Click to search all New Testament topics"));
  hints_->add(notepad_, QStringLiteral("NotePad with selected topic"));
  hints_->add(wordProcessor_, QStringLiteral("Wordprocessor with selected topic"));
  hints_->add(msWord_, QStringLiteral("Check to enable MSWord"));
  hints_->add(default_, QStringLiteral("Click to toggle between custom and default setup"));
  hints_->add(colorDialog_, QStringLiteral("Click to change textbox color"));
  hints_->add(fontDialog_, QStringLiteral("Click to change custom font"));
  hints_->add(text_->viewport(), QStringLiteral("To find a reference to a word, double click the word"));
  for (QListWidget* list : {bookList_, allList_, foundList_})
    hints_->add(list->viewport(), QStringLiteral("To select click a topic from the list"));
  for (int i = 0; i < 4; ++i) hints_->add(pictures_[i], pictureCaption(kPictureSubject[i]), 2);
  hints_->addBackground(background_, QString());
  // Watching the background relayouts the window whenever the client area changes size. Children
  // do not pass mouse events up to the background, so its own hint applies only to bare
  // background.
  background_->installEventFilter(this);
  for (QWidget* child : background_->findChildren<QWidget*>())
    child->setAttribute(Qt::WA_NoMousePropagation, true);

  // Load: the clock, Matthew's topics, all topics.
  timer_ = startCaptionClock(this, QStringLiteral("Bible Topic"), 35);
  // The book list is filled before the window is visible, so chooseBook skips placeControls this
  // time.
  chooseBook(QStringLiteral("Matthew"));
  QStringList all;
  // The all-topics list follows data order, the same order as data::topics.
  for (const TopicRow& row : data::topics(Testament::New)) all << qs(row.name);
  allList_->addItems(all);
  applyInk(shell::kBlack);
  applyGround(shell::kWhite);

  // Qt sizes exclude the frame, so the frame twips are subtracted. For example, the initial 11895
  // by 8400 twips becomes a client-side size of 11775 by 7950 twips.
  setMinimumSize(shell::twipsToPixels(kMinWidth - kFrameWidth, kMinHeight - kFrameHeight, this));
  resize(shell::twipsToPixels(11895 - kFrameWidth, 8400 - kFrameHeight, this));
  shell::centreOnScreen(this);
}

// The ink is set on each role the widgets draw text with. The check box gets both WindowText and
// ButtonText, and the background's WindowText reaches whatever inherits its palette.
void BibleTopicWindow::applyInk(shell::ColorRef color) {
  const QColor ink = shell::toQColor(color);
  QPalette t = text_->palette();
  t.setColor(QPalette::Text, ink);
  text_->setPalette(t);
  QPalette h = chosenBook_->palette();
  h.setColor(QPalette::Text, ink);
  chosenBook_->setPalette(h);
  QPalette c = msWord_->palette();
  c.setColor(QPalette::WindowText, ink);
  c.setColor(QPalette::ButtonText, ink);
  msWord_->setPalette(c);
  QPalette w = background_->palette();
  w.setColor(QPalette::WindowText, ink);
  background_->setPalette(w);
}

// Editable boxes paint their ground from Base. The check box and the background paint theirs from
// Window, and the check box fills its background so it matches the ground.
void BibleTopicWindow::applyGround(shell::ColorRef color) {
  const QColor ground = shell::toQColor(color);
  QPalette t = text_->palette();
  t.setColor(QPalette::Base, ground);
  text_->setPalette(t);
  QPalette h = chosenBook_->palette();
  h.setColor(QPalette::Base, ground);
  chosenBook_->setPalette(h);
  QPalette c = msWord_->palette();
  c.setColor(QPalette::Window, ground);
  msWord_->setPalette(c);
  QPalette w = background_->palette();
  w.setColor(QPalette::Window, ground);
  background_->setPalette(w);
}

// All sizes are taken against the whole window (client width plus frame) so the twip constants
// keep their meaning. The text box is anchored to the right and bottom, the lists and book buttons
// fill the left side, and two button rows sit above the text box.
void BibleTopicWindow::placeControls() {
  QWidget* client = background_;
  auto x = [client](double twips) { return shell::twipsToPixelsX(twips, client); };
  auto y = [client](double twips) { return shell::twipsToPixelsY(twips, client); };
  const int windowWidth = width() + x(kFrameWidth);
  const int windowHeight = height() + y(kFrameHeight);
  const int cw = client->width();
  const int ch = client->height();
  const int margin = x(kMargin);

  // The text box on the right and bottom edges; the left side is the rest.
  const int textWidth = std::max(x(600), windowWidth - x(kTextNarrower));
  // Each height and width has a floor (600 twips here), so a very small window still leaves a
  // usable text box; its top is clamped at 0.
  const int textHeight = std::max(y(600), windowHeight - y(kTextShorter));
  const QRect textRect(cw - margin - textWidth, std::max(0, ch - margin - textHeight), textWidth,
                       textHeight);
  text_->setGeometry(textRect);
  // The side gets whatever remains left of the text box, minus a margin on each side.
  const int sideWidth = textRect.left() - 2 * margin;

  // All topics and the search results cover the side, buttons included;
  // the book's list stands below the buttons.
  const int allHeight = std::max(y(600), windowHeight - y(kAllListShorter));
  // The cover rectangle is bottom-aligned with the client area and capped at its height, so the
  // all-topics and search lists hide the book buttons when shown.
  const QRect cover(margin, std::max(0, ch - allHeight), sideWidth, std::min(allHeight, ch));
  allList_->setGeometry(cover);
  foundList_->setGeometry(cover);
  const int bookHeight = std::max(y(300), windowHeight - y(kBookListShorter));
  const int bookTop = std::max(0, ch - margin - bookHeight);
  bookList_->setGeometry(margin, bookTop, sideWidth, bookHeight);

  // Buttons go in two columns filled column by column. For example, 6 buttons give 3 rows, with
  // buttons 0 to 2 on the left and 3 to 5 on the right. Rows share the space above the book list
  // and are at least 12 pixels high.
  const int rows = (int(bookButtons_.size()) + 1) / 2;
  const int buttonsTop = 2;
  const int rowHeight = std::max(12, (bookTop - margin - buttonsTop) / rows);
  const int columnWidth = (sideWidth - margin) / 2;
  for (int i = 0; i < bookButtons_.size(); ++i) {
    const int column = i / rows, row = i % rows;
    bookButtons_[i]->setGeometry(margin + column * (columnWidth + margin),
                                 buttonsTop + row * rowHeight, columnWidth, rowHeight - 1);
  }

  // Above the text box: the book's heading and the look buttons, then the
  // topic buttons and the exports.
  const int right = textRect.right() + 1;
  // The space above the text box is split into two rows: rowA takes half and rowB the rest less
  // half a margin, each at least 20 pixels.
  const int topRows = textRect.top() - margin;
  const int rowA = std::max(20, topRows / 2);
  const int rowB = std::max(20, topRows - rowA - margin / 2);
  // The heading keeps room for its book's name; the look buttons share
  // what is left on its line, the topic buttons and exports the next line.
  const int headingWidth =
      chosenBook_->isHidden() ? 0 : std::min(textRect.width() / 2,
               chosenBook_->fontMetrics().horizontalAdvance(chosenBook_->text()) + 16);
  chosenBook_->setGeometry(textRect.left(), 0, headingWidth, rowA + 2);
  const int lookLeft = textRect.left() + headingWidth + margin;
  // The look row is right-aligned and at most 26 pixels high, centred vertically in rowA.
  placeRow({switchLabel_, default_, colorDialog_, fontDialog_, believe_}, lookLeft,
           2 + (rowA - std::min(rowA, 26)) / 2, right - lookLeft, std::min(rowA, 26), true);
  // The export icons are square at rowB, capped at 28 pixels, with the icon 6 pixels smaller.
  // placeRow keeps this fixed height for tool buttons.
  const int icon = std::min(rowB, 28);
  for (QToolButton* b : {notepad_, wordProcessor_}) {
    b->setFixedSize(icon, icon);
    b->setIconSize(QSize(icon - 6, icon - 6));
  }
  placeRow({search_, generate_, view_, notepad_, wordProcessor_, msWord_}, textRect.left(),
           2 + rowA + margin / 2, textRect.width(), std::min(rowB, 28), false);

  // The four pictures where the text will be.
  const int halfW = textRect.width() / 2, halfH = textRect.height() / 2;
  // The pictures fill the four quadrants of the text box with 2-pixel gaps. The second column and
  // row take the remainder, so odd sizes are still covered.
  for (int i = 0; i < 4; ++i) {
    const int col = i % 2, row = i / 2;
    pictures_[i]->setGeometry(textRect.left() + col * (halfW + 2), textRect.top() + row * (halfH + 2),
                              (col ? textRect.width() - halfW : halfW) - 2,
                              (row ? textRect.height() - halfH : halfH) - 2);
  }
  // The text box is raised over the pictures, and the two covering lists are raised over the book
  // buttons they overlay.
  text_->raise();
  allList_->raise();
  foundList_->raise();
}

// Non-buttons and tool buttons keep their natural widths. Push buttons and check boxes first
// return to the background font, so an earlier shrink does not stick. If they still exceed the
// room, the font shrinks in proportion (not below 6 points) and any remaining excess narrows each
// of them, to no less than 8 pixels. For example, room 300 against 400 wanted turns 9 points into
// 6.75; if 320 is still wanted, widths scale by 0.9375.
void BibleTopicWindow::placeRow(std::initializer_list<QWidget*> row, int left, int top, int width,
                                int height, bool alignRight) {
  // Labels and picture buttons keep their widths; the push buttons and the
  // check box share the rest, in a smaller font and narrower when the line
  // is short of room.
  const int gap = 4;
  auto scalable = [](QWidget* w) {
    return qobject_cast<QAbstractButton*>(w) && !qobject_cast<QToolButton*>(w);
  };
  QFont font = background_->font();
  int fixed = 0;
  for (QWidget* w : row)
    if (!scalable(w)) fixed += w->sizeHint().width();
  auto natural = [&row, &scalable] {
    int sum = 0;
    for (QWidget* w : row)
      if (scalable(w)) sum += w->sizeHint().width();
    return sum;
  };
  for (QWidget* w : row)
    if (scalable(w)) w->setFont(font);
  const int room = std::max(0, width - gap * int(row.size() - 1) - fixed);
  int wanted = natural();
  if (wanted > room) {
    font.setPointSizeF(std::max(6.0, font.pointSizeF() * room / std::max(wanted, 1)));
    for (QWidget* w : row)
      if (scalable(w)) w->setFont(font);
    wanted = natural();
  }
  const double scale = wanted > room ? double(room) / wanted : 1.0;
  auto wideOf = [&](QWidget* w) {
    return scalable(w) ? std::max(8, int(w->sizeHint().width() * scale)) : w->sizeHint().width();
  };
  int total = gap * int(row.size() - 1);
  for (QWidget* w : row) total += wideOf(w);
  int at = alignRight ? left + width - total : left;
  for (QWidget* w : row) {
    const int wide = wideOf(w);
    const int high = qobject_cast<QToolButton*>(w) ? w->height() : height;
    w->setGeometry(at, top + (height - high) / 2, wide, high);
    at += wide + gap;
  }
}

// A minimized window keeps its last layout instead of being laid out to a tiny size.
void BibleTopicWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (!isMinimized()) placeControls();
}

// The client area can change size without a window resize, and placeControls measures the client,
// so those resizes relayout too.
bool BibleTopicWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == background_ && event->type() == QEvent::Resize && !isMinimized()) placeControls();
  return QMainWindow::eventFilter(watched, event);
}

// Returns whichever of the three lists is showing, so that generate works on what the user sees.
QListWidget* BibleTopicWindow::visibleList() const {
  return shownTopicList(bookList_, allList_, foundList_);
}

void BibleTopicWindow::chooseBook(const QString& book) {
  // A name that is not a New Testament section is ignored, and the list keeps its topics.
  const data::TopicSection* section = data::topicSection(Testament::New, platform::toCp1252(book));
  if (!section) return;
  chosenBook_->setText(book);
  chosenBook_->setCursorPosition(0);
  // The heading's width depends on its text, so a visible window relayouts when the book changes.
  if (isVisible()) placeControls();
  bookList_->clear();
  auto rows = data::topics(Testament::New);
  QStringList names;
  // A section's topics are a contiguous run of rows, from first for count rows.
  for (std::size_t i = section->first; i < section->first + section->count; ++i) names << qs(rows[i].name);
  bookList_->addItems(names);
  if (book == QStringLiteral("Acts")) {
    raise();
    activateWindow();
    bookList_->setFocus();
  }
}

void BibleTopicWindow::toggleLists() {
  // The label's own caption is the state: "Topics" means the book view is showing. The search
  // results are hidden in both directions.
  if (switchLabel_->text() == QStringLiteral("Topics")) {
    bookList_->hide();
    foundList_->hide();
    allList_->show();
    chosenBook_->hide();
    switchLabel_->setText(QStringLiteral("Books"));
    switchLabel_->setToolTip(QStringLiteral("Click to display topics by book"));
    hints_->setPanel(1, QStringLiteral("Click to display topics by book"));
    placeControls();
  } else {
    allList_->hide();
    foundList_->hide();
    bookList_->show();
    chosenBook_->show();
    switchLabel_->setText(QStringLiteral("Topics"));
    switchLabel_->setToolTip(QStringLiteral("Click to display all topics"));
    hints_->setPanel(1, QStringLiteral("Click to display all topics"));
    placeControls();
  }
}

void BibleTopicWindow::showTopic(QListWidget* list) {
  // Without a list or a current item, nothing changes.
  QListWidgetItem* item = list ? list->currentItem() : nullptr;
  if (!item) return;
  const QString entry = item->text();
  text_->show();
  text_->raise();
  for (QWidget* picture : pictures_) picture->hide();
  list->setCursor(Qt::WaitCursor);
  // The custom look applies only while the hidden check boxes are checked; defaultSwitch flips
  // them.
  look_.apply(customFont_->isChecked(), customColor_->isChecked());
  // In the book view the status panel prefixes the book name, for example "Matthew " followed by
  // the topic.
  hints_->setPanel(2, list == bookList_ ? chosenBook_->text() + QLatin1Char(' ') + entry : entry);
  const std::string name = platform::toCp1252(entry);
  // A name with no row leaves the previous text in place, although the text box is shown and the
  // pictures are hidden.
  if (const TopicRow* row = findNewTestamentRow(name)) {
    const TopicList which =
        list == bookList_ ? TopicList::Book : list == allList_ ? TopicList::All : TopicList::Search;
    // The list kind is passed along with the row. An empty result shows the message for the
    // missing verse file instead.
    if (auto shown = topics::showTopic(app().work, Testament::New, *row, name, which))
      text_->setPlainText(shell::displayText(shown->text));
    else
      text_->setPlainText(qs(missingVerseFileText(Testament::New)));
  }
  // The cursor is set to the up arrow rather than unset.
  list->setCursor(Qt::UpArrowCursor);
}

void BibleTopicWindow::searchTopics() {
  // searchTopicList fills foundList_ from allList_ and returns the wanted text, which also goes
  // into status panel 2 after the result prefix.
  const QString wanted = searchTopicList(this, allList_, foundList_);
  bookList_->hide();
  allList_->hide();
  foundList_->show();
  hints_->setPanel(2, qs(kSearchResultPrefix) + wanted);
}

void BibleTopicWindow::generate() {
  // generateTopicFile works on the visible list and can call back into showTopic for the topics it
  // displays.
  generateTopicFile(kNewTestamentTitle, visibleList(), text_,
                    [this](QListWidget* list) { showTopic(list); });
}

void BibleTopicWindow::view() { TopicFileGenerator(app().work).view(app().editors()); }

// Both check boxes flip together, and the caption alternates between Default and Custom. The
// change takes effect at the next showTopic.
void BibleTopicWindow::defaultSwitch() {
  customFont_->toggle();
  customColor_->toggle();
  default_->setText(default_->text() == QStringLiteral("Default") ? QStringLiteral("Custom")
                                                                  : QStringLiteral("Default"));
}

// Looks up the selection, which the double-clicked word has just set, as a topic reference.
void BibleTopicWindow::referenceLookup() {
  reference::referenceLookupFrom(this, text_->textCursor().selectedText(),
                                 reference::LookupVariant::Topic);
}

// quietForTeardown runs before the members and child widgets are destroyed.
BibleTopicWindow::~BibleTopicWindow() { shell::quietForTeardown(this); }

}  // namespace lumen::topics
