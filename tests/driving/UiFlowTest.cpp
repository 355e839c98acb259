/*
 * Drives a level scene and its UI through scripted game time and checks which panels are active at
 * each moment. Two tests build the scene through the fixture and then alternate UI calls with
 * short runs that stop just before and just after an expected change. The last one builds its own
 * small scene around a GameManager and checks stored settings, time scale and visibility.
 */
#include <gtest/gtest.h>

#include "driving/DrivingFixture.h"
#include "driving/GameManager.h"

namespace railhead {
namespace {

// What only the driving flow does; what both modes share is tested in tests/level.
class UiFlow : public ::testing::Test, public testing::DrivingScene {
 protected:
  void build(int level) {
    store.setInt("CurrentTrackLevel", level);
    loadLevel([](Scene& s) { addUi(s); });
  }
};

TEST_F(UiFlow, EveryGameOverReportsAndShowsThePanelOneAndAHalfSecondsLater) {
  build(2);
  ui().GameOver();
  run(1.0);
  // The second call comes 1.0 s into the first one's wait. The panel is still hidden at 1.4 s and
  // shown at 1.6 s, so a repeated game over is reported again but does not restart the delay.
  ui().GameOver();
  EXPECT_EQ(count("L_F_2"), 2);
  run(0.4);
  EXPECT_FALSE(shown("UI/GameOver"));
  run(0.2);
  EXPECT_TRUE(shown("UI/GameOver"));
  EXPECT_EQ(engine.time().timeScale, 1.0f);
}

TEST_F(UiFlow, DetachingShowsTheCameraUntilThePlayerDrivesOnThenTheWagonsGo) {
  build(0);
  ui().EnableDetatchButton();
  EXPECT_TRUE(shown("UI/DetachButton"));
  ui().DisableDetatchButton();
  EXPECT_FALSE(shown("UI/DetachButton"));
  EXPECT_FALSE(shown("UI/Area0"));
  EXPECT_TRUE(shown("UI/DetachCam"));
  EXPECT_TRUE(shown("UI/ForwardHint"));
  run(5);  // waits for the throttle
  EXPECT_TRUE(shown("UI/DetachCam"));
  ui().joystick->value.y = 0.4f;
  frames(1);
  EXPECT_FALSE(shown("UI/ForwardHint"));
  EXPECT_FALSE(ui().hasDetached);
  // With the throttle frame, 0.9 s stays under a second and the next 0.2 s passes it, which
  // brackets the switch from camera to wreck.
  run(0.9);
  EXPECT_TRUE(shown("UI/DetachCam"));
  run(0.2);
  EXPECT_FALSE(shown("UI/DetachCam"));
  EXPECT_TRUE(shown("UI/Wreck1"));
  run(2.0);
  EXPECT_FALSE(shown("UI/Wreck0"));
  EXPECT_FALSE(shown("UI/Wreck1"));
}

TEST_F(UiFlow, GameManagerCapsTheFrameRateTogglesSpeedAndShowsItsGameOver) {
  store.setInt("Mode", 7);
  loadLevel([](Scene& s) {
    auto& g = s.createObject("Game").add<GameManager>();
    g.player = &s.createObject("Player");
    g.mobileUI = &s.createObject("Controls");
    g.gameOverPanel = &s.createObject("GameOver");
    g.gameOverPanel->setActive(false);
  });
  EXPECT_EQ(store.getInt("Mode"), 7);  // an existing value is kept
  EXPECT_EQ(engine.time().targetFrameRate, 60);
  auto& g = *scene().findOne<GameManager>();
  // Only a scale of exactly 1 goes to 2; paused (0) and slowed (0.5) games return to 1 just as a
  // doubled one does.
  for (auto [before, after] : {std::pair{1.0f, 2.0f}, std::pair{2.0f, 1.0f}, std::pair{0.0f, 1.0f}, std::pair{0.5f, 1.0f}}) {
    engine.time().timeScale = before;
    g.ToggleSpeed();
    EXPECT_EQ(engine.time().timeScale, after) << before;
  }
  g.GameOver();
  EXPECT_FALSE(shown("Player"));
  EXPECT_FALSE(shown("Controls"));
  EXPECT_TRUE(shown("GameOver"));

  store.deleteKey("Mode");
  loadLevel([](Scene& s) { s.createObject("Game").add<GameManager>(); });
  // getInt alone could not tell a stored 0 from a missing key, so the key's presence is checked
  // first.
  EXPECT_TRUE(store.hasKey("Mode"));
  EXPECT_EQ(store.getInt("Mode"), 0);
}

}  // namespace
}  // namespace railhead
