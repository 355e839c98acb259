/*
 * Joins track pieces into a network that routes can follow both ways. The scene gives only the
 * links forward; the links back are worked out for all pieces at the first request. A piece's rail
 * is likewise built at first use and then kept. Whether a piece carries is asked anew each time,
 * so switching pieces on and off changes the way ahead.
 */
#include "platform/rail/TrackPiece.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/base/Log.h"
#include "platform/spline/Spline.h"
#include "platform/scene/Scene.h"
#include "platform/scenefile/Registry.h"

namespace railhead {

namespace {
// In metres; a wider gap is logged, but the pieces stay linked.
constexpr float kJointTolerance = 0.5f;
// Curves are followed through samples this far apart: at the tightest bends of a level the
// chord differs from the arc by millimetres.
constexpr float kSplineSampleSpacing = 0.5f;

std::string metres(float m) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f m", m);
  return text;
}
}  // namespace

RAILHEAD_COMPONENT(TrackPiece) { c.field("points", &TrackPiece::points).field("next", &TrackPiece::next); }

const RailLine& TrackPiece::line() {
  // Marked as built even when the line comes out empty, so the warning appears once. Later changes
  // to the points or the transform have no effect on the line.
  if (lineBuilt_) return line_;
  lineBuilt_ = true;
  std::vector<Vec3> world;
  if (const Spline* spline = get<Spline>()) {
    // Rounded up, so samples are at most about half a metre apart: 10.2 m gives 21 steps and 22
    // points, both ends included.
    int samples = std::max(1, static_cast<int>(std::ceil(spline->length() / kSplineSampleSpacing)));
    for (int i = 0; i <= samples; ++i) world.push_back(spline->pointAtFraction(static_cast<float>(i) / samples));
  } else {
    for (const Vec3& p : points) world.push_back(transform().transformPoint(p));
  }
  line_ = RailLine(world);
  if (line_.empty())
    logWarning("track piece '" + gameObject().path() + "' has no rail: it needs two distinct points or a Spline");
  return line_;
}

const std::vector<TrackPiece*>& TrackPiece::previous() {
  if (!linked_) linkScene();
  return previous_;
}

void TrackPiece::linkScene() {
  std::vector<TrackPiece*> all = scene().findAll<TrackPiece>(true);
  // All lists are cleared before any is filled, because a piece adds itself to the lists of others
  // and a later clear would lose that entry.
  for (TrackPiece* piece : all) {
    piece->previous_.clear();
    piece->linked_ = true;
  }
  for (TrackPiece* piece : all) {
    for (TrackPiece* follower : piece->next) {
      if (!follower) continue;
      follower->previous_.push_back(piece);
      // An empty line has no real ends to measure between; the link itself is already made.
      if (piece->line().empty() || follower->line().empty()) continue;
      float gap = glm::distance(piece->line().end(), follower->line().start());
      if (gap > kJointTolerance)
        logWarning("track piece '" + piece->gameObject().path() + "' ends " + metres(gap) +
                   " away from the start of its next piece '" + follower->gameObject().path() + "'");
    }
  }
}

bool TrackPiece::carries() { return isActiveAndEnabled() && !line().empty(); }

TrackPiece* TrackPiece::carryingNext() {
  // The order of `next` is the order of preference: the second entry is taken only while the first
  // does not carry.
  for (TrackPiece* follower : next)
    if (follower && follower->carries()) return follower;
  return nullptr;
}

TrackPiece* TrackPiece::carryingPrevious() {
  for (TrackPiece* leader : previous())
    if (leader->carries()) return leader;
  return nullptr;
}

TrackPiece* TrackPiece::nearestCarrying(Scene& scene, Vec3 point, float reach, float& distance) {
  TrackPiece* best = nullptr;
  // The small margin lets a rail at exactly `reach` pass the strict comparison below.
  float bestGap = reach * reach + 1e-6f;
  for (TrackPiece* piece : scene.findAll<TrackPiece>()) {
    if (!piece->carries()) continue;
    RailLine::Nearest n = piece->line().nearest(point);
    if (n.squaredGap < bestGap) {
      best = piece;
      bestGap = n.squaredGap;
      // Written only when a piece is found, so the caller's value is untouched on a null result.
      distance = n.distance;
    }
  }
  return best;
}

}  // namespace railhead
