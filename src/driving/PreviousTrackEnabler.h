#pragma once
#include "platform/scene/Component.h"

namespace railhead {

// A trigger volume on the track that brings a piece back (or takes it away) while the train
// is on it, for a train backing up over a fork.
class PreviousTrackEnabler final : public Component {
 public:
  GameObject* prevTrack = nullptr;
  bool toEnable = false;

  void onTriggerStay(Collider& other) override;
};

}  // namespace railhead
