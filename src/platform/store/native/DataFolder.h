#pragma once
#include <string>

namespace railhead {

// The folder of this user's saved data, created if missing: $RAILHEAD_DATA_DIR when set, else
// $XDG_DATA_HOME/railhead, else ~/.local/share/railhead. The store's file in it is kStoreFileName.
std::string dataFolder();

inline constexpr const char* kStoreFileName = "railhead.db";

}  // namespace railhead
