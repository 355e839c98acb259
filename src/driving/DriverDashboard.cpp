/*
 * Fills the cab display anew on each update from the locomotive found at start, and does nothing
 * when the scene had none. Stops and junctions are both measured as a straight projection on the
 * locomotive's heading, not along the rails, so a figure can change as the train turns through a
 * curve. The stop read-out first picks a platform, then words its distance and advice from the
 * same two tests that picked it. Nothing is remembered between frames except the locomotive.
 */
#include "driving/DriverDashboard.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "driving/platformStopper.h"
#include "driving/trackSwitchController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/rail/LocomotiveController.h"
#include "platform/rail/TrackPiece.h"
#include "platform/scene/SceneLists.h"
#include "platform/scenefile/Registry.h"
#include "platform/spline/Spline.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace railhead {

namespace {

const Vec4 kSlowDown(0.95f, 0.65f, 0.25f, 1.0f);
const Vec4 kStopHere(0.25f, 0.64f, 0.30f, 1.0f);
const Vec4 kAhead(0.05f, 0.13f, 0.22f, 0.8f);

// Writes only when the value differs, so callers may pass the same text every frame; a text that
// is not set is skipped.
void setText(Text* text, const std::string& value) {
  if (text && text->text != value) text->text = value;
}

// Rounds to whole metres and holds negatives at zero: 12.6 gives "13 m" and -40 gives "0 m", which
// a stop shows once its middle is passed.
std::string metres(float m) { return std::to_string(static_cast<int>(std::lround(std::max(0.0f, m)))) + " m"; }

// Where a track piece begins, in the world: its first point, or its spline's.
bool startOf(const GameObject& piece, Vec3& out) {
  const std::vector<Vec3>* points = nullptr;
  // Track points win over spline points when a piece has both; an empty list counts as none, so
  // front() below always has an element.
  if (auto* track = piece.get<TrackPiece>(); track && !track->points.empty()) points = &track->points;
  else if (auto* spline = piece.get<Spline>(); spline && !spline->points.empty()) points = &spline->points;
  if (!points) return false;
  // The points are local to the piece, so they go through its transform before being compared with
  // the train's position.
  out = piece.transform().transformPoint(points->front());
  return true;
}

}  // namespace

void DriverDashboard::onStart() { locomotive_ = scene().findOne<LocomotiveController>(); }

void DriverDashboard::update() {
  if (!locomotive_) return;
  showSpeed();
  showStop();
  showJunction();
}

// The dot product drops the sideways part: an object 300 m ahead and 40 m to the side gives 300.
// The result is 0 when there is no locomotive.
float DriverDashboard::aheadOf(const GameObject& object) const {
  if (!locomotive_) return 0.0f;
  const Transform& loco = locomotive_->transform();
  Vec3 to = object.transform().position() - loco.position();
  return glm::dot(to, loco.forward());
}

// Tests the locomotive's position in the platform's own space, where the box lies along the axes.
// Height is ignored and the edges count as inside. Without a box or a locomotive the answer is
// false.
bool DriverDashboard::inside(const platformStopper& stop) const {
  const auto* box = stop.get<BoxCollider>();
  if (!box || !locomotive_) return false;
  Vec3 local = stop.transform().inverseTransformPoint(locomotive_->transform().position()) - box->center;
  return std::fabs(local.x) <= box->size.x / 2 && std::fabs(local.z) <= box->size.z / 2;
}

// Picks the smallest signed distance among active stops not yet called at. A stop under the train,
// with a small negative distance, therefore wins over the next one ahead.
platformStopper* DriverDashboard::nextStop() const {
  platformStopper* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (platformStopper* stop : scene().findAll<platformStopper>()) {
    if (stop->alreadyCalled || !stop->isActiveAndEnabled()) continue;
    float d = aheadOf(stop->gameObject());
    const auto* box = stop->get<BoxCollider>();
    float half = box ? box->size.z / 2 : 0.0f;
    // The distance is to the platform's origin, so half the box length is allowed behind it. With
    // a box 200 long, a stop at -80 stays and one at -120 goes, unless the train is still inside,
    // as it can be when the box's center is offset.
    if (d < -half && !inside(*stop)) continue;  // behind the train
    if (d < bestDistance) {
      bestDistance = d;
      best = stop;
    }
  }
  return best;
}

// The absolute value makes reversing read as a positive speed. With a full scale of 120, a speed
// of 60 fills half the bar and a top speed of 105 puts the mark at 0.875.
void DriverDashboard::showSpeed() {
  float speed = std::fabs(locomotive_->currentSpeed());
  setText(speedText, std::to_string(static_cast<int>(std::lround(speed))) + " km/h");
  // Guards the divisions below against a zero or negative scale set in the scene.
  float scale = fullScale > 0.0f ? fullScale : 1.0f;
  if (speedBar) speedBar->fillAmount = std::clamp(speed / scale, 0.0f, 1.0f);
  if (topSpeedMark) {
    float at = std::clamp(locomotive_->maxSpeed / scale, 0.0f, 1.0f);
    // Both anchors move together, so the mark keeps its width instead of stretching between them.
    topSpeedMark->anchorMin.x = topSpeedMark->anchorMax.x = at;
  }
}

// Being inside the platform outranks the distance: the advice is then to stop, or to wait once the
// speed is under 0.5. Outside it, 180 m with the default limit of 250 gives "Slow down" and 400 m
// gives "Next stop". The marker's colour follows the same order of tests, so the two must change
// together.
void DriverDashboard::showStop() {
  platformStopper* stop = nextStop();
  setShown(stopPanel, stop != nullptr);
  if (!stop) return;
  bool here = inside(*stop);
  float d = aheadOf(stop->gameObject());
  setText(stopText, stop->station() + "  " + (here ? std::string("here") : metres(d)));
  bool stopped = std::fabs(locomotive_->currentSpeed()) < 0.5f;
  std::string advice = here ? (stopped ? "Stopped: wait" : "Stop here") : d < slowDownDistance ? "Slow down" : "Next stop";
  setText(stopMarkerText, advice);
  if (stopMarker) stopMarker->color = here ? kStopHere : d < slowDownDistance ? kSlowDown : kAhead;
}

void DriverDashboard::showJunction() {
  auto* junctions = scene().findOne<trackSwitchController>();
  // Without a controller the level is -1, which the range check below turns into a hidden panel,
  // as it does any level outside the piece lists.
  int level = junctions ? junctions->cl : -1;
  bool shown = false;
  if (junctions && level >= 0 && level < trackSwitchController::kLevels) {
    const auto& left = junctions->leftPieces[static_cast<size_t>(level)];
    const auto& right = junctions->rightPieces[static_cast<size_t>(level)];
    // The largest float stands for "no fork found" and is tested again after the loop.
    float nearest = std::numeric_limits<float>::max();
    bool leftSet = true;
    // A fork is a left and a right piece starting at one point; the one active is where the
    // train will go.
    for (size_t i = 0; i < left.size(); ++i) {
      Vec3 at;
      if (!left[i] || !startOf(*left[i], at)) continue;
      float d = glm::dot(at - locomotive_->transform().position(), locomotive_->transform().forward());
      // Forks behind the train are passed over, and of two at the same distance the first in the
      // list is kept.
      if (d < 0.0f || d >= nearest) continue;
      nearest = d;
      // An active left piece means left, even if the right is active too. With both inactive it is
      // still left; only an inactive left with a right that is active or absent gives "right".
      leftSet = left[i]->activeSelf() || (i < right.size() && right[i] && !right[i]->activeSelf());
    }
    if (nearest < std::numeric_limits<float>::max()) {
      shown = true;
      setText(junctionText, "Junction " + metres(nearest) + ": " + (leftSet ? "left" : "right"));
    }
  }
  setShown(junctionPanel, shown);
}

// Binds the public fields to names for the scene registry; locomotive_ is left out because onStart
// finds it.
RAILHEAD_COMPONENT(DriverDashboard) {
  c.field("speedText", &DriverDashboard::speedText)
      .field("speedBar", &DriverDashboard::speedBar)
      .field("topSpeedMark", &DriverDashboard::topSpeedMark)
      .field("fullScale", &DriverDashboard::fullScale)
      .field("stopPanel", &DriverDashboard::stopPanel)
      .field("stopText", &DriverDashboard::stopText)
      .field("stopMarkerText", &DriverDashboard::stopMarkerText)
      .field("stopMarker", &DriverDashboard::stopMarker)
      .field("slowDownDistance", &DriverDashboard::slowDownDistance)
      .field("junctionPanel", &DriverDashboard::junctionPanel)
      .field("junctionText", &DriverDashboard::junctionText);
}

}  // namespace railhead
