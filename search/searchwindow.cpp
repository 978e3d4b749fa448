/*
 * Builds and runs the scripture search window. The constructor creates the controls, menus and
 * status hints, fills the scope list from the store and starts a one-second clock in the title.
 * Choosing a scope entry, by click or by key, runs search: it reapplies the display settings,
 * checks the term, runs the store's search, then shows the text or hands it to a word processor. A
 * double-click in the results goes to a Strong's look-up or a reference look-up, as the Strong's
 * switch says. Each look-up closes its target window first and reopens it through the window
 * registry. The layout is worked out in twips on every resize that is not a minimize.
 */
#include "search/searchwindow.h"

#include "platform/cp1252.h"
#include "readers/chapterdisplay.h"
#include "readers/readerwindow.h"
#include "reference/commentary.h"
#include "reference/dictionarywindows.h"
#include "reference/strongslookup.h"
#include "search/searchlookup.h"
#include "shell/appcontext.h"
#include "shell/clock.h"
#include "shell/highlight.h"
#include "shell/qtconvert.h"
#include "shell/statushints.h"
#include "shell/twips.h"
#include "shell/waitpointer.h"
#include "shell/windowregistry.h"
#include "store/scripturesearch.h"

#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>

namespace lumen::search {

using shell::app;
using shell::Answer;
using shell::Buttons;
using shell::Icon;
using shell::Message;
using shell::WindowRegistry;

namespace {

// Turns the Windows-1252 bytes from the store and reference code into QString for display.
QString qs(std::string_view text) { return platform::fromCp1252(text); }

const QString kTryAgain = QStringLiteral("Try Again");
const QString kInformation = QStringLiteral("Information");

const QString kListHint = QStringLiteral("Select a book to start search dialog");
const QString kCaseHint = QStringLiteral("Check box to make search case sensitive");
const QString kWholeHint = QStringLiteral("Check box to make search match complete word");
const QString kStrongsHint = QStringLiteral("Check box to make search with KJV with Strong's numbers.");
const QString kWordHint = QStringLiteral("To find a reference to a word, double click the word");
const QString kNumberHint =
    QStringLiteral("To find a Strong's reference to a word, double click the number");

// Places in twips inside the client area: the term and the switches in two
// rows along the top, the scope list on the left below them, the results on
// the right.
constexpr double kMargin = 45;
// The list is this wide, and so is the "Search:" label, which is right-aligned against the term
// box.
constexpr double kListWidth = 1680;
// The term box, the switches and the results all start at this left edge: 45 + 1680 + 45 = 1770
// twips.
constexpr double kResultsLeft = kMargin + kListWidth + 45;
// This gap is between the two rows. Tripled, to 90 twips, it is also the gap between controls
// within a row.
constexpr double kRowGap = 30;

}  // namespace

SearchWindow::SearchWindow(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("Form3"));
  setWindowTitle(qs(kCaption));
  buildControls();
  buildMenus();
  // Runs after buildControls because it needs every control and hints_. The no-propagation marking
  // inside reaches only the children that exist by then.
  wireHints();

  // Load: the scope list and the clock.
  for (const store::SearchScope& scope : store::searchScopes()) scopes_->addItem(qs(scope.entry));
  timer_ = new QTimer(this);
  timer_->setObjectName(QStringLiteral("Timer1"));
  // Each tick rewrites the title with the clock, so the plain caption set above shows for under a
  // second.
  timer_->setInterval(1000);
  connect(timer_, &QTimer::timeout, this, &SearchWindow::tick);
  timer_->start();

  // The twip sizes count the system frame, and Qt sizes a window without it, so the frame
  // allowance is taken off. The window starts 9600 twips wide against a 6580-twip minimum.
  setMinimumSize(shell::twipsToPixels(kMinWidth - kFrameWidth, kMinHeight - kFrameHeight, this));
  resize(shell::twipsToPixels(9600 - kFrameWidth, kMinHeight - kFrameHeight, this));
  // Centres the window on the usable area of its screen; this is skipped when no screen is known.
  if (QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
  term_->setFocus();
}

void SearchWindow::buildControls() {
  background_ = new QWidget(this);
  background_->setObjectName(QStringLiteral("background"));
  // Filling is needed for the Window colour set by applyBackground to show behind the controls.
  background_->setAutoFillBackground(true);
  setCentralWidget(background_);

  label_ = new QLabel(QStringLiteral("Search:"), background_);
  label_->setObjectName(QStringLiteral("Label1"));
  label_->setAutoFillBackground(true);
  term_ = new QLineEdit(background_);
  term_->setObjectName(QStringLiteral("Text1"));

  auto check = [this](const QString& text, const QString& name) {
    auto* box = new QCheckBox(text, background_);
    box->setObjectName(name);
    box->setToolTip(QStringLiteral("Click box to enable."));
    box->setAutoFillBackground(true);
    // Each switch paints its own Window-role background, so the ground colour shows behind its
    // text as well.
    box->setBackgroundRole(QPalette::Window);
    return box;
  };
  caseSensitive_ = check(QStringLiteral("    Case Sensitive"), QStringLiteral("Check1"));
  wholeWord_ = check(QStringLiteral("Match Whole      Word"), QStringLiteral("Check2"));
  strongs_ = check(QStringLiteral("Strong's KJV"), QStringLiteral("Check3"));

  // Moving through the list with the keys chooses each entry reached, as a
  // click does.
  scopes_ = new shell::KeyChoosingList(background_, [this](QListWidgetItem* item) {
    search(item->text());
  });
  scopes_->setObjectName(QStringLiteral("lstList1"));
  scopes_->setToolTip(QStringLiteral("Click a book to start"));
  // Sorting stays off so the list keeps the order searchScopes gives. Look-ups go by the entry
  // text, not the row.
  scopes_->setSortingEnabled(false);
  scopes_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scopes_->setTextElideMode(Qt::ElideRight);
  QFont listFont = scopes_->font();
  // A smaller face, so that nearly every name fits the narrow list; the few
  // longer ones end in an ellipsis.
  listFont.setPointSizeF(listFont.pointSizeF() * 0.9);
  scopes_->setFont(listFont);
  connect(scopes_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    search(item->text());
  });

  // Kept in its own type here because the double-click signal belongs to ReaderTextBox; the member
  // holds it as a plain QPlainTextEdit.
  auto* results = new readers::ReaderTextBox(background_);
  results_ = results;
  results_->setObjectName(QStringLiteral("Txtcontent2"));
  results_->setReadOnly(true);
  // Read-only but selectable, so a double-click selects a word whose text lookUpSelection then
  // reads from the cursor.
  results_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  results_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  results_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Arial 12 is only the starting font: every search calls applyDisplaySettings, which replaces
  // it.
  font_.name = "Arial";
  font_.size = 12;
  results_->setFont(shell::toQFont(font_, app().fonts));
  connect(results, &readers::ReaderTextBox::wordDoubleClicked, this, &SearchWindow::lookUpSelection);

  command1_ = new QPushButton(background_);
  command1_->setObjectName(QStringLiteral("Command1"));
  // It is never shown, yet a click() on it from code still runs wordResults, as the Word menu item
  // does.
  command1_->hide();
  connect(command1_, &QPushButton::clicked, this, &SearchWindow::wordResults);

  auto* status = statusBar();
  status->setObjectName(QStringLiteral("StatusBar1"));
  status->setSizeGripEnabled(true);
  // The hints live in the status bar; search writes its progress and totals to panel 2.
  hints_ = new shell::StatusHints(status, this);

  // The ground starts white. This must come last because applyBackground changes the results box,
  // the switches, the label and the background.
  applyBackground(shell::kWhite);
}

void SearchWindow::buildMenus() {
  QMenuBar* bar = menuBar();
  // Each menu built with this plays a click when it opens.
  auto sounding = [](QMenu* menu, const QString& name) {
    menu->setObjectName(name);
    shell::playClickOnOpen(menu);
    return menu;
  };
  // Connecting with this window as context keeps lambda slots from outliving it; the slot may be a
  // member function or a lambda.
  auto item = [this](QMenu* menu, const QString& text, const QString& name, auto slot) {
    QAction* action = menu->addAction(text);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, slot);
    return action;
  };
  // These checkable actions have no slots; their states are read only when a search, a look-up or
  // a menu command runs.
  auto check = [](QMenu* menu, const QString& text, const QString& name, bool checked) {
    QAction* action = menu->addAction(text);
    action->setObjectName(name);
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
  };

  // Exit and Find are actions placed straight on the bar, not menus.
  QAction* exit = bar->addAction(QStringLiteral("Exit"));
  exit->setObjectName(QStringLiteral("mnuExit"));
  connect(exit, &QAction::triggered, this, &QWidget::close);
  QAction* find = bar->addAction(QStringLiteral("Find"));
  find->setObjectName(QStringLiteral("mnuFind"));
  connect(find, &QAction::triggered, this, &SearchWindow::find);

  QMenu* words = sounding(bar->addMenu(QStringLiteral("WordProcessor")),
                          QStringLiteral("mnuWordProcessor"));
  QMenu* notepad = sounding(words->addMenu(QStringLiteral("NotePad")), QStringLiteral("mnuNotePad"));
  item(notepad, QStringLiteral("New"), QStringLiteral("mnuNotePadNew"),
       [] { app().editors().newNotepadNotes(); });
  item(notepad, QStringLiteral("Notepad search results"), QStringLiteral("mnuNotePadResults"),
       [] { app().editors().notepadScripture(); });
  QMenu* word = sounding(words->addMenu(QStringLiteral("Word")), QStringLiteral("mnuWord"));
  item(word, QStringLiteral("New"), QStringLiteral("mnuWordNew"),
       [this] { app().editors().newWordProcessorNotes(msWord_->isChecked()); });
  item(word, QStringLiteral("Word  search results"), QStringLiteral("mnuWordResults"),
       &SearchWindow::wordResults);

  QMenu* options = sounding(bar->addMenu(QStringLiteral("Options")), QStringLiteral("mnuOptions"));
  QMenu* fontMenu = sounding(options->addMenu(QStringLiteral("Font")), QStringLiteral("mnuFont"));
  item(fontMenu, QStringLiteral("Font Dialog"), QStringLiteral("mnuFontDialog"),
       &SearchWindow::fontDialog);
  // Both custom switches start checked, so the first search reads the saved settings; Default
  // flips them.
  customFont_ = check(fontMenu, QStringLiteral("Custom font enable"), QStringLiteral("mnuCustomFont"), true);
  QMenu* colorMenu = sounding(options->addMenu(QStringLiteral("Color TextBox")),
                              QStringLiteral("mnuColor"));
  item(colorMenu, QStringLiteral("Color Dialog"), QStringLiteral("mnuColorDialog"),
       &SearchWindow::colorDialog);
  customColor_ = check(colorMenu, QStringLiteral("Custom textbox enable"),
                       QStringLiteral("mnuCustomTextbox"), true);
  msWord_ = check(options, QStringLiteral("MSWord enable"), QStringLiteral("mnuMSWord"), false);

  // The Default action's text alternates between "Default" and "Custom" in switchDefault.
  default_ = bar->addAction(QStringLiteral("Default"));
  default_->setObjectName(QStringLiteral("mnuDefault"));
  connect(default_, &QAction::triggered, this, &SearchWindow::switchDefault);
}

void SearchWindow::wireHints() {
  hints_->add(scopes_, kListHint);
  // The pointer over the list's items is over its viewport, so the viewport gets the same hint as
  // the list.
  hints_->add(scopes_->viewport(), kListHint);
  hints_->add(caseSensitive_, kCaseHint);
  hints_->add(wholeWord_, kWholeHint);
  hints_->add(strongs_, kStrongsHint);
  // The hint is given as a function of the Strong's switch rather than a fixed text, so it changes
  // with the switch.
  auto resultsHint = [this] { return strongs_->isChecked() ? kNumberHint : kWordHint; };
  hints_->add(results_, resultsHint);
  hints_->add(results_->viewport(), resultsHint);
  hints_->addBackground(background_, QString(), 1);
  // The pointer over a control belongs to that control, never to the
  // background behind it.
  for (QWidget* child : background_->findChildren<QWidget*>())
    child->setAttribute(Qt::WA_NoMousePropagation, true);
}

void SearchWindow::tick() {
  // The title is rebuilt from the fixed caption each second, not from the current title, so
  // earlier times never pile up.
  setWindowTitle(shell::clockCaption(qs(kCaption), kClockSpaces, QDateTime::currentDateTime()));
}

// ---------------------------------------------------------------------------
// Size

void SearchWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // Nothing is placed while minimized; the resize that brings the window back lays the controls
  // out again.
  if (!isMinimized()) placeControls();
}

void SearchWindow::placeControls() {
  QWidget* client = background_;
  auto x = [client](double twips) { return shell::twipsToPixelsX(twips, client); };
  auto y = [client](double twips) { return shell::twipsToPixelsY(twips, client); };
  // The window's size as the rules count it: the client area, the menu and
  // status bars and the system's frame.
  const int windowWidth = width() + x(kFrameWidth);
  const int windowHeight = height() + y(kFrameHeight);

  // Two rows along the top: the term with the Strong's switch, then the
  // case and whole-word switches.
  const int rowOne = y(kMargin);
  const int termHeight = term_->sizeHint().height();
  const int gap = x(kRowGap * 3);
  label_->setGeometry(x(kMargin), rowOne, x(kListWidth), termHeight);
  label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  const int right = x(kResultsLeft);
  // Results width: at a window width of 9600 twips this is 9600 − 1950 = 7650 twips. max keeps it
  // at zero for very narrow windows.
  const int rightWidth = std::max(0, windowWidth - x(kResultsNarrower));
  const int strongsWidth = strongs_->sizeHint().width();
  // The term takes what is left after the Strong's switch and the gap, and never more than 3600
  // twips. At 7650 twips of room the cap applies, and the Strong's switch follows 90 twips after
  // the term.
  const int termWidth = std::clamp(rightWidth - strongsWidth - gap, 0, x(3600));
  term_->setGeometry(right, rowOne, termWidth, termHeight);
  strongs_->setGeometry(right + termWidth + gap, rowOne, strongsWidth, termHeight);
  const int rowTwo = rowOne + termHeight + y(kRowGap);
  // Both switches take the taller of the two heights, so their rows line up.
  const int checkHeight = std::max(caseSensitive_->sizeHint().height(), wholeWord_->sizeHint().height());
  caseSensitive_->setGeometry(right, rowTwo, caseSensitive_->sizeHint().width(), checkHeight);
  // right() is the last pixel column, so the +1 starts the gap just past the case switch.
  wholeWord_->setGeometry(caseSensitive_->geometry().right() + 1 + gap, rowTwo,
                          wholeWord_->sizeHint().width(), checkHeight);

  // The list and the results below them; neither runs past the client area.
  const int top = rowTwo + checkHeight + y(kMargin);
  // Room is the client height below the top rows, less half a margin at the foot. Neither tall
  // control may exceed it.
  const int room = std::max(0, client->height() - top - y(kMargin / 2));
  scopes_->setGeometry(x(kMargin), top, x(kListWidth),
                       std::clamp(windowHeight - y(kListLower), 0, room));
  results_->setGeometry(right, top, rightWidth,
                        std::clamp(windowHeight - y(kResultsLower), 0, room));
}

// ---------------------------------------------------------------------------
// Display settings

void SearchWindow::applyFont(const shell::FontSettings& font) {
  results_->setFont(shell::toQFont(font, app().fonts));
  // One ink colour serves the results text and the text roles of the switches, the label and the
  // background, so the window keeps a single text colour.
  const QColor ink = shell::toQColor(font.color);
  QPalette text = results_->palette();
  text.setColor(QPalette::Text, ink);
  results_->setPalette(text);
  for (QWidget* w : std::initializer_list<QWidget*>{caseSensitive_, wholeWord_, strongs_, label_,
                                                    background_}) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, ink);
    p.setColor(QPalette::ButtonText, ink);
    w->setPalette(p);
  }
}

void SearchWindow::applyBackground(shell::ColorRef color) {
  const QColor ground = shell::toQColor(color);
  QPalette text = results_->palette();
  // Base is the editing area of the results box; the other widgets take the colour as Window,
  // which shows because they fill their backgrounds.
  text.setColor(QPalette::Base, ground);
  results_->setPalette(text);
  for (QWidget* w : std::initializer_list<QWidget*>{caseSensitive_, wholeWord_, strongs_, label_,
                                                    background_}) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, ground);
    w->setPalette(p);
  }
}

void SearchWindow::applyDisplaySettings() {
  // Settings are read fresh on every call, so a value saved by a dialog is picked up at the next
  // search.
  const shell::SettingsFile settings = app().settings();
  if (customFont_->isChecked()) {
    font_ = settings.readFont(kSettingsWindow).appliedTo(font_);
  } else {
    font_ = shell::FontSettings{};
    font_.size = 9;  // Georgia 9, plain, black
  }
  applyFont(font_);

  // Custom colour switched off means plain white, whatever is saved.
  if (!customColor_->isChecked()) {
    color_ = shell::kWhite;
    applyBackground(color_);
  } else if (auto color = settings.readColor(kSettingsWindow)) {
    color_ = *color;
    applyBackground(color_);
  } else {
    // Custom colour is on but no colour is saved, so the dialog opens in the middle of a search.
    // Cancelling it keeps the current colour, and choosing one saves it, so the dialog does not
    // open again.
    colorDialog();
  }
}

void SearchWindow::fontDialog() {
  auto chosen = app().dialogs.font(this, font_);
  // A cancelled dialog changes nothing and writes nothing.
  if (!chosen) return;
  font_ = *chosen;
  applyFont(font_);
  // Saved under "form3", so the next search with the custom font switched on reads it back.
  app().settings().writeFont(kSettingsWindow, font_);
}

void SearchWindow::colorDialog() {
  // The dialog opens on the current ground colour; a cancel leaves both the colour and the
  // settings file as they were.
  auto chosen = app().dialogs.color(this, color_);
  if (!chosen) return;
  color_ = *chosen;
  applyBackground(color_);
  app().settings().writeColor(kSettingsWindow, color_);
}

void SearchWindow::switchDefault() {
  // Both switches flip together and take effect at the next search. The label is changed from its
  // own text, not from the switch states.
  customFont_->toggle();
  customColor_->toggle();
  default_->setText(default_->text() == QStringLiteral("Default") ? QStringLiteral("Custom")
                                                                   : QStringLiteral("Default"));
}

// ---------------------------------------------------------------------------
// Search

void SearchWindow::search(const QString& entry) {
  // Runs before anything else, even for an entry that ends the search at once, so a missing saved
  // colour brings up the dialog first.
  applyDisplaySettings();
  const store::SearchScope* scope = store::findScope(platform::toCp1252(entry));
  // An entry the store does not know ends the search without a message.
  if (!scope) return;
  hints_->setPanel(2, entry + QStringLiteral(" selected "));

  const store::SearchTerm term =
      store::checkSearchTerm(platform::toCp1252(term_->text()), wholeWord_->isChecked());
  using Verdict = store::SearchTerm::Verdict;
  if (term.verdict == Verdict::NothingEntered) {
    app().message(this, Message{qs(store::kNothingEntered), kTryAgain, Buttons::Ok,
                                Icon::Exclamation, std::nullopt});
    return;
  }
  // NotSearched ends the search silently; only an empty term draws a warning.
  if (term.verdict == Verdict::NotSearched) return;

  // Every path after this restores the pointer before it shows a message or returns.
  shell::WaitPointer hourglass;
  if (term.verdict == Verdict::TooCommon) {
    hourglass.restore();
    app().message(this, Message{qs(store::kTooCommon), kInformation, Buttons::Ok,
                                Icon::Information, std::nullopt});
    return;
  }
  hints_->setPanel(2, entry + QStringLiteral(" selected, search ") + qs(term.term));

  const store::ScriptureSearch found = store::runScriptureSearch(
      app().work, *scope, term, caseSensitive_->isChecked(), strongs_->isChecked());
  using Outcome = store::ScriptureSearch::Outcome;
  // On either failure the results box is left alone, and the reason goes both to the status bar
  // and to a message box.
  if (found.outcome == Outcome::SourceMissing || found.outcome == Outcome::CannotWrite) {
    // The search ends; the results box and "PRINT.FIL" keep the last result.
    const bool source = found.outcome == Outcome::SourceMissing;
    const QString why =
        source ? QStringLiteral("The scripture file \"") + qs(found.failedFile) +
                     QStringLiteral("\" is missing or cannot be read.")
               : qs(readers::cannotWriteMessage(found.failedFile, "so the search cannot run."));
    hints_->setPanel(2, why);
    hourglass.restore();
    app().message(this, Message{why, source ? QStringLiteral("Scripture file missing")
                                            : QStringLiteral("Cannot write"),
                                Buttons::Ok, Icon::Exclamation, std::nullopt});
    return;
  }
  // The status panel shows the store's total before the text is shown or handed on.
  hints_->setPanel(2, qs(found.total));
  // The copy failure is reported after the result itself, and only when printCopied is false.
  const auto copyFailed = [this] {
    app().message(this, Message{qs(store::kPrintCopyFailed), QStringLiteral("ERROR"), Buttons::Ok,
                                Icon::Information, std::nullopt});
  };
  if (found.outcome == Outcome::Shown) {
    // Only the Shown outcome puts text in the results box, after passing it through displayText.
    results_->setPlainText(shell::displayText(found.text));
    hourglass.restore();
    if (!found.printCopied) copyFailed();
    return;
  }
  hourglass.restore();
  const bool word = msWord_->isChecked();
  // Any other outcome leaves the box untouched and says which editor will receive the result,
  // chosen by "MSWord enable".
  app().message(this, Message{qs(word ? store::kLargeResultWord : store::kLargeResultWordPad),
                              kInformation, Buttons::Ok, Icon::Information, std::nullopt});
  if (!found.printCopied) {
    copyFailed();
    // When the copy failed, the error is the last message and no editor is opened.
    return;
  }
  app().editors().wordScripture(word);
}

// Opens the stored result in the editor that "MSWord enable" chooses, with no new search.
void SearchWindow::wordResults() { app().editors().wordScripture(msWord_->isChecked()); }

void SearchWindow::find() {
  const auto answer = app().dialogs.input(this, QStringLiteral("Enter scripture to be found:"),
                                          QStringLiteral("FIND"));
  const bool whole = wholeWord_->isChecked();
  // A cancelled input becomes an empty text, which findPattern turns down just like a blank entry.
  const auto pattern = reference::findPattern(answer.value_or(QString()), whole);
  if (!pattern) return;  // nothing, or only spaces
  const bool exact = caseSensitive_->isChecked();
  // The text is copied once, so every hit's offsets point into the same text.
  const QString content = results_->toPlainText();
  auto hit = reference::findHit(content, *pattern, 0, exact, whole);
  if (!hit) {
    app().message(this, Message{QStringLiteral("String not found."), QStringLiteral("FIND"),
                                Buttons::Ok, Icon::None, std::nullopt});
    return;
  }
  while (hit) {
    QTextCursor cursor = results_->textCursor();
    cursor.setPosition(int(hit->start));
    // Moving the cursor to the start, then to the end while keeping the anchor, selects the hit.
    cursor.setPosition(int(hit->start + hit->length), QTextCursor::KeepAnchor);
    results_->setTextCursor(cursor);
    results_->ensureCursorVisible();
    const Answer next = app().message(this, Message{QStringLiteral("Find next occurrence?"),
                                                    QStringLiteral("FIND"), Buttons::YesNo,
                                                    Icon::Question, Answer::No});
    if (next != Answer::Yes) return;
    // The next search starts two past the last hit's found position: a hit found at 10 resumes at
    // 12. With no further hit the loop ends without a message.
    hit = reference::findHit(content, *pattern, hit->found + 2, exact, whole);
  }
}

// ---------------------------------------------------------------------------
// Look-ups

void SearchWindow::lookUpSelection() {
  const QString selected = results_->textCursor().selectedText();
  // The Strong's switch is read at the moment of the double-click, not the state it had during the
  // search.
  if (strongs_->isChecked()) lookUpStrongs(selected);
  else lookUpReference(selected);
}

void SearchWindow::lookUpStrongs(const QString& selection) {
  auto& registry = WindowRegistry::instance();
  registry.close(QStringLiteral("Form14"));
  // Both Strong's windows are closed first, so a look-up that fails leaves neither one open.
  registry.close(QStringLiteral("Form15"));
  const QString word = shell::highlightThroughClipboard(selection);
  // An empty word and a single space each get their own warning, and no look-up is made.
  if (word.isEmpty() || word == QStringLiteral(" ")) {
    app().message(this, Message{qs(word.isEmpty() ? reference::kNoHighlightText
                                                  : reference::kNothingHighlightedText),
                                kTryAgain, Buttons::Ok, Icon::Exclamation, std::nullopt});
    return;
  }
  const QListWidgetItem* entry = scopes_->currentItem();
  shell::WaitPointer hourglass;
  const auto target = search::lookUpStrongs(
      app().work, platform::toCp1252(entry ? entry->text() : QString()), platform::toCp1252(word));
  hourglass.restore();
  // A window is shown only when the word gave a Strong's key.
  if (target) registry.show(qs(target->window));
}

void SearchWindow::lookUpReference(const QString& selection) {
  auto& registry = WindowRegistry::instance();
  const QString tabbed = QStringLiteral("Form11");
  // The tabbed dictionary is closed before the look-up, so a stale result never stays on screen.
  registry.close(tabbed);
  const QString word = shell::highlightThroughClipboard(selection);
  if (word.isEmpty() || word == QStringLiteral(" ")) {
    app().message(this, Message{qs(word.isEmpty() ? reference::kNoHighlightText
                                                  : reference::kNothingHighlightedText),
                                kTryAgain, Buttons::Ok, Icon::Exclamation, std::nullopt});
    return;
  }
  shell::WaitPointer hourglass;
  const reference::LookupResult result =
      reference::referenceLookup(app().work, platform::toCp1252(word), searchLookupRules());
  // The tabbed window opens only when some work found the word. It is created first so its tab can
  // be set before it is shown; if the cast fails, it is shown on whatever tab it has.
  if (result.found > 0) {
    if (auto* window = qobject_cast<reference::TabbedDictionaryWindow*>(registry.create(tabbed)))
      window->selectTab(result.tab);
    registry.show(tabbed);
  }
  hourglass.restore();
  // The message comes after the pointer is restored, and only when Torrey's index lacks the word.
  if (auto text = lookupMessage(result))
    app().message(this, Message{qs(*text), qs(kSearchResultsTitle), Buttons::Ok,
                                Icon::Information, std::nullopt});
}

// Runs before Qt deletes the child controls, which happens later in the QObject destructor.
SearchWindow::~SearchWindow() { shell::quietForTeardown(this); }

}  // namespace lumen::search
