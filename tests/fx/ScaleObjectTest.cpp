/*
 * Checks a button that scales by tweens: pulsing by itself in menu play, one tween per request
 * otherwise, and jumping straight to size under reduced motion. Each test builds a button with
 * scene scale 1 and final scale 2 on linear easing, so the expected scale can be read straight off
 * the elapsed time.
 */
#include "fx/ScaleObject.h"

#include <gtest/gtest.h>

#include "support/TweenFixture.h"

namespace railhead {
namespace {

class ScaleObjects : public ::testing::Test, public testing::TweenFixture {
 protected:
  void build(bool isMenuPlay) {
    load([&](Scene& s) {
      button = &s.createObject("Button").add<ScaleObject>();
      button->finalScale = Vec3(2.0f);
      button->ease = Ease::Linear;
      button->isMenuPlay = isMenuPlay;
    });
  }
  float scale() const { return button->transform().localScale.x; }
  ScaleObject* button = nullptr;
};

TEST_F(ScaleObjects, MenuPlayPulsesBetweenTheSceneScaleAndTheFinalScale) {
  build(true);
  run(0.5);
  EXPECT_NEAR(scale(), 1.5f, 1e-4);
  run(0.5);
  EXPECT_FLOAT_EQ(scale(), 2.0f);
  run(1.0);
  EXPECT_FLOAT_EQ(scale(), 1.0f);
  run(0.25);
  EXPECT_NEAR(scale(), 1.25f, 1e-4);  // and on again
  // The runs add up to 12 seconds, which is six full pulses of 2 seconds, so the scale is back at
  // 1.
  run(9.75);
  EXPECT_FLOAT_EQ(scale(), 1.0f);  // twelve seconds on, still in step
}

TEST_F(ScaleObjects, WithoutMenuPlayEachScaleIsOneTween) {
  build(false);
  run(2.0);
  EXPECT_EQ(scale(), 1.0f);
  button->Scale(button->finalScale);
  run(1.0);
  EXPECT_FLOAT_EQ(scale(), 2.0f);
  button->Scale(button->originalScale);
  run(1.0);
  EXPECT_FLOAT_EQ(scale(), 1.0f);
  EXPECT_EQ(tweens.runningCount(), 0u);
}

TEST_F(ScaleObjects, ReducedMotionSizesAtOnceAndNeverPulses) {
  store.setInt("ReducedMotion", 1);
  for (bool menuPlay : {false, true}) {
    build(menuPlay);
    // In menu play as well, the requested size has to hold with no tween left running.
    button->Scale(button->finalScale);
    frames(2);
    EXPECT_FLOAT_EQ(scale(), 2.0f) << "menu play " << menuPlay;
    run(3.0);
    EXPECT_FLOAT_EQ(scale(), 2.0f) << "menu play " << menuPlay;
    EXPECT_EQ(tweens.runningCount(), 0u);
  }
}

}  // namespace
}  // namespace railhead
