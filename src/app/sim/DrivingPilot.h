#pragma once
// Drives the current driving level to its final platform with the player's controls only:
// the skip button of the station scenes, the throttle slider, the brake key, the junction
// buttons, the door buttons and the uncouple button. Everything it knows comes from the scene:
// the track pieces and their forks, the level's platforms (which to stop at, which side their
// doors open), the coupling task, and the crossings' red lamps and trains.
#include <vector>

#include "app/sim/Pilot.h"
#include "platform/base/Math.h"

namespace railhead {

class GameObject;
class LocomotiveController;
class TrackPiece;
class platformStopper;

class DrivingPilot final : public Pilot {
 public:
  explicit DrivingPilot(Scene& scene);
  PilotOutcome look(PilotHands& hands, std::string& note) override;

  // Seconds each decision comes late (the decision search plays the level so, to see how late
  // they may come): braking for a stop or a red lamp begins as if it lay that many seconds of
  // travel further on, and a junction is set that long after the pilot first wants it.
  double lateness = 0.0;
  // Whether the pilot opens the doors at its stops.
  bool doors = true;

 private:
  // A stretch of the planned route: a piece and where it starts, counted from the route's start.
  struct Leg {
    TrackPiece* piece;
    float from;
  };
  // A place ahead to stand still at: a platform to stop at, or a red lamp to wait before.
  struct Hold {
    float distance;  // along the route from the locomotive
    platformStopper* stop = nullptr;
  };

  bool planRoute();
  // Distance along the route from its start to the point of the route nearest `world`, or a
  // negative number when the route does not pass within `reach` of it.
  float routeDistanceOf(Vec3 world, float reach) const;
  void setJunctions(PilotHands& hands, float here, std::string& note);
  std::vector<Hold> holdsAhead(float here);
  void drive(PilotHands& hands, const Hold* hold, std::string& note);
  void workDoors(PilotHands& hands, platformStopper* stop, std::string& note);

  Scene& scene_;
  GameObject* level_ = nullptr;
  LocomotiveController* loco_ = nullptr;
  std::vector<platformStopper*> stops_;
  platformStopper* final_ = nullptr;
  std::vector<Leg> route_;
  float routeStartOffset_ = 0.0f;  // where on the first leg's piece the route starts
  TrackPiece* plannedFrom_ = nullptr;
  float slider_ = 0.0f;
  int framesSinceJunction_ = 1000;
  GameObject* doorsOpenAt_ = nullptr;  // the platform whose doors the pilot opened
  GameObject* doorButton_ = nullptr;   // and the button it used
  std::vector<GameObject*> seenRedTrains_;
  double junctionWantedSince_ = -1.0;  // game time the pilot first wanted the next junction set
};

}  // namespace railhead
