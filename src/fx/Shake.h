#pragma once
#include "platform/scene/Component.h"

namespace railhead {

// Shakes its object from side to side for a moment (`Play`): a control that refuses a tap says
// so where the finger is. The sway fades over `seconds` of real time (it plays in a paused
// menu too) and leaves the object where it was.
class Shake final : public Component {
 public:
  float distance = 24.0f;  // local units of the widest sway
  float seconds = 0.45f;
  float swings = 4.0f;     // back-and-forths over the whole shake

  void Play();
  void update() override;

 private:
  float left_ = 0.0f;  // seconds of the shake still to play
  float rest_ = 0.0f;  // the local x the object rests at
};

}  // namespace railhead
