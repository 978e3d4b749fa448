/*
 * Builds a fixed-size dialog with a background picture and four framed, clickable labels, each
 * naming a topic window in the window registry. Sizes are given in twips and converted to pixels
 * for this widget, and the labels are stacked downward from kLabelTop. A click closes the menu and
 * shows the named window; labels whose window is not registered are disabled.
 */
#include "shell/twips.h"
#include "shell/windowregistry.h"
#include "shell/windows/art.h"
#include "shell/windows/clicklabel.h"
#include "topics/topicart.h"
#include "topics/topicwindows.h"

namespace lumen::topics {

namespace {

// The picture's size in twips, the labels' place on it.
constexpr double kWidth = 5400;
constexpr double kHeight = 4050;
constexpr double kLabelLeft = 240;
constexpr double kLabelTop = 420;
constexpr double kLabelWidth = 2280;
constexpr double kLabelHeight = 420;
constexpr double kLabelGap = 300;

// Object name, shown caption and the registry name of the window the label opens.
struct MenuLabel {
  const char* name;
  const char* caption;
  const char* window;
};
// Top to bottom.
constexpr MenuLabel kLabels[] = {
    {"Label1", "Genesis to Malachi  ", "Form13"},
    {"Label5", "Messianic", "Form23"},
    {"Label2", "Psalms", "Form5"},
    {"Label3", "Proverbs", "Form8"},
};

}  // namespace

TopicsPictureMenu::TopicsPictureMenu(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
  setObjectName(QStringLiteral("Form7"));
  setWindowTitle(QStringLiteral("Topics of the Old Testament"));
  setWindowIcon(shell::appIcon());
  setFixedSize(shell::twipsToPixels(kWidth, kHeight, this));

  auto* picture = new TopicPicture(QStringLiteral("topics-menu"), this);
  picture->setObjectName(QStringLiteral("background"));
  picture->setGeometry(rect());

  auto& registry = shell::WindowRegistry::instance();
  QFont font = shell::serifFont(12, true);
  int top = shell::twipsToPixelsY(kLabelTop, this);
  for (const MenuLabel& l : kLabels) {
    auto* label = new shell::ClickLabel(QString::fromLatin1(l.caption), this);
    label->setObjectName(QString::fromLatin1(l.name));
    label->setFont(font);
    label->setFrameShape(QFrame::Box);
    label->setLineWidth(1);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setIndent(6);
    label->setStyleSheet(QStringLiteral(
        "QLabel { color: #ffe640; background: transparent; border: 1px solid #ffe640; }"
        "QLabel:disabled { color: #b8a860; border-color: #8a7c48; }"));
    label->setGeometry(shell::twipsToPixelsX(kLabelLeft, this), top,
                       shell::twipsToPixelsX(kLabelWidth, this),
                       shell::twipsToPixelsY(kLabelHeight, this));
    // Each step moves down by one label height plus the gap, 720 twips, so the labels start at
    // 420, 1140, 1860 and 2580 twips.
    top += shell::twipsToPixelsY(kLabelHeight + kLabelGap, this);
    const QString window = QString::fromLatin1(l.window);
    // Windows of later parts stay idle until they are registered.
    label->setEnabled(registry.has(window));
    // The local window name is captured by value because it goes out of scope before any click.
    connect(label, &shell::ClickLabel::clicked, this, [this, window] { openWindow(window); });
  }
  shell::centreOnScreen(this);
}

// Checks the registry again, so an unknown name leaves the menu open; the menu closes before the
// window shows.
void TopicsPictureMenu::openWindow(const QString& window) {
  auto& registry = shell::WindowRegistry::instance();
  if (!registry.has(window)) return;
  close();
  registry.show(window);
}

TopicsPictureMenu::~TopicsPictureMenu() { shell::quietForTeardown(this); }

}  // namespace lumen::topics
