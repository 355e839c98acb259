/*
 * Keeps a train in place as one number, the lead's distance along the route, plus a fixed offset
 * for each member: a vehicle stands at head_ minus its offset. A change of either is followed by
 * coverMembers(), which lengthens the route until it reaches from tail to head, and then by
 * placeMembers(), or by runOff() when the rails give out. Vehicles share ownership of the consist,
 * while the consist holds plain pointers to them.
 */
#include "platform/rail/RailConsist.h"

#include <algorithm>

#include "platform/rail/RailVehicle.h"
#include "platform/rail/TrackPiece.h"

namespace railhead {

std::shared_ptr<RailConsist> RailConsist::formAround(RailVehicle& lead) {
  auto consist = std::make_shared<RailConsist>();
  consist->members_.push_back({&lead, 0.0});
  lead.consist_ = consist;
  return consist;
}

bool RailConsist::seat(Scene& scene, float reach) {
  float along = 0.0f;
  TrackPiece* piece = TrackPiece::nearestCarrying(scene, lead().transform().position(), reach, along);
  if (!piece) return false;
  route_.reset(*piece);
  head_ = along;
  // Running off still counts as seated for the return value, so a caller has to check the vehicle
  // for derailment.
  if (!coverMembers()) {
    runOff();
    return true;
  }
  placeMembers();
  return true;
}

void RailConsist::append(RailVehicle& vehicle, double gap) {
  if (vehicle.consist_.get() == this) return;
  // Leaves the old train first, so that no vehicle is a member of two.
  vehicle.leaveConsist();
  // Offsets add up from the lead: behind a last member at 12 m, a gap of 10 gives 22.
  members_.push_back({&vehicle, members_.back().offset + gap});
  vehicle.consist_ = shared_from_this();
  if (!seated()) return;
  if (!coverMembers()) {
    runOff();
    return;
  }
  placeMembers();
}

std::shared_ptr<RailConsist> RailConsist::splitAt(size_t index) {
  auto released = std::make_shared<RailConsist>();
  released->route_ = route_;
  released->speed_ = speed_;
  double base = members_[index].offset;
  // Head and offsets shift by the same amount, so nobody moves. With the head at 100 and the cut
  // at offset 22, the new lead has head 78 and offset 0, the same point on the copied route.
  released->head_ = head_ - base;
  for (size_t i = index; i < members_.size(); ++i) {
    released->members_.push_back({members_[i].vehicle, members_[i].offset - base});
    members_[i].vehicle->consist_ = released;
  }
  members_.erase(members_.begin() + static_cast<std::ptrdiff_t>(index), members_.end());
  return released;
}

void RailConsist::remove(RailVehicle& vehicle) {
  auto it = std::find_if(members_.begin(), members_.end(), [&](const Member& m) { return m.vehicle == &vehicle; });
  if (it == members_.end()) return;
  if (it == members_.begin() && members_.size() > 1) {
    // The next member leads now; distances are measured from it.
    double base = members_[1].offset;
    head_ -= base;
    for (Member& m : members_) m.offset -= base;
  }
  members_.erase(it);
}

bool RailConsist::drive(float speed, float dt) {
  speed_ = speed;
  // Summed in double, since small steps would be lost in a float once the distance grows large.
  head_ += static_cast<double>(speed) * dt;
  if (!coverMembers()) {
    runOff();
    return false;
  }
  // Drops route the train no longer covers; coverMembers() extends it again if the train backs up.
  route_.trim(tail(), head_);
  placeMembers();
  return true;
}

bool RailConsist::coverMembers() {
  while (head_ > route_.end())
    if (!route_.extendForward()) return false;
  while (tail() < route_.begin())
    if (!route_.extendBackward()) return false;
  return true;
}

void RailConsist::placeMembers() {
  for (const Member& m : members_) m.vehicle->placeOnRails(route_.poseAt(head_ - m.offset), speed_);
}

void RailConsist::runOff() {
  // The members' references may be the last ones to this consist.
  std::shared_ptr<RailConsist> keep = shared_from_this();
  // The list is emptied before any vehicle is released, so the consist has no members while they
  // leave.
  std::vector<Member> leaving;
  leaving.swap(members_);
  for (const Member& m : leaving) {
    RailLine::Pose pose = route_.poseAt(head_ - m.offset);
    m.vehicle->placeOnRails(pose, speed_);
    m.vehicle->runOffRails(pose.tangent * speed_);
  }
  // An empty route makes seated() false.
  route_ = TrackRoute();
}

}  // namespace railhead
