/*
 * Keeps a train's pieces as a row of stretches, each starting where the one before it ends, so a
 * single distance finds both a piece and a spot on it. The first stretch starts at 0 and the row
 * grows at either end. Growing backward gives negative starts, so distances already in use keep
 * their meaning.
 */
#include "platform/rail/TrackRoute.h"

#include <algorithm>

#include "platform/rail/TrackPiece.h"

namespace railhead {

void TrackRoute::reset(TrackPiece& piece) {
  stretches_.clear();
  stretches_.push_back({&piece, 0.0, piece.length()});
}

double TrackRoute::begin() const { return stretches_.empty() ? 0.0 : stretches_.front().start; }

double TrackRoute::end() const {
  return stretches_.empty() ? 0.0 : stretches_.back().start + stretches_.back().length;
}

bool TrackRoute::extendForward() {
  if (stretches_.empty()) return false;
  TrackPiece* follower = stretches_.back().piece->carryingNext();
  if (!follower) return false;
  stretches_.push_back({follower, end(), follower->length()});
  return true;
}

bool TrackRoute::extendBackward() {
  if (stretches_.empty()) return false;
  TrackPiece* leader = stretches_.front().piece->carryingPrevious();
  if (!leader) return false;
  double length = leader->length();
  // A 50 m leader put before a route that begins at 0 starts at -50.
  stretches_.push_front({leader, begin() - length, length});
  return true;
}

void TrackRoute::trim(double from, double to) {
  // The last remaining stretch is kept even outside the range, because extending needs a piece to
  // continue from.
  while (stretches_.size() > 1 && stretches_.front().start + stretches_.front().length < from)
    stretches_.pop_front();
  while (stretches_.size() > 1 && stretches_.back().start > to) stretches_.pop_back();
}

TrackRoute::Place TrackRoute::placeAt(double distance) const {
  if (stretches_.empty()) return {};
  // A distance exactly on a joint belongs to the earlier piece.
  for (const Stretch& s : stretches_)
    if (distance <= s.start + s.length) return {s.piece, static_cast<float>(std::max(distance - s.start, 0.0))};
  const Stretch& last = stretches_.back();
  return {last.piece, static_cast<float>(last.length)};
}

RailLine::Pose TrackRoute::poseAt(double distance) const {
  Place place = placeAt(distance);
  return place.piece ? place.piece->line().poseAt(place.distance) : RailLine::Pose{};
}

}  // namespace railhead
