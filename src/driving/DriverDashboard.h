#pragma once
#include <string>

#include "platform/scene/Component.h"

namespace railhead {

class GameObject;
class Image;
class LocomotiveController;
class RectTransform;
class RouteAhead;
class Text;
class platformStopper;

// The driver's read-outs over the world: the real speed in km/h on a bar with the top-speed
// setting marked on it, the next stop of the level and the next junction ahead with the branch
// it is set to. Everything is read from the scene: the locomotive, the level's platforms, the
// track and the junction controller, so a level only sets data.
//
// The stop read-out counts the metres along the rails, as the junctions are set, to the stop's
// centre until the train stands there, then says "Stopped at <station>". When the line ahead does
// not lead to the stop it says so instead of counting: "Not to <station>: switch the junction"
// while a fork ahead could still take the train there, "Wrong way: not to <station>" once none
// can.
// Behind a junction set the other way, the advice names the button that sets the way there.
// The junction read-out names the next fork on the line ahead and hides when none is left.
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

  // What the read-outs showed at the last frame, for the controls that come with a moment:
  // metres to the next junction on the line ahead (negative: none), to the next stop along the
  // rails (negative: the line does not lead there, or no stop is left), and whether the train
  // stands inside a platform.
  float junctionMetres = -1.0f;
  float stopMetres = -1.0f;
  bool standingAtPlatform = false;

  // The stop the train should make next: the nearest platform of the shown level not yet dealt
  // with that is not behind the locomotive, or the one it stands in while that is still being
  // dealt with (null when none is left).
  platformStopper* nextStop() const;
  // Metres from the locomotive to a point, along the locomotive's heading (negative: behind).
  float aheadOf(const GameObject& object) const;
  // Whether the locomotive is inside a platform's trigger volume.
  bool inside(const platformStopper& stop) const;

  void onStart() override;
  void update() override;

 private:
  void showSpeed();
  void showStop(const RouteAhead& route);
  void showJunction(const RouteAhead& route);
  // Whether the line leads past `point` once the right (or left) junction button has set every
  // fork it sets.
  bool buttonLeadsTo(const RouteAhead& route, bool right, Vec3 point) const;

  LocomotiveController* locomotive_ = nullptr;
};

}  // namespace railhead
