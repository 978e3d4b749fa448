// The shell windows' own artwork (SVG drawings of the project, rendered at
// the size asked for), the program icon, and small helpers of their look.
#pragma once

#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

class QWidget;

class QLayout;

namespace lumen::shell {

// Names of the drawings.
inline constexpr const char* kArtAppIcon = "app-icon";
inline constexpr const char* kArtExitButton = "exit-button";
inline constexpr const char* kArtMenuBackground = "menu-background";
inline constexpr const char* kArtSplashLogo = "splash-logo";

// A drawing rendered to `size` device-independent pixels, sharp on screens
// with `devicePixelRatio`; a null pixmap when there is no such drawing.
QPixmap artPixmap(const QString& name, QSize size, qreal devicePixelRatio = 1.0);
// The program icon at the usual sizes.
QIcon appIcon();

// The serif face the shell windows write in: the stored "Georgia" as this
// host shows it.
QFont serifFont(qreal pointSize, bool bold = false, bool italic = false);

// Moves the window to the middle of its screen's available area.
void centreOnScreen(QWidget* window);

// Fixes the window at the size given in twips, or larger where its layout
// needs more room, and centres it on the screen.
void fixSizeAndCentre(QWidget* window, QLayout* layout, double widthTwips, double heightTwips);

}  // namespace lumen::shell
