/*
 * Shows the preface to the King James Version in a read-only rich text box, loaded from the
 * working directory when the window is built. A menu-bar action passes the preface through
 * viewAndPrintPreface, which copies it and starts the word processor on the copy using the
 * application's editor launcher.
 */
#include "shell/windows/formp14.h"
#include "shell/windowregistry.h"

#include "shell/appcontext.h"
#include "shell/richtext/rtfreader.h"
#include "shell/twips.h"
#include "shell/windows/art.h"

#include <QAction>
#include <QMenuBar>
#include <QTextDocument>
#include <QTextEdit>

namespace lumen::shell {
namespace {
constexpr double kWidthTwips = 10800;
constexpr double kHeightTwips = 8400;
}  // namespace

bool viewAndPrintPreface(const platform::WorkDir& work, const store::EditorLauncher& editors) {
  // With no preface, nothing is copied or started and the result is false.
  if (!work.exists(kPrefaceFile)) return false;
  // msWord false selects the WordPad probes. The result is false when either the copy or the start
  // fails.
  return editors.exportToWordProcessor(false, kPrefaceFile, kPrefacePrintFile);
}

Formp14::Formp14(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("Formp14"));
  setWindowTitle(QStringLiteral("Preface to King James Bible"));
  // Fixed single border, no minimize or maximize button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

  // The action sits directly on the menu bar, with no drop-down menu.
  QAction* print = menuBar()->addAction(QStringLiteral("View and print"));
  print->setObjectName(QStringLiteral("Printpref"));
  connect(print, &QAction::triggered, this, &Formp14::viewAndPrint);

  box_ = new QTextEdit(this);
  box_->setObjectName(QStringLiteral("RichTextBox1"));
  box_->setReadOnly(true);
  // Mouse selection only: no keyboard caret and no link activation.
  box_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  setCentralWidget(box_);

  const platform::WorkDir& work = app().work;
  // A missing file leaves the box empty; the name is resolved inside the working directory.
  if (work.exists(kPrefaceFile)) richtext::loadRtfFile(*box_, work.path(kPrefaceFile));
  box_->document()->setDocumentMargin(14);

  // Fixed size from twips rather than from a layout, then centred.
  setFixedSize(twipsToPixels(kWidthTwips, kHeightTwips, this));
  centreOnScreen(this);
}

Formp14::~Formp14() { shell::quietForTeardown(this); }

// The result is dropped, so a missing preface or a failed start shows nothing.
void Formp14::viewAndPrint() { viewAndPrintPreface(app().work, app().editors()); }

}  // namespace lumen::shell
