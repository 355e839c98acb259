#pragma once
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace railhead {

class Button;
class LocomotiveController;

// A station platform's trigger volume: decides when a stop counts and what follows it — the
// final-station scene and the completion panel, a mid-station scene, or the detach offer.
// Leaving an intermediate or detach platform before its stop is dealt with fails the level.
class platformStopper final : public Component {
 public:
  Button* brakeButton = nullptr;
  bool alreadyCalled = false;
  bool playAnimation = true;
  bool isPause = false;
  bool isDetatch = false;
  std::vector<GameObject*> deadTrainWagons;
  // The station's name as the driver reads it; empty: the object's name without "Stop".
  std::string stationName;
  // A final platform's stop mark: where the locomotive should come to rest. How far from it the
  // train stopped goes into the level's records.
  Transform* stopMark = nullptr;

  std::string station() const;
  // Where a stop here should end: the stop mark, else the middle of the platform's volume.
  Vec3 stopPoint() const;

  void CompleteLevel();

  void onTriggerStay(Collider& other) override;
  void onTriggerExit(Collider& other) override;

 private:
  Routine CallUIComplete();
  bool brakeClickRegistered_ = false;
  LocomotiveController* loco_ = nullptr;  // the last one inside, for the stop's distance
};

}  // namespace railhead
