// The pictures of the toolbar buttons, drawn by the program: each button's
// "up" look (raised) and "down" look (pressed in).
#pragma once

#include <QPixmap>

namespace lumen::folder {

enum class ToolPicture { NewFile, OpenFile, Cut, Copy, Paste };

inline constexpr int kToolButtonSide = 28;

QPixmap toolPicture(ToolPicture picture, bool down);

}  // namespace lumen::folder
