#include "render/RenderScale.h"

#include <gtest/gtest.h>

namespace railhead {
namespace {

constexpr double kFast = 1.0 / 60.0;
constexpr double kSlow = 1.0 / 30.0;

void run(RenderScale& s, int frames, double seconds, int target = -1) {
  for (int i = 0; i < frames; ++i) s.frameTook(seconds, target);
}

TEST(RenderScale, HighAndLowHoldTheirLevelWhateverTheFrames) {
  for (double frame : {kFast, kSlow}) {
    RenderScale high, low;
    high.setQuality(GraphicsQuality::High);
    low.setQuality(GraphicsQuality::Low);
    run(high, 600, frame);
    run(low, 600, frame);
    EXPECT_EQ(high.level().scale, 1.0f);
    EXPECT_EQ(high.level().samples, 4);
    EXPECT_EQ(low.level().scale, 0.5f);
    EXPECT_EQ(low.level().samples, 0);
  }
}

TEST(RenderScale, AutoStepsDownWithinHalfASecondOfSlowFramesToTheFloorAndBackUpWithRoom) {
  RenderScale s;
  run(s, 600, kFast);
  EXPECT_EQ(s.rung(), 0);  // frames on time: the sharpest picture
  run(s, 30, kSlow);       // a second: one or two half-second windows missed
  EXPECT_GE(s.rung(), 1);
  EXPECT_LE(s.rung(), 2);
  run(s, 10, 0.4);  // a phone far behind steps all the way down within seconds
  EXPECT_EQ(s.level().scale, 0.5f);
  run(s, 60, kSlow);
  EXPECT_EQ(s.level().scale, 0.5f);  // never below half the pixels
  // Three seconds on time (six windows) give a step back up; none sooner.
  run(s, 170, kFast);
  EXPECT_EQ(s.rung(), RenderScale::kRungs - 1);
  run(s, 50, kFast);
  EXPECT_EQ(s.rung(), RenderScale::kRungs - 2);
}

TEST(RenderScale, AStepUpTheFramesCannotKeepBarsTheNextForLongerEachTime) {
  // Frames keep the budget at 0.7 of the pixels and miss it at 0.85: without the bar the
  // picture would flip between the two every few seconds.
  RenderScale s;
  for (int i = 0; i < 600 && s.level().scale > 0.7f; ++i) s.frameTook(kSlow, -1);
  ASSERT_EQ(s.level().scale, 0.7f);
  int changes = 0;
  float shown = s.level().scale;
  for (int frame = 0; frame < 60 * 60; ++frame) {
    s.frameTook(s.level().scale > 0.7f ? kSlow : kFast, -1);
    if (s.level().scale != shown) ++changes;
    shown = s.level().scale;
  }
  // Up and down after 3 s, then after bars of 5, 10, 20 s: at most four tries in the minute.
  EXPECT_LE(changes, 8);
  EXPECT_GE(changes, 2);
  EXPECT_EQ(s.level().scale, 0.7f);
}

TEST(RenderScale, StallsAndTheGamesOwnFrameRateDoNotCountAsSlowDrawing) {
  RenderScale s;
  run(s, 120, 1.5);  // a scene switching in, a tab coming back
  EXPECT_EQ(s.rung(), 0);
  run(s, 120, kSlow, 30);  // a level that asks for 30 frames a second and gets them
  EXPECT_EQ(s.rung(), 0);
  // Switching the setting starts Auto afresh at the top.
  run(s, 30, kSlow);
  ASSERT_GT(s.rung(), 0);
  s.setQuality(GraphicsQuality::Low);
  s.setQuality(GraphicsQuality::Auto);
  EXPECT_EQ(s.rung(), 0);
}

}  // namespace
}  // namespace railhead
