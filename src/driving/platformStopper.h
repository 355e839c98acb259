#pragma once
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace railhead {

class Button;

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

  std::string station() const;

  void CompleteLevel();

  void onTriggerStay(Collider& other) override;
  void onTriggerExit(Collider& other) override;

 private:
  Routine CallUIComplete();
  bool brakeClickRegistered_ = false;
};

}  // namespace railhead
