#pragma once
#include <string_view>

namespace railhead {

// The input layer's name of a GLFW key ("space", "page up", "f9", "e", "1"), or "" for a key
// the game has no name for.
std::string_view keyName(int glfwKey);

}  // namespace railhead
