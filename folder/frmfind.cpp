/*
 * Builds the modal Find dialog over a SearchState shared with its caller. It reads the current
 * direction and case option from that state when opened, and writes each change back as the user
 * makes it. The text is copied into the state only when Find or Cancel is pressed. Find calls the
 * findNext callback and leaves the dialog open, while Cancel closes it.
 */
#include "folder/frmfind.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lumen::folder {

// The fixed-size hint and setFixedSize below keep the dialog from being resized.
FrmFind::FrmFind(SearchState& state, std::function<void()> findNext, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), state_(state),
      findNext_(std::move(findNext)) {
  setObjectName(QStringLiteral("frmFind"));
  setWindowTitle(QStringLiteral("Find"));
  setModal(true);

  auto* label = new QLabel(QStringLiteral("Fi&nd What:"), this);
  label->setObjectName(QStringLiteral("Label1"));
  text_ = new QLineEdit(this);
  text_->setObjectName(QStringLiteral("Text1"));
  text_->setToolTip(QStringLiteral("Text to Find"));
  label->setBuddy(text_);
  matchCase_ = new QCheckBox(QStringLiteral("Match &Case"), this);
  matchCase_->setObjectName(QStringLiteral("chkCase"));
  matchCase_->setToolTip(QStringLiteral("Case Sensitivity"));
  auto* direction = new QGroupBox(QStringLiteral("Direction"), this);
  direction->setObjectName(QStringLiteral("fraDirection"));
  up_ = new QRadioButton(QStringLiteral("&Up"), direction);
  up_->setObjectName(QStringLiteral("optDirection"));
  // Both radio buttons share the object name "optDirection" and are told apart by this "Index"
  // property, 0 for up and 1 for down, matching SearchState::direction.
  up_->setProperty("Index", 0);
  up_->setToolTip(QStringLiteral("Search to Beginning of Document"));
  down_ = new QRadioButton(QStringLiteral("&Down"), direction);
  down_->setObjectName(QStringLiteral("optDirection"));
  down_->setProperty("Index", 1);
  down_->setToolTip(QStringLiteral("Search to End of Document"));
  auto* directions = new QHBoxLayout(direction);
  directions->addWidget(up_);
  directions->addWidget(down_);
  find_ = new QPushButton(QStringLiteral("&Find"), this);
  find_->setObjectName(QStringLiteral("cmdFind"));
  find_->setToolTip(QStringLiteral("Start Search"));
  find_->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("cmdcancel"));
  cancel->setToolTip(QStringLiteral("Return to Notepad"));

  auto* left = new QVBoxLayout;
  auto* row = new QHBoxLayout;
  row->addWidget(label);
  row->addWidget(text_, 1);
  left->addLayout(row);
  auto* options = new QHBoxLayout;
  options->addWidget(matchCase_);
  options->addWidget(direction);
  left->addLayout(options);
  auto* right = new QVBoxLayout;
  right->addWidget(find_);
  right->addWidget(cancel);
  right->addStretch(1);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 1);
  layout->addLayout(right);
  text_->setMinimumWidth(220);
  // The size is fixed only after all widgets are in the layout and the line edit has its minimum
  // width, so the hint covers them.
  setFixedSize(sizeHint());

  // Loading: "Find" waits for a text; the current direction is chosen.
  find_->setEnabled(false);
  (state_.direction == 0 ? up_ : down_)->setChecked(true);
  // Any direction other than 0 selects Down.
  matchCase_->setChecked(state_.matchCase);

  connect(text_, &QLineEdit::textChanged, this, [this](const QString& text) {
    // Any edit of the text marks the next search as a first search, and Find is enabled only while
    // there is text.
    state_.firstSearch = true;
    find_->setEnabled(!text.isEmpty());
  });
  connect(matchCase_, &QCheckBox::toggled, this, [this](bool on) { state_.matchCase = on; });
  connect(up_, &QRadioButton::toggled, this, [this](bool on) {
    // Only the button being switched on writes, so one click that switches both buttons sets the
    // direction once.
    if (on) state_.direction = 0;
  });
  connect(down_, &QRadioButton::toggled, this, [this](bool on) {
    if (on) state_.direction = 1;
  });
  connect(find_, &QPushButton::clicked, this, [this] {
    // The text is copied before findNext_ runs so the callback searches for what is in the box. An
    // empty callback does nothing.
    state_.findText = text_->text();
    if (findNext_) findNext_();
  });
  connect(cancel, &QPushButton::clicked, this, [this] {
    // Cancel also stores the text and case option, so the next opening of the dialog can start
    // from them.
    state_.findText = text_->text();
    state_.matchCase = matchCase_->isChecked();
    reject();
  });
}

void FrmFind::setFindText(const QString& text) {
  // setText emits textChanged, which enables Find for a non-empty text and sets firstSearch.
  // Selecting all lets typing replace the text.
  text_->setText(text);
  text_->selectAll();
}

}  // namespace lumen::folder
