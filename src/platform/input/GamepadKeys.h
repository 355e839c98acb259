#pragma once
#include <array>
#include <string>
#include <vector>

namespace railhead {

// A gamepad as a standard mapping reports it: GLFW's gamepad state, in its order of buttons and
// axes (the window checks that the two agree). Sticks run from -1 to 1 with up negative; the
// triggers rest at -1 and reach 1 pulled all the way.
struct GamepadState {
  enum Button { A, B, X, Y, LeftBumper, RightBumper, Back, Start, Guide, LeftThumb, RightThumb,
                DpadUp, DpadRight, DpadDown, DpadLeft, kButtons };
  enum Axis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, kAxes };
  std::array<bool, kButtons> buttons{};
  std::array<float, kAxes> axes{0.0f, 0.0f, 0.0f, 0.0f, -1.0f, -1.0f};
};

// The keys a gamepad held this way stands for, added to `keysDown`: the game answers the
// keyboard everywhere, so a gamepad plays wherever the keyboard does. The left stick up or the
// right trigger drive forward ("w"), the stick down or the left trigger reverse ("s"); A brakes
// ("space") and presses the button a menu's focus is on ("enter"); the shoulders pick a junction's branch ("left", "right"); B and Start go back or
// pause ("escape"); X sounds the horn ("h"), Y changes the camera ("c"); the D-pad is the arrows.
// A stick counts past half way, a trigger past its middle, so a resting pad presses nothing.
void addGamepadKeys(const GamepadState& pad, std::vector<std::string>& keysDown);

}  // namespace railhead
