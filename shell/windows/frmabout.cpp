/*
 * Builds the About dialog: an icon, the title and version from version.h, a description, a
 * disclaimer, and OK and System Info buttons on a black palette. startSysInfo asks
 * startSystemInformation to find and start the tool using the registry from systemRegistry(),
 * which tests can replace. When that fails, it shows kSysInfoUnavailable and brings the dialog
 * back to the front.
 */
#include "shell/windows/frmabout.h"
#include "shell/windowregistry.h"

#include "shell/appcontext.h"
#include "shell/windows/art.h"
#include "shell/windows/sysinfo.h"
#include "shell/windows/version.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumen::shell {
namespace {
constexpr double kWidthTwips = 7200;
constexpr double kHeightTwips = 4320;
}  // namespace

FrmAbout::FrmAbout(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmAbout"));
  setWindowTitle(QStringLiteral("About Bible"));
  // A fixed dialog that stays out of the task bar.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  // Needed so the black Window colour of the palette is actually painted.
  setAutoFillBackground(true);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  // Labels take this light text colour from the palette unless they set their own, as the
  // disclaimer does.
  black.setColor(QPalette::WindowText, QColor(0xee, 0xe8, 0xd8));
  setPalette(black);

  auto* picture = new QLabel(this);
  picture->setObjectName(QStringLiteral("picIcon"));
  // Rendered at 64 logical pixels for the screen's device pixel ratio, so the icon stays sharp on
  // high-density screens.
  picture->setPixmap(artPixmap(QString::fromLatin1(kArtAppIcon), QSize(64, 64), devicePixelRatioF()));
  picture->setFixedSize(64, 64);
  picture->setToolTip(QStringLiteral("An open book under a rising light — artwork by the Lumenvale project"));

  // Every text label is parented to the dialog and word-wraps; italic defaults to off.
  auto label = [this](const char* name, qreal points, bool bold, bool italic = false) {
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(serifFont(points, bold, italic));
    l->setWordWrap(true);
    return l;
  };
  QLabel* title = label("lblTitle", 20, true);
  QLabel* version = label("lblVersion", 11, false);
  QLabel* description = label("lblDescription", 10.5, false);
  description->setText(QString::fromLatin1(kAboutDescription));
  QLabel* disclaimer = label("lblDisclaimer", 9, false, true);
  disclaimer->setText(QString::fromLatin1(kAboutDisclaimer));
  disclaimer->setStyleSheet(QStringLiteral("color: #b8b2a4;"));
  // Load: the title and the version.
  title->setText(programTitle());
  version->setText(versionText());

  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  line->setStyleSheet(QStringLiteral("color: #6b6455; background: #6b6455;"));
  line->setFixedHeight(1);

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("cmdOK"));
  // OK is the default button, so Enter triggers it.
  ok->setDefault(true);
  ok->setAutoDefault(true);
  auto* sysInfo = new QPushButton(QStringLiteral("&System Info..."), this);
  sysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
  // With autoDefault off, focusing System Info does not take Enter away from OK.
  sysInfo->setAutoDefault(false);
  connect(ok, &QPushButton::clicked, this, &QWidget::close);
  connect(sysInfo, &QPushButton::clicked, this, &FrmAbout::startSysInfo);

  auto* texts = new QVBoxLayout;
  texts->setSpacing(6);
  texts->addWidget(title);
  texts->addWidget(version);
  texts->addSpacing(8);
  texts->addWidget(description);
  texts->addStretch(1);

  // Top row: the icon held at the top, beside the text column, which takes all spare width.
  auto* top = new QHBoxLayout;
  top->setSpacing(16);
  top->addWidget(picture, 0, Qt::AlignTop);
  top->addLayout(texts, 1);

  auto* buttons = new QVBoxLayout;
  buttons->setSpacing(8);
  buttons->addWidget(ok);
  buttons->addWidget(sysInfo);
  // Bottom row: the disclaimer stretches, and the two buttons are stacked on its right.
  auto* bottom = new QHBoxLayout;
  bottom->setSpacing(16);
  bottom->addWidget(disclaimer, 1);
  bottom->addLayout(buttons);

  // Top row (stretching), a one-pixel rule, then the bottom row.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(18, 16, 18, 16);
  layout->setSpacing(10);
  layout->addLayout(top, 1);
  layout->addWidget(line);
  layout->addLayout(bottom);

  fixSizeAndCentre(this, layout, kWidthTwips, kHeightTwips);
}

FrmAbout::~FrmAbout() { shell::quietForTeardown(this); }

void FrmAbout::startSysInfo() {
  // On success nothing else happens.
  if (startSystemInformation(systemRegistry(), app().drives, app().programs)) return;
  // kSysInfoUnavailable is a string_view, so its length is passed explicitly instead of relying on
  // a terminating zero.
  app().message(this, Message{QString::fromLatin1(kSysInfoUnavailable.data(),
                                                  qsizetype(kSysInfoUnavailable.size())),
                              QString(), Buttons::Ok, Icon::None, std::nullopt});
  // When the message goes, the desktop may hand the focus to another
  // window; it comes back here, where the user was.
  raise();
  activateWindow();
}

}  // namespace lumen::shell
