#pragma once
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace railhead {

class AudioSource;

// An award that arrives (a completed level's star): each time its object is shown it grows
// from nothing past its size (`overshoot`) and settles, in `seconds` of real time, and plays
// `sound`. With reduced motion it stands at its size at once; the sound still plays.
class PopIn final : public Component {
 public:
  AudioSource* sound = nullptr;
  float seconds = 0.35f;
  float overshoot = 1.3f;

  void onEnable() override;
  void update() override;

 private:
  bool restKnown_ = false;
  Vec3 rest_{1.0f};
  float age_ = -1.0f;  // seconds since shown; < 0 once settled
};

}  // namespace railhead
