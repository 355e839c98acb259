#pragma once
// The pieces under one train, front to back in driving order, measured as one line. The route is
// what makes wagons take the pieces their locomotive took: it only grows at its ends, by
// presence (the carrying piece that continues there), and only drops the pieces the train has
// left, so switching a fork under a train changes nothing for the cars already past it.
#include <deque>

#include "platform/rail/RailLine.h"

namespace railhead {

class TrackPiece;

class TrackRoute {
 public:
  // Distances along the route are metres from where it was started; the forward direction of
  // the route is the forward direction of its pieces.
  void reset(TrackPiece& piece);
  bool empty() const { return stretches_.empty(); }
  double begin() const;
  double end() const;

  // Appends the carrying piece that follows the last one; false when none does.
  bool extendForward();
  // Prepends the carrying piece that leads into the first one; false when none does.
  bool extendBackward();
  // Drops the pieces that lie wholly outside [from, to].
  void trim(double from, double to);

  // The piece under a distance (clamped to the route) and where along it.
  struct Place {
    TrackPiece* piece = nullptr;
    float distance = 0.0f;
  };
  Place placeAt(double distance) const;
  RailLine::Pose poseAt(double distance) const;

 private:
  struct Stretch {
    TrackPiece* piece;
    double start;
    double length;
  };
  std::deque<Stretch> stretches_;
};

}  // namespace railhead
