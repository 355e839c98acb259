/*
 * Checks how the level manager turns the stored level and train into a scene and how its intro,
 * mid-station, final and left-station sequences run. Each test loads a level through build, then
 * lets time pass or calls the manager directly; the train is a bare root that only has to be
 * placed. Stored values must be set before build, because loading reads them. The sequences share
 * the objects under Levels, so what is shown tells which one is running and whether an older timer
 * has ended it.
 */
#include <gtest/gtest.h>

#include "driving/DrivingFixture.h"

namespace railhead {
namespace {

class TrackLevels : public ::testing::Test, public testing::DrivingScene {
 protected:
  // Three levels, the UI flow and a train root to place.
  void build() {
    loadLevel([](Scene& s) {
      addUi(s);
      auto& m = addLevels(s, 3);
      m.Train = &s.createObject("Train").transform();
    });
  }
  bool controlsShown() { return shown("Levels/Controls"); }
};

TEST_F(TrackLevels, StoredLevelAndTrainPickTheLayoutStartPoseAndStationModel) {
  struct Case {
    int level, train;  // -1: key absent
    int layout, model;
  };
  for (Case c : {Case{-1, -1, 0, 0}, Case{2, 1, 2, 1}, Case{1, 2, 1, 2}}) {
    // Both keys are removed first, so a value stored by the previous case cannot stand in for one
    // that should be absent.
    for (const char* key : {"CurrentTrackLevel", "CurrentTrain"}) store.deleteKey(key);
    if (c.level >= 0) store.setInt("CurrentTrackLevel", c.level);
    if (c.train >= 0) store.setInt("CurrentTrain", c.train);
    build();
    EXPECT_EQ(store.getInt("CurrentTrackLevel"), c.layout);
    // With no stored level, loading has to write the key itself, not just behave as if it were 0.
    EXPECT_TRUE(store.hasKey("CurrentTrackLevel"));
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(shown("Levels/Track" + std::to_string(i)), i == c.layout) << c.level;
      EXPECT_EQ(shown("Levels/Area/Model" + std::to_string(i)), i == c.model) << c.train;
    }
    Transform& start = scene().find("Levels/Start" + std::to_string(c.layout))->transform();
    EXPECT_EQ(positionOf("Train"), start.position());
    EXPECT_NEAR(scene().find("Train")->transform().eulerAngles().y, 10.0f * static_cast<float>(c.layout), 1e-3f);
    // The intro scene: passengers board, the controls wait.
    EXPECT_TRUE(shown("Levels/Area/In"));
    EXPECT_FALSE(shown("Levels/Area/Out"));
    EXPECT_FALSE(shown("Levels/Area/Both"));
    EXPECT_FALSE(controlsShown());
    EXPECT_TRUE(shown("Levels/Skip"));
  }
}

TEST_F(TrackLevels, AStoredIndexWithoutContentFallsBackAndIsLogged) {
  // Both numbers lie beyond the three entries, but the fallbacks differ: the level becomes layout
  // 0, while the train leaves every station model hidden. Each one logs a warning of its own.
  store.setInt("CurrentTrackLevel", 7);
  store.setInt("CurrentTrain", 5);
  build();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(shown("Levels/Track" + std::to_string(i)), i == 0);
    EXPECT_FALSE(shown("Levels/Area/Model" + std::to_string(i)));
  }
  EXPECT_EQ(positionOf("Train"), positionOf("Levels/Start0"));
  EXPECT_EQ(warnings.size(), 2u);
  levels().PlayMidAnimation();  // the station model is looked up again, and again not there
  EXPECT_EQ(warnings.size(), 3u);
}

TEST_F(TrackLevels, IntroHidesTheControlsForTenSecondsOfGameTime) {
  build();
  run(4.0);
  engine.time().timeScale = 0.0f;  // paused: the intro stands still
  run(8.0);
  engine.time().timeScale = 1.0f;
  // 4.0 + 5.9 gives 9.9 s of game time, as the 8 s at time scale 0 do not count; the next 0.2 s
  // cross the ten-second mark.
  run(5.9);
  EXPECT_FALSE(controlsShown());
  EXPECT_TRUE(shown("Levels/Area"));
  run(0.2);
  EXPECT_TRUE(controlsShown());
  EXPECT_FALSE(shown("Levels/Skip"));
  EXPECT_FALSE(shown("Levels/Area"));
}

TEST_F(TrackLevels, SkipEndsTheSceneAtOnceAndThePendingTimerCutsALaterOneShort) {
  build();
  run(2.0);
  levels().SkipAnimation();
  EXPECT_TRUE(controlsShown());
  EXPECT_FALSE(shown("Levels/Skip"));
  EXPECT_FALSE(shown("Levels/Area"));

  run(6.0);  // 8 s in: a mid-station stop
  levels().PlayMidAnimation();
  EXPECT_TRUE(shown("Levels/Area/Both"));
  EXPECT_FALSE(shown("Levels/Area/In"));
  EXPECT_FALSE(controlsShown());
  EXPECT_TRUE(shown("Levels/Skip"));
  // 2.0 + 6.0 + 2.1 is 10.1 s since loading. Skipping ended the intro but did not cancel its
  // timer.
  run(2.1);  // the intro's timer runs out and ends the mid scene early
  EXPECT_TRUE(controlsShown());
  EXPECT_FALSE(shown("Levels/Area"));
}

TEST_F(TrackLevels, TheFinalSceneStaysAndTheControlsNeverComeBack) {
  build();
  run(3.0);  // a stop within the intro's ten seconds: its timer must not end the final scene
  levels().PlayCompleteAnimation();
  EXPECT_TRUE(shown("Levels/Area/Out"));
  EXPECT_FALSE(shown("Levels/Area/In"));
  EXPECT_FALSE(shown("Levels/Area/Both"));
  run(30.0);
  levels().SkipAnimation();
  EXPECT_FALSE(controlsShown());
  EXPECT_TRUE(shown("Levels/Area/Out"));
}

TEST_F(TrackLevels, LeavingTheStationBlinksTheWarningAndFailsAfterASecondAndAQuarter) {
  build();
  levels().LeftTheStation();
  struct Step {
    double after;  // seconds since the previous step
    bool visible;
    int failures;
  };
  // Added up, the looks fall at 0, 0.45, 0.55, 0.8, 1.2, 1.3, 1.55, 2.05 and 5.05 s. The sign is
  // dark at 0.55 and 1.3 s and stays lit from 1.55 s on, and the single failure arrives between
  // 1.2 and 1.3 s.
  const Step steps[] = {{0.0, true, 0},  {0.45, true, 0}, {0.1, false, 0}, {0.25, true, 0},
                        {0.4, true, 0},  {0.1, false, 1}, {0.25, true, 1}, {0.5, true, 1},
                        {3.0, true, 1}};
  double at = 0;
  for (const Step& step : steps) {
    run(step.after);
    at += step.after;
    EXPECT_EQ(shown("Levels/LeftStation"), step.visible) << at;
    EXPECT_EQ(count("L_F_0"), step.failures) << at;
  }
  EXPECT_TRUE(shown("UI/GameOver"));
}

}  // namespace
}  // namespace railhead
