/*
 * Plays a TM level by rating settings of its controls in a model of the next seconds and working
 * towards the cheapest. look checks for the end panels, notes when each train is first shown and,
 * at intervals, lists the controls and has cost rate the settings. cost copies the trains,
 * triggers and zones into local structs and steps those, so it moves nothing in the scene. look
 * then makes at most one gesture and leaves the rest to later looks. The sightings in firstSeen_
 * must be noted before cost runs, as it forecasts the trains still to come from them.
 */
#include "app/sim/TMPilot.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "app/sim/PilotHands.h"
#include "platform/physics/BoxCollider.h"
#include "platform/rail/LocomotiveController.h"
#include "platform/rail/RailWagon.h"
#include "platform/rail/TrackPiece.h"
#include "platform/rail/TrainSpeedModel.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/spline/PathFollower.h"
#include "platform/spline/Spline.h"
#include "tm/ChangeSplineTrack.h"
#include "tm/SplineChanger.h"
#include "tm/TMEngineAndWagon.h"
#include "tm/TMLevelsManager.h"
#include "tm/TMStation.h"
#include "tm/TrackChangerTM.h"
#include "tm/TrainRandomiser.h"
#include "tm/TrainSignal.h"
#include "tm/TrainSpawner.h"
#include "tm/UITMManager.h"

namespace railhead {

namespace {

constexpr double kLookEvery = 0.25;  // game seconds between two looks ahead
constexpr float kHorizon = 22.0f;    // seconds looked ahead
constexpr float kStep = 0.2f;        // seconds per step of the look ahead
constexpr float kCarsMeet = 4.6f;    // metres between two cars' centres that touch
constexpr float kRailMeet = 7.0f;    // a railway train's front this near another railway vehicle
// A stop zone keeps an engine whose body still touches it: its centre may stand half a car
// past the zone's edge.
constexpr float kEngineReach = 2.3f;
// A signal's settings as the look ahead tries them: green, or red now and green again after so
// many seconds (a held train must be let go before the next one runs into it).
constexpr float kRedFor[] = {0.0f, 1e9f, 3.0f, 6.0f, 10.0f};
constexpr int kSignalSettings = 5;

int settingsOf(const TMPilot::Control& c) { return c.kind == TMPilot::Control::Signal ? kSignalSettings : 2; }
// States 1 to 4 of a signal are all red at this moment and differ only in when it turns green
// again. The real signal reports just 0 or 1, so comparing the numbers directly would take a wish
// for state 3 on a red signal as a change.
bool redNow(int state) { return state >= 1; }

bool shown(GameObject* o) { return o && o->activeInHierarchy(); }

// A footprint on the ground: height is ignored. The margin widens all four sides, so with 1.2 a
// car's centre counts as inside up to 1.2 m before the edge.
struct Box {
  Vec3 min, max;
  bool holds(Vec3 p, float margin) const {
    return p.x >= min.x - margin && p.x <= max.x + margin && p.z >= min.z - margin && p.z <= max.z + margin;
  }
};

bool boxOf(GameObject* o, Box& out) {
  auto* box = o ? o->get<BoxCollider>() : nullptr;
  if (!box) return false;
  Bounds b = box->bounds();
  out = {b.min, b.max};
  return true;
}

float flatDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// A junction trigger as the look ahead sees it: open or not, and where it sends cars.
struct Trigger {
  const ChangeSplineTrack* component;
  Box box;
  bool openNow;  // as the level stands: a car inside an open trigger has been moved by it
  bool open;     // under the setting looked at: a guide switched on over a car moves it
  Spline* target;
  bool forward;
};

// Triggers in inside have already been met and are not taken out again, so one trigger acts on a
// car at most once in a look ahead, however many steps the car spends in it.
struct Car {
  Spline* spline = nullptr;
  float s = 0.0f;
  bool forward = true;
  bool engine = false;
  Vec3 at{0.0f};
  std::set<const ChangeSplineTrack*> inside;
};

// All cars move at the one speed. pending is the target of the last open trigger the engine
// entered, and the wagons stepped after it take that road instead of the trigger's own.
struct SplineTrain {
  std::vector<Car> cars;
  float speed = 0.0f;
  double appearsAt = 0.0;  // seconds from now
  bool gone = false;
  bool held = false;
  Spline* pending = nullptr;
};

// A railway train is stepped by its head alone; trail keeps the points its body covers, which is
// what other trains can run into.
struct RailTrain {
  TrackPiece* piece = nullptr;
  float s = 0.0f;
  float speed = 0.0f;     // m/s
  float maxSpeed = 0.0f;  // m/s
  float length = 0.0f;
  float travelled = 0.0f;
  Vec3 head{0.0f};
  std::vector<std::pair<float, Vec3>> trail;  // (travelled, point), oldest first
  bool gone = false;
  bool held = false;
};

Vec3 placeOnSpline(Car& car) {
  car.at = car.spline ? car.spline->pointAtDistance(car.s) : Vec3(0.0f);
  return car.at;
}

}  // namespace

TMPilot::TMPilot(Scene& scene) : scene_(scene) {}

double TMPilot::now() const { return scene_.engine().time().time; }

// Rates one setting; lower is better. states[i] belongs to controls_[i], so both must have the
// same length and order, and level_ must be set. Waiting and changed controls cost a little,
// arrivals on the spline tracks earn a little, and a crash outweighs them by thousands.
float TMPilot::cost(const std::vector<int>& states) const {
  // The controls as this setting has them.
  std::vector<Trigger> triggers;
  std::map<const GameObject*, bool> pieceOpen;  // railway guides
  std::vector<std::pair<Box, float>> zones;     // signal stop zones, and until when they are shown
  std::map<const ChangeSplineTrack*, std::pair<bool, Spline*>> decided;
  for (size_t i = 0; i < controls_.size(); ++i) {
    const Control& c = controls_[i];
    int state = states[i];
    if (c.kind == Control::Junction) {
      auto* j = c.object->get<TrackChangerTM>();
      GameObject* guides[2] = {j->track1GuideCollider, j->track2GuideCollider};
      // State 0 opens the first guide and state 1 the second. A guide can switch cars on splines,
      // carry a railway piece or both, so both are looked for.
      for (int g = 0; g < 2; ++g) {
        if (!guides[g]) continue;
        bool open = g == state;
        if (auto* t = guides[g]->get<ChangeSplineTrack>()) decided[t] = {open, t->splineToSet};
        if (guides[g]->get<TrackPiece>()) pieceOpen[guides[g]] = open;
      }
    } else if (c.kind == Control::Lever) {
      auto* lever = c.object->get<SplineChanger>();
      // A lever's trigger counts as open in either state; only the spline it leads to changes.
      // State 1 is spline1, as tmControls reads 1 when green1 is shown.
      if (lever->changer) decided[lever->changer] = {true, state == 1 ? lever->spline1 : lever->spline2};
    } else {
      auto* signal = c.object->get<TrainSignal>();
      Box b;
      // The zone holds trains while t is below this time. Green gives 0 and so holds none, state 3
      // holds for 6 seconds, and state 1 outlasts the horizon.
      if (boxOf(signal->signalStopper, b)) zones.push_back({b, kRedFor[state]});
    }
  }
  for (auto* t : level_->getAllInChildren<ChangeSplineTrack>(true)) {
    const bool openNow = shown(&t->gameObject()) && t->enabled();
    Trigger trig{t, {}, openNow, openNow, t->splineToSet, t->noBackward};
    // The setting replaces only open and target. openNow stays as the level has it, because it
    // tells which cars have already been switched.
    if (auto it = decided.find(t); it != decided.end()) {
      trig.open = it->second.first;
      trig.target = it->second.second;
    }
    if (boxOf(&t->gameObject(), trig.box)) triggers.push_back(trig);
  }
  std::vector<Box> stations;
  for (auto* st : level_->getAllInChildren<TMStation>()) {
    Box b;
    if (boxOf(&st->gameObject(), b)) stations.push_back(b);
  }

  // The trains as they stand, and those still to come.
  std::vector<SplineTrain> trains;
  double t0 = now();
  std::map<GameObject*, double> releases;
  for (auto* spawner : level_->getAllInChildren<TrainSpawner>(true)) {
    if (spawner->trains.empty()) continue;
    auto first = firstSeen_.find(spawner->trains.front());
    if (first == firstSeen_.end()) continue;
    // A spawner's first sighted train sets the clock: with 10 seconds between spawns the third
    // train (k = 2) is due 20 seconds after it. While the first has not been seen there is no
    // forecast, and the spawner's hidden trains are left out.
    for (size_t k = 0; k < spawner->trains.size(); ++k)
      releases[spawner->trains[k]] = first->second + static_cast<double>(k) * spawner->timeBetweenEachSpawn;
  }
  for (auto* root : level_->getAllInChildren<TrainRandomiser>(true)) {
    GameObject* o = &root->gameObject();
    SplineTrain train;
    if (!shown(o)) {
      auto release = releases.find(o);
      // Half a second of grace keeps a train that is due but not yet shown; it then counts as
      // appearing at once.
      if (firstSeen_.count(o) || release == releases.end() || release->second < t0 - 0.5) continue;  // arrived
      train.appearsAt = std::max(0.0, release->second - t0);
    }
    for (GameObject* carObject : root->splineFollowers) {
      auto* follower = carObject ? carObject->get<PathFollower>() : nullptr;
      auto* role = carObject ? carObject->get<TMEngineAndWagon>() : nullptr;
      if (!follower || !follower->spline()) continue;
      Car car;
      car.spline = follower->spline();
      float length = car.spline->length();
      // Both values are fractions of the spline, turned into metres here. A follower that has not
      // started is placed at its start position.
      car.s = (follower->isFollowing() ? follower->fraction() : follower->startPosition()) * length;
      car.forward = follower->direction() == FollowDirection::Forward;
      car.engine = role && role->isEngine;
      train.speed = std::max(train.speed, follower->followSpeed());
      placeOnSpline(car);
      train.cars.push_back(car);
      // A zone shown over an engine that touches it halts that train at the next step: a
      // signal turned red just after an engine reached it stops that train, not the next one.
      Box body;
      if (car.engine && train.appearsAt <= 0.0 && shown(carObject) && boxOf(carObject, body))
        for (const auto& [zone, until] : zones)
          if (until > 0.0f && body.min.x <= zone.max.x && body.max.x >= zone.min.x && body.min.z <= zone.max.z &&
              body.max.z >= zone.min.z)
            train.held = true;
    }
    // A standing train shows no speed to go on with, so it borrows the highest follow speed in the
    // level. Without it the model could never move the train again once its zone is gone.
    if (train.speed <= 0.0f) {
      train.held = true;
      for (PathFollower* f : level_->getAllInChildren<PathFollower>(true)) train.speed = std::max(train.speed, f->followSpeed());
    }
    // Cars standing in an open trigger have had their switch and are marked. Cars in a closed one
    // are not, so a setting that opens it moves them at the first step.
    for (Car& car : train.cars)
      for (const Trigger& trig : triggers)
        if (trig.openNow && trig.box.holds(car.at, 1.2f)) car.inside.insert(trig.component);
    if (!train.cars.empty()) trains.push_back(std::move(train));
  }
  std::vector<RailTrain> rails;
  for (auto* loco : level_->getAllInChildren<LocomotiveController>()) {
    RailTrain r;
    float along = 0.0f;
    r.head = loco->transform().position();
    r.piece = TrackPiece::nearestCarrying(scene_, r.head, 4.0f, along);
    if (!r.piece) continue;
    r.s = along;
    r.speed = std::max(loco->currentSpeed(), 0.0f) * TrainSpeedModel::kMetresPerSecondPerKmh;
    r.maxSpeed = loco->maxSpeed * TrainSpeedModel::kMetresPerSecondPerKmh;
    r.held = loco->brake > 1.0f;
    r.length = 10.0f;
    // The wagons behind, furthest first, as where the train has already been.
    std::vector<RailWagon*> wagons(loco->wagons.rbegin(), loco->wagons.rend());
    float behind = 0.0f;
    for (RailWagon* w : loco->wagons) behind += w ? flatDistance(w->transform().position(), r.head) * 0 + 8.0f : 0.0f;
    r.length += behind;
    // Each wagon takes 8 m and the locomotive 10: two wagons give a length of 26 and trail points
    // at -26, -18 and 0. The rising order matters, as old points are dropped from the front below.
    float offset = -r.length;
    for (RailWagon* w : wagons) {
      if (!w) continue;
      r.trail.push_back({offset, w->transform().position()});
      offset += 8.0f;
    }
    r.trail.push_back({0.0f, r.head});
    rails.push_back(std::move(r));
  }

  float total = 0.0f;
  for (size_t i = 0; i < controls_.size(); ++i) {
    bool signal = controls_[i].kind == Control::Signal;
    // Small charges make the pilot leave controls alone unless something is gained: turning a
    // green signal red costs 0.9, leaving it red 0.3, turning it back 0.6.
    if (signal ? redNow(states[i]) != redNow(controls_[i].state) : states[i] != controls_[i].state) total += 0.6f;
    if (signal && redNow(states[i])) total += 0.3f;
  }
  auto carsMeet = [&](const SplineTrain& a, const SplineTrain& b) {
    for (const Car& x : a.cars)
      for (const Car& y : b.cars)
        if (flatDistance(x.at, y.at) < kCarsMeet) return true;
    return false;
  };
  // A piece under a junction follows the setting being rated; the others answer for themselves as
  // the level stands.
  auto pieceCarries = [&](TrackPiece* p) {
    auto it = pieceOpen.find(&p->gameObject());
    return it != pieceOpen.end() ? it->second && p->line().length() > 0.0f : p->carries();
  };

  for (float t = kStep; t <= kHorizon; t += kStep) {
    for (SplineTrain& train : trains) {
      if (train.gone || train.appearsAt > t) continue;
      if (train.held) {
        // Waiting costs 1 per second, far less than a crash, so holding a train to let another
        // pass pays off.
        total += kStep;
        // A train held by a zone that this setting takes away runs again.
        bool stillHeld = false;
        for (const auto& [box, until] : zones)
          for (const Car& car : train.cars)
            if (t < until && car.engine && box.holds(car.at, kEngineReach)) stillHeld = true;
        // Otherwise the train is let go and moves in this same step.
        if (stillHeld) continue;
        train.held = false;
      }
      for (Car& car : train.cars) {
        float length = car.spline->length();
        // The clamp stops a car at the end of its spline, where it stays unless a trigger moves it
        // to another. At 5 m/s a step is 1 m.
        car.s = std::clamp(car.s + (car.forward ? 1.0f : -1.0f) * train.speed * kStep, 0.0f, length);
        placeOnSpline(car);
        for (const Trigger& trig : triggers) {
          bool in = trig.box.holds(car.at, 1.2f);
          if (!in || car.inside.count(trig.component)) continue;
          car.inside.insert(trig.component);
          if (!trig.open) continue;
          Spline* to = car.engine ? trig.target : (train.pending ? train.pending : trig.target);
          if (car.engine) train.pending = trig.target;
          if (to && to != car.spline) {
            // The car keeps its fraction of the way, not its metres: 30 m along a 60 m spline
            // becomes 20 m along a 40 m one. The max avoids a division by zero on an empty spline.
            car.s = car.s / std::max(length, 1e-3f) * to->length();
            car.spline = to;
          }
          car.forward = trig.forward;
        }
        // One car reaching a station counts as the whole train's arrival.
        for (const Box& st : stations)
          if (st.holds(car.at, 0.8f)) train.gone = true;
      }
      if (train.gone) {
        // The reward shrinks with time, so of two settings that bring a train in the sooner one
        // wins: arriving at 12 seconds earns 7, at 2 seconds 9.
        total -= 5.0f + 0.2f * (kHorizon - t);
        continue;
      }
      for (const auto& [box, until] : zones)
        for (const Car& car : train.cars)
          if (t < until && car.engine && box.holds(car.at, 0.5f)) train.held = true;
    }
    for (RailTrain& r : rails) {
      if (r.gone) continue;
      if (r.held) {
        total += 50.0f * kStep;  // a railway train braked by a signal never sets off again
        continue;
      }
      // Full traction, as the locomotive's own speed model gains speed.
      r.speed = std::min(r.maxSpeed, r.speed + TrainSpeedModel::kTraction * TrainSpeedModel::kMetresPerSecondPerKmh * kStep);
      float move = r.speed * kStep;
      r.s += move;
      r.travelled += move;
      // A loop, since one step can run past several short pieces. The distance left over carries
      // into the next piece, and the first open one in the list is taken.
      while (r.piece && r.s > r.piece->length()) {
        r.s -= r.piece->length();
        TrackPiece* next = nullptr;
        for (TrackPiece* p : r.piece->next)
          if (p && pieceCarries(p)) {
            next = p;
            break;
          }
        r.piece = next;
      }
      if (!r.piece) {
        r.gone = true;
        continue;
      }
      r.head = r.piece->line().poseAt(r.s).point;
      // The oldest points are then dropped while the next one also lies behind the tail, so the
      // trail spans the train's length and keeps one point at or past its end.
      r.trail.push_back({r.travelled, r.head});
      while (r.trail.size() > 2 && r.trail[1].first < r.travelled - r.length) r.trail.erase(r.trail.begin());
      for (const Box& st : stations)
        if (st.holds(r.head, 0.5f)) r.gone = true;
      for (const auto& [box, until] : zones)
        if (t < until && box.holds(r.head, 0.5f)) r.held = true;
    }
    // Who meets whom.
    bool crash = false;
    // Each pair is looked at once, as the distance between two cars is the same both ways. Trains
    // that have arrived or not yet appeared cannot meet anyone.
    for (size_t a = 0; a < trains.size() && !crash; ++a) {
      if (trains[a].gone || trains[a].appearsAt > t) continue;
      for (size_t b = a + 1; b < trains.size() && !crash; ++b)
        if (!trains[b].gone && trains[b].appearsAt <= t && carsMeet(trains[a], trains[b])) crash = true;
    }
    for (size_t a = 0; a < rails.size() && !crash; ++a) {
      if (rails[a].gone) continue;
      // Every ordered pair is needed here, since a head is tested against the other train's trail
      // and the result differs with the roles swapped.
      for (size_t b = 0; b < rails.size() && !crash; ++b) {
        if (a == b || rails[b].gone) continue;
        for (const auto& [d, p] : rails[b].trail)
          if (flatDistance(rails[a].head, p) < kRailMeet) crash = true;
      }
    }
    // Nothing after the first crash is worth rating. A later crash costs less (11700 at 5 seconds,
    // 10200 at 20, before the other charges), so when none of the settings avoids it the pilot
    // gains time.
    if (crash) return total + 10000.0f + 100.0f * (kHorizon - t);
  }
  return total;
}

// Call it repeatedly while the level runs. Playing is also the answer while the managers or the
// level cannot be found yet, so the caller simply tries again.
PilotOutcome TMPilot::look(PilotHands& hands, std::string& note) {
  auto* flow = scene_.findOne<UITMManager>(true);
  auto* levels = scene_.findOne<TMLevelsManager>(true);
  if (!flow || !levels) return PilotOutcome::Playing;
  if (shown(flow->completePanel)) return PilotOutcome::Won;
  if (shown(flow->gameOverPanel)) {
    note = "the level failed";
    return PilotOutcome::Lost;
  }
  // Kept once found, so one TMPilot serves one level.
  if (!level_) {
    int n = levels->currentTMLevel;
    if (n < 0 || n >= static_cast<int>(levels->levels.size()) || !levels->levels[static_cast<size_t>(n)])
      return PilotOutcome::Playing;
    level_ = levels->levels[static_cast<size_t>(n)];
  }
  // Done before the early return below: waiting for the next look or for busy hands would note a
  // train late and shift the forecast of all that follow it.
  for (auto* root : level_->getAllInChildren<TrainRandomiser>(true))
    if (shown(&root->gameObject()) && !firstSeen_.count(&root->gameObject())) firstSeen_[&root->gameObject()] = now();
  if (hands.busy() || now() < nextLook_) return PilotOutcome::Playing;
  nextLook_ = now() + kLookEvery;
  // Listed afresh, because states and button visibility change between looks. wantedSince_ is
  // keyed by index and so relies on tmControls giving the same order each time.
  controls_ = tmControls(scene_, *level_);
  std::vector<int> states;
  std::vector<size_t> free;
  for (size_t i = 0; i < controls_.size(); ++i) {
    states.push_back(controls_[i].state);
    // Controls out of reach stay in states with their present value, so cost still models them,
    // but they are not varied.
    if (tmControlReachable(controls_[i])) free.push_back(i);
  }
  std::vector<int> best = states;
  // The present setting is the bar to beat, and by more than 1e-3, so ties and rounding do not set
  // the hands moving.
  float bestCost = cost(states);
  size_t combinations = 1;
  // Two junctions and two signals give 2 * 2 * 5 * 5 = 100 and are all tried; two junctions and
  // three signals give 500 and take the other way.
  for (size_t k : free) combinations *= static_cast<size_t>(settingsOf(controls_[k]));
  if (combinations <= 400) {
    std::vector<int> trial = states;
    std::vector<int> digit(free.size(), 0);
    for (size_t n = 0; n < combinations; ++n) {
      // n is read as a number whose digits have a different base for each control, which visits
      // each combination once. For a junction and then a signal, n = 7 gives 7 % 2 = 1 and then 3
      // % 5 = 3.
      size_t rest = n;
      for (size_t k = 0; k < free.size(); ++k) {
        int m = settingsOf(controls_[free[k]]);
        trial[free[k]] = static_cast<int>(rest % static_cast<size_t>(m));
        rest /= static_cast<size_t>(m);
      }
      float c = cost(trial);
      if (c < bestCost - 1e-3f) {
        bestCost = c;
        best = trial;
      }
    }
  } else {
    // Too many to try every one: change one control at a time while that helps.
    for (int pass = 0; pass < 2; ++pass)
      for (size_t k : free)
        for (int m = 0; m < settingsOf(controls_[k]); ++m) {
          // Starts from the best so far, so accepted changes add up and the second pass can build
          // on those made later in the list.
          std::vector<int> trial = best;
          trial[k] = m;
          float c = cost(trial);
          if (c < bestCost - 1e-3f) {
            bestCost = c;
            best = trial;
          }
        }
  }
  // One gesture now; the next look carries on with the rest.
  bool acted = false;
  for (size_t i = 0; i < controls_.size(); ++i) {
    bool change = controls_[i].kind == Control::Signal ? redNow(best[i]) != redNow(controls_[i].state) : best[i] != controls_[i].state;
    if (!change) {
      // A wish that lapses loses its start time, so it must last the full lateness again if it
      // comes back.
      wantedSince_.erase(i);
      continue;
    }
    // emplace keeps the time already stored, so this is when the change was first wanted. It runs
    // before the test on acted so that controls left for later looks have their clocks running
    // too.
    double since = wantedSince_.emplace(i, now()).first->second;
    if (acted || now() - since < lateness - 1e-9) continue;
    // Set before the attempt, so a failed gesture also uses up this look. Its start time is kept,
    // and a later look can try again without a new delay.
    acted = true;
    if (operateTMControl(scene_, hands, controls_[i], note)) {
      // Looks again sooner than usual to carry on with the remaining changes; hands.busy() still
      // holds that look back while the gesture lasts.
      nextLook_ = now() + 0.05;
      worked.push_back({i, now()});
      wantedSince_.erase(i);
    }
  }
  return PilotOutcome::Playing;
}

}  // namespace railhead
