#include "menu/LoadingPanel.h"

#include <algorithm>
#include <string>

#include "platform/scene/Engine.h"
#include "platform/base/Log.h"
#include "platform/scenefile/Registry.h"

namespace railhead {

namespace {
// The platform's progress stops at 0.9 when the data is loaded; 1 comes only with the switch.
constexpr float kDataLoaded = 0.9f;
}  // namespace

void LoadingPanel::LoadLevel(int levelIndex) { start(LoadLevelAsynchronously(levelIndex)); }

void LoadingPanel::showAndLoad(Engine& engine, GameObject* panelObject, int buildIndex) {
  if (panelObject) panelObject->setActive(true);
  if (LoadingPanel* panel = panelObject ? panelObject->get<LoadingPanel>() : nullptr) {
    panel->LoadLevel(buildIndex);
    return;
  }
  // The player still gets where the button leads, only without the bar; the warning is what
  // shows a scene's loadingScreen reference to be broken.
  std::string what = "loadingScreen ";
  if (panelObject)
    what.append("'").append(panelObject->path()).append("' carries no LoadingPanel");
  else
    what.append("is not set");
  what.append("; scene ").append(std::to_string(buildIndex)).append(" loads without the loading panel");
  logWarning(what);
  engine.loadScene(buildIndex);
}

Routine LoadingPanel::LoadLevelAsynchronously(int index) {
  // 1. ask for the scene; the switch-in is not held back
  return followLoad(engine().loadSceneAsync(index));
}

Routine LoadingPanel::followLoad(std::shared_ptr<SceneLoad> load) {
  // 2. done: end; 3. otherwise show the progress; 4. one frame, whatever the time scale
  while (!load->isDone()) {
    if (loadingBar) loadingBar->fillAmount = std::clamp(load->progress() / kDataLoaded, 0.0f, 1.0f);
    co_await nextFrame();
  }
}

RAILHEAD_COMPONENT(LoadingPanel) {
  // Started by name, the routine does just what LoadLevel does: start it on this panel.
  c.field("loadingBar", &LoadingPanel::loadingBar)
      .op("LoadLevel", &LoadingPanel::LoadLevel)
      .op("LoadLevelAsynchronously", &LoadingPanel::LoadLevel);
}

}  // namespace railhead
