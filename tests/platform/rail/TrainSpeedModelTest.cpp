#include "platform/rail/TrainSpeedModel.h"

#include <gtest/gtest.h>

#include <functional>

namespace railhead {
namespace {

constexpr float kStep = 0.02f;

struct Case {
  const char* name;
  float startSpeed;
  DriveInputs inputs;
  float untilSpeed;        // the run ends when the speed reaches this
  double expectedSeconds;  // from the documented rates
};

// Runs the model from a standing start at `startSpeed` (reached by driving there) until it
// reaches `until`; returns the seconds that took.
double secondsToReach(float startSpeed, const DriveInputs& inputs, float until) {
  TrainSpeedModel model;
  model.setSpeed(startSpeed);
  bool rising = until > startSpeed;
  double t = 0;
  while (t < 600 && (rising ? model.speed() < until : model.speed() > until)) {
    model.step(inputs, kStep);
    t += kStep;
  }
  return t;
}

TEST(TrainSpeedModel, FollowsTheDocumentedRatesWithinTwoPercent) {
  const float ramp = 1.0f / TrainSpeedModel::kThrottleRate;  // the throttle's rise from 0
  const Case cases[] = {
      {"full throttle 0 to 60", 0, {true, 1, 105, 0, false}, 60, ramp / 2 + 60 / TrainSpeedModel::kTraction},
      {"half lever, half the traction", 0, {true, 0.5f, 120, 0, false}, 60,
       ramp / 4 + 60 / (0.5 * TrainSpeedModel::kTraction)},
      {"full brake 60 to 0", 60, {true, 0, 60, 1, false}, 0, 60 / TrainSpeedModel::kBrake},
      {"brake 2 stops twice as fast", 60, {true, 0, 60, 2, false}, 0, 30 / TrainSpeedModel::kBrake},
      {"brake cuts traction", 60, {true, 1, 105, 1, false}, 0, 60 / TrainSpeedModel::kBrake},
      {"engines off brake fully", 60, {false, 1, 105, 0, false}, 0, 60 / TrainSpeedModel::kBrake},
      {"automatic brakes at lever 0", 60, {true, 0, 60, 0, true}, 0, 60 / TrainSpeedModel::kBrake},
      {"coasting 60 to 55", 60, {true, 0, 60, 0, false}, 55, 5 / TrainSpeedModel::kCoast},
      {"reverse from standing", 0, {true, -1, 30, 0, false}, -30, ramp / 2 + 30 / TrainSpeedModel::kTraction},
      {"reverse brake", -60, {true, 0, 60, 1, false}, 0, 60 / TrainSpeedModel::kBrake},
  };
  for (const Case& c : cases) {
    double seconds = secondsToReach(c.startSpeed, c.inputs, c.untilSpeed);
    EXPECT_NEAR(seconds, c.expectedSeconds, c.expectedSeconds * 0.02) << c.name;
  }
  // The rates are tuned for a passenger train at game scale.
  EXPECT_NEAR(secondsToReach(0, {true, 1, 105, 0, false}, 60), 10.0, 0.3);
  EXPECT_NEAR(secondsToReach(60, {true, 0, 60, 1, false}, 0), 4.0, 0.1);
}

TEST(TrainSpeedModel, SettlesOnTheSignedTargetWithoutOvershoot) {
  struct Target {
    float lever, maxSpeed, startSpeed, settles;
  };
  const Target targets[] = {
      {1, 30, 0, 30},       // forward to the top speed
      {-1, 30, 0, -30},     // reverse to the top speed backwards
      {0.5f, 40, 0, 20},    // the lever scales the target
      {1, 30, 60, 30},      // a lowered top speed pulls the train back to it
      {-1, 20, 40, -20},    // reversing the lever while rolling forward
      {1, -10, 20, 0},      // a negative top speed reads as 0
      {3, 25, 0, 25},       // a lever beyond 1 is clamped
  };
  for (const Target& t : targets) {
    TrainSpeedModel model;
    model.setSpeed(t.startSpeed);
    float extreme = t.startSpeed;
    for (int i = 0; i < 2000; ++i) {
      model.step({true, t.lever, t.maxSpeed, 0, false}, kStep);
      if (t.settles >= t.startSpeed) extreme = std::max(extreme, model.speed());
      else extreme = std::min(extreme, model.speed());
    }
    EXPECT_FLOAT_EQ(model.speed(), t.settles) << "lever " << t.lever << " max " << t.maxSpeed;
    EXPECT_FLOAT_EQ(extreme, t.settles) << "overshoot, lever " << t.lever << " max " << t.maxSpeed;
  }
}

TEST(TrainSpeedModel, EnginesOffEaseTheThrottleDownAndRestartFromZero) {
  TrainSpeedModel model;
  DriveInputs on{true, 1, 60, 0, false};
  for (int i = 0; i < 100; ++i) model.step(on, kStep);
  ASSERT_FLOAT_EQ(model.throttle(), 1.0f);

  DriveInputs off = on;
  off.enginesOn = false;
  model.step(off, kStep);
  EXPECT_NEAR(model.throttle(), 1.0f - TrainSpeedModel::kThrottleRate * kStep, 1e-5);
  for (int i = 0; i < 300; ++i) model.step(off, kStep);
  EXPECT_EQ(model.throttle(), 0.0f);
  EXPECT_EQ(model.speed(), 0.0f);

  // Back on, the throttle rises again from nothing.
  model.step(on, kStep);
  EXPECT_NEAR(model.throttle(), TrainSpeedModel::kThrottleRate * kStep, 1e-5);
}

}  // namespace
}  // namespace railhead
