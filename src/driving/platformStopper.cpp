/*
 * Turns a locomotive's contact with a platform into a finished stop or a failure. While the
 * locomotive is inside, the trigger remembers it and hooks the brake button once; a standstill or
 * that button leads to CompleteLevel, which lets one call through by way of alreadyCalled and
 * starts the timed CallUIComplete routine. Exits take the other path and tell the player what went
 * wrong. isPause and isDetatch pick the branches throughout, and a platform with neither set is
 * the final one.
 */
#include "driving/platformStopper.h"

#include <cmath>
#include <optional>

#include "driving/TrackLevelsManager.h"
#include "driving/UIManager.h"
#include "state/GameTexts.h"
#include "platform/scene/SceneLists.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/rail/LocomotiveController.h"
#include "platform/scenefile/Registry.h"
#include "platform/ui/Button.h"

namespace railhead {

void platformStopper::onTriggerStay(Collider& other) {
  auto* loco = other.gameObject().get<LocomotiveController>();
  if (!loco) return;  // wagons and other bodies never count
  // Stored before CompleteLevel can run, because the stop's distance is measured from this
  // locomotive.
  loco_ = loco;
  if (loco->currentSpeed() <= 0.0f) CompleteLevel();
  // Once the locomotive has been here, the brake button completes this stop for the rest of
  // the level, whatever the speed.
  if (brakeButton && !brakeClickRegistered_) {
    // This handler runs again for as long as the locomotive stays inside; without the flag each
    // run would add another click handler.
    brakeClickRegistered_ = true;
    brakeButton->addOnClick([this] { CompleteLevel(); }, gameObject().path() + ":platformStopper.CompleteLevel");
  }
}

void platformStopper::onTriggerExit(Collider& other) {
  auto* loco = other.gameObject().get<LocomotiveController>();
  if (!loco) return;
  auto* ui = scene().findOne<UIManager>();
  // Neither flag set means a final platform, where leaving is no failure by itself and
  // LeftTheStation is not called.
  if (!isPause && !isDetatch) {
    // Driving through a final platform just goes on, but whatever stops the train next
    // started here.
    if (ui && !alreadyCalled && loco->currentSpeed() > 0.0f)
      ui->explainFailure(gameTexts(engine()).format("fail.ran_past", {{"station", station()}}));
    return;
  }
  if (ui)
    ui->explainFailure(gameTexts(engine()).format(isDetatch ? "fail.left_before_uncoupling" : "fail.left_too_early",
                                                  {{"station", station()}}));
  if (auto* levels = scene().findOne<TrackLevelsManager>()) levels->LeftTheStation();
}

std::string platformStopper::station() const {
  if (!stationName.empty()) return stationName;
  std::string name = gameObject().name();
  // "MillStop" becomes "Mill"; an object named just "Stop" keeps its name, since the size test
  // refuses to leave nothing.
  if (name.size() > 4 && name.compare(name.size() - 4, 4, "Stop") == 0) name.resize(name.size() - 4);
  return name;
}

Vec3 platformStopper::stopPoint() const {
  if (stopMark) return stopMark->position();
  if (const auto* box = get<BoxCollider>()) return box->bounds().center();
  return transform().position();
}

void platformStopper::CompleteLevel() {
  if (alreadyCalled) return;
  // Set before the routine starts, so later trigger contacts and brake taps return above instead
  // of starting a second sequence.
  alreadyCalled = true;
  if (!isPause && !isDetatch)
    if (auto* ui = scene().findOne<UIManager>()) {
      // Along the ground: the mark stands on the rails the locomotive rides.
      std::optional<double> metres;  // a platform without a mark measures no stop
      if (stopMark && loco_) {
        Vec3 gap = loco_->gameObject().transform().position() - stopMark->position();
        // Height is ignored: a gap of (3, 2, 4) gives 5 metres.
        metres = std::sqrt(double{gap.x} * gap.x + double{gap.z} * gap.z);
      }
      ui->finalStop(metres);
    }
  start(CallUIComplete());
}

// Runs in timed steps, looking the UI and level manager up again after each wait. A final platform
// reaches MissionComplete 1.5 s after the stop without the animation, and 1.5 + 10 + 1.5 = 13 s
// after it with one. When isPause is set, playAnimation is not consulted.
Routine platformStopper::CallUIComplete() {
  // 1
  if (isDetatch) {
    co_await seconds(1.5);
    if (auto* ui = scene().findOne<UIManager>()) ui->EnableDetatchButton();
    setAllShown(deadTrainWagons, false);
  }
  // 2
  if (isPause) {
    co_await seconds(1.5);
    if (auto* levels = scene().findOne<TrackLevelsManager>()) levels->PlayMidAnimation();
    gameObject().setActive(false);  // ends this sequence at its next wait
  } else if (playAnimation) {
    co_await seconds(1.5);
    if (auto* levels = scene().findOne<TrackLevelsManager>()) levels->PlayCompleteAnimation();
    co_await seconds(10.0);
  }
  // 3
  co_await seconds(1.5);
  // 4
  if (!isPause && !isDetatch)
    if (auto* ui = scene().findOne<UIManager>()) ui->MissionComplete();
}

// Lists the scene-facing fields and makes CompleteLevel callable by name; brakeClickRegistered_
// and loco_ are run-time state and stay out.
RAILHEAD_COMPONENT(platformStopper) {
  c.field("brakeButton", &platformStopper::brakeButton)
      .field("alreadyCalled", &platformStopper::alreadyCalled)
      .field("playAnimation", &platformStopper::playAnimation)
      .field("isPause", &platformStopper::isPause)
      .field("isDetatch", &platformStopper::isDetatch)
      .field("deadTrainWagons", &platformStopper::deadTrainWagons)
      .field("stationName", &platformStopper::stationName)
      .field("stopMark", &platformStopper::stopMark)
      .op("CompleteLevel", &platformStopper::CompleteLevel);
}

}  // namespace railhead
