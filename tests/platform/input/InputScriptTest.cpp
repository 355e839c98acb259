/*
 * Scripts drags, pinches, key holds and wheel turns as a series of frame reports, and plays them
 * through a real Input to check what a game would see. The script is built with the length of a
 * frame in seconds, which turns durations into frame counts. The play helper runs it to the end
 * and lets the test record every frame.
 */
#include "platform/input/InputScript.h"

#include <gtest/gtest.h>

#include "platform/input/Input.h"

namespace railhead {
namespace {

// Plays the whole script through an Input and records what each frame saw.
template <class Seen>
void play(InputScript& script, Input& input, Seen seen) {
  while (!script.done()) {
    // The report must be set before advance, and seen runs after it, so it reads the state of that
    // same frame.
    input.setFeed(script.next());
    input.advance();
    seen();
  }
}

TEST(InputScript, ADragIsADownStepsToTheEndAndALift) {
  for (bool touch : {true, false}) {
    SCOPED_TRACE(touch ? "finger" : "mouse");
    InputScript script(0.1f);
    script.base.touchSupported = touch;
    script.drag({0, 0}, {30, 60}, 0.3f);
    // 0.3 s at 0.1 s a frame gives three steps of (10, 20), plus the press at the start and the
    // lift.
    EXPECT_EQ(script.framesLeft(), 5u);
    Input input;
    std::vector<Vec2> positions;
    std::vector<bool> held;
    play(script, input, [&] {
      positions.push_back(input.mousePosition());
      held.push_back(input.getMouseButton(0));
    });
    EXPECT_EQ(positions, (std::vector<Vec2>{{0, 0}, {10, 20}, {20, 40}, {30, 60}, {30, 60}}));
    EXPECT_EQ(held, (std::vector<bool>{true, true, true, true, false}));
  }
}

TEST(InputScript, APinchMovesTwoFingersApartAboutItsCentre) {
  InputScript script(0.5f);
  script.pinch({500, 300}, 100, 200, 1.0f);
  Input input;
  std::vector<float> separations;
  play(script, input, [&] {
    // Ended fingers still count as touches, so the lifting frame is left out of the separations.
    if (input.touchCount() == 2 && input.touches()[0].phase != TouchPhase::Ended)
      separations.push_back(glm::distance(input.touches()[0].position, input.touches()[1].position));
  });
  EXPECT_EQ(separations, (std::vector<float>{100, 150, 200}));
  EXPECT_EQ(input.touchCount(), 2) << "the last frame reports both fingers ending";
}

TEST(InputScript, AKeyIsHeldForItsTimeAndTheScriptThenFallsBackToTheBase) {
  InputScript script(0.25f);
  script.key("space", 1.0f);
  // A key held for no time still gets one frame down, or the tap would be lost.
  script.key("f9", 0.0f);
  script.wheel(0.1f);
  Input input;
  int held = 0, downs = 0, taps = 0;
  float wheel = 0.0f;
  play(script, input, [&] {
    held += input.getKey("space");
    downs += input.getKeyDown("space");
    taps += input.getKeyDown("f9");
    wheel += input.getAxis("Mouse ScrollWheel");
  });
  // 1 s at 0.25 s a frame holds space for four frames, with the down edge on the first.
  EXPECT_EQ((std::tuple{held, downs, taps}), std::tuple(4, 1, 1));
  EXPECT_FLOAT_EQ(wheel, 0.1f);
  EXPECT_TRUE(script.next().keysDown.empty());
}

}  // namespace
}  // namespace railhead
