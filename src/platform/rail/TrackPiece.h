#pragma once
// One piece of railway: a scene object that carries a stretch of rail and, set by the scene, a
// trigger volume (a collider with isTrigger) so that level logic sees trains on it. Pieces are
// joined by naming the pieces that continue from their end in `next`; the pieces that lead into
// a piece are found from those lists, so each joint is written once. A fork is a piece with two
// or more entries in `next`.
//
// Routing works by presence: only an active piece carries trains. A vehicle reaching the end of
// a piece rolls onto the first active piece of `next` (backing up, onto the first active piece
// that leads into this one); when there is none it runs off the rails and falls. Switching which
// branch is active before the locomotive arrives therefore changes its route; wagons always take
// the pieces their locomotive took. A piece that goes inactive while a train stands on it keeps
// carrying that train to its end: routes are chosen only where pieces meet.
//
// The rail runs through `points` (local to the piece's object, straight between them), or along
// the Spline on the same object when there is one. Pieces run in the direction of forward travel:
// a locomotive driving forward moves from a piece's first point towards its last, and its origin
// rides on the rail. Pieces must not move once a train is on them (their rail is taken in world
// space when it is first needed). A joint whose ends lie more than half a metre apart is logged.
//
// A level designer's fork, in a scene file: straight track, then a left branch (a curve, so a
// Spline) and a right one that starts inactive. Each piece's trigger box covers its rail.
//
//   { "name": "Track", "children": [
//   { "name": "Trunk", "components": [
//       { "type": "TrackPiece", "points": [[0, 0.5, 0], [0, 0.5, 100]], "next": ["../Left", "../Right"] },
//       { "type": "BoxCollider", "isTrigger": true, "center": [0, 1.5, 50], "size": [4, 2, 100] } ] },
//   { "name": "Left", "components": [
//       { "type": "Spline", "points": [[0, 0.5, 100], [-4, 0.5, 150], [-20, 0.5, 200]] },
//       { "type": "TrackPiece" },
//       { "type": "BoxCollider", "isTrigger": true, "center": [-10, 1.5, 150], "size": [24, 2, 100] } ] },
//   { "name": "Right", "active": false, "components": [
//       { "type": "TrackPiece", "points": [[0, 0.5, 100], [10, 0.5, 150], [20, 0.5, 200]] },
//       { "type": "BoxCollider", "isTrigger": true, "center": [10, 1.5, 150], "size": [24, 2, 100] } ] } ] }
//
// A train placed in the scene finds the active rail nearest to its locomotive (within 3 m) at
// its first physics step, and again whenever something else moves the locomotive.
#include <vector>

#include "platform/rail/RailLine.h"
#include "platform/scene/Component.h"

namespace railhead {

class TrackPiece final : public Component {
 public:
  // Scene fields.
  std::vector<Vec3> points;
  std::vector<TrackPiece*> next;

  // The pieces whose `next` names this one.
  const std::vector<TrackPiece*>& previous();
  // The rail in world space (empty, and logged once, when the piece has no usable shape).
  const RailLine& line();
  float length() { return line().length(); }

  // Active and with a rail: a train can roll onto it.
  bool carries();
  // The first piece of `next` that carries, or null.
  TrackPiece* carryingNext();
  // The first piece leading into this one that carries, or null.
  TrackPiece* carryingPrevious();

  // The carrying piece whose rail passes nearest to a point, within `reach`; null when none.
  // `distance` receives where along that piece.
  static TrackPiece* nearestCarrying(Scene& scene, Vec3 point, float reach, float& distance);

 private:
  void linkScene();
  bool lineBuilt_ = false;
  bool linked_ = false;
  RailLine line_;
  std::vector<TrackPiece*> previous_;
};

}  // namespace railhead
