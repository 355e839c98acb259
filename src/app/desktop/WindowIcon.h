#pragma once
#include <vector>

#include "app/desktop/DesktopWindow.h"

namespace railhead {

// The game's badge in the sizes a window system picks from, read from the hicolor icons
// installed beside the game's files (share/icons/hicolor/<S>x<S>/apps/railhead.png). Sizes that
// cannot be read are left out; none read means the system's default picture.
std::vector<DesktopWindow::IconImage> loadWindowIcons();

}  // namespace railhead
