/*
 * Builds the splash window: the logo, title and version on black in a frameless splash-screen
 * window, with a double border painted over the background. The window keeps a fixed size from
 * twips, grown where the layout needs more room, and is centred on the screen.
 */
#include "shell/windows/frmsplash.h"
#include "shell/windowregistry.h"

#include "shell/twips.h"
#include "shell/windows/art.h"
#include "shell/windows/version.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace lumen::shell {
namespace {
constexpr double kWidthTwips = 7200;
constexpr double kHeightTwips = 4080;
}  // namespace

FrmSplash::FrmSplash(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmSplash"));
  setWindowTitle(programTitle());
  // A fixed frame without caption or control box, out of the task bar.
  setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
  // Needed so the black Window colour is painted; the title inherits the light WindowText colour.
  setAutoFillBackground(true);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  black.setColor(QPalette::WindowText, QColor(0xf3, 0xe6, 0xc4));
  setPalette(black);

  auto* logo = new QLabel(this);
  logo->setObjectName(QStringLiteral("imgLogo"));
  // Rendered at the label's fixed 180 x 150 size for the screen's pixel ratio.
  logo->setPixmap(artPixmap(QString::fromLatin1(kArtSplashLogo), QSize(180, 150), devicePixelRatioF()));
  logo->setFixedSize(180, 150);
  logo->setToolTip(QStringLiteral("An open book giving light — artwork by the Lumenvale project"));

  auto* title = new QLabel(programTitle(), this);
  title->setObjectName(QStringLiteral("lblProductName"));
  title->setFont(serifFont(28, true));
  auto* version = new QLabel(versionText(), this);
  version->setObjectName(QStringLiteral("lblVersion"));
  version->setFont(serifFont(11));
  version->setStyleSheet(QStringLiteral("color: #bdb6a6;"));

  auto* texts = new QVBoxLayout;
  texts->setSpacing(6);
  // Stretches above and below centre the title and version vertically beside the logo.
  texts->addStretch(1);
  texts->addWidget(title);
  texts->addSpacing(10);
  texts->addWidget(version);
  texts->addStretch(1);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(26, 20, 30, 20);
  layout->setSpacing(22);
  layout->addWidget(logo, 0, Qt::AlignVCenter);
  layout->addLayout(texts, 1);

  QSize size = twipsToPixels(kWidthTwips, kHeightTwips, this);
  // Each dimension takes the larger of the twips size and the layout's minimum. Where 15 twips
  // make a pixel, 7200 x 4080 gives 480 x 272, and a layout needing 500 pixels of width widens
  // only the width.
  setFixedSize(size.expandedTo(layout->totalMinimumSize()));
  centreOnScreen(this);
}

FrmSplash::~FrmSplash() { shell::quietForTeardown(this); }

void FrmSplash::paintEvent(QPaintEvent* event) {
  // Background first, then the frame on top of it.
  QWidget::paintEvent(event);
  // The fixed dialog frame.
  QPainter painter(this);
  painter.setPen(QPen(QColor(0x5a, 0x4c, 0x32), 1));
  // Adjusted by -1 on the right and bottom because a one-pixel pen draws beyond rect's edge on
  // those sides; the inner, darker line sits 3 pixels inside.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  painter.setPen(QPen(QColor(0x2a, 0x24, 0x18), 1));
  painter.drawRect(rect().adjusted(3, 3, -4, -4));
}

}  // namespace lumen::shell
