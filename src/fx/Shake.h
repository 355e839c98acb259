#pragma once
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace railhead {

// Shakes its object from side to side for a moment (`Play`): a control that refuses a tap says
// so where the finger is. The sway fades over `seconds` of real time (it plays in a paused
// menu too) and leaves the object where it was. `vertical` adds an up-and-down sway of that
// share of the distance, a quarter-swing behind the sideways one (a camera's jolt rather than a
// head shake).
// Nothing moves while the player asks for reduced motion.
class Shake final : public Component {
 public:
  float distance = 24.0f;  // local units of the widest sway
  float seconds = 0.45f;
  float swings = 4.0f;     // back-and-forths over the whole shake
  float vertical = 0.0f;

  void Play();
  void update() override;

 private:
  float left_ = 0.0f;  // seconds of the shake still to play
  Vec3 rest_{0.0f};    // where the object rests
};

}  // namespace railhead
