#pragma once
// Vehicles coupled into one train on one route: the first member leads, every other member
// rides at a fixed distance behind it along the rails. A locomotive's train, and a group of
// wagons released from it, are each one consist; the lead member's physics step drives it.
#include <memory>
#include <vector>

#include "platform/rail/TrackRoute.h"

namespace railhead {

class RailVehicle;
class Scene;

class RailConsist : public std::enable_shared_from_this<RailConsist> {
 public:
  struct Member {
    RailVehicle* vehicle;
    double offset;  // metres behind the lead, along the rails
  };

  // A consist of the lead vehicle alone; the vehicle joins it.
  static std::shared_ptr<RailConsist> formAround(RailVehicle& lead);

  const std::vector<Member>& members() const { return members_; }
  RailVehicle& lead() const { return *members_.front().vehicle; }
  // Metres per second along the rails, positive forward.
  float speed() const { return speed_; }
  // On the rails: a route has been found under the lead.
  bool seated() const { return !route_.empty(); }

  // Finds the carrying rail nearest to the lead (within `reach`) and lines every member up
  // behind it. False when there is no rail near the lead (nothing moves then); when there is but
  // the rail behind ends before the last member, the train runs off (see drive).
  bool seat(Scene& scene, float reach);
  // Couples a vehicle behind the last member, `gap` metres behind it; seated consists place it
  // there at once.
  void append(RailVehicle& vehicle, double gap);
  // Releases the members from `index` on (index >= 1) into a consist of their own, on the same
  // route at the same speed; they stay coupled to each other.
  std::shared_ptr<RailConsist> splitAt(size_t index);

  // Moves the train `speed` x dt metres along the rails (negative: backwards) and places every
  // member. When the lead runs past the end of the last carrying piece, or the last member past
  // its start, every member leaves the rails moving as it was, and the consist is left empty.
  // Returns false then.
  bool drive(float speed, float dt);

 private:
  friend class RailVehicle;
  void remove(RailVehicle& vehicle);
  double tail() const { return head_ - members_.back().offset; }
  bool coverMembers();
  void placeMembers();
  void runOff();

  std::vector<Member> members_;
  TrackRoute route_;
  double head_ = 0.0;  // where the lead is along the route
  float speed_ = 0.0f;
};

}  // namespace railhead
