/*
 * Checks how a gamepad's buttons and axes become the key names the game reads. A table tests the
 * mapping on its own, starting from an empty key list; a second test merges the pad into keyboard
 * keys and follows the result through Input over two frames.
 */
#include "platform/input/GamepadKeys.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/input/Input.h"

namespace railhead::testing {
namespace {

using B = GamepadState::Button;
using A = GamepadState::Axis;

struct Case {
  const char* what;
  std::vector<B> buttons;
  std::vector<std::pair<A, float>> axes;
  std::vector<std::string> keys;  // sorted
};

TEST(GamepadKeysTest, EachControlStandsForTheGamesKey) {
  // Up on the stick is negative. The stick counts somewhere between 0.4 and 0.9 of its travel, and
  // a trigger somewhere between -0.5 and 0.2. Several controls share a key, and such a key may be
  // listed only once.
  const Case cases[] = {
      {"a pad at rest", {}, {}, {}},
      {"the stick a little up: not yet", {}, {{A::LeftY, -0.4f}}, {}},
      {"the stick up drives forward", {}, {{A::LeftY, -0.9f}}, {"w"}},
      {"the stick down reverses", {}, {{A::LeftY, 0.9f}}, {"s"}},
      {"the right trigger drives forward", {}, {{A::RightTrigger, 0.2f}}, {"w"}},
      {"the left trigger reverses", {}, {{A::LeftTrigger, 1.0f}}, {"s"}},
      {"a trigger barely touched: not yet", {}, {{A::RightTrigger, -0.5f}}, {}},
      {"sideways on the stick: nothing", {}, {{A::LeftX, 1.0f}}, {}},
      {"A brakes, and presses a menu's focused button", {B::A}, {}, {"enter", "space"}},
      {"B goes back", {B::B}, {}, {"escape"}},
      {"Start pauses, as going back does", {B::Start}, {}, {"escape"}},
      {"B and Start together: one key", {B::B, B::Start}, {}, {"escape"}},
      {"the shoulders pick a branch", {B::LeftBumper, B::RightBumper}, {}, {"left", "right"}},
      {"the D-pad is the arrows", {B::DpadUp, B::DpadDown}, {}, {"down", "up"}},
      {"the left shoulder and the D-pad's left: one key", {B::LeftBumper, B::DpadLeft}, {}, {"left"}},
      {"X horn, Y camera", {B::X, B::Y}, {}, {"c", "h"}},
      {"braking while the trigger drives", {B::A}, {{A::RightTrigger, 1.0f}}, {"enter", "space", "w"}},
      {"the guide button and the thumbs: nothing", {B::Guide, B::LeftThumb, B::RightThumb, B::Back}, {}, {}},
  };
  for (const Case& c : cases) {
    GamepadState pad;
    for (B b : c.buttons) pad.buttons[b] = true;
    for (auto [axis, value] : c.axes) pad.axes[axis] = value;
    std::vector<std::string> keys;
    addGamepadKeys(pad, keys);
    // The order in which keys are added does not matter here. Sorting keeps duplicates, so a key
    // added twice still fails the comparison.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, c.keys) << c.what;
  }
}

TEST(GamepadKeysTest, APadAddsToTheKeyboardsKeysInTheFeedAndTheGameSeesThem) {
  // The feed of a frame where the keyboard holds "w" and the pad's Start is pressed.
  InputFeed feed;
  feed.keysDown = {"w"};
  GamepadState pad;
  pad.buttons[B::Start] = true;
  pad.axes[A::RightTrigger] = 1.0f;  // forward again: still one "w"
  addGamepadKeys(pad, feed.keysDown);
  EXPECT_EQ(std::count(feed.keysDown.begin(), feed.keysDown.end(), "w"), 1);

  Input input;
  input.setFeed(feed);
  // Input compares one advance with the next: escape is new in this feed and so counts as pressed,
  // and its absence from the next feed counts as released.
  input.advance();
  EXPECT_TRUE(input.getKeyDown("escape"));
  EXPECT_TRUE(input.getKey("w"));
  // Start let go: the key comes up.
  feed.keysDown = {"w"};
  input.setFeed(feed);
  input.advance();
  EXPECT_TRUE(input.getKeyUp("escape"));
}

}  // namespace
}  // namespace railhead::testing
