#pragma once
#include <vector>

#include "platform/scene/Component.h"

namespace railhead {

class Camera;
class Text;

// Turns the TM scene into the stored level: picks the camera controller, shows that level and
// hides the others, counts down the trains still to arrive, and holds the level's crash flag.
class TMLevelsManager final : public Component {
 public:
  std::vector<GameObject*> levels;
  std::vector<GameObject*> levelStopers;
  int currentTMLevel = 0;
  GameObject* perspectiveStuff = nullptr;
  GameObject* orthoStuff = nullptr;
  Camera* cam = nullptr;
  int currentTrainsToCollect = 0;
  std::vector<int> levelTrains;
  Text* trainText = nullptr;
  bool explosionOccured = false;

  void ATrainReached();
  void LoadLevel(int id);

  void onCreate() override;
  void onStart() override;

 private:
  void showCount();
};

}  // namespace railhead
