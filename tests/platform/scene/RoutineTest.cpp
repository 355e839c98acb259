#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/Engine.h"
#include "support/EngineFixture.h"

namespace railhead {
namespace {

struct Stepper final : Component {
  std::vector<double> marks;  // scaled time at each step
  bool real = false;
  double wait = 1.0;
  Routine steps() {
    marks.push_back(engine().time().time);
    for (int i = 0; i < 3; ++i) {
      if (real)
        co_await realSeconds(wait);
      else
        co_await seconds(wait);
      marks.push_back(real ? engine().time().unscaledTime : engine().time().time);
    }
  }
  void begin() { start(steps()); }
};

// Starts its routine from its first update, with waits that are over as soon as they begin.
struct EagerStepper final : Component {
  int steps = 0;
  bool started = false;
  Routine run() {
    for (;;) {
      ++steps;
      co_await seconds(0.0);
    }
  }
  void update() override {
    if (!started) start(run());
    started = true;
  }
};

class Routines : public ::testing::Test, public testing::EngineFixture {
 protected:
  Stepper& stepper() { return *scene().findOne<Stepper>(true); }
  void SetUp() override {
    load([](Scene& s) { s.createObject("S").add<Stepper>(); });
  }
};

TEST_F(Routines, RunsAtOnceToItsFirstWait) {
  stepper().begin();
  EXPECT_EQ(stepper().marks.size(), 1u);
}

// A wait ends at the earliest in the next frame, however short: a routine that resumed in the
// frame it began waiting would run its next step twice in one frame.
TEST_F(Routines, AWaitNeverEndsInTheFrameItBegan) {
  load([](Scene& s) { s.createObject("E").add<EagerStepper>(); });
  auto& eager = *scene().findOne<EagerStepper>(true);
  EXPECT_EQ(eager.steps, 1);
  frames(3);
  EXPECT_EQ(eager.steps, 4);
}

TEST_F(Routines, ScaledWaitsFollowTheTimeScale) {
  struct Case {
    float scale;
    double realSecondsPerStep;
  };
  for (Case c : {Case{0.5f, 2.0}, Case{2.0f, 0.5}, Case{1.0f, 1.0}}) {
    SCOPED_TRACE(c.scale);
    stepper().marks.clear();
    engine.time().timeScale = c.scale;
    stepper().begin();
    double realStart = engine.time().unscaledTime;
    run(c.realSecondsPerStep - 0.05);
    EXPECT_EQ(stepper().marks.size(), 1u);
    run(0.1);
    EXPECT_EQ(stepper().marks.size(), 2u);
    run(2 * c.realSecondsPerStep);
    EXPECT_EQ(stepper().marks.size(), 4u);
    EXPECT_NEAR(engine.time().unscaledTime - realStart, 3 * c.realSecondsPerStep + 0.05, 0.05);
  }
}

TEST_F(Routines, PausedTimeHoldsScaledWaitsButNotRealOnes) {
  engine.time().timeScale = 0.0f;
  stepper().begin();
  run(5.0);
  EXPECT_EQ(stepper().marks.size(), 1u);

  stepper().real = true;
  stepper().marks.clear();
  stepper().begin();
  run(3.05);
  EXPECT_EQ(stepper().marks.size(), 4u);  // the real-time routine stepped three times; the held one not at all
}

TEST_F(Routines, DeactivationEndsRoutinesForGood) {
  stepper().begin();
  run(0.5);
  scene().find("S")->setActive(false);
  scene().find("S")->setActive(true);
  run(5.0);
  EXPECT_EQ(stepper().marks.size(), 1u);
  EXPECT_EQ(scene().routines().count(), 0u);
}

struct SelfDeactivator final : Component {
  int after = 0;
  Routine go() {
    co_await nextFrame();
    gameObject().setActive(false);
    after = 1;  // the step that deactivated still finishes...
    co_await nextFrame();
    after = 2;  // ...but nothing after its next wait runs
  }
};

TEST_F(Routines, RoutineThatDeactivatesItsOwnObjectEndsAtItsNextWait) {
  auto& d = scene().createObject("D").add<SelfDeactivator>();
  d.start(d.go());
  frames(5);
  EXPECT_EQ(d.after, 1);
  EXPECT_EQ(scene().routines().count(), 0u);
}

}  // namespace
}  // namespace railhead
