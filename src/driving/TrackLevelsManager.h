#pragma once
#include <vector>

#include "platform/scene/Component.h"

namespace railhead {

// Turns the driving scene into the stored level: its track layout, the train on its start
// pose, and the station scenes (intro, mid, final) during which the controls are hidden.
class TrackLevelsManager final : public Component {
 public:
  std::vector<GameObject*> tracks;
  std::vector<GameObject*> startPositions;
  Transform* Train = nullptr;
  int currentLevel = 0;
  GameObject* animationArea = nullptr;
  GameObject* outOnly = nullptr;
  GameObject* inOnly = nullptr;
  GameObject* inAndOutBoth = nullptr;
  std::vector<GameObject*> animationTrains;
  // Per level, the country round the station scenes' platform (its ground and trees): the
  // level's own. Empty: the station scenes keep what they show.
  std::vector<GameObject*> stationSurroundings;
  GameObject* mobileUI = nullptr;
  GameObject* skipButton = nullptr;
  GameObject* leftStationText = nullptr;

  void PlayMidAnimation();
  void PlayCompleteAnimation();
  void LeftTheStation();
  void SkipAnimation();

  void onCreate() override;
  void onStart() override;

 private:
  // The chosen locomotive at the platform, in the level's surroundings.
  void showStationTrain();
  void showScene(bool out, bool in, bool both);
  Routine EndAnimation();
  Routine BlinkStationText();
  bool finalSceneShown_ = false;
};

}  // namespace railhead
