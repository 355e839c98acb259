#pragma once
#include "platform/scene/Component.h"

namespace railhead {

class Text;

// Shows the average frame rate of the whole run ("60 FPS"): frames since the start over game
// seconds since the start, cut to a whole number. While no game time has passed (the game
// started paused) it shows "0 FPS".
class FPSDisplay final : public Component {
 public:
  int avgFrameRate = 0;
  Text* display_Text = nullptr;

  void update() override;
};

}  // namespace railhead
