/*
 * Runs the Messianic prophecies window: a book combo box, two name lists and three ScriptureBoxes,
 * with five fixed verses covering the scripture area until a prophecy is shown. The combo box and
 * the Sorted box refill the lists through fillLists. A click on a name hides the verses and shows
 * the boxes, then display fills them from showProphecy. generate walks the visible list through
 * display to build the generated file. placeControls lays everything out in twips on each resize,
 * and TextLook applies the custom font and colour before each display.
 */
#include "topics/prophecywindow.h"

#include "data/prophecytable.h"
#include "platform/cp1252.h"
#include "reference/referencedisplay.h"
#include "shell/appcontext.h"
#include "shell/clock.h"
#include "shell/qtconvert.h"
#include "shell/statushints.h"
#include "shell/twips.h"
#include "shell/windows/art.h"
#include "shell/waitpointer.h"
#include "shell/windowregistry.h"
#include "topics/prophecydisplay.h"
#include "topics/textlook.h"
#include "topics/topicfilegenerator.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QStatusBar>
#include <QTimer>

namespace lumen::topics {
namespace {

using shell::app;

QString qs(std::string_view text) { return platform::fromCp1252(text); }

const char* const kCaption = "Messianic  ";
constexpr double kWidth = 11895;
constexpr double kMinHeight = 6780;
constexpr double kFrameWidth = kStudyFrameWidth;
constexpr double kFrameHeight = kStudyFrameHeight;

const char* const kLabels[5] = {
    "Luke:24:44: And he said unto them, These are the words which I spake unto you, while I was "
    "yet with you, that all things must be fulfilled, which were written in the law of Moses, and "
    "in the prophets, and in the psalms, concerning me.",
    "Isaiah:48:16: Come ye near unto me, hear ye this; I have not spoken in secret from the "
    "beginning; from the time that it was, there am I: and now the Lord GOD, and his Spirit, hath "
    "sent me.",
    "Deut:18:15: The LORD thy God will raise up unto thee a Prophet from the midst of thee, of thy "
    "brethren, like unto me ; unto him ye shall hearken;",
    "John:12:48: He that rejecteth me, and receiveth not my words, hath one that judgeth him: the "
    "word that I have spoken, the same shall judge him in the last day.",
    "Psalms:80:17: Let thy hand be upon the man of thy right hand, upon the son of man whom thou "
    "madest strong for thyself.",
};

const char* const kHelpText =
    "To display a word do step 1 or 2 .\n(1) Double click a word in the text box.\n \n"
    "(2) Drag the mouse over a word or part of a\n  word in the text box and then click display \n"
    "  word from left, right or bottom window. ";

}  // namespace

ProphecyWindow::ProphecyWindow(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("Form23"));
  setWindowTitle(QString::fromLatin1(kCaption));
  // The maximise button is removed; the width is fixed further down, so only the height can be
  // changed.
  setWindowFlags((windowFlags() | Qt::CustomizeWindowHint) & ~Qt::WindowMaximizeButtonHint);

  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  setCentralWidget(client);

  books_ = new QComboBox(client);
  books_->setObjectName(QStringLiteral("Combo1"));
  books_->setToolTip(QStringLiteral("Select prophecies by book"));
  for (std::string_view book : prophecyBookList()) books_->addItem(qs(book));
  // The window opens on "All", the last entry prophecyBookList gives.
  books_->setCurrentText(qs(kAllProphecies));

  sorted_ = new QCheckBox(QStringLiteral("Sorted"), client);
  sorted_->setObjectName(QStringLiteral("Check2"));
  reverse_ = new QCheckBox(client);
  reverse_->setObjectName(QStringLiteral("Check1"));
  reverse_->setToolTip(QStringLiteral("Check to reverse color"));

  // List1 keeps table order; List2 holds the same names sorted, and only one of the two is visible
  // at a time.
  list1_ = new QListWidget(client);
  list1_->setObjectName(QStringLiteral("List1"));
  list2_ = new QListWidget(client);
  list2_->setObjectName(QStringLiteral("List2"));
  list2_->setSortingEnabled(true);
  for (QListWidget* list : {list1_, list2_}) {
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setUniformItemSizes(true);
    shell::installListItemToolTips(list);
    connect(list, &QListWidget::itemClicked, this, [this] { showSelected(); });
  }

  // The boxes start hidden, so the fixed verses show until the first prophecy is displayed.
  text1_ = new ScriptureBox(client, "Text1");
  text2_ = new ScriptureBox(client, "Text2");
  text3_ = new ScriptureBox(client, "Text3");
  for (ScriptureBox* box : {text1_, text2_, text3_}) {
    box->setFrameShape(QFrame::NoFrame);
    box->hide();
    connect(box, &ScriptureBox::wordDoubleClicked, this, [this, box] {
      // A double click looks up the word with the Topic variant; the Dictionary menu's entries use
      // Reader.
      reference::referenceLookupFrom(this, selectedText(box), reference::LookupVariant::Topic);
    });
  }

  for (int i = 0; i < 5; ++i) {
    labels_[i] = new QLabel(QString::fromLatin1(kLabels[i]), client);
    labels_[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    labels_[i]->setWordWrap(true);
    labels_[i]->setMargin(8);
    labels_[i]->setFont(QFont(QStringLiteral("Georgia"), 11));
  }
  // Without auto-fill the label paints no background, and the black Window colour would not show
  // behind the white text.
  labels_[0]->setAutoFillBackground(true);
  QPalette inverse = labels_[0]->palette();
  inverse.setColor(QPalette::Window, Qt::black);
  inverse.setColor(QPalette::WindowText, Qt::white);
  labels_[0]->setPalette(inverse);

  generate_ = new QPushButton(QStringLiteral("Generate "), client);
  generate_->setObjectName(QStringLiteral("Command2"));
  generate_->setToolTip(QStringLiteral("Click to generate topics to file"));
  view_ = new QPushButton(QStringLiteral("View"), client);
  view_->setObjectName(QStringLiteral("Command3"));
  view_->setToolTip(QStringLiteral("Click to edit generated topic file"));

  connect(books_, &QComboBox::activated, this, [this] { fillLists(); });
  connect(sorted_, &QCheckBox::clicked, this, [this] { fillLists(); });
  connect(reverse_, &QCheckBox::clicked, this, [this] { reverseColors(); });
  connect(generate_, &QPushButton::clicked, this, [this] { generate(); });
  connect(view_, &QPushButton::clicked, this, [this] { view(); });

  buildMenus();

  QStatusBar* status = statusBar();
  status->setObjectName(QStringLiteral("StatusBar1"));
  hints_ = new shell::StatusHints(status, this);
  for (QListWidget* list : {list1_, list2_})
    hints_->add(list->viewport(), QStringLiteral("Click a topic in listbox to display scripture"), 2);
  // Only the left and right boxes get a hover hint; the bottom box gets none.
  for (ScriptureBox* box : {text1_, text2_})
    hints_->add(box->viewport(), QStringLiteral("Double click a word in textbox to display reference"), 2);

  look_ = new TextLook(this, "form23", {text1_, text2_, text3_}, {client, reverse_, sorted_},
                       {sorted_});

  timer_ = startCaptionClock(this, QStringLiteral("Messianic"), 35);

  const int width = shell::twipsToPixelsX(kWidth - kFrameWidth, this);
  setFixedWidth(width);
  setMinimumHeight(shell::twipsToPixelsY(kMinHeight - kFrameHeight, this));
  // Opens at 8100 twips tall; with the fixed width and the minimum height above, only the height
  // can change.
  resize(width, shell::twipsToPixelsY(8100 - kFrameHeight, this));
  shell::centreOnScreen(this);

  // Called last because it reads both the Sorted box and the combo box, and fills both lists.
  fillLists();
}

ProphecyWindow::~ProphecyWindow() {
  shell::quietForTeardown(this);
  delete look_;
}

void ProphecyWindow::buildMenus() {
  QMenuBar* bar = menuBar();
  QAction* exit = bar->addAction(QStringLiteral("Exit"));
  exit->setObjectName(QStringLiteral("exitproph"));
  connect(exit, &QAction::triggered, this, &QWidget::close);

  QMenu* words = addSoundingMenu(bar, "ProhWord", QStringLiteral("WordProcessor"));
  QMenu* notepad = addSoundingMenu(words, "Propnote", QStringLiteral("NotePad"));
  connect(addMenuItem(notepad, "Newnote", QStringLiteral("New")), &QAction::triggered, this,
          [] { app().editors().newNotepadNotes(); });
  connect(addMenuItem(notepad, "Prophewrx", QStringLiteral("NotePad scripture")), &QAction::triggered,
          this, [] { app().editors().exportToNotepad(kProphecyExport, store::kNotepadCopy); });
  QMenu* word = addSoundingMenu(words, "wrdprof", QStringLiteral("Word"));
  connect(addMenuItem(word, "Newwrdp", QStringLiteral("New")), &QAction::triggered, this,
          [this] { app().editors().newWordProcessorNotes(msWord_->isChecked()); });
  connect(addMenuItem(word, "wrdprofet", QStringLiteral("Word scripture")), &QAction::triggered, this,
          [this] {
            const bool ms = msWord_->isChecked();
            // The target file name depends on MSWord enable at the time of the click.
            app().editors().exportToWordProcessor(ms, kProphecyExport,
                                                  ms ? "PRINTP.DOC" : store::kWordPadCopy);
          });

  QMenu* options = addSoundingMenu(bar, "cufbox", QStringLiteral("Options"));
  QMenu* font = addSoundingMenu(options, "profnts", QStringLiteral("Font"));
  connect(addMenuItem(font, "fntprog", QStringLiteral("Font dialog")), &QAction::triggered, this,
          [this] { look_->fontDialog(); });
  customFont_ = addMenuCheck(font, "cfeprof", QStringLiteral("Custom font enable"), true);
  QMenu* color = addSoundingMenu(options, "pfetBc", QStringLiteral("Color TextBox"));
  connect(addMenuItem(color, "proclrd", QStringLiteral("Color Dialog")), &QAction::triggered, this,
          [this] { look_->colorDialog(); });
  customColor_ = addMenuCheck(color, "procutxten", QStringLiteral("Custom TextBox enable"), true);
  msWord_ = addMenuCheck(options, "mswrdprof", QStringLiteral("MSWord enable"), false);

  default_ = bar->addAction(QStringLiteral("Default"));
  default_->setObjectName(QStringLiteral("defproph"));
  connect(default_, &QAction::triggered, this, [this] { defaultSwitch(); });

  QMenu* dictionary = addSoundingMenu(bar, "pref", QStringLiteral("Dictionary"));
  QMenu* reference = addSoundingMenu(dictionary, "proref", QStringLiteral("Reference"));
  const std::pair<const char*, ScriptureBox*> displays[] = {
      {"prodis", text1_}, {"prodis2", text2_}, {"prodl3", text3_}};
  const char* captions[] = {"Display word from left window", "Display word from right window",
                            "Display word from bottom window"};
  for (int i = 0; i < 3; ++i) {
    ScriptureBox* box = displays[i].second;
    connect(addMenuItem(reference, displays[i].first, QString::fromLatin1(captions[i])),
            &QAction::triggered, this, [this, box] {
              // Each of these entries looks up the text selected in its own box.
              reference::referenceLookupFrom(this, selectedText(box), reference::LookupVariant::Reader);
            });
  }
  connect(addMenuItem(reference, "prohel", QStringLiteral("Help")), &QAction::triggered, this,
          [this] { help(); });
  const std::pair<const char*, const char*> indexes[] = {
      {"proea", "FormNH"}, {"pronav", "FormNa"}, {"protor", "FormTa"}};
  const char* names[] = {"Eastons", "Naves", "Torry"};
  for (int i = 0; i < 3; ++i) {
    const QString window = QString::fromLatin1(indexes[i].second);
    QAction* a = addMenuItem(dictionary, indexes[i].first, QString::fromLatin1(names[i]));
    // Each dictionary entry is enabled only if the registry has that window when the menus are
    // built; it is not checked again later.
    a->setEnabled(shell::WindowRegistry::instance().has(window));
    connect(a, &QAction::triggered, this, [window] { shell::WindowRegistry::instance().show(window); });
  }
}

void ProphecyWindow::placeControls() {
  QWidget* client = centralWidget();
  auto x = [client](double t) { return shell::twipsToPixelsX(t, client); };
  auto y = [client](double t) { return shell::twipsToPixelsY(t, client); };
  // The window's height as the layout rules count it, and the client area
  // that it leaves.
  const int windowHeight = height() + y(kFrameHeight);
  const int bottom = client->height();
  const int listTop = y(840);
  // The list takes the smaller of the outer-height rule and the space left in the client area, and
  // never less than 600 twips.
  const int listHeight = std::min(windowHeight - y(1700), bottom - listTop - y(60));

  books_->setGeometry(x(120), y(60), x(3300), y(330));
  sorted_->setGeometry(x(120), y(450), x(1000), y(300));
  reverse_->setGeometry(x(1180), y(450), x(300), y(300));
  generate_->setGeometry(x(1560), y(430), x(1000), y(340));
  view_->setGeometry(x(2620), y(430), x(800), y(340));
  list1_->setGeometry(x(120), listTop, x(3300), std::max(y(600), listHeight));
  // The hidden list gets the same geometry, so swapping lists does not move anything.
  list2_->setGeometry(list1_->geometry());

  const int left = x(3540);
  const int right = client->width() - x(60);
  // Integer halving may drop a pixel; text2 takes the remainder. For example, if right − left −
  // x(60) is 497 pixels, text1 gets 248 and text2 gets 249, so the two boxes and the gap fill the
  // width exactly.
  const int half = (right - left - x(60)) / 2;
  // The bottom box keeps room for a few lines at the least height.
  const int textHeight =
      std::max(y(1200), std::min(windowHeight - y(1900) - y(60), bottom - y(1400)));
  const int textTop = y(60);
  text1_->setGeometry(left, textTop, half, textHeight);
  text2_->setGeometry(left + half + x(60), textTop, right - left - half - x(60), textHeight);
  const int bottomTop = textTop + textHeight + y(60);
  text3_->setGeometry(left, bottomTop, right - left, std::max(y(300), bottom - bottomTop - y(60)));

  // The fixed verses fill the scripture area while nothing is shown.
  const int labelTop = textTop;
  // The verses split the same scripture area into five equal bands, each leaving a 40-twip gap
  // below it.
  const int labelHeight = (bottom - labelTop - y(60)) / 5;
  for (int i = 0; i < 5; ++i)
    labels_[i]->setGeometry(left, labelTop + i * labelHeight, right - left, labelHeight - y(40));
}

void ProphecyWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // Layout is skipped while minimised, when the client area has no usable size.
  if (!isMinimized()) placeControls();
}

QListWidget* ProphecyWindow::visibleList() const { return sorted_->isChecked() ? list2_ : list1_; }

void ProphecyWindow::fillLists() {
  // Only visibility changes here; both lists are refilled either way, so toggling Sorted shows the
  // same names.
  list1_->setVisible(!sorted_->isChecked());
  list2_->setVisible(sorted_->isChecked());
  // An unknown combo text leaves List1 as it was, and List2 is rebuilt from it all the same.
  if (auto names = prophecyNames(platform::toCp1252(books_->currentText()))) {
    list1_->clear();
    for (std::string_view name : *names) list1_->addItem(qs(name));
  }
  list2_->clear();
  // List2 sorts itself, so copying List1 gives the sorted view of the same names.
  for (int i = 0; i < list1_->count(); ++i) list2_->addItem(list1_->item(i)->text());
}

void ProphecyWindow::reverseColors() {
  const bool on = reverse_->isChecked();
  for (QListWidget* list : {list1_, list2_}) {
    QPalette p = list->palette();
    p.setColor(QPalette::Base, on ? Qt::black : Qt::white);
    p.setColor(QPalette::Text, on ? Qt::white : Qt::black);
    list->setPalette(p);
  }
}

void ProphecyWindow::showSelected() {
  // The first click swaps the fixed verses for the scripture boxes; later clicks leave this as it
  // is.
  for (ScriptureBox* box : {text1_, text2_, text3_}) box->show();
  for (QLabel* label : labels_) label->hide();
  QListWidgetItem* item = visibleList()->currentItem();
  display(item ? item->text() : QString());
}

void ProphecyWindow::display(const QString& name) {
  // The wait pointer lasts until display returns.
  shell::WaitPointer wait;
  look_->apply(customFont_->isChecked(), customColor_->isChecked());
  hints_->setPanel(1, name);
  // The bottom box is cleared first, so an error or an unknown name leaves it empty, not showing
  // the previous prophecy.
  text3_->clear();
  const data::ProphecyRow* row = data::findProphecy(platform::toCp1252(name));
  // With no matching row, the left and right boxes keep what they held.
  if (!row) return;
  ProphecyDisplay shown = showProphecy(app().work, *row);
  switch (shown.status) {
    case ProphecyStatus::Shown:
      text1_->setPlainText(shell::displayText(shown.shown.left));
      text2_->setPlainText(shell::displayText(shown.shown.right));
      text3_->setPlainText(shell::displayText(shown.shown.bottom));
      break;
    // On either error, the message goes in the left box and the right box is emptied.
    case ProphecyStatus::SourceMissing:
      text1_->setPlainText(QStringLiteral(
          "The scripture files \"oldtsmt.asc\" and \"nwtsmt.asc\" are needed in the program's "
          "folder; one of them is missing or cannot be read."));
      text2_->clear();
      break;
    case ProphecyStatus::WriteFailed:
      text1_->setPlainText(QStringLiteral(
          "The working files cannot be written in the program's folder; the prophecy cannot be "
          "shown."));
      text2_->clear();
      break;
  }
}

void ProphecyWindow::generate() {
  // The boxes stay hidden while every entry is displayed in turn, so the user does not see each
  // one flash by.
  for (ScriptureBox* box : {text1_, text2_, text3_}) box->hide();
  {
    shell::WaitPointer wait;
    QListWidget* list = visibleList();
    generateProphecyFile(app().work, std::size_t(list->count()), [this, list](std::size_t i) {
      // The list's current row follows the entry being generated, so each display matches the
      // highlighted name.
      list->setCurrentRow(int(i));
      display(list->item(int(i))->text());
    });
  }
  // After generating, the boxes show only this message; the last entry's text stays in the export
  // copy.
  text1_->setPlainText(qs(kGeneratedMessage));
  text2_->clear();
  text3_->clear();
  for (ScriptureBox* box : {text1_, text2_, text3_}) box->show();
}

void ProphecyWindow::view() { TopicFileGenerator(app().work).view(app().editors()); }

void ProphecyWindow::defaultSwitch() {
  customFont_->setChecked(!customFont_->isChecked());
  customColor_->setChecked(!customColor_->isChecked());
  default_->setText(default_->text() == QStringLiteral("Default") ? QStringLiteral("Custom")
                                                                   : QStringLiteral("Default"));
  // Redisplays only when a name is selected, since showSelected would otherwise hide the fixed
  // verses and show empty boxes.
  if (visibleList()->currentItem()) showSelected();
}

void ProphecyWindow::help() {
  app().message(this, {QString::fromLatin1(kHelpText), QStringLiteral("Help Reference"),
                       shell::Buttons::Ok, shell::Icon::Information, std::nullopt});
}


}  // namespace lumen::topics
