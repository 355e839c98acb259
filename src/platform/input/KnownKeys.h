#pragma once
#include <string_view>

namespace railhead {

// Whether a host can ever report this key name (InputFeed::keysDown), in any letter case: a
// script or a setting that names another key waits on a key that never comes.
bool isKnownKey(std::string_view name);

}  // namespace railhead
