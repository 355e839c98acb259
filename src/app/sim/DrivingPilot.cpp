#include "app/sim/DrivingPilot.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "app/sim/PilotHands.h"
#include "driving/CrossingEnablers.h"
#include "driving/CrossingVehicle.h"
#include "driving/Detatcher.h"
#include "driving/TrackLevelsManager.h"
#include "driving/UIManager.h"
#include "driving/platformStopper.h"
#include "driving/toggleButton.h"
#include "driving/trackSwitchController.h"
#include "platform/base/Callable.h"
#include "platform/physics/BoxCollider.h"
#include "platform/rail/LocomotiveController.h"
#include "platform/rail/TrackPiece.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/ThrottleSlider.h"

namespace railhead {

namespace {

constexpr float kTopSpeed = 60.0f;        // km/h the pilot cruises at when nothing is near
constexpr float kEasyDeceleration = 1.3f;  // m/s², a little under what easing the throttle gives
constexpr float kBrakeDeceleration = 1.7f;  // m/s², what the brakes give at a platform's pace
constexpr float kWaitBefore = 10.0f;       // metres short of a red lamp
constexpr float kClearPast = 17.0f;        // a crossing train whose tail is this far past our line has cleared it
constexpr float kReach = 6.0f;             // how far from the rail a platform or lamp may stand

bool shown(GameObject* o) { return o && o->activeInHierarchy(); }

Vec3 centreOf(GameObject& o) {
  if (auto* box = o.get<BoxCollider>()) return box->bounds().center();
  return o.transform().position();
}

// Half the length of a platform's volume along the track (its longer side on the ground).
float halfLengthOf(GameObject& o) {
  if (auto* box = o.get<BoxCollider>()) {
    Vec3 size = box->bounds().size();
    return 0.5f * std::max(size.x, size.z);
  }
  return 5.0f;
}

// How far a crossing train's body reaches behind its origin, along its line.
float tailOf(AITrain& train) {
  auto* box = train.get<BoxCollider>();
  return box ? 0.5f * box->size.z - box->center.z : 0.0f;
}

// The one instance of T in the scene, inactive objects included.
template <class T>
T* any(Scene& scene) {
  return scene.findOne<T>(true);
}

template <class T>
std::vector<T*> allUnder(GameObject* root) {
  std::vector<T*> out;
  if (root) out = root->getAllInChildren<T>(true);
  return out;
}

}  // namespace

DrivingPilot::DrivingPilot(Scene& scene) : scene_(scene) {}

bool DrivingPilot::planRoute() {
  route_.clear();
  if (!loco_ || !final_) return false;
  float along = 0.0f;
  TrackPiece* start = TrackPiece::nearestCarrying(scene_, loco_->transform().position(), 4.0f, along);
  if (!start) return false;
  Vec3 goal = centreOf(final_->gameObject());
  // Depth first along `next`, trying the branch the points are set for first, so that the
  // route needs as few junction presses as it can.
  std::vector<TrackPiece*> path;
  std::set<TrackPiece*> onPath;
  Callable<bool(TrackPiece*)> search = [&](TrackPiece* piece) -> bool {
    if (path.size() > 64 || onPath.count(piece)) return false;
    path.push_back(piece);
    onPath.insert(piece);
    if (!piece->line().empty() && piece->line().nearest(goal).squaredGap < kReach * kReach) return true;
    std::vector<TrackPiece*> options(piece->next.begin(), piece->next.end());
    std::stable_partition(options.begin(), options.end(), [&](TrackPiece* p) { return p == piece->carryingNext(); });
    for (TrackPiece* p : options)
      if (p && search(p)) return true;
    path.pop_back();
    onPath.erase(piece);
    return false;
  };
  if (!search(start)) return false;
  float from = 0.0f;
  for (TrackPiece* p : path) {
    route_.push_back({p, from});
    from += p->length();
  }
  plannedFrom_ = start;
  return true;
}

float DrivingPilot::routeDistanceOf(Vec3 world, float reach) const {
  float best = -1.0f, bestGap = reach * reach;
  for (const Leg& leg : route_) {
    RailLine::Nearest n = leg.piece->line().nearest(world);
    // Compare on the ground: volumes and lamps stand above the rail.
    Vec3 at = leg.piece->line().poseAt(n.distance).point;
    float dx = at.x - world.x, dz = at.z - world.z;
    float gap = dx * dx + dz * dz;
    if (gap < bestGap) {
      bestGap = gap;
      best = leg.from + n.distance;
    }
  }
  return best;
}

void DrivingPilot::setJunctions(PilotHands& hands, float here, std::string& note) {
  auto* switcher = any<trackSwitchController>(scene_);
  if (!switcher || hands.busy() || framesSinceJunction_ < 20) return;
  size_t level = static_cast<size_t>(switcher->cl);
  if (level >= switcher->leftPieces.size()) return;
  // The first fork ahead: the buttons set every fork at once, so the next one waits its turn.
  for (size_t i = 0; i + 1 < route_.size(); ++i) {
    const Leg& leg = route_[i];
    // A fork counts as passed only once the locomotive is well onto its branch: a branch the
    // buttons retire before the locomotive holds it goes at once.
    if (leg.from + leg.piece->length() + 20.0f < here || leg.piece->next.size() < 2) continue;
    TrackPiece* wanted = route_[i + 1].piece;
    if (leg.piece->carryingNext() == wanted || leg.from + leg.piece->length() < here) {
      junctionWantedSince_ = -1.0;
      return;
    }
    const double now = scene_.engine().time().time;
    if (junctionWantedSince_ < 0.0) junctionWantedSince_ = now;
    if (now - junctionWantedSince_ < lateness) return;
    auto has = [&](const std::vector<GameObject*>& pieces) {
      return std::find(pieces.begin(), pieces.end(), &wanted->gameObject()) != pieces.end();
    };
    bool left = has(switcher->leftPieces[level]);
    if (!left && !has(switcher->rightPieces[level])) return;  // a fork the buttons do not set
    GameObject* image = left ? switcher->leftImage : switcher->rightImage;
    GameObject* buttonObject = image ? image->parent() : nullptr;
    if (buttonObject && hands.press(*buttonObject)) {
      note = std::string("junction ") + (left ? "left" : "right") + " for " + wanted->gameObject().path();
      framesSinceJunction_ = 0;
      junctionWantedSince_ = -1.0;
    }
    return;
  }
}

std::vector<DrivingPilot::Hold> DrivingPilot::holdsAhead(float here) {
  std::vector<Hold> holds;
  for (platformStopper* stop : stops_) {
    if (stop != final_ && !stop->isPause && !stop->isDetatch) continue;
    // A stop being made: stand until its sequence lets the train go (the final one never does).
    if (stop->alreadyCalled) {
      if (stop == final_ || stop->gameObject().activeInHierarchy()) holds.push_back({0.0f, stop});
      continue;
    }
    if (!stop->gameObject().activeInHierarchy()) continue;
    float at = routeDistanceOf(stop->stopPoint(), kReach);
    if (at < 0.0f) continue;
    float d = at - here;
    if (d < -halfLengthOf(stop->gameObject()) + 2.0f) continue;  // already behind us
    holds.push_back({d, stop});
  }
  auto lampHold = [&](GameObject* lamp) {
    if (!shown(lamp)) return;
    float at = routeDistanceOf(lamp->transform().position(), kReach + 4.0f);
    if (at < 0.0f) return;
    float d = at - here - kWaitBefore;
    // Too late to stop before it: better to clear the crossing than to stop on it.
    float speed = std::max(loco_->currentSpeed(), 0.0f) / 3.6f;
    if (d < -kWaitBefore * 0.5f || d < speed * speed / (2.0f * 4.0f) - kWaitBefore) return;
    holds.push_back({std::max(d, 0.0f), nullptr});
  };
  for (AICarsEnabler* road : scene_.findAll<AICarsEnabler>())
    for (GameObject* lamp : road->redLights) lampHold(lamp);
  for (AITrainEnabler* rail : scene_.findAll<AITrainEnabler>()) {
    auto* train = rail->AITrain ? rail->AITrain->getInChildren<AITrain>(true) : nullptr;
    bool clear = train && (train->transform().localPosition.z >= train->limit ||
                           train->transform().localPosition.z - tailOf(*train) > kClearPast);
    if (!clear)
      for (GameObject* lamp : rail->redLights) lampHold(lamp);
  }
  float end = route_.empty() ? 0.0f : route_.back().from + route_.back().piece->length();
  holds.push_back({end - here - 15.0f, nullptr});
  std::sort(holds.begin(), holds.end(), [](const Hold& a, const Hold& b) { return a.distance < b.distance; });
  return holds;
}

void DrivingPilot::drive(PilotHands& hands, const Hold* hold, std::string& note) {
  auto* slider = scene_.findOne<ThrottleSlider>();
  if (!slider) return;
  float speed = loco_->currentSpeed();
  // A late driver sees the hold further off than it is.
  float d = hold ? hold->distance + static_cast<float>(lateness) * std::max(speed, 0.0f) / 3.6f : 1e9f;
  bool atStop = hold && hold->stop && d < halfLengthOf(hold->stop->gameObject()) - 6.0f;
  float wanted = kTopSpeed;
  if (hold) {
    float room = std::max(d - 1.0f, 0.0f);
    wanted = std::min(kTopSpeed, 3.6f * std::sqrt(2.0f * kEasyDeceleration * room));
    if (d > 4.0f) wanted = std::max(wanted, 10.0f);
  }
  // A stop mark is met by braking when the brakes' own distance is left; another platform
  // anywhere near its middle will do.
  const float metresPerSecond = std::max(speed, 0.0f) / 3.6f;
  const bool marked = hold && hold->stop && hold->stop->stopMark;
  bool stand = (hold && hold->stop && hold->stop->alreadyCalled) ||
               (atStop && marked ? d < metresPerSecond * metresPerSecond / (2.0f * kBrakeDeceleration) + 0.3f
                : atStop      ? std::fabs(d) < 6.0f || speed < 4.0f
                              : hold && d <= 4.0f);
  if (stand) wanted = 0.0f;
  bool brake = stand || speed > wanted + 4.0f;
  hands.hold("space", brake && speed > 0.05f);
  float value = std::clamp(wanted / kTopSpeed, 0.0f, 1.0f);
  if (value > 0.0f) value = std::max(value, 0.15f);
  if (!hands.busy() && std::fabs(value - slider_) > 0.049f) {
    hands.slide(*slider, value);
    slider_ = value;
    (void)note;
  }
}

void DrivingPilot::workDoors(PilotHands& hands, platformStopper* stop, std::string& note) {
  if (hands.busy()) return;
  // Close the doors before setting off from where they were opened.
  if (doorsOpenAt_ && (doorsOpenAt_ != (stop ? &stop->gameObject() : nullptr) || !doorsOpenAt_->activeInHierarchy())) {
    if (doorButton_ && hands.press(*doorButton_)) note = "doors shut";
    doorsOpenAt_ = nullptr;
    return;
  }
  if (!doors || !stop || doorsOpenAt_ || std::fabs(loco_->currentSpeed()) > 0.05f) return;
  // The platform stands on the side of its "Doors" marker; without one the doors stay shut.
  GameObject* marker = stop->gameObject().findChild("Doors");
  if (!marker) return;
  Vec3 offset = marker->transform().position() - loco_->transform().position();
  bool left = glm::dot(offset, loco_->transform().right()) < 0.0f;
  for (toggleButton* t : scene_.findAll<toggleButton>()) {
    if (!(left ? t->isLeftCabin : t->isRightCabin)) continue;
    if (hands.press(t->gameObject())) {
      note = std::string("doors open on the ") + (left ? "left" : "right");
      doorsOpenAt_ = &stop->gameObject();
      doorButton_ = &t->gameObject();
    }
    return;
  }
}

PilotOutcome DrivingPilot::look(PilotHands& hands, std::string& note) {
  auto* ui = any<UIManager>(scene_);
  auto* levels = any<TrackLevelsManager>(scene_);
  if (!ui || !levels) return PilotOutcome::Playing;
  if (shown(ui->completePanel)) return PilotOutcome::Won;
  if (shown(ui->gameOverPanel)) {
    note = "the level failed";
    return PilotOutcome::Lost;
  }
  ++framesSinceJunction_;
  if (!level_) {
    int n = levels->currentLevel;
    if (n < 0 || n >= static_cast<int>(levels->tracks.size()) || !levels->tracks[static_cast<size_t>(n)])
      return PilotOutcome::Playing;
    level_ = levels->tracks[static_cast<size_t>(n)];
    for (LocomotiveController* l : scene_.findAll<LocomotiveController>())
      if (l->gameObject().compareTag("Player")) loco_ = l;
    stops_ = allUnder<platformStopper>(level_);
    for (platformStopper* s : stops_)
      if (!s->isPause && !s->isDetatch) final_ = s;
    if (!loco_ || !final_) {
      note = "the level has no locomotive or no final platform";
      return PilotOutcome::Lost;
    }
  }
  if (hands.busy()) return PilotOutcome::Playing;
  // Station scenes: skip them as a player in a hurry would.
  if (shown(levels->skipButton)) {
    hands.press(*levels->skipButton);
    return PilotOutcome::Playing;
  }
  if (!shown(levels->mobileUI)) {
    hands.hold("space", false);
    return PilotOutcome::Playing;
  }
  if (shown(ui->detatchButton)) {
    hands.press(*ui->detatchButton);
    note = "wagons uncoupled";
    return PilotOutcome::Playing;
  }
  // The coupling task: back onto the wagons first.
  for (Detatcher* task : allUnder<Detatcher>(level_)) {
    if (!task->gameObject().activeInHierarchy() || task->alreadyDisabled) continue;
    auto* slider = scene_.findOne<ThrottleSlider>();
    hands.hold("space", false);
    if (slider && slider_ != -0.5f) {
      hands.slide(*slider, -0.5f);
      slider_ = -0.5f;
    }
    return PilotOutcome::Playing;
  }
  float along = 0.0f;
  TrackPiece* under = TrackPiece::nearestCarrying(scene_, loco_->transform().position(), 4.0f, along);
  auto onRoute = std::find_if(route_.begin(), route_.end(), [&](const Leg& l) { return l.piece == under; });
  if (!under || onRoute == route_.end()) {
    if (!planRoute()) {
      hands.hold("space", true);
      return PilotOutcome::Playing;
    }
    onRoute = route_.begin();
  }
  float here = onRoute->from + along;
  setJunctions(hands, here, note);
  std::vector<Hold> holds = holdsAhead(here);
  const Hold* next = holds.empty() ? nullptr : &holds.front();
  workDoors(hands, next && next->stop && next->distance < halfLengthOf(next->stop->gameObject()) ? next->stop : nullptr,
            note);
  drive(hands, next, note);
  return PilotOutcome::Playing;
}

}  // namespace railhead
