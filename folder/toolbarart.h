// The pictures of the toolbar buttons, drawn by the program: each button's
// "up" look (raised) and "down" look (pressed in).
#pragma once

#include <QIcon>
#include <QPixmap>

namespace lumen::folder {

enum class ToolPicture { NewFile, OpenFile, Cut, Copy, Paste };

inline constexpr int kToolButtonSide = 28;

QPixmap toolPicture(ToolPicture picture, bool down);

// The program's and its documents' icon: a written page.
QIcon pageIcon();

}  // namespace lumen::folder
