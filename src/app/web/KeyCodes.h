#pragma once
#include <string_view>

namespace railhead {

// The input layer's name of a key by its KeyboardEvent.code ("Space" -> "space", "KeyW" -> "w",
// "PageUp" -> "page up"), or "" for a key the game has no name for. The code names the key's
// place, not its letter, so W/S drive on any keyboard layout, as on the desktop.
std::string_view keyNameOfCode(std::string_view code);

}  // namespace railhead
