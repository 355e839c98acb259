#include "driving/Instructions.h"

#include "driving/TrainPlayerInput.h"
#include "state/GameTexts.h"
#include "platform/rail/LocomotiveController.h"
#include "platform/scene/SceneLists.h"
#include "platform/scene/Engine.h"
#include "platform/scenefile/Registry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/ThrottleSlider.h"

namespace railhead {

namespace {
// The hints' keys in the text table.
constexpr const char* kSliderHint = "hint.slider";
constexpr const char* kCrossingHint = "hint.crossing";
constexpr const char* kStationHint = "hint.station";
// Half speed gives the player twice the real time to react while a brake or track hint is up.
constexpr float kHintTimeScale = 0.5f;

// Lets a highlight that the scene leaves unset pass as a null object instead of being
// dereferenced.
GameObject* objectOf(Image* image) { return image ? &image->gameObject() : nullptr; }
}  // namespace

// A sentence never stays without its highlight, nor a highlight without its sentence: a new
// hint takes the place of the one on show, and hiding a hint that is not on show leaves the
// one that is.
void Instructions::show(Image* highlight, const char* key) {
  if (showing_ != highlight) setShown(objectOf(showing_), false);
  showing_ = highlight;
  setShown(objectOf(highlight), true);
  setShown(textHolder, true);
  if (instructionText) instructionText->text = gameTexts(engine()).text(key);
}

void Instructions::hide(Image* highlight) {
  // Makes a late or repeated hide harmless: hiding the slider while the brake hint is up changes
  // nothing.
  if (highlight != showing_) return;
  setShown(objectOf(highlight), false);
  showing_ = nullptr;
  setShown(textHolder, false);
  if (instructionText) instructionText->text = "";
}

void Instructions::onCreate() {
  setShown(instructionPanel, true);
  show(slider, kSliderHint);
}

// The locomotive is looked up until one is found, through the player's input component so that
// another locomotive in the scene is not taken. Until then only the slider itself can count as
// movement.
void Instructions::update() {
  if (!_locomotive)
    if (auto* player = scene().findOne<TrainPlayerInput>()) _locomotive = player->gameObject().get<LocomotiveController>();
  // The slider hint goes the first time the train is asked to move, by the slider, a key or
  // a button, and never comes back.
  bool moved = (joystick && joystick->vertical() != 0.0f) || (_locomotive && _locomotive->acceleration != 0.0f);
  // The flag makes this happen once; if another hint has already replaced the slider's, HideSlider
  // does nothing and the flag is still set.
  if (moved && !alreadyDisabledSlider) {
    HideSlider();
    alreadyDisabledSlider = true;
  }
  // The brake key answers the brake hint as the brake button does.
  if (brakeShowing && _locomotive && _locomotive->brake > 0.0f) HideBrake();
}

void Instructions::ShowBrake() {
  show(brakes, "hint.brake");
  brakeShowing = true;
  engine().time().timeScale = kHintTimeScale;
}

// The flag and the time scale are reset even when another hint is on show, since only the hide
// itself checks showing_.
void Instructions::HideBrake() {
  hide(brakes);
  brakeShowing = false;
  engine().time().timeScale = 1.0f;
}

void Instructions::ShowLeft() {
  show(left, "hint.left");
  engine().time().timeScale = kHintTimeScale;
}

void Instructions::HideLeft() {
  hide(left);
  engine().time().timeScale = 1.0f;
}

void Instructions::ShowRight() {
  show(right, "hint.right");
  engine().time().timeScale = kHintTimeScale;
}

void Instructions::HideRight() {
  hide(right);
  engine().time().timeScale = 1.0f;
}

void Instructions::HideSlider() { hide(slider); }
void Instructions::ShowLights() { show(lights, "hint.lights"); }
void Instructions::HideLights() { hide(lights); }
void Instructions::ShowHorn() { show(horn, "hint.horn"); }
void Instructions::HideHorn() { hide(horn); }

// Borrows the brake highlight and flag, so HideBrake, or the brake itself, also ends this hint.
// The time scale is not touched.
void Instructions::ShowCrossing() {
  show(brakes, kCrossingHint);
  brakeShowing = true;
}

// No control ends this one: it stays until HideStation or until another hint replaces it.
void Instructions::ShowStation() { show(station, kStationHint); }
void Instructions::HideStation() { hide(station); }

// The Show and Hide calls are registered as named operations beside the fields; showing_ and the
// cached locomotive are internal and stay out.
RAILHEAD_COMPONENT(Instructions) {
  c.field("slider", &Instructions::slider)
      .field("brakes", &Instructions::brakes)
      .field("left", &Instructions::left)
      .field("right", &Instructions::right)
      .field("lights", &Instructions::lights)
      .field("horn", &Instructions::horn)
      .field("station", &Instructions::station)
      .field("instructionText", &Instructions::instructionText)
      .field("joystick", &Instructions::joystick)
      .field("instructionPanel", &Instructions::instructionPanel)
      .field("textHolder", &Instructions::textHolder)
      .field("brakeShowing", &Instructions::brakeShowing)
      .field("alreadyDisabledSlider", &Instructions::alreadyDisabledSlider)
      .op("ShowBrake", &Instructions::ShowBrake)
      .op("HideBrake", &Instructions::HideBrake)
      .op("ShowLeft", &Instructions::ShowLeft)
      .op("HideLeft", &Instructions::HideLeft)
      .op("ShowRight", &Instructions::ShowRight)
      .op("HideRight", &Instructions::HideRight)
      .op("HideSlider", &Instructions::HideSlider)
      .op("ShowLights", &Instructions::ShowLights)
      .op("HideLights", &Instructions::HideLights)
      .op("ShowHorn", &Instructions::ShowHorn)
      .op("HideHorn", &Instructions::HideHorn)
      .op("ShowCrossing", &Instructions::ShowCrossing)
      .op("ShowStation", &Instructions::ShowStation)
      .op("HideStation", &Instructions::HideStation);
}

}  // namespace railhead
