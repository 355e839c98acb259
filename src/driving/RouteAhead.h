#pragma once
#include <vector>

#include "platform/base/Math.h"

namespace railhead {

class LocomotiveController;
class Scene;
class TrackPiece;

// The track the player's locomotive will roll onto as the junctions are set now: the piece under
// it, then the carrying piece that follows each one, up to a reach. Distances are metres along
// the rails from the locomotive's origin, so a read-out that counts down on it counts what the
// driver will really cover, round curves and through forks.
class RouteAhead {
 public:
  struct Leg {
    TrackPiece* piece = nullptr;
    float from = 0.0f;  // metres ahead where the piece starts (negative for the piece under the train)
  };

  RouteAhead(Scene& scene, const LocomotiveController& locomotive, float reach);

  const std::vector<Leg>& legs() const { return legs_; }
  bool empty() const { return legs_.empty(); }
  // Metres ahead to where the route passes a world point within `gap` metres on the ground (0
  // for a point beside or just behind the train on the piece under it); negative when the route
  // does not pass it.
  float distanceTo(Vec3 world, float gap) const;
  // The rail's point this many metres ahead (the route's end when it is shorter).
  Vec3 pointAt(float metres) const;
  float length() const;

  // Whether any way from the piece under the train, whatever the junctions say, passes the
  // point: the stop is behind a junction set the other way rather than off this line.
  bool reachableBySomeBranch(Vec3 world, float gap, int forks = 6) const;

 private:
  std::vector<Leg> legs_;
};

}  // namespace railhead
