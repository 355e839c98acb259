#pragma once
#include <vector>

#include "platform/media/AnimationClip.h"
#include "platform/scene/Component.h"

namespace railhead {

class NavMeshAgent;

// A walking passenger of the station scenes: boards door → inside → seat, or alights
// inside → door → outside, each stage starting at the trigger volume of the next waypoint.
class TrainPassenger final : public Component {
 public:
  Transform* door = nullptr;
  Transform* innerDoor = nullptr;
  Transform* seat = nullptr;
  Transform* outside = nullptr;
  GameObject* seatPassenger = nullptr;  // kept for the scenes that set it
  std::vector<GameObject*> passengers;
  NavMeshAgent* agent = nullptr;
  AnimationClip finalStationClip;
  bool isOut = false;

  void onEnable() override;
  void onStart() override;
  void onTriggerEnter(Collider& other) override;

 private:
  void walkTo(Transform* target);
};

}  // namespace railhead
