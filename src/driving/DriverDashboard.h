#pragma once
#include "platform/scene/Component.h"

namespace railhead {

class GameObject;
class Image;
class LocomotiveController;
class RectTransform;
class Text;
class platformStopper;

// The driver's read-outs over the world: the real speed in km/h on a bar with the top-speed
// setting marked on it, the next stop of the level (its station, how far, and whether to slow
// down or stop now), and the next junction ahead with the branch it is set to. Everything is
// read from the scene: the locomotive, the level's platforms and the junction controller, so a
// level only sets data. Distances are metres ahead of the locomotive along its heading.
class DriverDashboard final : public Component {
 public:
  Text* speedText = nullptr;
  Image* speedBar = nullptr;             // a filled image: speed / fullScale
  RectTransform* topSpeedMark = nullptr;  // placed along the bar at the top-speed setting
  float fullScale = 120.0f;               // km/h at the bar's end
  GameObject* stopPanel = nullptr;
  Text* stopText = nullptr;               // "Millbrook  320 m"
  Text* stopMarkerText = nullptr;         // "Slow down" / "Stop here"
  Image* stopMarker = nullptr;            // its colour follows the advice
  float slowDownDistance = 250.0f;        // metres before a stop where braking should begin
  GameObject* junctionPanel = nullptr;
  Text* junctionText = nullptr;           // "Junction in 120 m: left"

  // The stop the train should make next: the nearest platform of the shown level not yet
  // dealt with that is not behind the locomotive (null when none is left).
  platformStopper* nextStop() const;
  // Metres from the locomotive to a point, along the locomotive's heading (negative: behind).
  float aheadOf(const GameObject& object) const;
  // Whether the locomotive is inside a platform's trigger volume.
  bool inside(const platformStopper& stop) const;

  void onStart() override;
  void update() override;

 private:
  void showSpeed();
  void showStop();
  void showJunction();

  LocomotiveController* locomotive_ = nullptr;
};

}  // namespace railhead
