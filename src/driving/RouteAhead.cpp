/*
 * Walks the rails ahead of the locomotive. The constructor follows carryingNext from the piece
 * under the train and stores each piece with its starting distance; distanceTo, pointAt and length
 * then read that list without walking again, so they describe the junctions as set at
 * construction. reachableBySomeBranch starts from the same first piece but searches the next
 * lists, whatever the junctions say.
 */
#include "driving/RouteAhead.h"

#include <algorithm>

#include "platform/base/Callable.h"
#include "platform/rail/LocomotiveController.h"
#include "platform/rail/TrackPiece.h"

namespace railhead {

namespace {

constexpr float kUnderReach = 4.0f;  // metres from the rail the locomotive's origin may be
constexpr size_t kMaxLegs = 64;

// Returns the squared gap, height ignored, so callers compare it with gap * gap; along receives
// the metres from the start of the line.
float groundGap(const RailLine& line, Vec3 world, float& along) {
  RailLine::Nearest n = line.nearest(world);
  Vec3 at = line.poseAt(n.distance).point;
  along = n.distance;
  float dx = at.x - world.x, dz = at.z - world.z;
  return dx * dx + dz * dz;
}

}  // namespace

RouteAhead::RouteAhead(Scene& scene, const LocomotiveController& locomotive, float reach) {
  float along = 0.0f;
  TrackPiece* piece = TrackPiece::nearestCarrying(scene, locomotive.transform().position(), kUnderReach, along);
  // Standing 30 m into a 100 m piece gives that leg from = -30, and the next one starts at 70.
  float from = -along;
  while (piece && legs_.size() < kMaxLegs && from < reach) {
    // A loop of pieces would walk for ever: each piece once.
    if (std::any_of(legs_.begin(), legs_.end(), [&](const Leg& l) { return l.piece == piece; })) break;
    legs_.push_back({piece, from});
    from += piece->length();
    piece = piece->carryingNext();
  }
}

float RouteAhead::length() const { return legs_.empty() ? 0.0f : legs_.back().from + legs_.back().piece->length(); }

float RouteAhead::distanceTo(Vec3 world, float gap) const {
  for (const Leg& leg : legs_) {
    float along = 0.0f;
    // A point behind the origin on the first piece gives a negative sum, which would read as not
    // on the route; hence the 0.
    if (groundGap(leg.piece->line(), world, along) <= gap * gap) return std::max(leg.from + along, 0.0f);
  }
  return -1.0f;
}

// The last leg takes any larger distance, and the clamp then yields its end.
Vec3 RouteAhead::pointAt(float metres) const {
  for (const Leg& leg : legs_)
    if (metres <= leg.from + leg.piece->length() || &leg == &legs_.back())
      return leg.piece->line().poseAt(std::clamp(metres - leg.from, 0.0f, leg.piece->length())).point;
  return Vec3(0.0f);
}

bool RouteAhead::reachableBySomeBranch(Vec3 world, float gap, int forks) const {
  if (legs_.empty()) return false;
  std::vector<TrackPiece*> seen;
  Callable<bool(TrackPiece*, int)> walk = [&](TrackPiece* piece, int forksLeft) {
    if (!piece || std::find(seen.begin(), seen.end(), piece) != seen.end() || seen.size() > kMaxLegs) return false;
    seen.push_back(piece);
    float along = 0.0f;
    if (!piece->line().empty() && groundGap(piece->line(), world, along) <= gap * gap) return true;
    // The piece itself was tested above, so forks = 0 still covers the rail up to and including
    // the first forking piece. forksLeft is a copy per call, so sibling branches start with equal
    // budgets.
    if (piece->next.size() > 1 && --forksLeft < 0) return false;
    for (TrackPiece* follower : piece->next)
      if (walk(follower, forksLeft)) return true;
    return false;
  };
  return walk(legs_.front().piece, forks);
}

}  // namespace railhead
