#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "state/LevelRecords.h"

namespace railhead {

class Text;

// A medal as the player sees it: one of its looks (bronze, silver, gold: each a disc of its
// colour with its letter, so colour is never the only cue) or none. With a level it shows that
// level's best medal from the store (the level select); without (-1) the level's flow tells it
// which one a win earned.
class MedalBadge final : public Component {
 public:
  std::vector<GameObject*> medals;  // bronze, silver, gold
  int mode = 0;                     // 0 driving, 1 TM
  int level = -1;
  // Where the level's best time is said (optional); its parent shows while there is one.
  Text* best = nullptr;

  void show(Medal medal);

  void onStart() override;
};

}  // namespace railhead
