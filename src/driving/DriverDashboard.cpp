/*
 * Turns the scene's locomotive, platforms and track into the driver's read-outs. Each update
 * builds one route from the locomotive and hands it to the stop and junction read-outs, so both
 * describe the same line ahead. Besides setting texts and colours, they leave junctionMetres,
 * stopMetres and standingAtPlatform behind for other components to read. The platform is chosen by
 * straight-line heading, but its distance is counted along the rails, so a chosen stop may turn
 * out not to be reachable.
 */
#include "driving/DriverDashboard.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "driving/RouteAhead.h"
#include "driving/platformStopper.h"
#include "driving/trackSwitchController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/rail/LocomotiveController.h"
#include "platform/rail/TrackPiece.h"
#include "platform/scene/SceneLists.h"
#include "platform/scenefile/Registry.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/GameTexts.h"

namespace railhead {

namespace {

const Vec4 kSlowDown(0.95f, 0.65f, 0.25f, 1.0f);
const Vec4 kStopHere(0.25f, 0.64f, 0.30f, 1.0f);
const Vec4 kAhead(0.05f, 0.13f, 0.22f, 0.8f);
const Vec4 kWrongWay(0.75f, 0.22f, 0.17f, 1.0f);

constexpr float kReach = 6000.0f;     // metres of line ahead the read-outs look along: any level
constexpr float kPlatformGap = 6.0f;  // how far from the rail a platform's centre may stand
constexpr float kStanding = 0.5f;     // km/h under which the train stands

// Writes only on a difference, so an unchanged read-out is left alone from frame to frame; a null
// text is skipped.
void setText(Text* text, const std::string& value) {
  if (text && text->text != value) text->text = value;
}

// Rounds to whole metres and clamps negatives to zero: 319.6 gives 320, -3 gives 0.
std::string metres(const TextTable& texts, float m) {
  return texts.format("hud.metres", {{"metres", std::to_string(static_cast<int>(std::lround(std::max(0.0f, m))))}});
}

// The trigger box may be offset from its object, so its centre is preferred; a stop without a box
// falls back to its position.
Vec3 centreOf(const platformStopper& stop) {
  if (const auto* box = stop.get<BoxCollider>()) return box->bounds().center();
  return stop.transform().position();
}

bool holds(const std::vector<GameObject*>& pieces, const TrackPiece* piece) {
  return piece && std::find(pieces.begin(), pieces.end(), &piece->gameObject()) != pieces.end();
}

}  // namespace

// The first locomotive found is the fallback; one tagged Player replaces it, and with several
// tagged the last one found wins.
void DriverDashboard::onStart() {
  for (LocomotiveController* l : scene().findAll<LocomotiveController>())
    if (!locomotive_ || l->gameObject().compareTag("Player")) locomotive_ = l;
}

// The route is rebuilt every frame, so a junction thrown by the driver shows in the next read-out.
void DriverDashboard::update() {
  if (!locomotive_) return;
  RouteAhead route(scene(), *locomotive_, kReach);
  showSpeed();
  showStop(route);
  showJunction(route);
}

// A projection on the heading, so sideways offset does not count: 50 m to the side and 6 m back
// gives -6.
float DriverDashboard::aheadOf(const GameObject& object) const {
  if (!locomotive_) return 0.0f;
  const Transform& loco = locomotive_->transform();
  Vec3 to = object.transform().position() - loco.position();
  return glm::dot(to, loco.forward());
}

// Tested in the stop's own space, so a turned platform works. Height is ignored and the edges
// count as inside: with a width of 8, a point up to 4 either side of the box centre passes.
bool DriverDashboard::inside(const platformStopper& stop) const {
  const auto* box = stop.get<BoxCollider>();
  if (!box || !locomotive_) return false;
  Vec3 local = stop.transform().inverseTransformPoint(locomotive_->transform().position()) - box->center;
  return std::fabs(local.x) <= box->size.x / 2 && std::fabs(local.z) <= box->size.z / 2;
}

platformStopper* DriverDashboard::nextStop() const {
  platformStopper* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (platformStopper* stop : scene().findAll<platformStopper>()) {
    if (!stop->isActiveAndEnabled()) continue;
    // A stop being dealt with stays the stop while the train stands in it.
    if (stop->alreadyCalled) {
      // Returns at once, ahead of any nearer candidate, so the arrival text stays up until the
      // train moves off or leaves the box.
      if (locomotive_ && inside(*stop) && std::fabs(locomotive_->currentSpeed()) < kStanding) return stop;
      continue;
    }
    float d = aheadOf(stop->gameObject());
    const auto* box = stop->get<BoxCollider>();
    // Half the platform's length keeps a stop eligible after its centre is passed: with a length
    // of 100, it is dropped only beyond 50 m behind, and not while the train is still inside.
    float half = box ? box->size.z / 2 : 0.0f;
    if (d < -half && !inside(*stop)) continue;  // behind the train
    if (d < bestDistance) {
      bestDistance = d;
      best = stop;
    }
  }
  return best;
}

void DriverDashboard::showSpeed() {
  // The sign is dropped, so reversing reads as a positive speed.
  float speed = std::fabs(locomotive_->currentSpeed());
  setText(speedText, gameTexts(engine()).format("hud.speed", {{"speed", std::to_string(static_cast<int>(std::lround(speed)))}}));
  // Guards the divisions below against a zero or negative scale. At the default 120, a speed of 90
  // fills 0.75 of the bar.
  float scale = fullScale > 0.0f ? fullScale : 1.0f;
  if (speedBar) speedBar->fillAmount = std::clamp(speed / scale, 0.0f, 1.0f);
  if (topSpeedMark) {
    float at = std::clamp(locomotive_->maxSpeed / scale, 0.0f, 1.0f);
    // Both anchors get the same x, so the mark moves along the bar without stretching.
    topSpeedMark->anchorMin.x = topSpeedMark->anchorMax.x = at;
  }
}

void DriverDashboard::showStop(const RouteAhead& route) {
  platformStopper* stop = nextStop();
  setShown(stopPanel, stop != nullptr);
  // Reset before the early returns below, so that a frame without a reachable stop does not leave
  // last frame's distance standing.
  stopMetres = -1.0f;
  standingAtPlatform = false;
  // Looks at every active platform, not just the chosen stop, so one already called at still
  // counts as a platform the train stands in.
  for (platformStopper* s : scene().findAll<platformStopper>())
    if (s->isActiveAndEnabled() && inside(*s) && std::fabs(locomotive_->currentSpeed()) < kStanding)
      standingAtPlatform = true;
  if (!stop) return;
  const std::string station = stop->station();
  const TextTable& texts = gameTexts(engine());
  bool here = inside(*stop);
  if (here && std::fabs(locomotive_->currentSpeed()) < kStanding) {
    setText(stopText, texts.format("hud.stopped_at", {{"station", station}}));
    setText(stopMarkerText, texts.text(stop->isDetatch ? "hud.uncouple_wagons_here"
                                       : stop->isPause ? "hud.wait_for_passengers"
                                                       : "hud.arrived"));
    if (stopMarker) stopMarker->color = kStopHere;
    stopMetres = 0.0f;
    return;
  }
  // Counted to where the stop should end: a final platform's stop mark, another's middle.
  float d = route.distanceTo(stop->stopPoint(), kPlatformGap);
  // A negative distance means the line does not lead to the stop point. Inside the platform it is
  // no wrong way, only a stop point already passed, so that case goes on to the count.
  if (d < 0.0f && !here) {
    bool someBranch = route.reachableBySomeBranch(centreOf(*stop), kPlatformGap);
    setText(stopText, texts.format(someBranch ? "hud.not_to" : "hud.wrong_way", {{"station", station}}));
    // Say which button sets the way there, when one of them does.
    const char* advice = !someBranch                                       ? "hud.stop_go_back"
                         : buttonLeadsTo(route, true, centreOf(*stop))  ? "hud.switch_junction_right"
                         : buttonLeadsTo(route, false, centreOf(*stop)) ? "hud.switch_junction_left"
                                                                          : "hud.switch_junction";
    setText(stopMarkerText, texts.text(advice));
    if (stopMarker) stopMarker->color = kWrongWay;
    return;
  }
  if (d < 0.0f) d = 0.0f;  // inside the platform, past where it should stop
  stopMetres = d;
  setText(stopText, texts.format("hud.station_distance", {{"station", station}, {"distance", metres(texts, d)}}));
  setText(stopMarkerText, texts.text(here ? "hud.stop_here" : d < slowDownDistance ? "hud.slow_down" : "hud.next_stop"));
  if (stopMarker) stopMarker->color = here ? kStopHere : d < slowDownDistance ? kSlowDown : kAhead;
}

// Follows the track piece by piece from the front of the route, taking the button's branch at each
// fork it sets and the carrying branch elsewhere. The switches themselves are not touched, so both
// buttons can be tried in one frame.
bool DriverDashboard::buttonLeadsTo(const RouteAhead& route, bool right, Vec3 point) const {
  auto* junctions = scene().findOne<trackSwitchController>();
  int level = junctions ? junctions->cl : -1;
  // The level indexes the piece lists below, so it must be in range first; the front leg needs a
  // route that is not empty.
  if (route.empty() || level < 0 || level >= trackSwitchController::kLevels) return false;
  const auto& pieces = right ? junctions->rightPieces[static_cast<size_t>(level)] : junctions->leftPieces[static_cast<size_t>(level)];
  // The way the train would roll once that button has set every fork it sets.
  TrackPiece* piece = route.legs().front().piece;
  // The step limit ends the walk on track that loops back on itself.
  for (size_t step = 0; piece && step < 64; ++step) {
    if (!piece->line().empty()) {
      // Takes the piece's closest point to the stop and compares squared distances on the ground
      // plane. With a gap of 6 the limit is 36: offsets 3 and 5 give 34 and pass, 4 and 5 give 41
      // and fail.
      Vec3 at = piece->line().poseAt(piece->line().nearest(point).distance).point;
      float dx = at.x - point.x, dz = at.z - point.z;
      if (dx * dx + dz * dz <= kPlatformGap * kPlatformGap) return true;
    }
    TrackPiece* follow = piece->carryingNext();
    for (TrackPiece* branch : piece->next)
      if (holds(pieces, branch)) follow = branch;
    piece = follow;
  }
  return false;
}

// Walks the legs in order and stops at the first fork with a branch in either button's list for
// the current level. If none is found, junctionMetres stays negative and the panel hides.
void DriverDashboard::showJunction(const RouteAhead& route) {
  auto* junctions = scene().findOne<trackSwitchController>();
  int level = junctions ? junctions->cl : -1;
  junctionMetres = -1.0f;
  if (junctions && level >= 0 && level < trackSwitchController::kLevels) {
    const auto& left = junctions->leftPieces[static_cast<size_t>(level)];
    const auto& right = junctions->rightPieces[static_cast<size_t>(level)];
    // The first fork on the line ahead whose branches the buttons set; the branch it will take
    // is the one that carries.
    for (const RouteAhead::Leg& leg : route.legs()) {
      // A fork lies at the end of its leg: one starting at -20 with a length of 50 puts it 30 m
      // ahead. A negative end is already passed.
      float end = leg.from + leg.piece->length();
      if (end < 0.0f || leg.piece->next.size() < 2) continue;
      bool buttonsSetIt = false;
      for (TrackPiece* branch : leg.piece->next) buttonsSetIt = buttonsSetIt || holds(left, branch) || holds(right, branch);
      if (!buttonsSetIt) continue;
      junctionMetres = end;
      TrackPiece* taken = leg.piece->carryingNext();
      const TextTable& texts = gameTexts(engine());
      setText(junctionText, texts.format(holds(right, taken) ? "hud.junction_right" : "hud.junction_left",
                                         {{"distance", metres(texts, end)}}));
      break;
    }
  }
  setShown(junctionPanel, junctionMetres >= 0.0f);
}

// The three per-frame results are left out here, since the code above computes them.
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
