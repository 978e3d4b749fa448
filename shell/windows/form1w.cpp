/*
 * Builds the help window: a borderless black tool window with an icon-only close button above a
 * read-only rich-text box that shows "help.rtf" from the working folder. It gives itself a fixed
 * starting size in twips and centres itself. Its destructor calls `quietForTeardown` first.
 */
#include "shell/windows/form1w.h"
#include "shell/windowregistry.h"

#include "shell/appcontext.h"
#include "shell/richtext/rtfreader.h"
#include "shell/twips.h"
#include "shell/windows/art.h"

#include <QHBoxLayout>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumen::shell {
namespace {
constexpr double kWidthTwips = 9600;
constexpr double kHeightTwips = 7800;
}  // namespace

Form1w::Form1w(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form1w"));
  setWindowTitle(QStringLiteral("Help"));
  // Borderless and out of the task bar.
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  setAutoFillBackground(true);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);

  auto* exit = new QToolButton(this);
  // With no caption, this name is what lets exitControl find the button, so Escape closes the
  // window.
  exit->setObjectName(QStringLiteral("cmdExit"));
  exit->setAutoRaise(true);
  exit->setIcon(QIcon(artPixmap(QString::fromLatin1(kArtExitButton), QSize(22, 22), devicePixelRatioF())));
  exit->setIconSize(QSize(22, 22));
  exit->setFixedSize(28, 28);
  exit->setToolTip(QStringLiteral("Close"));
  exit->setCursor(Qt::PointingHandCursor);
  // A window made by WindowRegistry deletes itself on this close.
  connect(exit, &QToolButton::clicked, this, &QWidget::close);

  auto* box = new QTextEdit(this);
  box->setObjectName(QStringLiteral("RichTextBox1"));
  box->setReadOnly(true);
  // Text can be selected with the mouse but not through the keyboard.
  box->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* top = new QHBoxLayout;
  top->setContentsMargins(0, 0, 0, 0);
  top->addStretch(1);
  top->addWidget(exit);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 4, 8, 8);
  layout->setSpacing(4);
  layout->addLayout(top);
  layout->addWidget(box, 1);

  const platform::WorkDir& work = app().work;
  // A missing help file is skipped, leaving the box empty.
  if (work.exists(kHelpFile)) richtext::loadRtfFile(*box, work.path(kHelpFile));
  box->document()->setDocumentMargin(12);

  // 9600x7800 twips is 640x520 pixels at 96 dots per inch.
  resize(twipsToPixels(kWidthTwips, kHeightTwips, this));
  // This move sets WA_Moved, so placeOnScreen keeps the centred position as far as the screen
  // allows.
  centreOnScreen(this);
}

Form1w::~Form1w() { shell::quietForTeardown(this); }

}  // namespace lumen::shell
