/*
 * The dictionary window holds a read-only text box, a caption label and two number lists, sized in
 * twips and fixed after construction. A list click or key move goes to `lookUpListItem`. A left
 * double-click in Text1 selects a word and signals `followHighlight`. Both run `lookUpEntry`,
 * reload Text1 from the hand-off file, and then call `showInList` to select the number in the
 * right list. `first_` fixes which dictionary List1 holds; `lookUpListItem` and `showInList` both
 * work out the other list from it.
 */
#include "reference/strongswindow.h"
#include "shell/windowregistry.h"

#include "platform/cp1252.h"
#include "shell/appcontext.h"
#include "shell/highlight.h"
#include "shell/qtconvert.h"
#include "shell/statushints.h"
#include "shell/twips.h"
#include "shell/waitpointer.h"
#include "store/handoff.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStatusBar>

#include <algorithm>
#include <functional>

namespace lumen::reference {

namespace {

const QString kCaption = QStringLiteral("Strong's Hebrew Greek Dictionary");
const QString kListHint = QStringLiteral("Click number in list to view");
const QString kTextHint = QStringLiteral(" Dblclick H(xxxxx) or G(xxxxx) to view. (x=1-9)");

// Places, in twips, inside the window's client area.
struct Place {
  // All four values are in twips and are converted to pixels only when a control is placed.
  double left, top, width, height;
};
constexpr Place kText1{120, 120, 6615, 5295};
constexpr Place kLabel1{6855, 120, 2535, 255};
constexpr Place kList1{6855, 420, 1215, 4995};
constexpr Place kList2{8130, 420, 1215, 4995};
constexpr double kMargin = 120;
constexpr double kListSpacing = 60;
// Only the height is fixed here; the client width comes from List2's right edge once the lists
// have been moved.
constexpr double kClientHeight = 5535;

void place(QWidget* control, const Place& p) {
  // Each of the four values is converted separately, with the control passed to each conversion.
  control->setGeometry(shell::twipsToPixelsX(p.left, control), shell::twipsToPixelsY(p.top, control),
                       shell::twipsToPixelsX(p.width, control), shell::twipsToPixelsY(p.height, control));
}


QFont georgia(bool bold) {
  shell::FontSettings settings;
  settings.name = "Georgia";
  settings.size = 9.75;
  settings.bold = bold;
  return shell::toQFont(settings, shell::app().fonts);
}

// A number list. Moving through it with the keys looks up each number
// reached, as a click does.
using NumberList = shell::KeyChoosingList;

}  // namespace

EntryTextBox::EntryTextBox(QWidget* parent) : QPlainTextEdit(parent) {}

void EntryTextBox::selectWordAt(int position) {
  setTextCursor(shell::wordAt(*document(), position));
}

void EntryTextBox::mouseDoubleClickEvent(QMouseEvent* event) {
  // Only the left-button double-click is replaced; other buttons keep the default behaviour.
  if (event->button() != Qt::LeftButton) {
    QPlainTextEdit::mouseDoubleClickEvent(event);
    return;
  }
  // The word around the character under the pointer replaces Qt's own selection. The event is
  // accepted before the signal is sent, so `followHighlight` reads this selection.
  selectWordAt(cursorForPosition(event->position().toPoint()).position());
  event->accept();
  emit wordDoubleClicked();
}

StrongsWindow::StrongsWindow(Dictionary first, QWidget* parent)
    : QMainWindow(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      first_(first) {
  const bool hebrewFirst = first == Dictionary::Hebrew;
  const Dictionary second = hebrewFirst ? Dictionary::Greek : Dictionary::Hebrew;
  setObjectName(hebrewFirst ? QStringLiteral("Form14") : QStringLiteral("Form15"));
  setWindowTitle(kCaption);

  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  setCentralWidget(client);

  text1_ = new EntryTextBox(client);
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->setReadOnly(true);
  text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text1_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  text1_->setFont(georgia(false));
  QPalette palette = text1_->palette();
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  text1_->setPalette(palette);

  // `standListsUnderLabel` places the lists from the word positions in this caption, so changing
  // its spacing moves the lists.
  label1_ = new QLabel(hebrewFirst ? QStringLiteral("HEBREW       GREEK") : QStringLiteral("  GREEK       HEBREW"),
                       client);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setFont(georgia(true));

  auto makeList = [this, client](int number, Dictionary dictionary) {
    // The list number is captured so that the handler knows which dictionary was clicked. The same
    // callback serves key moves through NumberList and mouse clicks through `itemClicked`.
    auto chosen = [this, number](QListWidgetItem* item) { lookUpListItem(number, item->text()); };
    auto* list = new NumberList(client, chosen);
    list->setObjectName(QStringLiteral("List%1").arg(number));
    list->setFont(georgia(true));
    list->setUniformItemSizes(true);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QStringList items;
    for (const std::string& n : numberList(dictionary)) items << QString::fromLatin1(n);
    list->addItems(items);
    connect(list, &QListWidget::itemClicked, this, chosen);
    return list;
  };
  list1_ = makeList(1, first);
  list2_ = makeList(2, second);

  // The twip places come first; `standListsUnderLabel` then replaces the lists' x and width, so it
  // must run after them.
  place(text1_, kText1);
  place(label1_, kLabel1);
  place(list1_, kList1);
  place(list2_, kList2);
  standListsUnderLabel();
  // The width is measured from List2's moved right edge plus the margin, so a wider font widens
  // the window.
  client->setFixedSize(list2_->geometry().right() + 1 + shell::twipsToPixelsX(kMargin, client),
                       shell::twipsToPixelsY(kClientHeight, client));

  QAction* sign = menuBar()->addAction(QStringLiteral("Signs Employed"));
  sign->setObjectName(QStringLiteral("Sign"));
  connect(sign, &QAction::triggered, this, &StrongsWindow::showSignsEmployed);

  statusBar()->setObjectName(QStringLiteral("StatusBar1"));
  statusBar()->setSizeGripEnabled(false);
  hints_ = new shell::StatusHints(statusBar(), this);
  hints_->add(list1_, kListHint);
  hints_->add(list2_, kListHint);
  hints_->add(text1_, kTextHint);
  hints_->addBackground(client, hebrewFirst ? QStringLiteral(" ") : QString());

  connect(text1_, &EntryTextBox::wordDoubleClicked, this, &StrongsWindow::followHighlight);

  // The hand-off file is loaded before sizing, so the window opens showing the last entry written.
  showHandOff();
  adjustSize();
  // The window keeps the size it was laid out at and cannot be resized.
  setFixedSize(size());
}

StrongsWindow::~StrongsWindow() { shell::quietForTeardown(this); }

void StrongsWindow::standListsUnderLabel() {
  // Each list stands under its word of Label1, whatever face the font comes
  // out in, and is wide enough for a five-digit number.
  const QString caption = label1_->text();
  const QFontMetrics labelMetrics(label1_->font());
  // The lambda skips spaces from `from` and returns the caption's length when only spaces remain.
  const auto wordStart = [&caption](qsizetype from) {
    while (from < caption.size() && caption.at(from).isSpace()) ++from;
    return from;
  };
  const qsizetype first = wordStart(0);
  // Example: for "HEBREW       GREEK", first is 0, the space after it is at 6, and second is 13.
  const qsizetype second = wordStart(caption.indexOf(QLatin1Char(' '), first));
  const int left1 = label1_->x() + labelMetrics.horizontalAdvance(caption.left(first));
  int left2 = label1_->x() + labelMetrics.horizontalAdvance(caption.left(second));
  const int spacing = shell::twipsToPixelsX(kListSpacing, list1_);
  // The minimum width is both frames, the scroll bar, the width of "00000" in the list font, and 8
  // pixels of slack.
  const int needed = 2 * list1_->frameWidth() + list1_->verticalScrollBar()->sizeHint().width() +
                     QFontMetrics(list1_->font()).horizontalAdvance(QStringLiteral("00000")) + 8;
  const int width = std::max(needed, left2 - spacing - left1);
  // When the needed width would make the lists overlap, List2 is pushed right, keeping at least
  // the spacing between them.
  left2 = std::max(left2, left1 + width + spacing);
  list1_->setGeometry(left1, list1_->y(), width, list1_->height());
  list2_->setGeometry(left2, list2_->y(), width, list2_->height());
  // The label only grows: it is widened to fit the whole caption plus 4 pixels.
  label1_->resize(std::max(label1_->width(), labelMetrics.horizontalAdvance(caption) + 4), label1_->height());
}

void StrongsWindow::showHandOff() {
  // If the file is missing or cannot be read, the text box is emptied.
  auto bytes = store::HandOffFile(shell::app().work, store::kStrongsEntry).whole();
  text1_->setPlainText(shell::displayText(bytes.value_or(std::string())));
}

void StrongsWindow::lookUpListItem(int list, const QString& item) {
  // Clearing first means Text1 stays empty when the item is not a number, the data file is missing
  // or the write fails.
  text1_->clear();
  const bool hebrewFirst = first_ == Dictionary::Hebrew;
  // List1 holds Hebrew when `first_` is Hebrew, and List2 holds Hebrew otherwise; comparing the
  // two booleans picks the right one.
  const Dictionary dictionary =
      (list == 1) == hebrewFirst ? Dictionary::Hebrew : Dictionary::Greek;
  auto request = listItemRequest(dictionary, platform::toCp1252(item));
  if (!request) return;
  shell::WaitPointer wait;
  EntryCopy result = lookUpEntry(shell::app().work, *request);
  // NotFound also reloads and shows the now-empty hand-off file; the other failures leave Text1
  // cleared.
  if (result == EntryCopy::Copied || result == EntryCopy::NotFound) showHandOff();
  // The list selection is updated whatever the look-up result was.
  showInList(QString::fromLatin1(request->file), QString::fromLatin1(request->searchKey));
}

void StrongsWindow::followHighlight() {
  // The highlight goes through the clipboard, where it stays afterwards.
  const QString highlight = shell::highlightThroughClipboard(text1_->textCursor().selectedText());
  const ReferenceParse parse = parseReference(platform::toCp1252(highlight));
  switch (parse.kind) {
    case ReferenceKind::NoHighlight:
    case ReferenceKind::NothingHighlighted:
      // An empty or blank selection gets a warning box and no look-up.
      shell::app().message(this, {QString::fromLatin1(parse.kind == ReferenceKind::NoHighlight
                                                          ? kNoHighlightText
                                                          : kNothingHighlightedText),
                                  QString::fromLatin1(kTryAgainTitle), shell::Buttons::Ok,
                                  shell::Icon::Exclamation, std::nullopt});
      return;
    case ReferenceKind::Ignored:
      return;
    case ReferenceKind::Lookup:
      break;
  }
  shell::WaitPointer wait;
  // Text1 is not cleared on this path, so a DataMissing or WriteFailed result leaves the previous
  // text in view.
  EntryCopy result = lookUpEntry(shell::app().work, parse.request);
  if (result == EntryCopy::Copied || result == EntryCopy::NotFound) showHandOff();
  showInList(QString::fromLatin1(parse.request.file), QString::fromLatin1(parse.request.searchKey));
}

void StrongsWindow::showInList(const QString& file, const QString& searchKey) {
  // `toStdString` gives UTF-8, which matches the ASCII file names and digits that `listPlace`
  // compares.
  auto place = listPlace(file.toStdString(), searchKey.toStdString());
  if (!place) return;
  QListWidget* list = place->dictionary == first_ ? list1_ : list2_;
  QListWidget* other = list == list1_ ? list2_ : list1_;
  // A row beyond the filled list is ignored.
  if (place->row >= list->count()) return;
  {
    // The blockers stop these selection changes from sending signals to connected handlers.
    const QSignalBlocker quiet(other);
    other->clearSelection();
    // Row -1 leaves the other list with no current item, so it has no keyboard position either.
    other->setCurrentRow(-1);
  }
  const QSignalBlocker quiet(list);
  list->setCurrentRow(place->row);
  // An entry already in sight stays where it is (under the pointer that
  // clicked it); any other comes to the middle of the list.
  QListWidgetItem* item = list->item(place->row);
  // The item's rectangle is tested against the visible viewport; one that is partly hidden also
  // counts as out of sight.
  if (!list->viewport()->rect().contains(list->visualItemRect(item)))
    list->scrollToItem(item, QAbstractItemView::PositionAtCenter);
}

// The signs replace the entry text until the next look-up reloads the hand-off file.
void StrongsWindow::showSignsEmployed() { text1_->setPlainText(shell::displayText(signsEmployedText())); }

}  // namespace lumen::reference
