/*
 * Builds and runs the document window: a read-only rich-text box showing a commentary or other
 * document, the list of 66 books, Find with whole-word and case options, buttons that start the
 * editors, and an Exit label. Construction fills the list and loads the document named by the
 * hand-off request; choosing a book replaces the document and makes the printing copy. A selection
 * in the text, once complete, goes to the installed document look-up or, when none is set, to the
 * readers' ReferenceDisplay command. The loading_, pendingLookup_ and exiting_ flags keep loading,
 * mouse selection and closing from setting off the wrong step.
 */
#include "reference/commentarywindow.h"

#include "platform/cp1252.h"
#include "readers/readercommands.h"
#include "shell/appcontext.h"
#include "shell/highlight.h"
#include "shell/richtext/rtfreader.h"
#include "shell/statushints.h"
#include "shell/twips.h"
#include "shell/windowregistry.h"
#include "shell/waitpointer.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolButton>

#include <memory>

namespace lumen::reference {

namespace {

// Converts byte for byte as Latin-1; the captions and form12 texts hold only ASCII.
QString qs(std::string_view text) { return QString::fromLatin1(text.data(), qsizetype(text.size())); }

// A function-local static, created on first use and shared by every window; an empty function
// means no look-up is installed.
DocumentLookup& lookupSlot() {
  static DocumentLookup lookup;
  return lookup;
}

// The window's height and width in twips count the system's title bar and
// borders, as the layout rules do; these are their usual sizes.
constexpr double kFrameWidth = 120;
constexpr double kFrameHeight = 450;

// Places in twips inside the client area. The text box and the list start
// at the top; the tools stand in two rows under the list.
constexpr double kMargin = 120;
constexpr double kTextWidth = 8280;
// The column for the list and tools starts 120 twips right of the text box: 120 + 8280 + 120 =
// 8520.
constexpr double kColumnLeft = kMargin + kTextWidth + 120;
// Example: 11880 − 120 − 8520 − 120 = 3120 twips for the list and the tools.
constexpr double kColumnWidth = form12::kWidth - kFrameWidth - kColumnLeft - kMargin;
constexpr double kButton = 480;
constexpr double kToolGap = 60;

// The list of books; moving through it with the keys chooses each book
// reached, as a click does. Taking the focus chooses nothing.
using BookList = shell::KeyChoosingList;

// "Exit": a label that answers a click.
class ExitLabel : public QLabel {
 public:
  // Shows the hand pointer; clicked_ runs only for a left press followed by a left release inside
  // the label.
  ExitLabel(const QString& text, QWidget* parent, std::function<void()> clicked)
      : QLabel(text, parent), clicked_(std::move(clicked)) {
    setCursor(Qt::PointingHandCursor);
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) pressed_ = true;
    QLabel::mousePressEvent(event);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    // A press must have been seen here, so a release arriving from a drag that began elsewhere
    // does nothing, and releasing outside the label cancels the click.
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    // The callback runs after the base handler, since the window's callback closes the window.
    if (click) clicked_();
  }

 private:
  std::function<void()> clicked_;
  bool pressed_ = false;
};

// The picture buttons' artwork, drawn by the program.
enum class Art { Find, Notepad, WordPad, Print };

// Paints each icon on a 64-pixel transparent square; the buttons scale it to their icon size.
QIcon drawnIcon(Art art) {
  const int size = 64;
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor ink(40, 52, 84);
  // Draws a page whose top-right corner is folded 12 pixels in, outlined in the ink colour.
  auto page = [&p, &ink](QRectF r, QColor paper) {
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - 12, r.top());
    path.lineTo(r.right(), r.top() + 12);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setPen(QPen(ink, 2.5));
    p.setBrush(paper);
    p.drawPath(path);
    p.drawLine(QPointF(r.right() - 12, r.top()), QPointF(r.right() - 12, r.top() + 12));
    p.drawLine(QPointF(r.right() - 12, r.top() + 12), QPointF(r.right(), r.top() + 12));
  };
  auto lines = [&p](QRectF r, int count, QColor colour) {
    p.setPen(QPen(colour, 2.5, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < count; ++i) {
      // Lines start 22 pixels below the page top and 8 apart; every second line ends 8 pixels
      // shorter.
      const double y = r.top() + 22 + i * 8;
      p.drawLine(QPointF(r.left() + 8, y), QPointF(r.right() - 8 - (i % 2) * 8, y));
    }
  };
  switch (art) {
    case Art::Find: {
      p.setPen(QPen(ink, 6));
      p.setBrush(QColor(200, 228, 250));
      p.drawEllipse(QPointF(26, 26), 17, 17);
      p.setPen(QPen(QColor(120, 74, 36), 9, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(39, 39), QPointF(57, 57));
      p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
      // Qt angles are in sixteenths of a degree: a 70-degree highlight starting at 100 degrees.
      p.drawArc(QRectF(15, 15, 22, 22), 100 * 16, 70 * 16);
      break;
    }
    case Art::Notepad: {
      const QRectF r(12, 6, 40, 54);
      page(r, QColor(255, 253, 226));
      lines(r, 4, QColor(90, 110, 160));
      p.setPen(QPen(ink, 3));
      // Three binding rings at x 18, 26 and 34 along the page's top edge.
      for (int x = 18; x <= 40; x += 8) p.drawEllipse(QPointF(x, 8), 2.5, 4);
      break;
    }
    case Art::WordPad: {
      const QRectF r(8, 6, 40, 54);
      page(r, Qt::white);
      lines(r, 4, QColor(150, 150, 150));
      p.setPen(QPen(QColor(30, 70, 160), 8, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(56, 14), QPointF(30, 48));
      p.setPen(QPen(QColor(230, 180, 60), 8, Qt::SolidLine, Qt::FlatCap));
      p.drawLine(QPointF(34, 43), QPointF(30, 48));
      break;
    }
    case Art::Print: {
      page(QRectF(16, 4, 32, 26), Qt::white);
      p.setPen(QPen(ink, 2.5));
      p.setBrush(QColor(172, 180, 196));
      p.drawRoundedRect(QRectF(6, 24, 52, 24), 5, 5);
      p.setBrush(Qt::white);
      p.drawRect(QRectF(16, 40, 32, 20));
      lines(QRectF(16, 28, 32, 30), 2, QColor(150, 150, 150));
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(60, 170, 80));
      p.drawEllipse(QPointF(50, 31), 3, 3);
      break;
    }
  }
  return QIcon(pixmap);
}

QToolButton* pictureButton(QWidget* parent, const char* name, Art art, std::string_view tip) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setIcon(drawnIcon(art));
  button->setToolTip(qs(tip));
  button->setAutoRaise(true);
  // Tab focus only, so clicking a button leaves the focus and selection in the text box.
  button->setFocusPolicy(Qt::TabFocus);
  return button;
}

}  // namespace

void setDocumentReferenceLookup(DocumentLookup lookup) { lookupSlot() = std::move(lookup); }

// An installed look-up wins; otherwise the ReferenceDisplay command, if set, is run on a temporary
// box.
void runDocumentReferenceLookup(QWidget* window, const QString& selection) {
  if (lookupSlot()) {
    lookupSlot()(window, selection);
    return;
  }
  // The readers' reference display works on a text box's selection: hand
  // it a box that holds the selection, selected.
  if (const auto* display = readers::readerCommand(readers::ReaderCommand::ReferenceDisplay)) {
    // The box lives only until this function returns.
    QPlainTextEdit box;
    box.setObjectName(QStringLiteral("RichTextBox1"));
    box.setPlainText(selection);
    // Selecting everything makes the whole passed text the box's selected text, which the command
    // reads.
    box.selectAll();
    (*display)(window, &box);
  }
}

// ---------------------------------------------------------------------------

DocumentBox::DocumentBox(QWidget* parent) : QTextEdit(parent) {}

// Any left press starts a mouse selection; selectionChanged defers look-ups while this flag is
// set.
void DocumentBox::mousePressEvent(QMouseEvent* event) {
  mouseSelecting_ = event->button() == Qt::LeftButton;
  QTextEdit::mousePressEvent(event);
}

void DocumentBox::mouseDoubleClickEvent(QMouseEvent* event) {
  QTextEdit::mouseDoubleClickEvent(event);
  if (event->button() != Qt::LeftButton) return;
  // The word is selected now; a drag that follows extends the selection
  // word by word and is reported again on release.
  emit mouseSelectionDone();
  // Set again so the release ending this double click, or a drag after it, emits
  // mouseSelectionDone once more.
  mouseSelecting_ = true;
}

void DocumentBox::mouseReleaseEvent(QMouseEvent* event) {
  QTextEdit::mouseReleaseEvent(event);
  // Only a left release that ends a mouse selection emits, and the flag is cleared so it emits
  // once.
  if (event->button() == Qt::LeftButton && mouseSelecting_) {
    mouseSelecting_ = false;
    emit mouseSelectionDone();
  }
}

// ---------------------------------------------------------------------------

CommentaryWindow::CommentaryWindow(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("Form12"));
  setWindowTitle(qs(kCommentaryCaption));

  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  setCentralWidget(client);

  text_ = new DocumentBox(client);
  text_->setObjectName(QStringLiteral("RichTextBox1"));
  text_->setReadOnly(true);
  // Read-only but selectable by mouse and keyboard, so a double click selects a word for the
  // look-up.
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text_->setLineWrapMode(QTextEdit::WidgetWidth);
  text_->document()->setDocumentMargin(8);
  QPalette palette = text_->palette();
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  text_->setPalette(palette);

  // Keyboard moves through the list and clicks both reach chooseBook with the item's text.
  list_ = new BookList(client, [this](QListWidgetItem* item) { chooseBook(item->text()); });
  list_->setObjectName(QStringLiteral("List1"));
  list_->setSortingEnabled(false);
  list_->setUniformItemSizes(true);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  shell::installListItemToolTips(list_);
  connect(list_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { chooseBook(item->text()); });

  find_ = pictureButton(client, "Picture3", Art::Find, form12::kFindTip);
  wholeWord_ = new QCheckBox(qs(form12::kWholeWordText), client);
  wholeWord_->setObjectName(QStringLiteral("Check3"));
  wholeWord_->setToolTip(qs(form12::kWholeWordTip));
  caseSensitive_ = new QCheckBox(qs(form12::kCaseText), client);
  caseSensitive_->setObjectName(QStringLiteral("Check1"));
  caseSensitive_->setToolTip(qs(form12::kCaseTip));
  notepad_ = pictureButton(client, "Picture1", Art::Notepad, form12::kNotepadTip);
  wordPad_ = pictureButton(client, "Picture2", Art::WordPad, form12::kWordPadTip);
  print_ = pictureButton(client, "Picture4", Art::Print, form12::kPrintTip);
  auto* exitLabel = new ExitLabel(qs(form12::kExitText), client, [this] { exitWindow(); });
  exitLabel->setObjectName(QStringLiteral("Label1"));
  exitLabel->setToolTip(qs(form12::kExitTip));
  exitLabel->setAlignment(Qt::AlignCenter);
  exitLabel->setFrameShape(QFrame::Panel);
  exitLabel->setFrameShadow(QFrame::Raised);
  QFont bold = exitLabel->font();
  bold.setBold(true);
  exitLabel->setFont(bold);
  exit_ = exitLabel;

  connect(find_, &QToolButton::clicked, this, &CommentaryWindow::find);
  connect(notepad_, &QToolButton::clicked, this, &CommentaryWindow::startNotepad);
  connect(wordPad_, &QToolButton::clicked, this, &CommentaryWindow::startWordPad);
  connect(print_, &QToolButton::clicked, this, &CommentaryWindow::startWordPadWithText);
  // Every selection change reaches selectionChanged, which looks up at once or waits for
  // mouseSelectionDone.
  connect(text_, &QTextEdit::selectionChanged, this, &CommentaryWindow::selectionChanged);
  // Looks up only if a change was deferred during the mouse selection; the flag is cleared first
  // so one selection is looked up once.
  connect(text_, &DocumentBox::mouseSelectionDone, this, [this] {
    if (!pendingLookup_) return;
    pendingLookup_ = false;
    lookUpSelection();
  });

  QStatusBar* status = statusBar();
  status->setObjectName(QStringLiteral("StatusBar1"));
  hints_ = new shell::StatusHints(status, this);
  hints_->add(caseSensitive_, qs(form12::kCaseHint));
  hints_->add(wholeWord_, qs(form12::kWholeWordHint));
  hints_->add(exit_, qs(form12::kExitHint));
  hints_->add(notepad_, qs(form12::kNotepadHint));
  hints_->add(wordPad_, qs(form12::kWordPadHint));
  hints_->add(find_, qs(form12::kFindHint));
  hints_->add(print_, qs(form12::kPrintHint));
  // Hints are attached to the viewports, the widgets the mouse actually moves over inside the text
  // box and list.
  hints_->add(text_->viewport(), qs(form12::kTextHint));
  hints_->add(list_, qs(form12::kListHint));
  // Over the list's items panel 2 shows the current book's name.
  hints_->add(list_->viewport(), [this] {
    QListWidgetItem* item = list_->currentItem();
    return item ? item->text() : QString();
  }, 2);
  // The callback clears panel 2, which holds the book name or the search text.
  hints_->addBackground(client, QString(), 1, [this] { hints_->setPanel(2, QString()); });

  // Width fixed, height at least the least height; the frame is the
  // system's.
  const int width = shell::twipsToPixelsX(form12::kWidth - kFrameWidth, this);
  // Example: the client is 11880 − 120 = 11760 twips wide and at least 7020 − 450 = 6570 twips
  // tall; the maximum width equal to the minimum fixes the width.
  setMinimumSize(width, shell::twipsToPixelsY(form12::kMinHeight - kFrameHeight, this));
  setMaximumWidth(width);
  // Starts 8400 twips tall counting the frame, above the least height.
  resize(width, shell::twipsToPixelsY(8400 - kFrameHeight, this));

  // Loading: the list, then the requested document.
  for (const CommentaryBook& book : commentaryBooks()) list_->addItem(qs(book.name));
  setTabOrder(text_, list_);
  text_->setFocus();
  // showDocument sets loading_, so selection changes caused by loading start no look-up.
  showDocument(requestedDocument(shell::app().work));
}

CommentaryWindow::~CommentaryWindow() { shell::quietForTeardown(this); }

void CommentaryWindow::placeControls() {
  QWidget* client = centralWidget();
  auto x = [client](double twips) { return shell::twipsToPixelsX(twips, client); };
  auto y = [client](double twips) { return shell::twipsToPixelsY(twips, client); };
  // The window's height as the rules count it: the client area, the status
  // bar and the system's frame.
  const int windowHeight = height() + y(kFrameHeight);

  // Example at the least height: the text box gets 7020 − 1000 = 6020 twips and the list 7020 −
  // 2100 = 4920, leaving room for the tools below; neither goes under 600.
  text_->setGeometry(x(kMargin), y(kMargin), x(kTextWidth),
                     std::max(y(600), windowHeight - y(form12::kTextShorter)));
  list_->setGeometry(x(kColumnLeft), y(kMargin), x(kColumnWidth),
                     std::max(y(600), windowHeight - y(form12::kListShorter)));

  // Two rows of tools under the list: Find with its two check boxes, then
  // the editors and "Exit".
  const int rowA = list_->geometry().bottom() + 1 + y(kToolGap);
  const int rowB = rowA + y(kButton) + y(kToolGap);
  // Square buttons use the smaller of 480 twips across and down, since the two directions may
  // convert to different pixel counts.
  const int button = std::min(x(kButton), y(kButton));
  find_->setGeometry(x(kColumnLeft), rowA, button, button);
  find_->setIconSize(QSize(button - 6, button - 6));
  const int checkLeft = x(kColumnLeft + kButton + kToolGap);
  const int checkWidth = x(kColumnLeft + kColumnWidth) - checkLeft;
  wholeWord_->setGeometry(checkLeft, rowA, checkWidth, button / 2);
  // The two check boxes split the button height; the lower one takes the odd pixel.
  caseSensitive_->setGeometry(checkLeft, rowA + button / 2, checkWidth, button - button / 2);
  int left = x(kColumnLeft);
  for (QToolButton* b : {notepad_, wordPad_, print_}) {
    b->setGeometry(left, rowB, button, button);
    b->setIconSize(QSize(button - 6, button - 6));
    left += button + x(kToolGap);
  }
  // Exit starts two gaps after the last button and runs to the column's right edge, two thirds of
  // a button tall and centred on the row.
  const int exitLeft = left + x(kToolGap * 2);
  exit_->setGeometry(exitLeft, rowB + button / 6, x(kColumnLeft + kColumnWidth) - exitLeft,
                     button - button / 3);
}

void CommentaryWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // Layout is skipped while minimized and redone on the next resize.
  if (!isMinimized()) placeControls();
}

void CommentaryWindow::showDocument(const DocumentChoice& choice) {
  loading_ = true;
  text_->clear();
  // The caption first returns to the commentary one, so a choice naming nothing leaves an empty
  // box under that caption.
  setWindowTitle(qs(kCommentaryCaption));
  if (!choice.file.empty()) {
    setWindowTitle(qs(choice.caption));
    shell::WaitPointer wait;
    const platform::fs::path path = shell::app().work.path(choice.file);
    // The printing copy is made only after a successful load; a failed load leaves the box
    // cleared.
    if (richtext::loadRtfFile(*text_, path)) keepForPrinting(shell::app().work, choice.file);
    else text_->clear();
  }
  loading_ = false;
}

void CommentaryWindow::chooseBook(const QString& listName) {
  // The item text is converted to the code page before the exact table comparison; an unknown name
  // does nothing.
  auto key = commentaryKey(platform::toCp1252(listName));
  if (!key) return;
  showDocument(bookDocument(*key));
  // Set after showDocument, so panel 2 ends up showing the chosen book.
  hints_->setPanel(2, listName);
}

void CommentaryWindow::selectionChanged() {
  if (loading_) return;
  // A selection being made with the mouse is looked up once it is complete.
  if (text_->mouseSelecting()) {
    pendingLookup_ = true;
    return;
  }
  lookUpSelection();
}

void CommentaryWindow::lookUpSelection() {
  // Selections are not looked up while panel 1 holds the Find hint, which find() puts there.
  if (hints_->panelText(1) == qs(form12::kFindHint)) return;
  QString selection = text_->textCursor().selectedText();
  // QTextCursor::selectedText marks line and paragraph breaks with Unicode separators; they become
  // newlines before the spaces are trimmed.
  selection.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  selection.replace(QChar::LineSeparator, QLatin1Char('\n'));
  selection = trimSpaces(selection);
  // Panel 2 shows "search for " and the text, even when the text is empty.
  hints_->setPanel(2, qs(form12::kSearchFor) + selection);
  if (selection.isEmpty()) return;
  runDocumentReferenceLookup(this, selection);
}

void CommentaryWindow::find() {
  // The Find hint stands while Find runs, so its hits are not looked up.
  hints_->setPanel(1, qs(form12::kFindHint));
  auto& dialogs = shell::app().dialogs;
  // No answer is read as an empty one, which findPattern turns into nothing, ending Find.
  const auto answer = dialogs.input(this, qs(form12::kFindPrompt), qs(form12::kFindTitle));
  const bool whole = wholeWord_->isChecked();
  const auto pattern = findPattern(answer.value_or(QString()), whole);
  if (!pattern) return;
  const bool exact = caseSensitive_->isChecked();
  const QString content = text_->toPlainText();
  // The text is taken once and every later search runs on that copy, starting at position 0.
  auto hit = findHit(content, *pattern, 0, exact, whole);
  if (!hit) {
    shell::app().message(this, {qs(form12::kNotFound), qs(form12::kFindTitle), shell::Buttons::Ok,
                                shell::Icon::None, std::nullopt});
    return;
  }
  while (hit) {
    QTextCursor cursor = text_->textCursor();
    // Selects only the word part of a whole-word hit, leaving out its added spaces.
    cursor.setPosition(int(hit->start));
    cursor.setPosition(int(hit->start + hit->length), QTextCursor::KeepAnchor);
    text_->setTextCursor(cursor);
    text_->ensureCursorVisible();
    const shell::Answer next =
        shell::app().message(this, {qs(form12::kFindNext), qs(form12::kFindTitle),
                                    shell::Buttons::YesNo, shell::Icon::None, shell::Answer::No});
    // Any answer but Yes ends Find with the last hit still selected.
    if (next != shell::Answer::Yes) return;
    // Example: a hit found at 10 resumes at 12; for a whole-word pattern that is past its leading
    // space and first letter.
    hit = findHit(content, *pattern, hit->found + 2, exact, whole);
  }
}

void CommentaryWindow::startNotepad() { shell::app().editors().newNotepadNotes(); }

void CommentaryWindow::startWordPad() { shell::app().editors().newWordProcessorNotes(false); }

void CommentaryWindow::startWordPadWithText() {
  // Opens the copy that keepForPrinting made, under its name in capitals.
  shell::app().editors().startWordProcessor(false, kPrintCopyArgument);
}

void CommentaryWindow::exitWindow() {
  // Marks the close as the user's, since a close() called from code is not spontaneous.
  exiting_ = true;
  close();
}

void CommentaryWindow::closeEvent(QCloseEvent* event) {
  // "Exit", or the window's own close button; not a close by the program
  // (a new request, the main window's exit).
  const bool byUser = exiting_ || event->spontaneous();
  // Cleared at once so a later close by the program is not taken for the user's.
  exiting_ = false;
  const QString caption = windowTitle();
  // The caption tells which document is shown; only the weights and calendar documents bring
  // kPictureWindow back.
  if (byUser && (caption == qs(kWeightsCaption) || caption == qs(kCalendarCaption))) {
    auto& registry = shell::WindowRegistry::instance();
    const QString picture = qs(kPictureWindow);
    if (registry.has(picture) || registry.find(picture)) registry.show(picture);
  }
  QMainWindow::closeEvent(event);
}

}  // namespace lumen::reference
