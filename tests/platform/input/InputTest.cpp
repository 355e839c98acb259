/*
 * Hands Input the reports a host would send and checks the touches, buttons, keys and axes it
 * derives from them. The helpers fill one shared feed, pass it on with setFeed and call advance,
 * which makes the new state visible. Down, up, began and ended are differences between consecutive
 * frames, so the order of the calls in a test matters. Some tests call setFeed or advance on their
 * own to cover frames and reports that do not pair up.
 */
#include "platform/input/Input.h"

#include <gtest/gtest.h>

#include "platform/base/Log.h"

namespace railhead {
namespace {

class InputTest : public ::testing::Test {
 protected:
  // Keeps messages logged during these tests off the console.
  InputTest() { Log::setConsoleEcho(false); }
  // Reports the given fingers and keys as this frame's state and runs the input phase.
  void frame(std::vector<FeedTouch> touches, std::vector<std::string> keys = {}) {
    // Only fingers and keys are replaced here; the mouse position and buttons stay as the last
    // mouse call left them.
    feed.touches = std::move(touches);
    feed.keysDown = std::move(keys);
    input.setFeed(feed);
    input.advance();
  }
  void mouse(Vec2 at, bool held, float wheel = 0.0f) {
    // The fingers are cleared so that the mouse is what drives the pointer in this frame.
    feed.touches.clear();
    feed.mousePosition = at;
    feed.mouseButtons[0] = held;
    feed.wheel = wheel;
    input.setFeed(feed);
    input.advance();
    // The feed is reused, so a wheel value left in it would be reported again by the next call.
    feed.wheel = 0.0f;
  }

  InputFeed feed;
  Input input;
};

TEST_F(InputTest, FingerGoesThroughBeganMovedStationaryEndedAndActsAsThePrimaryButton) {
  struct Step {
    std::vector<FeedTouch> fingers;
    TouchPhase phase;
    Vec2 position, delta;
    bool held, down, up;
  };
  // Each row is one frame. The second moves from (100, 50) to (110, 45), a delta of (10, -5); the
  // last reports no finger, yet the ended touch keeps its final position.
  const Step steps[] = {
      {{{7, {100, 50}}}, TouchPhase::Began, {100, 50}, {0, 0}, true, true, false},
      {{{7, {110, 45}}}, TouchPhase::Moved, {110, 45}, {10, -5}, true, false, false},
      {{{7, {110, 45}}}, TouchPhase::Stationary, {110, 45}, {0, 0}, true, false, false},
      {{}, TouchPhase::Ended, {110, 45}, {0, 0}, false, false, true},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE("frame " + std::to_string(i));
    const Step& s = steps[i];
    frame(s.fingers);
    ASSERT_EQ(input.touchCount(), 1);
    const Touch& t = input.touches()[0];
    EXPECT_EQ(t.fingerId, 7);
    EXPECT_EQ(t.phase, s.phase);
    EXPECT_EQ(t.position, s.position);
    EXPECT_EQ(t.deltaPosition, s.delta);
    EXPECT_EQ(input.mousePosition(), s.position);
    EXPECT_EQ(input.getMouseButton(0), s.held);
    EXPECT_EQ(input.getMouseButtonDown(0), s.down);
    EXPECT_EQ(input.getMouseButtonUp(0), s.up);
  }
  // The ended touch and the button's up edge last one frame and must be gone in the next.
  frame({});
  EXPECT_EQ(input.touchCount(), 0);
  EXPECT_FALSE(input.getMouseButtonUp(0));
}

TEST_F(InputTest, FingersKeepTheOrderTheyLandedInAndThePointerFollowsTheFirst) {
  frame({{1, {10, 10}}});
  // The report lists finger 2 first, but finger 1 landed earlier and must stay at index 0.
  frame({{2, {500, 500}}, {1, {10, 10}}});
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_EQ(input.touches()[0].fingerId, 1);
  EXPECT_EQ(input.touches()[1].phase, TouchPhase::Began);

  frame({{2, {505, 500}}});  // the first finger lifts
  // The lifted finger is still listed for this frame as ended, so the count stays at 2.
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
  EXPECT_TRUE(input.getMouseButton(0)) << "the second finger still holds the primary button";

  frame({{2, {505, 500}}});
  ASSERT_EQ(input.touchCount(), 1);
  // With finger 1 gone from the list, the pointer passes to finger 2.
  EXPECT_EQ(input.mousePosition(), Vec2(505, 500));
  EXPECT_FALSE(input.getMouseButtonDown(0)) << "no new press while a finger stayed down";
}

TEST_F(InputTest, AFingerIdThatComesBackIsANewTouch) {
  frame({{3, {10, 10}}});
  frame({});
  frame({{3, {40, 40}}});
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touches()[0].phase, TouchPhase::Began);
  // Measured from the earlier touch with the same id, the delta would wrongly be (30, 30).
  EXPECT_EQ(input.touches()[0].deltaPosition, Vec2(0.0f));
}

TEST_F(InputTest, KeysGoDownOnceAndStayHeldByName) {
  struct Step {
    std::vector<std::string> keys;
    bool held, down, up;
  };
  // Each row is one frame. In the fourth, space is released while w stays down, so the up edge
  // must belong to space alone.
  const Step steps[] = {
      {{}, false, false, false},
      {{"space"}, true, true, false},
      {{"space", "w"}, true, false, false},
      {{"w"}, false, false, true},
      {{"Space"}, true, true, false},  // hosts may report any case
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE("frame " + std::to_string(i));
    frame({}, steps[i].keys);
    EXPECT_EQ(input.getKey("space"), steps[i].held);
    // Asked in upper case on purpose, as lookups must ignore case just as reports do.
    EXPECT_EQ(input.getKeyDown("SPACE"), steps[i].down);
    EXPECT_EQ(input.getKeyUp("space"), steps[i].up);
  }
  EXPECT_FALSE(input.getKeyDown("page up"));
}

// A press that went down and up between two frames (a quick key, click or tap on a slow frame):
// down for the next frame, up the one after, even when a frame never ran between two feeds.
TEST_F(InputTest, APressShorterThanAFrameIsDownForOneFrameThenUp) {
  InputFeed quick;
  quick.keysPressed = {"Space"};
  quick.mouseButtonsPressed[1] = true;
  quick.touchesTapped = {{7, Vec2(10, 20)}};
  input.setFeed(quick);
  input.setFeed(InputFeed{});  // a second report before the frame ran keeps the presses
  input.advance();
  EXPECT_TRUE(input.getKeyDown("space"));
  EXPECT_TRUE(input.getKey("space"));
  EXPECT_TRUE(input.getMouseButtonDown(1));
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touches()[0].phase, TouchPhase::Began);
  EXPECT_TRUE(input.getMouseButtonDown(0));  // the tap is the primary button too

  // The presses were used up by the last frame, so an empty report now releases them, and the tap
  // ends where it began.
  input.setFeed(InputFeed{});
  input.advance();
  EXPECT_TRUE(input.getKeyUp("space"));
  EXPECT_TRUE(input.getMouseButtonUp(1));
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
  EXPECT_EQ(input.touches()[0].position, Vec2(10, 20));

  input.setFeed(InputFeed{});
  input.advance();
  EXPECT_FALSE(input.getKey("space"));
  EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputTest, PointerAxesFollowTheMouseAndTheFirstFinger) {
  mouse({300, 200}, false);
  EXPECT_EQ(input.getAxis("Mouse X"), 0.0f) << "the first report is a place, not a movement";
  mouse({310, 180}, true);
  // The mouse moved from (300, 200) to (310, 180), which is 10 pixels across and -20 along y.
  EXPECT_FLOAT_EQ(input.getAxis("Mouse X"), 10 * Input::kPointerAxisPerPixel);
  EXPECT_FLOAT_EQ(input.getAxis("Mouse Y"), -20 * Input::kPointerAxisPerPixel);
  EXPECT_TRUE(input.getMouseButtonDown(0));

  // The pointer passes from the mouse at (310, 180) to a finger at (800, 800); a change of source
  // must not count as movement.
  frame({{1, {800, 800}}});
  EXPECT_EQ(input.getAxis("Mouse X"), 0.0f) << "a finger landing elsewhere is no movement";
  frame({{1, {830, 800}}});
  EXPECT_FLOAT_EQ(input.getAxis("Mouse X"), 30 * Input::kPointerAxisPerPixel);
  frame({});
  mouse({310, 180}, false);
  EXPECT_EQ(input.getAxis("Mouse X"), 0.0f) << "back to the mouse: no jump from the finger";
}

TEST_F(InputTest, WheelCountsForOneFrameAndUnknownAxesReadZero) {
  mouse({0, 0}, false, 0.1f);
  EXPECT_FLOAT_EQ(input.getAxis("Mouse ScrollWheel"), 0.1f);
  input.advance();  // no new report from the host
  EXPECT_EQ(input.getAxis("Mouse ScrollWheel"), 0.0f);

  // Two reports before one frame: neither notch is lost.
  feed.wheel = 0.1f;
  // Wheel values add up until a frame runs, so the same report sent twice gives 0.1 + 0.1.
  input.setFeed(feed);
  input.setFeed(feed);
  input.advance();
  EXPECT_FLOAT_EQ(input.getAxis("Mouse ScrollWheel"), 0.2f);

  EXPECT_EQ(input.getAxis("Horizontal"), 0.0f);
}

}  // namespace
}  // namespace railhead
