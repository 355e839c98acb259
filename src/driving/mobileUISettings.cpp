/*
 * Runs the on-screen driving controls: it switches between slider and buttons, cycles the cameras
 * and turns the brake into a throttle cut plus a brakesOn flag on both buttons. ApplyBrake saves a
 * forward slider setting before zeroing it; onDisable marks the panel as hidden, and the next
 * onEnable puts that setting back. LoadLevel and Reset reload the driving scene, where the stored
 * level is read anew.
 */
#include "driving/mobileUISettings.h"

#include "driving/button.h"
#include "platform/scene/SceneLists.h"
#include "platform/scene/Engine.h"
#include "platform/scenefile/Registry.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Text.h"
#include "platform/ui/ThrottleSlider.h"
#include "state/Keys.h"

namespace railhead {

namespace {
ThrottleSlider* sliderOn(GameObject* o) { return o ? o->get<ThrottleSlider>() : nullptr; }
}  // namespace

void mobileUISettings::onCreate() {
  setShown(forward, false);
  setShown(backward, false);
  setShown(joystick, true);  // every level starts in slider mode
  KeyValueStore& store = engine().store();
  // The stored level counts from 0: a stored 2 shows as "Current Level: 3". With no stored key the
  // label keeps its text.
  if (store.hasKey(keys::CurrentTrackLevel) && currentLevelText)
    currentLevelText->text = "Current Level: " + std::to_string(keys::CurrentTrackLevel.read(store) + 1);
  setAllShown(cams, false);
  currentCam = 0;
  setEntryShown(cams, 0, true, "mobileUISettings.cams");
}

void mobileUISettings::ToggleInput() {
  if (joystick && joystick->activeSelf()) {
    // Zeroed before the switch, so the slider's last throttle does not linger while the buttons
    // are in use.
    if (auto* slider = sliderOn(joystick)) slider->setValue(0.0f);  // the handle stays put
    setShown(joystick, false);
    setShown(forward, true);
    setShown(backward, true);
  } else {
    setShown(joystick, true);
    setShown(forward, false);
    setShown(backward, false);
  }
}

void mobileUISettings::ToggleCameras() {
  setAllShown(cams, false);
  setAllShown(engineCams, false);
  const int n = static_cast<int>(cams.size());
  // With 4 cams currentCam runs 0, 1, 2, 3, 0. Position 1 is the cab view chosen below, so this
  // cycle shows cams[1] only for train 2.
  if (currentCam != 0) {
    currentCam = currentCam >= n - 1 ? 0 : currentCam + 1;
    setEntryShown(cams, currentCam, true, "mobileUISettings.cams");
    return;
  }
  // From the default view: the cab of the selected locomotive.
  switch (engine().store().getInt(keys::CurrentTrain)) {
    case 0:
      setEntryShown(engineCams, 0, true, "mobileUISettings.engineCams");
      break;
    case 1:
      setEntryShown(engineCams, 1, true, "mobileUISettings.engineCams");
      break;
    case 2:
      setEntryShown(cams, 1, true, "mobileUISettings.cams");
      break;
    default:
      break;
  }
  // Set whichever cab was shown, so the next call moves on to cams[2], or back to 0 with two cams
  // or fewer.
  currentCam = 1;
}

void mobileUISettings::setBrakesOn(bool on) {
  for (GameObject* o : {forward, backward})
    if (auto* b = o ? o->get<button>() : nullptr) b->brakesOn = on;
}

void mobileUISettings::onEnable() {
  // The panel's first onEnable ends here, since only onDisable sets hidden_.
  if (!hidden_) return;
  hidden_ = false;
  auto* slider = sliderOn(joystick);
  // A slider already moved off zero wins over the saved setting.
  if (!slider || throttleBeforeBrake_ <= 0.0f || slider->vertical() != 0.0f) return;
  slider->setValueAndHandle(throttleBeforeBrake_);
  throttleBeforeBrake_ = 0.0f;
}

void mobileUISettings::ApplyBrake() {
  // Braking also cancels the throttle: after the brake the player pushes the slider again (or,
  // once a stop's station scene is over, finds it where it was).
  if (auto* slider = sliderOn(joystick)) {
    // Only a forward value is saved: after braking from 0.8, a second call reads 0 and keeps the
    // 0.8; reverse is not remembered.
    if (slider->vertical() > 0.0f) throttleBeforeBrake_ = slider->vertical();
    slider->setValueAndSnap(0.0f);
  }
  setBrakesOn(true);
}

void mobileUISettings::StopBrake() { setBrakesOn(false); }

void mobileUISettings::LoadLevel(int levelToLoad) {
  // Stored before the load, because onCreate in the new scene reads the level from the store.
  engine().store().setInt(keys::CurrentTrackLevel, levelToLoad);
  engine().loadScene(kDrivingScene);
}

void mobileUISettings::Reset() { engine().loadScene(kDrivingScene); }

void mobileUISettings::LevelComplete() { setShown(completePanel, true); }

RAILHEAD_COMPONENT(mobileUISettings) {
  c.field("joystick", &mobileUISettings::joystick)
      .field("forward", &mobileUISettings::forward)
      .field("backward", &mobileUISettings::backward)
      .field("cams", &mobileUISettings::cams)
      .field("engineCams", &mobileUISettings::engineCams)
      .field("completePanel", &mobileUISettings::completePanel)
      .field("currentCam", &mobileUISettings::currentCam)
      .field("currentLevelText", &mobileUISettings::currentLevelText)
      .op("ToggleInput", &mobileUISettings::ToggleInput)
      .op("ToggleCameras", &mobileUISettings::ToggleCameras)
      .op("ApplyBrake", &mobileUISettings::ApplyBrake)
      .op("StopBrake", &mobileUISettings::StopBrake)
      .op("LoadLevel", &mobileUISettings::LoadLevel)
      .op("Reset", &mobileUISettings::Reset)
      .op("LevelComplete", &mobileUISettings::LevelComplete);
}

}  // namespace railhead
