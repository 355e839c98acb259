/*
 * Finds the data folder and maps between scene names and build indices through kGameScenes, the
 * same table that decides which scene files the engine gets builders for.
 */
#include "app/common/GameAssets.h"

#include <cstdlib>
#include <filesystem>

#include "platform/base/ProgramFiles.h"
#include "platform/scene/Engine.h"
#include "platform/scenefile/SceneFile.h"

namespace railhead {

std::string assetsFolder() {
  // A variable that is set but empty counts as unset, so the installed folder is used then.
  if (const char* own = std::getenv("RAILHEAD_ASSETS_DIR"); own && *own) return own;
  return installedAssetsFolder();
}

std::string sceneFilePath(const std::string& assets, std::string_view name) {
  return (std::filesystem::path(assets) / "scenes" / (std::string(name) + ".json")).string();
}

int buildIndexOf(std::string_view name) {
  for (const GameScene& s : kGameScenes)
    if (name == s.name) return s.buildIndex;
  return -1;
}

const char* sceneNameOf(int buildIndex) {
  for (const GameScene& s : kGameScenes)
    if (buildIndex == s.buildIndex) return s.name;
  return nullptr;
}

void installGameScenes(Engine& engine, const std::string& assets) {
  for (const GameScene& s : kGameScenes) engine.setSceneBuilder(s.buildIndex, SceneFile::builder(sceneFilePath(assets, s.name)));
}

}  // namespace railhead
