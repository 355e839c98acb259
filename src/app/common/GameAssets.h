#pragma once
#include <string>
#include <string_view>

#include "state/GameNumbers.h"

namespace railhead {

class Engine;

// The game's scenes by build index, each a file <assets>/scenes/<name>.json.
struct GameScene {
  int buildIndex;
  const char* name;
};
inline constexpr GameScene kGameScenes[] = {{kMenuScene, "menu"}, {kDrivingScene, "driving"}, {kTMScene, "tm"}};

// The folder holding the game's data (scenes/...): $RAILHEAD_ASSETS_DIR when set, else the
// files installed with this program (installedAssetsFolder(): found from where the program
// is, so an installed tree can be moved).
std::string assetsFolder();
// <assets>/scenes/<name>.json
std::string sceneFilePath(const std::string& assets, std::string_view name);
// The build index of a scene name, or -1 when it is not one of the game's scenes.
int buildIndexOf(std::string_view name);
// The name of a build index, or null when it is not one of the game's scenes.
const char* sceneNameOf(int buildIndex);
// Every game scene loads from its file in assets, read afresh at each load.
void installGameScenes(Engine& engine, const std::string& assets);

}  // namespace railhead
