#pragma once
#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/SceneLoad.h"
#include "platform/ui/Image.h"

namespace railhead {

// The full-screen panel shown while the next scene loads in the background: its bar fills as
// the scene's data comes in (full once the data is read, before the switch). The caller shows
// the panel first; the panel never shows or hides itself. The routine lives on the panel, so
// it ends with the old scene when the new one switches in.
class LoadingPanel final : public Component {
 public:
  // A filled image; without one the load runs all the same.
  Image* loadingBar = nullptr;

  // Starts loading scene levelIndex on this panel and returns at once.
  void LoadLevel(int levelIndex);
  // What a scene does to leave: show the panel object and load through its panel (without one
  // it warns and still moves on, directly, through `engine`).
  static void showAndLoad(Engine& engine, GameObject* panelObject, int buildIndex);
  // The loading routine itself, for callers that start it on the panel:
  //   loadingScreen->start(loadingScreen->LoadLevelAsynchronously(1));
  Routine LoadLevelAsynchronously(int index);
  // The part of the routine after the request: the bar follows load, once a frame, until it is
  // done (a load done at once never touches the bar).
  Routine followLoad(std::shared_ptr<SceneLoad> load);
};

}  // namespace railhead
