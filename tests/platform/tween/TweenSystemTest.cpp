#include "platform/base/Callable.h"
#include "platform/tween/TweenSystem.h"

#include <gtest/gtest.h>

#include "platform/scene/Engine.h"
#include "support/TweenFixture.h"

namespace railhead {
namespace {

TEST(Eases, StartAtZeroEndAtOneAndKeepTheirShape) {
  struct Case {
    Ease ease;
    float at, expected;
  };
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},     {Ease::InQuad, 0.5f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f}, {Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
      {Ease::InOutSine, 0.5f, 0.5f},  {Ease::OutBounce, 0.5f, 0.765625f},
  };
  for (const Case& c : cases) EXPECT_NEAR(applyEase(c.ease, c.at), c.expected, 1e-5) << static_cast<int>(c.ease);
  for (auto& [ease, name] : EnumNames<Ease>::values) {
    EXPECT_EQ(applyEase(ease, 0.0f), 0.0f) << name;
    EXPECT_EQ(applyEase(ease, 1.0f), 1.0f) << name;
  }
  float peak = 0.0f;
  for (float t = 0.0f; t <= 1.0f; t += 0.01f) peak = std::max(peak, applyEase(Ease::OutBack, t));
  EXPECT_GT(peak, 1.05f);  // Back overshoots its target before settling
}

class Tweens : public ::testing::Test, public testing::TweenFixture {
 protected:
  void SetUp() override {
    load([this](Scene& s) { target = &s.createObject("Target").transform(); });
  }
  Transform* target = nullptr;
};

TEST_F(Tweens, MovesWithItsEaseAndCompletesOnceAtTheEnd) {
  int completed = 0;
  tweens.tweenLocalScale(target, Vec3(3.0f), 1.0f).setEase(Ease::Linear).onComplete([&] { ++completed; });
  run(0.5);
  EXPECT_NEAR(target->localScale.x, 2.0f, 1e-4);
  EXPECT_EQ(completed, 0);
  run(0.5);
  EXPECT_EQ(target->localScale, Vec3(3.0f));
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(tweens.runningCount(), 0u);
  run(0.5);
  EXPECT_EQ(completed, 1);

  // Without an ease it uses the default one.
  tweens.tweenLocalX(target, 10.0f, 1.0f);
  run(0.5);
  EXPECT_NEAR(target->localPosition.x, 10.0f * applyEase(kDefaultEase, 0.5f), 1e-4);
}

TEST_F(Tweens, DelayWaitsAndTakesTheStartingValueWhenItStarts) {
  tweens.tweenLocalX(target, 10.0f, 1.0f).setEase(Ease::Linear).setDelay(0.5f);
  run(0.25);
  EXPECT_EQ(target->localPosition.x, 0.0f);
  target->localPosition.x = 4.0f;  // moved by something else during the delay
  run(0.25 + 0.5);
  EXPECT_NEAR(target->localPosition.x, 7.0f, 1e-4);

  // A delay lengthened on the way past the time already run stops the tween where it stands
  // until its clock is past the new delay; it then runs on from its starting value.
  run(0.5);
  Tween moving = tweens.tweenLocalX(target, 20.0f, 1.0f).setEase(Ease::Linear);
  run(0.5);
  EXPECT_NEAR(target->localPosition.x, 15.0f, 1e-4);
  moving.setDelay(1.0f);
  run(0.25);
  EXPECT_NEAR(target->localPosition.x, 15.0f, 1e-4);
  run(0.5);
  EXPECT_NEAR(target->localPosition.x, 12.5f, 1e-4);
}

TEST_F(Tweens, ZeroDurationLandsInTheSameFramesPassAndCompletes) {
  bool completed = false;
  tweens.tweenLocalX(target, -5.0f, 0.0f).onComplete([&] { completed = true; });
  frames(1);
  EXPECT_EQ(target->localPosition.x, -5.0f);
  EXPECT_TRUE(completed);
}

TEST_F(Tweens, RunOnRealTimeSoPanelsMoveWhilePaused) {
  engine.time().timeScale = 0.0f;
  tweens.tweenLocalX(target, 1.0f, 0.5f);
  run(0.5);
  EXPECT_EQ(target->localPosition.x, 1.0f);
}

TEST_F(Tweens, RotationTakesTheShortWayRound) {
  target->setEulerAngles(Vec3(0, 350, 0));
  tweens.tweenRotation(target, Vec3(0, 10, 0), 1.0f).setEase(Ease::Linear);
  run(0.5);
  Vec3 forward = target->forward();
  EXPECT_NEAR(forward.z, 1.0f, 1e-4);  // through 0 degrees, not 180
  run(0.5);
  EXPECT_NEAR(target->eulerAngles().y, 10.0f, 1e-3);
}

// A child's tween turns its world rotation: the parent's own turn is taken out of the local
// rotation written each frame, whether the parent stands still or is tweened too, and whichever
// of the two tweens was asked for first.
TEST_F(Tweens, RotationOfAChildIsItsWorldRotation) {
  auto degreesBetween = [](Quat a, Quat b) {
    return glm::degrees(2.0f * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f)));
  };
  const Quat goal = quatFromEuler(Vec3(0, 90, 10)), parentGoal = quatFromEuler(Vec3(30, -60, 0));
  for (bool parentTurns : {false, true})
    for (bool childFirst : {false, true}) {
      SCOPED_TRACE(std::string(parentTurns ? "parent turning" : "parent still") + (childFirst ? ", child first" : ""));
      Transform* parent = nullptr;
      Transform* child = nullptr;
      load([&](Scene& s) {
        GameObject& p = s.createObject("Parent");
        p.transform().setEulerAngles(Vec3(0, 40, 0));
        child = &s.createObject("Child", &p).transform();
        parent = &p.transform();
      });
      auto turnParent = [&] {
        if (parentTurns) tweens.tweenRotation(parent, Vec3(30, -60, 0), 1.0f).setEase(Ease::Linear);
      };
      if (!childFirst) turnParent();
      tweens.tweenRotation(child, Vec3(0, 90, 10), 1.0f).setEase(Ease::Linear);
      if (childFirst) turnParent();
      const float wholeTurn = degreesBetween(child->rotation(), goal);
      run(0.5);
      // Asked for after the parent's, the child's tween starts from where the parent's first
      // step has carried it, a little way from `wholeTurn`.
      if (!parentTurns || childFirst) {
        EXPECT_NEAR(degreesBetween(child->rotation(), goal), wholeTurn / 2.0f, 0.05f);
      }
      run(0.5);
      EXPECT_LT(degreesBetween(child->rotation(), goal), 0.05f);
      if (parentTurns) {
        EXPECT_LT(degreesBetween(parent->rotation(), parentGoal), 0.05f);
      }
    }
}

// Writing a child's turn again after its parent's leaves alone a rotation set since by
// something else, here a completion callback later in the same pass.
TEST_F(Tweens, AChildTurnWrittenAgainKeepsARotationSetSince) {
  Transform* child = nullptr;
  load([&](Scene& s) { child = &s.createObject("Child", &s.createObject("Parent")).transform(); });
  Transform* parent = child->parent();
  tweens.tweenRotation(child, Vec3(0, 90, 0), 1.0f);
  tweens.tweenRotation(parent, Vec3(0, 45, 0), 1.0f);
  tweens.tweenLocalX(parent, 1.0f, 0.0f).onComplete([&] { child->setEulerAngles(Vec3(10, 0, 0)); });
  frames(1);
  EXPECT_NEAR(glm::dot(child->rotation(), quatFromEuler(Vec3(10, 0, 0))), 1.0f, 1e-6);
}

// A chain of legs, each asked for by the completion of the one before, keeps its rhythm: the
// next leg starts where the last one ended, not at the frame that noticed the end.
TEST_F(Tweens, ChainedTweensKeepTheirRhythm) {
  int legs = 0;
  Callable<void()> leg = [&] {
    ++legs;
    tweens.tweenLocalX(target, legs % 2 ? 1.0f : 0.0f, 0.21f).setEase(Ease::Linear).onComplete(leg);
  };
  leg();
  // 3 s hold 14 whole legs of 0.21 s (a leg waiting for its frame would take 0.2167 s: only 13),
  // and the 15th is 0.06 s into its way towards 1.
  run(3.0);
  EXPECT_EQ(legs, 15);
  EXPECT_NEAR(target->localPosition.x, 0.06f / 0.21f, 1e-3);
}

TEST_F(Tweens, EmptyHandlesAndFinishedTweensIgnoreCalls) {
  Tween none = tweens.tweenLocalScale(nullptr, Vec3(2.0f), 1.0f);
  EXPECT_TRUE(none.empty());
  none.setEase(Ease::InQuad).setDelay(1.0f).onComplete([] { FAIL(); });
  EXPECT_EQ(tweens.runningCount(), 0u);

  Tween done = tweens.tweenLocalX(target, 1.0f, 0.0f);
  frames(1);
  done.onComplete([] { FAIL(); });
  frames(1);
}

TEST_F(Tweens, ATargetOfAnotherSceneIsDroppedAtThePass) {
  Scene other(engine, 7, "Other");
  Transform& stray = other.createObject("Stray").transform();
  tweens.tweenLocalX(&stray, 1.0f, 0.0f).onComplete([] { FAIL(); });
  tweens.tweenLocalX(target, 1.0f, 0.0f);
  frames(1);
  EXPECT_EQ(stray.localPosition.x, 0.0f);
  EXPECT_EQ(target->localPosition.x, 1.0f);
  EXPECT_EQ(tweens.runningCount(), 0u);
}

TEST_F(Tweens, ASceneChangeDropsItsTweensWithoutCallbacks) {
  struct SlidesOnDisable final : Component {
    void onDisable() override { engine().system<TweenSystem>()->tweenLocalX(&transform(), 5.0f, 1.0f); }
  };
  scene().createObject("Panel").add<SlidesOnDisable>();
  tweens.tweenLocalX(target, 1.0f, 1.0f).onComplete([] { FAIL(); });
  load([](Scene& s) { s.createObject("Other"); });
  EXPECT_EQ(tweens.runningCount(), 0u);  // nor did the torn-down panel's slide get in
  run(2.0);
}

}  // namespace
}  // namespace railhead
