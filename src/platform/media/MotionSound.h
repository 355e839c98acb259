#pragma once
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace railhead {

class AudioSource;

// Makes a looping sound follow how fast its object moves, however it is moved (a TM train on
// its spline, a car on the road): the pitch rises from idlePitch at a stand to fullPitch at
// fullSpeed (metres per second), and it grows a little louder, up to the source's own volume.
class MotionSound final : public Component {
 public:
  AudioSource* sound = nullptr;
  float fullSpeed = 20.0f;
  float idlePitch = 0.8f;
  float fullPitch = 1.5f;

  void onEnable() override;
  void update() override;

 private:
  Vec3 last_ = Vec3(0.0f);
  bool seen_ = false;
  float speed_ = 0.0f;  // smoothed, metres per second
  float volume_ = -1.0f;  // the source's own volume, once read
};

}  // namespace railhead
