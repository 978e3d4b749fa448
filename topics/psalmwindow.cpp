/*
 * Drives both the Psalms and the Proverbs window from one class; a Profile table holds the object
 * names, captions, sizes and tips that differ between them. The user picks a chapter by key or by
 * topic in two editable combos. chooseNumber and chooseTopic apply the current font and colour
 * look, bring the other combo and, for Psalms, the title bar and mark label into line, and then
 * call display. display asks psalmdisplay for the chapter text and fills the scripture box. The
 * constructor computes a fixed layout in twips, and resizeEvent restores that size whenever the
 * window is not minimized.
 */
#include "topics/psalmwindow.h"
#include "shell/windowregistry.h"

#include "platform/cp1252.h"
#include "readers/art.h"
#include "reference/referencedisplay.h"
#include "reference/wordcommands.h"
#include "shell/appcontext.h"
#include "shell/clock.h"
#include "shell/highlight.h"
#include "shell/qtconvert.h"
#include "shell/statushints.h"
#include "shell/twips.h"
#include "shell/waitpointer.h"
#include "topics/psalmdisplay.h"
#include "topics/textlook.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QStatusBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace lumen::topics {
namespace {

using shell::app;

// The data tables hold cp1252 bytes, so every string shown in a control passes through here.
QString qs(std::string_view text) { return platform::fromCp1252(text); }

constexpr double kFrameWidth = kStudyFrameWidth;
constexpr double kFrameHeight = kStudyFrameHeight;

// What differs between the two windows.
struct Profile {
  const char* window;
  const char* caption;
  // The padding passed to startCaptionClock with the caption.
  int clockSpaces;
  double width, height;  // twips
  // The settings name under which TextLook stores this window's font and colours.
  const char* settings;
  const char* textName;
  // The key used when the number box is empty or a single space, and the fallback when a topic
  // matches no row.
  const char* firstKey;
  const char* firstTopic;
  const char* numberPrompt;
  const char* defaultTip;
  const char* namesButton;
  const char* namesCaption;
  const char* namesTip;
  const char* wordsButton;
  const char* clipboardButton;
  const char* exitButton;
  const char* exitTip;
  const char* wordProcessor;
  const char* wordProcessorTip;
  const char* notepad;
  const char* notepadTip;
};

// Aggregate initialisation is positional, so entries must follow the member order of Profile; a
// shifted entry puts a caption into an object-name slot without any compile error.
const Profile kPsalms = {
    "Form5", "THE BOOK OF PSALMS", 35, 10905, 7875, "form5", "Txtcontent3", "Psalms:1:",
    "The Genesis Book", "Select a Psalm", "Click to toggle between custom and default setup",
    "SSCommand7", "Hitchcock's Names", "Highlight a name, click to display description",
    "SSCommand8", "SSCommand2", "SSCommand3", "Click to exit Psalms", "Picture1",
    "Wordprocessor with selected Psalm", "Picture2", "NotePad with selected Psalm"};

const Profile kProverbs = {
    "Form8", "THE BOOK OF PROVERBS", 28, 11025, 7350, "form8", "TxtContent4", "Proverb:1:",
    "Wisdom", "Select a Proverb", "Click to toggle between custom and default settings",
    "SSCommand8", "Hitchcocks", "Highlight a name, click to display name description",
    "SSCommand7", "SSCommand3", "SSCommand2", "Click to exit Proverbs", "Image1",
    "Wordprocessor with selected Proverb", "Image2", "NotePad with selected Proverb"};

// Any book other than Psalms gets the Proverbs profile.
const Profile& profileOf(ChapterBook book) { return book == ChapterBook::Psalms ? kPsalms : kProverbs; }

// An editable list whose drop-down plays the click sound and names itself
// in the status bar.
class SoundingCombo : public QComboBox {
 public:
  SoundingCombo(QWidget* parent, std::function<void()> opening)
      : QComboBox(parent), opening_(std::move(opening)) {}
  // The callback runs before the list opens, so the click sound and the status hint come first.
  void showPopup() override {
    opening_();
    QComboBox::showPopup();
  }

 private:
  std::function<void()> opening_;
};

QPushButton* button(QWidget* parent, const char* name, const QString& text) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(QString::fromLatin1(name));
  return b;
}

QToolButton* picture(QWidget* parent, const char* name, const QString& art) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setIcon(readers::artIcon(art));
  b->setAutoRaise(true);
  return b;
}

}  // namespace

ChapterBookWindow::ChapterBookWindow(ChapterBook book, QWidget* parent)
    : QMainWindow(parent), book_(book) {
  // This runs before any picture button is built, because those buttons ask readers::artIcon for
  // their icons.
  readers::initArt();
  const Profile& p = profileOf(book);
  const bool psalms = book == ChapterBook::Psalms;
  setObjectName(QString::fromLatin1(p.window));
  setWindowTitle(QString::fromLatin1(p.caption));

  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  setCentralWidget(client);
  QStatusBar* status = statusBar();
  status->setObjectName(QStringLiteral("StatusBar1"));
  hints_ = new shell::StatusHints(status, this);

  // Proverbs put both combos inside a "Topic " group box, whose geometry is set further down;
  // Psalms put them straight on the client widget.
  QWidget* comboParent = client;
  QGroupBox* frame = nullptr;
  if (!psalms) {
    frame = new QGroupBox(QStringLiteral("Topic "), client);
    frame->setObjectName(QStringLiteral("Frame1"));
    comboParent = frame;
  }
  // Returns a fresh callback for each combo. The prompt pointers are string literals or Profile
  // fields, so they outlive the window.
  auto sounding = [this](const char* prompt) {
    return [this, prompt] {
      app().playClick();
      hints_->setPanel(2, QString::fromLatin1(prompt));
    };
  };
  numbers_ = new SoundingCombo(comboParent, sounding(p.numberPrompt));
  numbers_->setObjectName(QStringLiteral("Combo1"));
  topics_ = new SoundingCombo(comboParent, sounding("Select a topic"));
  topics_->setObjectName(QStringLiteral("Combo2"));
  for (QComboBox* combo : {numbers_, topics_}) {
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMaxVisibleItems(20);
  }
  if (psalms) {
    for (const data::PsalmRow& row : data::psalms()) {
      numbers_->addItem(qs(row.key));
      topics_->addItem(qs(row.topic));
    }
    // Only the Psalms topic list is sorted, so its order no longer follows key order. Look-ups go
    // by text, so this does no harm. Proverbs topics stay in table order.
    topics_->model()->sort(0);
  } else {
    for (const data::ProverbRow& row : data::proverbs()) {
      numbers_->addItem(qs(row.key));
      topics_->addItem(qs(row.topic));
    }
  }
  numbers_->setCurrentText(QString::fromLatin1(p.firstKey));
  topics_->setCurrentText(QString::fromLatin1(p.firstTopic));
  // activated fires only on a user choice, not on setCurrentText, so the programmatic updates
  // inside chooseNumber and chooseTopic do not call back into these handlers.
  connect(numbers_, &QComboBox::activated, this, [this] { chooseNumber(); });
  connect(topics_, &QComboBox::activated, this, [this] { chooseTopic(); });
  // A typed key that is in no item is shown (or refused) on Enter too; one
  // that is an item is chosen by the list itself.
  numbers_->lineEdit()->installEventFilter(this);

  // title_ and mark_ exist only for Psalms and stay null for Proverbs. That is why display tests
  // title_ and the choose methods branch on the book before touching them.
  if (psalms) {
    title_ = new QTextEdit(client);
    title_->setObjectName(QStringLiteral("TileBar2"));
    title_->setReadOnly(true);
    title_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    title_->setPlainText(QStringLiteral(" PSALMS"));
    title_->setAlignment(Qt::AlignCenter);
    QFont bold = title_->font();
    bold.setBold(true);
    bold.setPointSize(11);
    title_->setFont(bold);
    mark_ = new QLabel(QStringLiteral(" "), client);
    mark_->setObjectName(QStringLiteral("Label1"));
    QFont markFont = mark_->font();
    markFont.setBold(true);
    mark_->setFont(markFont);
    QPalette red = mark_->palette();
    red.setColor(QPalette::WindowText, QColor(150, 20, 20));
    mark_->setPalette(red);
  }

  text_ = new ScriptureBox(client, p.textName);
  connect(text_, &ScriptureBox::wordDoubleClicked, this, [this] {
    reference::referenceLookupFrom(this, selectedText(text_), reference::LookupVariant::Reader);
  });

  customFont_ = new QCheckBox(QStringLiteral("Custom Font"), client);
  customFont_->setObjectName(QStringLiteral("Check1"));
  customFont_->setChecked(true);
  msWord_ = new QCheckBox(QStringLiteral("Word Enable"), client);
  msWord_->setObjectName(QStringLiteral("Check2"));
  customColor_ = new QCheckBox(QStringLiteral("Custom Color"), client);
  customColor_->setObjectName(QStringLiteral("Check3"));
  customColor_->setChecked(true);

  QPushButton* fontButton = button(client, "SSCommand1", QStringLiteral("Font Dialog"));
  QPushButton* colorButton = button(client, "SSCommand9", QStringLiteral("Color Dialog"));
  default_ = button(client, "SSCommand4", QStringLiteral("Default"));
  QPushButton* referenceButton = button(client, "SSCommand6", QStringLiteral("Reference Topics"));
  QPushButton* names = button(client, p.namesButton, QString::fromLatin1(p.namesCaption));
  QPushButton* words = button(client, p.wordsButton, QStringLiteral("Word Dictionary"));
  QPushButton* clipboard = button(client, p.clipboardButton, QStringLiteral("Clipboard"));
  // The clipboard button is hidden, but it is still connected and given a tip.
  clipboard->hide();
  QPushButton* exit = button(client, p.exitButton, QStringLiteral("Exit"));
  QToolButton* wordProcessor = picture(client, p.wordProcessor, QStringLiteral("wordprocessor"));
  QToolButton* notepad = picture(client, p.notepad, QStringLiteral("notepad"));

  look_ = new TextLook(this, p.settings, {text_});
  connect(fontButton, &QPushButton::clicked, this, [this] { look_->fontDialog(); });
  connect(colorButton, &QPushButton::clicked, this, [this] { look_->colorDialog(); });
  connect(default_, &QPushButton::clicked, this, [this] { defaultSwitch(); });
  connect(clipboard, &QPushButton::clicked, this,
          [this] { shell::highlightThroughClipboard(selectedText(text_)); });
  connect(referenceButton, &QPushButton::clicked, this, [this] {
    reference::referenceLookupFrom(this, selectedText(text_), reference::LookupVariant::Reader);
  });
  connect(names, &QPushButton::clicked, this, [this] {
    reference::runWordLookup(this, reference::WordList::Names, selectedText(text_),
                             reference::LookupTitles{"Be more specific!"});
  });
  connect(words, &QPushButton::clicked, this, [this] {
    reference::runWordLookup(this, reference::WordList::Words, selectedText(text_));
  });
  connect(exit, &QPushButton::clicked, this, &QWidget::close);
  connect(wordProcessor, &QToolButton::clicked, this,
          [this] { app().editors().wordScripture(msWord_->isChecked()); });
  connect(notepad, &QToolButton::clicked, this, [] { app().editors().notepadScripture(); });

  const std::pair<QWidget*, const char*> tips[] = {
      {fontButton, "Click to change font, size and color"},
      {colorButton, "Click to change color of textbox"},
      {default_, p.defaultTip},
      {referenceButton, "Highlight a word in scripture then click to display reference"},
      {names, p.namesTip},
      {words, "Highlight a word in scripture then click to display dictionary"},
      {clipboard, "Highlight text then click to copy to clipboard"},
      {exit, p.exitTip},
      {wordProcessor, p.wordProcessorTip},
      {notepad, p.notepadTip}};
  // Every tip goes to status panel 2, the same panel the combos use when they open.
  for (auto [control, tip] : tips) hints_->add(control, QString::fromLatin1(tip), 2);
  hints_->addBackground(client, QString(), 2);

  timer_ = startCaptionClock(this, QString::fromLatin1(p.caption), p.clockSpaces);

  // The controls, in twips: the chapter boxes on top, the text below, the
  // switches and buttons in a column on the right.
  auto x = [this](double t) { return shell::twipsToPixelsX(t, this); };
  auto y = [this](double t) { return shell::twipsToPixelsY(t, this); };
  // The window's outer size from the profile, less the frame allowance, becomes the fixed client
  // size that resizeEvent enforces. The control column begins 2400 twips before that right edge.
  fixed_ = QSize(x(p.width - kFrameWidth), y(p.height - kFrameHeight));
  setFixedSize(fixed_);
  const double column = p.width - kFrameWidth - 2400;
  // The text starts at 120 and is column minus 240 wide, so it ends 120 twips short of the control
  // column.
  const double textWidth = column - 240;
  double textTop = 0;
  if (psalms) {
    numbers_->setGeometry(x(120), y(120), x(1900), y(330));
    topics_->setGeometry(x(2100), y(120), x(3800), y(330));
    mark_->setGeometry(x(6100), y(120), x(column - 6100), y(330));
    title_->setGeometry(x(120), y(560), x(textWidth), y(620));
    textTop = 1280;
  } else {
    frame->setGeometry(x(120), y(60), x(textWidth), y(720));
    numbers_->setGeometry(x(120), y(280), x(1900), y(330));
    topics_->setGeometry(x(2140), y(280), x(textWidth - 2260), y(330));
    textTop = 900;
  }
  // Leaves 300 twips for the status bar and a 120-twip bottom margin below the text.
  const double textHeight = p.height - kFrameHeight - 300 - textTop - 120;
  text_->setGeometry(x(120), y(textTop), x(textWidth), y(textHeight));
  double top = 120;
  const double width = 2160;
  // The checkboxes sit at 120, 440 and 760, leaving top at 1080. After the extra 100, the seven
  // buttons start at 1180 and step by 460, which puts the picture row at 4500.
  for (QCheckBox* c : {customFont_, msWord_, customColor_}) {
    c->setGeometry(x(column), y(top), x(width), y(300));
    top += 320;
  }
  top += 100;
  for (QPushButton* b : {fontButton, colorButton, default_, referenceButton, names, words, exit}) {
    b->setGeometry(x(column), y(top), x(width), y(400));
    top += 460;
  }
  top += 100;
  wordProcessor->setGeometry(x(column), y(top), x(700), y(700));
  notepad->setGeometry(x(column + 800), y(top), x(700), y(700));
  // Each icon is 8 pixels smaller than its button in both directions, so it stays inside the
  // button's border.
  for (QToolButton* b : {wordProcessor, notepad}) b->setIconSize(b->size() - QSize(8, 8));
}

ChapterBookWindow::~ChapterBookWindow() {
  // Runs before look_ is deleted.
  shell::quietForTeardown(this);
  delete look_;
}

void ChapterBookWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // The window keeps its size whatever the user does.
  if (!isMinimized() && size() != fixed_) resize(fixed_);
}

bool ChapterBookWindow::eventFilter(QObject* watched, QEvent* event) {
  // Only Enter on text that matches no item is taken here. Returning true stops the key from
  // reaching the combo.
  if (watched == numbers_->lineEdit() && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
        numbers_->findText(numbers_->currentText()) < 0) {
      chooseNumber();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void ChapterBookWindow::applyLook() { look_->apply(customFont_->isChecked(), customColor_->isChecked()); }

void ChapterBookWindow::chooseNumber() {
  const Profile& p = profileOf(book_);
  // WaitPointer shows a busy pointer until it goes out of scope. The invalid branch restores it
  // first, so the message box is not shown under a busy pointer.
  shell::WaitPointer wait;
  applyLook();
  // An empty or single-space entry becomes the first key, and the edit box is rewritten to show
  // it.
  const std::string typed = platform::toCp1252(numbers_->currentText());
  const std::string key(chapterOrFirst(typed, p.firstKey));
  if (key != typed) numbers_->setCurrentText(qs(key));
  bool valid = false;
  if (book_ == ChapterBook::Psalms) {
    // The mark is cleared before the look-up, so an invalid or unmarked psalm leaves it blank.
    mark_->setText(QStringLiteral(" "));
    if (const data::PsalmRow* row = psalmByKey(key)) {
      valid = true;
      title_->setPlainText(qs(psalmTitle(app().work, *row)));
      title_->setAlignment(Qt::AlignCenter);
      topics_->setCurrentText(qs(row->topic));
      if (!row->mark.empty()) mark_->setText(qs(row->mark));
    }
  } else {
    // For Proverbs the key is only checked; the topic box is left as it was.
    valid = proverbByKey(key) != nullptr;
  }
  if (!valid) {
    wait.restore();
    // On an invalid key the message is shown and the scripture box keeps its previous chapter.
    app().message(this, {qs(book_ == ChapterBook::Psalms ? kPsalmInvalid : kProverbInvalid), QString(),
                         shell::Buttons::Ok, shell::Icon::None, std::nullopt});
    return;
  }
  hints_->setPanel(1, qs(key));
  display(key, std::nullopt);
}

void ChapterBookWindow::chooseTopic() {
  const Profile& p = profileOf(book_);
  shell::WaitPointer wait;
  applyLook();
  const std::string topic = platform::toCp1252(topics_->currentText());
  // A topic that matches no row falls back to the first key. The topic box is then reset to the
  // first topic, so typing an unknown topic in Psalms shows "Psalms:1:" with "The Genesis Book".
  std::string key = p.firstKey;
  numbers_->setCurrentText(qs(key));
  if (book_ == ChapterBook::Psalms) {
    const data::PsalmRow* row = psalmByTopic(topic);
    if (row) key = std::string(row->key);
    numbers_->setCurrentText(qs(key));
    mark_->setText(QStringLiteral(" "));
    if (row && !row->mark.empty()) mark_->setText(qs(row->mark));
    if (key == p.firstKey) topics_->setCurrentText(QString::fromLatin1(p.firstTopic));
    hints_->setPanel(1, topics_->currentText());
    // A title chosen by topic is the key and the topic text, not the heading and superscription
    // that chooseNumber shows through psalmTitle.
    title_->setPlainText(qs(key) + QLatin1Char(' ') + topics_->currentText());
    title_->setAlignment(Qt::AlignCenter);
    display(key, std::nullopt);
  } else {
    if (const data::ProverbRow* row = proverbByTopic(topic)) key = std::string(row->key);
    numbers_->setCurrentText(qs(key));
    if (key == p.firstKey) topics_->setCurrentText(QString::fromLatin1(p.firstTopic));
    hints_->setPanel(1, topics_->currentText());
    // The topic heads the proverb text. It is held in `first` because display receives only a view
    // of it.
    const std::string first = platform::toCp1252(topics_->currentText());
    display(key, std::string_view(first));
  }
}

void ChapterBookWindow::display(const std::string& key, std::optional<std::string_view> firstLine) {
  auto text = book_ == ChapterBook::Psalms ? showPsalm(app().work, key)
                                           : showProverb(app().work, key, firstLine);
  // When the chapter cannot be built, the box shows the error text and the title bar is left as it
  // was.
  if (!text) {
    text_->setPlainText(QStringLiteral(
        "The scripture file \"oldtsmt.asc\" is missing from the program's folder or cannot be "
        "read, or the working file cannot be written there."));
    return;
  }
  text_->setPlainText(shell::displayText(*text));
  if (title_) title_->show();
  text_->show();
}

void ChapterBookWindow::defaultSwitch() {
  // Flips both switches on their own, so switches that are out of step stay out of step. The new
  // look takes effect at the next choice, when applyLook runs.
  customFont_->setChecked(!customFont_->isChecked());
  customColor_->setChecked(!customColor_->isChecked());
  default_->setText(default_->text() == QStringLiteral("Default") ? QStringLiteral("Custom")
                                                                   : QStringLiteral("Default"));
}


}  // namespace lumen::topics
