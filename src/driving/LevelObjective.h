#pragma once
#include <string>

#include "platform/scene/Component.h"

namespace railhead {

class Text;

// The level's objective, said once as the drive begins: "Stop at Millbrook, then at
// Riverside", from the stops of the level shown, in the order the train meets them. The panel
// shows for `seconds` of driving (counted only while it is shown, so a station scene that hides
// the controls does not eat it), then hides.
class LevelObjective final : public Component {
 public:
  GameObject* panel = nullptr;
  Text* text = nullptr;
  float seconds = 8.0f;

  // The objective of the level on show, as the panel says it.
  std::string objective() const;

  void update() override;

 private:
  float shownFor_ = 0.0f;
};

}  // namespace railhead
