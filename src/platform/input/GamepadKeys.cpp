/*
 * Translates held buttons, the left stick's vertical axis and the triggers into key names,
 * appended to whatever the caller's list already holds.
 */
#include "platform/input/GamepadKeys.h"

#include <algorithm>

namespace railhead {

namespace {

constexpr float kStickThreshold = 0.5f;
constexpr float kTriggerThreshold = 0.0f;  // half pulled: the range is -1 (rest) to 1

struct ButtonKey {
  GamepadState::Button button;
  const char* key;
};
// A button may have several rows and a key several buttons: A gives both "space" and "enter",
// while B and Start share "escape".
constexpr ButtonKey kButtonKeys[] = {
    {GamepadState::A, "space"},         {GamepadState::A, "enter"},           {GamepadState::B, "escape"},          {GamepadState::Start, "escape"},
    {GamepadState::X, "h"},             {GamepadState::Y, "c"},               {GamepadState::LeftBumper, "left"},
    {GamepadState::RightBumper, "right"}, {GamepadState::DpadUp, "up"},       {GamepadState::DpadDown, "down"},
    {GamepadState::DpadLeft, "left"},   {GamepadState::DpadRight, "right"},
};

void add(std::vector<std::string>& keys, const char* key) {
  // Keeps a key already in the list, from the keyboard or another button, from being entered
  // twice.
  if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.emplace_back(key);
}

}  // namespace

void addGamepadKeys(const GamepadState& pad, std::vector<std::string>& keysDown) {
  for (const ButtonKey& b : kButtonKeys)
    if (pad.buttons[b.button]) add(keysDown, b.key);
  const auto& axes = pad.axes;
  // Up is negative, so a stick at -0.6 gives "w" and one at exactly -0.5 nothing. The two tests
  // are independent: stick up with the left trigger pulled adds both "w" and "s".
  if (axes[GamepadState::LeftY] < -kStickThreshold || axes[GamepadState::RightTrigger] > kTriggerThreshold)
    add(keysDown, "w");
  if (axes[GamepadState::LeftY] > kStickThreshold || axes[GamepadState::LeftTrigger] > kTriggerThreshold)
    add(keysDown, "s");
}

}  // namespace railhead
