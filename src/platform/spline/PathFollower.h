#pragma once
#include <cstdint>
#include <utility>

#include "platform/scene/Component.h"
#include "platform/scenefile/FieldCodec.h"

namespace railhead {

class Spline;

enum class FollowDirection { Forward, Backward };
// What a follower does on reaching an end of an open spline (or the seam of a closed one):
// stand there, or carry on from the other end.
enum class EndBehaviour { Stop, Loop };

template <>
struct EnumNames<FollowDirection> {
  static constexpr std::pair<FollowDirection, const char*> values[] = {{FollowDirection::Forward, "Forward"},
                                                                       {FollowDirection::Backward, "Backward"}};
};
template <>
struct EnumNames<EndBehaviour> {
  static constexpr std::pair<EndBehaviour, const char*> values[] = {{EndBehaviour::Stop, "Stop"},
                                                                    {EndBehaviour::Loop, "Loop"}};
};

// Moves its object along a spline at a steady speed in world units per second.
//
// Following begins on the follower's first on enable: the object is put at once at
// `startPosition` (a fraction of the path), so a car is in place in the very frame its train is
// shown. Later activations carry on from where the car was hidden.
//
// Motion happens in fixedUpdate by Time::fixedDeltaTime, so cars advance in step with the physics
// that reports their collisions and junction triggers, and stand still while the game is paused.
//
// The follower's position is kept as a fraction of the path (0 = first point, 1 = end); switching
// splines keeps that fraction. Scene fields: `spline`, `followSpeed`, `startPosition`,
// `direction` ("Forward"/"Backward"), `endBehaviour` ("Stop"/"Loop"), `orientToPath`.
class PathFollower final : public Component {
 public:
  EndBehaviour endBehaviour = EndBehaviour::Stop;
  // Turn the object so its +z points along the direction of travel (backward travel faces
  // backward along the spline).
  bool orientToPath = true;

  // Follow `spline` from now on. A follower that is already following keeps its fraction of the
  // path and continues from the point at that fraction of the new spline; null halts it.
  void setSpline(Spline* spline);
  Spline* spline() const { return spline_; }
  // Where a follower that has not yet begun will start (clamped to 0..1). Ignored once running.
  void setStartPosition(float fraction);
  float startPosition() const { return startPosition_; }
  void setDirection(FollowDirection direction);
  FollowDirection direction() const { return direction_; }
  // World units per second along the spline; negative counts as 0, and 0 halts the follower.
  void setFollowSpeed(float speed) { followSpeed_ = speed > 0.0f ? speed : 0.0f; }
  float followSpeed() const { return followSpeed_; }

  bool isFollowing() const { return following_; }
  // Position on the current spline as a fraction of its length.
  float fraction() const { return fraction_; }

  void onEnable() override;
  void fixedUpdate() override;

 private:
  void place();

  Spline* spline_ = nullptr;
  float followSpeed_ = 10.0f;
  float startPosition_ = 0.0f;
  FollowDirection direction_ = FollowDirection::Forward;
  bool following_ = false;
  float fraction_ = 0.0f;
  uint32_t cursor_ = 0;  // where on the spline's table the last step ended
};

}  // namespace railhead
