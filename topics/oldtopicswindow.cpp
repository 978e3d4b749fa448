/*
 * Runs the Old Testament topics window: a book drop-down, three topic lists sharing one spot (only
 * one is meant to show at a time), a text box for the chosen topic, three buttons, two labels that
 * open other registered windows, and five pictures that fill the text and list areas. Choosing a
 * book fills the book list from that book's slice of the topic rows. Clicking a row in any list
 * runs showTopic, which hides the pictures, finds the row and writes its text into the text box.
 * placeControls turns twip rules into pixel geometry on every resize. The text box selection feeds
 * the reference, word and name lookups.
 */
#include "platform/cp1252.h"
#include "readers/readerwindow.h"
#include "reference/referencedisplay.h"
#include "reference/wordcommands.h"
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

#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

namespace lumen::topics {

namespace {

using shell::app;
using shell::WindowRegistry;

// Converts cp1252 bytes from the topic data to a QString; platform::toCp1252 does the reverse when
// list text is matched back against the data.
QString qs(std::string_view text) { return platform::fromCp1252(text); }

// Sizes in twips. The window's width and height count the system's frame
// and title bar (the menu bar and status bar are inside the window).
constexpr double kFrameWidth = 120;
constexpr double kFrameHeight = 450;
constexpr double kMinWidth = 6980;
constexpr double kMinHeight = 6780;
// The text box is this much narrower and kTextShorter shorter than the whole framed window, so the
// default 11400 by 8400 twip window gives a 7400 by 6800 twip box.
constexpr double kTextNarrower = 4000;
constexpr double kTextShorter = 1600;
// The lists are this much shorter than the whole window: 8400 - 1520 = 6880 twips at the default
// height.
constexpr double kListShorter = 1520;
constexpr double kMargin = 90;
constexpr double kListWidth = 2300;

// Parallel to kPictureSubject: index i gives the art name of Picture(i+1) and, through
// pictureCaption, its status hint; the loops in the constructor and setPicturesShown count on
// exactly five.
constexpr const char* kPictureArt[5] = {"incense-day-of-atonement", "ram-in-the-thicket",
                                        "hagar-in-the-wilderness", "tablets-of-the-law",
                                        "daniel-in-the-den"};
constexpr const char* kPictureSubject[5] = {
    "High Priest and Levite attendants burning Incense on the Day of Atonement",
    "A ram is provided for Abraham to sacrifice instead of Isaac",
    "Hagar, Ishmael, and the Angel in the Wilderness", "Ten Commandments received by Moses",
    "Daniel in the Lions Den"};

// The text box: a double click takes the run of characters between spaces.
using TopicTextBox = readers::ReaderTextBox;

}  // namespace

// look_ is given two callbacks: the font one sets the text box's font and text colour, and the
// colour one sets both the text box's base and the background's window colour, so the empty area
// matches the box.
OldTopicsWindow::OldTopicsWindow(QWidget* parent)
    : QMainWindow(parent),
      look_(this, "form13", shell::FontSettings{"Arial", 12},
            [this](const shell::FontSettings& font) {
              text_->setFont(shell::toQFont(font, app().fonts));
              QPalette p = text_->palette();
              p.setColor(QPalette::Text, shell::toQColor(font.color));
              text_->setPalette(p);
            },
            [this](shell::ColorRef color) {
              const QColor ground = shell::toQColor(color);
              QPalette p = text_->palette();
              p.setColor(QPalette::Base, ground);
              text_->setPalette(p);
              QPalette w = background_->palette();
              w.setColor(QPalette::Window, ground);
              background_->setPalette(w);
            }) {
  setObjectName(QStringLiteral("Form13"));
  setWindowTitle(QStringLiteral("Old Testament Topics"));
  setWindowIcon(shell::appIcon());

  background_ = new QWidget(this);
  background_->setObjectName(QStringLiteral("background"));
  background_->setAutoFillBackground(true);
  setCentralWidget(background_);

  heading_ = new QLabel(QStringLiteral("Genesis - Malachi"), background_);
  heading_->setObjectName(QStringLiteral("Label1"));
  QFont bold = heading_->font();
  bold.setBold(true);
  heading_->setFont(bold);

  auto* books = new readers::DropDownBox(background_);
  books->setObjectName(QStringLiteral("Combo1"));
  // Editable with NoInsert, so typed text never becomes an item; this is why chooseBook and
  // showTopic check findText before trusting currentText.
  books->setEditable(true);
  books->setInsertPolicy(QComboBox::NoInsert);
  books->setMaxVisibleItems(20);
  books->view()->setMinimumWidth(170);
  books_ = books;

  // Each list calls showTopic with itself when used; all three start hidden and placeControls
  // gives them one shared rectangle.
  auto makeList = [this](const char* name) {
    QListWidget* list =
        newTopicList(background_, name, [this](QListWidget* shown) { showTopic(shown); });
    list->hide();
    return list;
  };
  bookList_ = makeList("List1");
  allList_ = makeList("List2");
  foundList_ = makeList("List3");

  auto* text = new TopicTextBox(background_);
  text->setObjectName(QStringLiteral("Text1"));
  text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  text->setFont(shell::toQFont(shell::FontSettings{"Arial", 12}, app().fonts));
  text->hide();
  // The text box selects the word under a double click, and referenceLookup then reads that
  // selection.
  connect(text, &TopicTextBox::wordDoubleClicked, this, &OldTopicsWindow::referenceLookup);
  text_ = text;

  // Hidden field that holds the last book whose topics were loaded into bookList_.
  chosenBook_ = new QLineEdit(background_);
  chosenBook_->setObjectName(QStringLiteral("Titleb2"));
  chosenBook_->hide();

  // Latin-1 is used for these captions, while data strings go through qs.
  auto button = [this](const char* name, const char* caption, const char* tip) {
    auto* b = new QPushButton(QString::fromLatin1(caption), background_);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(QString::fromLatin1(tip));
    return b;
  };
  search_ = button("Command9", "Topic Search", "Click to search Old Testament topics ");
  generate_ = button("Command13", "Generate", "Click to generate topics to file");
  view_ = button("Command14", "View", "Click to edit generated topic file");
  connect(search_, &QPushButton::clicked, this, &OldTopicsWindow::searchTopics);
  connect(generate_, &QPushButton::clicked, this, &OldTopicsWindow::generate);
  connect(view_, &QPushButton::clicked, this, &OldTopicsWindow::view);

  auto windowLabel = [this](const char* name, const char* caption, const char* tip,
                            const char* window) {
    auto* label = new shell::ClickLabel(QString::fromLatin1(caption), background_);
    label->setObjectName(QString::fromLatin1(name));
    label->setToolTip(QString::fromLatin1(tip));
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Raised);
    const QString target = QString::fromLatin1(window);
    // A window of a later part: there, but idle until it is registered.
    label->setEnabled(WindowRegistry::instance().has(target));
    connect(label, &shell::ClickLabel::clicked, this, [target] {
      if (WindowRegistry::instance().has(target)) WindowRegistry::instance().show(target);
    });
    return label;
  };
  psalms_ = windowLabel("Label2", "Psalms", "The Book of Psalms", "Form5");
  proverbs_ = windowLabel("Label3", "Proverbs", "The Book of Proverbs", "Form8");

  for (int i = 0; i < 5; ++i) {
    auto* picture = new TopicPicture(QString::fromLatin1(kPictureArt[i]), background_);
    picture->setObjectName(QStringLiteral("Picture%1").arg(i + 1));
    pictures_[i] = picture;
  }

  buildMenus();

  QStatusBar* status = statusBar();
  status->setObjectName(QStringLiteral("StatusBar1"));
  hints_ = new shell::StatusHints(status, this);
  hints_->setPanel(1, QStringLiteral("Select a Book from the listbox to display topics."));
  hints_->add(search_, QStringLiteral("Click to search all Old Testament topics"));
  hints_->add(psalms_, QStringLiteral("Click to display the book of Psalms"));
  hints_->add(proverbs_, QStringLiteral("Click to display the book of Proverbs"));
  hints_->add(text_->viewport(), QStringLiteral("Double click a word to display a reference"));
  for (QListWidget* list : {bookList_, allList_, foundList_})
    hints_->add(list->viewport(), QStringLiteral("Click topic from list to display"));
  // Picture hints go to panel 2; the other hints use the default panel.
  for (int i = 0; i < 5; ++i) hints_->add(pictures_[i], pictureCaption(kPictureSubject[i]), 2);
  hints_->addBackground(background_, QStringLiteral("Select a Book from listbox to display topics"));
  // The filter sees clicks on the bare background only: WA_NoMousePropagation on every child
  // present now stops their clicks from bubbling up, so clicking a button does not hide the text
  // box.
  background_->installEventFilter(this);
  for (QWidget* child : background_->findChildren<QWidget*>())
    child->setAttribute(Qt::WA_NoMousePropagation, true);
  connect(books, &readers::DropDownBox::popupOpening, this, [this] {
    app().playClick();
    hints_->setPanel(1, QStringLiteral("Select from list to display topics"));
  });
  connect(books_, &QComboBox::activated, this, [this] { chooseBook(); });

  // Load: the clock, the book list and all topics.
  timer_ = startCaptionClock(this, QStringLiteral("Bible Topic"), 45);
  // The all-topics entry sits at index 0, so a findText result of 0 or -1 both mean "not a book",
  // which is why chooseBook and showTopic test for > 0.
  books_->addItem(qs(kAllTopics));
  for (const data::TopicSection& s : data::topicSections(Testament::Old))
    if (s.name != "Psalms" && s.name != "Proverbs") books_->addItem(qs(s.name));
  // Starts with nothing chosen, so no list shows until the user picks one.
  books_->setCurrentIndex(-1);
  QStringList all;
  for (const TopicRow& row : data::topics(Testament::Old)) all << qs(row.name);
  allList_->addItems(all);

  // Qt sizes exclude the system frame, so the frame's twips are taken off: the 11400 by 8400 twip
  // default becomes 11280 by 7950 twips of window.
  setMinimumSize(shell::twipsToPixels(kMinWidth - kFrameWidth, kMinHeight - kFrameHeight, this));
  resize(shell::twipsToPixels(11400 - kFrameWidth, 8400 - kFrameHeight, this));
  shell::centreOnScreen(this);
}

void OldTopicsWindow::buildMenus() {
  QMenuBar* bar = menuBar();
  auto item = [](QMenu* menu, const char* text, const char* name) {
    return addMenuItem(menu, name, QString::fromLatin1(text));
  };
  auto check = [](QMenu* menu, const char* text, const char* name, bool on) {
    return addMenuCheck(menu, name, QString::fromLatin1(text), on);
  };
  auto barItem = [this, bar](const char* text, const char* name) {
    QAction* a = bar->addAction(QString::fromLatin1(text));
    a->setObjectName(QString::fromLatin1(name));
    return a;
  };

  // Exit closes the window directly from the menu bar rather than from a drop-down menu.
  connect(barItem("Exit", "Oltop"), &QAction::triggered, this, &QWidget::close);
  QMenu* words = addSoundingMenu(bar, "Notee", QStringLiteral("Word Processor"));
  connect(item(words, "NotePad", "otntpdd"), &QAction::triggered, this,
          [] { app().editors().notepadScripture(); });
  // msWord_ is read at click time, so toggling "MSWord enable" takes effect on the next click.
  connect(item(words, "Word", "wrdotp"), &QAction::triggered, this,
          [this] { app().editors().wordScripture(msWord_->isChecked()); });
  QMenu* options = addSoundingMenu(bar, "otOPt", QStringLiteral("Options"));
  QMenu* color = addSoundingMenu(options, "Colorbx", QStringLiteral("Color"));
  connect(item(color, "Color Dialog", "Diacl"), &QAction::triggered, this,
          [this] { look_.colorDialog(); });
  // customColor_ and customFont_ start checked; showTopic passes their states to look_.apply, and
  // defaultSwitch flips both.
  customColor_ = check(color, "Custom textbox enabled", "encdt", true);
  QMenu* font = addSoundingMenu(options, "sdFFGF", QStringLiteral("Font"));
  connect(item(font, "Font Dialog", "DiaotF"), &QAction::triggered, this,
          [this] { look_.fontDialog(); });
  customFont_ = check(font, "Custom Font", "Cusoo", true);
  msWord_ = check(options, "MSWord enable", "MSWot", false);
  connect(barItem("Reference", "refvb"), &QAction::triggered, this,
          &OldTopicsWindow::referenceLookup);
  connect(barItem("Word Dictionary", "wddicff"), &QAction::triggered, this,
          &OldTopicsWindow::wordLookup);
  connect(barItem("Hitchcock Bible Names", "bibnamdd"), &QAction::triggered, this,
          &OldTopicsWindow::nameLookup);
  default_ = barItem("Default", "ottopicdc");
  connect(default_, &QAction::triggered, this, &OldTopicsWindow::defaultSwitch);
}

void OldTopicsWindow::placeControls() {
  QWidget* client = background_;
  auto x = [client](double twips) { return shell::twipsToPixelsX(twips, client); };
  auto y = [client](double twips) { return shell::twipsToPixelsY(twips, client); };
  // Adds the frame back so the twip rules measure the whole window, as the constants do.
  const int windowWidth = width() + x(kFrameWidth);
  const int windowHeight = height() + y(kFrameHeight);
  const int cw = client->width();
  const int ch = client->height();
  const int margin = x(kMargin);

  // The lists and the text box keep their sizes by the rules, standing on
  // the bottom edge; the text box on the right edge.
  const int listHeight = std::max(y(600), windowHeight - y(kListShorter));
  const int listTop = std::max(0, ch - margin - listHeight);
  const QRect lists(margin, listTop, x(kListWidth), listHeight);
  for (QListWidget* list : {bookList_, allList_, foundList_}) list->setGeometry(lists);
  // The heading fills the space above the lists; the height is at least 1 so the label keeps a
  // valid geometry when listTop is 0.
  heading_->setGeometry(margin, 0, lists.width(), std::max(listTop, 1));

  // The text box keeps a 600 twip floor on each side and is right-aligned a margin in from the
  // client edge.
  const int textWidth = std::max(x(600), windowWidth - x(kTextNarrower));
  const int textHeight = std::max(y(600), windowHeight - y(kTextShorter));
  const QRect textRect(cw - margin - textWidth, std::max(0, ch - margin - textHeight), textWidth,
                       textHeight);
  text_->setGeometry(textRect);

  // The column between them: the book list, the three buttons, the labels.
  const int left = lists.right() + 1 + margin;
  // The column spans from a margin right of the lists to a margin left of the text box, but never
  // under 40 pixels even if the two overlap.
  const int columnWidth = std::max(40, textRect.left() - margin - left);
  int top = listTop;
  // Row height follows the drop-down's size hint, at least 24 pixels; buttons are 2 pixels taller.
  const int row = std::max(24, books_->sizeHint().height());
  books_->setGeometry(left, top, columnWidth, row);
  top += row + 2 * margin;
  for (QPushButton* b : {search_, generate_, view_}) {
    b->setGeometry(left, top, columnWidth, row + 2);
    top += row + 2 + margin;
  }
  top += margin;
  for (QLabel* label : {psalms_, proverbs_}) {
    label->setGeometry(left, top, columnWidth, row);
    top += row + margin;
  }

  // Three pictures where the text will be, two where the lists will be.
  const int upper = textRect.height() * 3 / 5;
  pictures_[0]->setGeometry(textRect.left(), textRect.top(), textRect.width(), upper - 2);
  const int half = textRect.width() / 2;
  pictures_[1]->setGeometry(textRect.left(), textRect.top() + upper + 2, half - 2,
                            textRect.height() - upper - 2);
  pictures_[2]->setGeometry(textRect.left() + half + 2, textRect.top() + upper + 2,
                            textRect.width() - half - 2, textRect.height() - upper - 2);
  // Pictures 4 and 5 split the list rectangle into top and bottom halves with the same 4 pixel
  // gap.
  const int listHalf = lists.height() / 2;
  pictures_[3]->setGeometry(lists.left(), lists.top(), lists.width(), listHalf - 2);
  pictures_[4]->setGeometry(lists.left(), lists.top() + listHalf + 2, lists.width(),
                            lists.height() - listHalf - 2);
  // Pictures 1 to 3 share the text box's rectangle, so the box is raised to stay on top of them.
  text_->raise();
}

void OldTopicsWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // Layout is skipped while minimized, when the sizes do not reflect the restored window.
  if (!isMinimized()) placeControls();
}

bool OldTopicsWindow::eventFilter(QObject* watched, QEvent* event) {
  // A click on the bare background hides the text box; the event still goes on to the base filter,
  // so it is not consumed.
  if (watched == background_ && event->type() == QEvent::MouseButtonPress) text_->hide();
  if (watched == background_ && event->type() == QEvent::Resize && !isMinimized()) placeControls();
  return QMainWindow::eventFilter(watched, event);
}

void OldTopicsWindow::setPicturesShown(bool first3, bool last2) {
  // first3 covers pictures 1 to 3 in the text area, last2 covers pictures 4 and 5 in the list
  // area.
  for (int i = 0; i < 5; ++i) pictures_[i]->setVisible(i < 3 ? first3 : last2);
}

QListWidget* OldTopicsWindow::visibleList() const {
  return shownTopicList(bookList_, allList_, foundList_);
}

void OldTopicsWindow::chooseBook() {
  // The list area is about to show a list, so its two pictures go.
  pictures_[3]->hide();
  pictures_[4]->hide();
  const QString text = books_->currentText();
  if (text == qs(kAllTopics)) {
    bookList_->hide();
    foundList_->hide();
    allList_->show();
    return;
  }
  allList_->hide();
  foundList_->hide();
  bookList_->show();
  // The book list is shown even for typed text that names no book, but it is refilled only for an
  // exact, case-sensitive match beyond the all-topics entry.
  if (books_->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) <= 0) return;
  const data::TopicSection* section = data::topicSection(Testament::Old, platform::toCp1252(text));
  if (!section) return;
  chosenBook_->setText(text);
  bookList_->clear();
  auto rows = data::topics(Testament::Old);
  QStringList names;
  // The book's rows are the slice [first, first + count) of the Old Testament topics: first 10 and
  // count 3 give rows 10, 11 and 12.
  for (std::size_t i = section->first; i < section->first + section->count; ++i)
    names << qs(bookListName(rows[i]));
  bookList_->addItems(names);
}

void OldTopicsWindow::showTopic(QListWidget* list) {
  QListWidgetItem* item = list ? list->currentItem() : nullptr;
  if (!item) return;
  const QString entry = item->text();
  // Which list was clicked is decided by pointer identity against the three members.
  const TopicList which =
      list == bookList_ ? TopicList::Book : list == allList_ ? TopicList::All : TopicList::Search;
  text_->show();
  text_->raise();
  setPicturesShown(false, false);
  const QString bookText = books_->currentText();
  hints_->setPanel(2, which == TopicList::Book ? bookText + QStringLiteral(" selected") : entry);
  const bool bookName = books_->findText(bookText, Qt::MatchExactly | Qt::MatchCaseSensitive) > 0;
  // A click in the book list while the drop-down holds no real book shows the text box and hint
  // but loads nothing.
  if (which == TopicList::Book && !bookName) return;

  look_.apply(customFont_->isChecked(), customColor_->isChecked());
  // The book list shows a wait cursor on itself and resets it at the end; the other lists use a
  // WaitPointer held in the optional until the method returns.
  std::optional<shell::WaitPointer> hourglass;
  if (which == TopicList::Book) list->setCursor(Qt::WaitCursor);
  else hourglass.emplace();

  if (which == TopicList::Book) hints_->setPanel(2, bookText + QLatin1Char(' ') + entry);
  const std::string name = platform::toCp1252(entry);
  // The row is found from the clicked text, the list kind and the current book text, all converted
  // back to cp1252.
  const TopicRow* row = findOldTestamentRow(name, which, platform::toCp1252(bookText));
  if (row) {
    // If the row is found but showTopic returns nothing, the text box shows the missing-verse-file
    // message instead.
    if (auto shown = topics::showTopic(app().work, Testament::Old, *row, name, which)) {
      if (!shown->chapterKey.empty())
        hints_->setPanel(1, qs(shown->chapterKey) + QStringLiteral("  ") + entry);
      text_->setPlainText(shell::displayText(shown->text));
    } else {
      text_->setPlainText(qs(missingVerseFileText(Testament::Old)));
    }
  } else if (which != TopicList::Book) {
    hints_->setPanel(1, QStringLiteral(" "));
  }
  if (which == TopicList::Book) list->setCursor(Qt::UpArrowCursor);
}

void OldTopicsWindow::searchTopics() {
  // Shows the search list and the text box; panel 2 then shows the returned search text after
  // kSearchResultPrefix.
  const QString wanted = searchTopicList(this, allList_, foundList_);
  bookList_->hide();
  allList_->hide();
  foundList_->show();
  text_->show();
  text_->raise();
  pictures_[3]->hide();
  pictures_[4]->hide();
  hints_->setPanel(2, qs(kSearchResultPrefix) + wanted);
}

void OldTopicsWindow::generate() {
  // The visible list and the text box are passed along with showTopic as the callback, so
  // generateTopicFile can reach rows through the same display path a click uses.
  generateTopicFile(kOldTestamentTitle, visibleList(), text_,
                    [this](QListWidget* list) { showTopic(list); });
}

void OldTopicsWindow::view() { TopicFileGenerator(app().work).view(app().editors()); }

void OldTopicsWindow::defaultSwitch() {
  // Both check marks flip together and the caption swaps between Default and Custom with each
  // press.
  customColor_->toggle();
  customFont_->toggle();
  default_->setText(default_->text() == QStringLiteral("Default") ? QStringLiteral("Custom")
                                                                  : QStringLiteral("Default"));
}

void OldTopicsWindow::referenceLookup() {
  // The selection is whatever is selected in the text box; after a double click that is the
  // clicked word.
  reference::referenceLookupFrom(this, text_->textCursor().selectedText(),
                                 reference::LookupVariant::Topic);
}

void OldTopicsWindow::wordLookup() {
  reference::runWordLookup(this, reference::WordList::Words, text_->textCursor().selectedText());
}

void OldTopicsWindow::nameLookup() {
  reference::runWordLookup(this, reference::WordList::Names, text_->textCursor().selectedText(),
                           reference::LookupTitles{"Be more Specific!"});
}

OldTopicsWindow::~OldTopicsWindow() { shell::quietForTeardown(this); }

}  // namespace lumen::topics
