#include "driving/Instructions.h"

#include "platform/scene/SceneLists.h"
#include "platform/scene/Engine.h"
#include "platform/scenefile/Registry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/ThrottleSlider.h"

namespace railhead {

namespace {
constexpr const char* kSliderHint = "Use the slider to go forward or backward";
constexpr float kHintTimeScale = 0.5f;

GameObject* objectOf(Image* image) { return image ? &image->gameObject() : nullptr; }
}  // namespace

void Instructions::show(Image* highlight, const char* text) {
  setShown(objectOf(highlight), true);
  setShown(textHolder, true);
  if (instructionText) instructionText->text = text;
}

void Instructions::hide(Image* highlight) {
  setShown(objectOf(highlight), false);
  setShown(textHolder, false);
  if (instructionText) instructionText->text = "";
}

void Instructions::onCreate() {
  setShown(instructionPanel, true);
  setShown(objectOf(slider), true);
  setShown(textHolder, true);
  if (instructionText) instructionText->text = kSliderHint;
}

void Instructions::update() {
  // The slider hint goes the first time the slider moves and never comes back.
  if (joystick && joystick->vertical() != 0.0f && !alreadyDisabledSlider) {
    HideSlider();
    alreadyDisabledSlider = true;
  }
}

void Instructions::ShowBrake() {
  show(brakes, "Use the brake button to stop the train");
  brakeShowing = true;
  engine().time().timeScale = kHintTimeScale;
}

void Instructions::HideBrake() {
  hide(brakes);
  brakeShowing = false;
  engine().time().timeScale = 1.0f;
}

void Instructions::ShowLeft() {
  show(left, "Use the left button to switch to left track");
  engine().time().timeScale = kHintTimeScale;
}

void Instructions::HideLeft() {
  hide(left);
  engine().time().timeScale = 1.0f;
}

void Instructions::ShowRight() {
  show(right, "Use the right button to switch to right track");
  engine().time().timeScale = kHintTimeScale;
}

void Instructions::HideRight() {
  hide(right);
  engine().time().timeScale = 1.0f;
}

void Instructions::HideSlider() { hide(slider); }
void Instructions::ShowLights() { show(lights, "Use the lights button to toggle lights"); }
void Instructions::HideLights() { hide(lights); }
void Instructions::ShowHorn() { show(horn, "Use the horn button to turn on the horn"); }
void Instructions::HideHorn() { hide(horn); }

RAILHEAD_COMPONENT(Instructions) {
  c.field("slider", &Instructions::slider)
      .field("brakes", &Instructions::brakes)
      .field("left", &Instructions::left)
      .field("right", &Instructions::right)
      .field("lights", &Instructions::lights)
      .field("horn", &Instructions::horn)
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
      .op("HideHorn", &Instructions::HideHorn);
}

}  // namespace railhead
