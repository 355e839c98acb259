#pragma once
#include <string>

namespace railhead {

// The folder holding the running program, from the system's own record of it (never the working
// directory): an installed game and one moved elsewhere find their files the same way. Empty
// where the system does not say (the browser).
std::string programFolder();

// The game's files (scenes, prefabs, pictures, the baked font atlas) as installed with this
// program: <program>/../share/railhead after `cmake --install` (bin/ or games/ beside share/),
// <program>/share/railhead in a build folder (which links the source tree's files there); the
// packed files' /assets in the browser. Empty when neither folder exists.
std::string installedAssetsFolder();

}  // namespace railhead
