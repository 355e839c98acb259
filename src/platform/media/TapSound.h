#pragma once
#include "platform/scene/Component.h"

namespace railhead {

class AudioSource;

// Plays `sound` when a finger taps this object in the world (a junction's points, a signal's
// lever), beside whatever else the tap does to it.
class TapSound final : public Component {
 public:
  AudioSource* sound = nullptr;

  void onTap() override;
};

}  // namespace railhead
