#include "fx/UIShineMove.h"

#include <gtest/gtest.h>

#include "support/TweenFixture.h"

namespace railhead {
namespace {

class ShineMoves : public ::testing::Test, public testing::TweenFixture {};

TEST_F(ShineMoves, EqualDelayBoundsGiveEqualPausesBetweenSweeps) {
  UIShineMove* shine = nullptr;
  load([&](Scene& s) {
    auto& o = s.createObject("Shine");
    o.transform().localPosition.x = 30.0f;
    shine = &o.add<UIShineMove>();
    shine->offset = 100.0f;
    shine->duration = 0.25f;
    shine->minDelay = shine->maxDelay = 0.5f;
    shine->ease = Ease::Linear;
  });
  auto x = [&] { return shine->transform().localPosition.x; };
  // At 60 frames a second: pauses of 30 frames, sweeps of 15.
  frames(29);
  EXPECT_EQ(x(), 30.0f);  // the first sweep starts from the scene's position, after the pause
  frames(16);
  EXPECT_FLOAT_EQ(x(), 100.0f);
  frames(1);
  EXPECT_FLOAT_EQ(x(), -100.0f);
  frames(29);
  EXPECT_FLOAT_EQ(x(), -100.0f);  // the same half-second pause again
  frames(8);
  EXPECT_NEAR(x(), -100.0f + 200.0f * 8.0f / 15.0f, 1e-3);
  frames(7);
  EXPECT_FLOAT_EQ(x(), 100.0f);
}

}  // namespace
}  // namespace railhead
