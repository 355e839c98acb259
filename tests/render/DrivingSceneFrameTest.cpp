// The shipped driving scene drawn offscreen: what a player sees during the intro and once a
// level runs.
#include <gtest/gtest.h>

#include "app/common/GameAssets.h"
#include "driving/TrackLevelsManager.h"
#include "render/FrameHarness.h"

namespace railhead {
namespace {

using testing::FrameHarness;
using testing::Rgb;

bool skyLike(Rgb c) { return c.b > 150 && c.b > c.r + 30; }
bool grassLike(Rgb c) { return c.g > c.r + 20 && c.g > c.b + 20; }
bool autumnLike(Rgb c) { return c.r > c.g + 20 && c.g > c.b + 30; }
bool brakeLike(Rgb c) { return c.r > 150 && c.r > c.g * 2 && c.r > c.b * 2; }
bool amberLike(Rgb c) { return c.r > 200 && c.g > 130 && c.g < 200 && c.b < 110; }

// The canvas is laid out for 1920 x 1080; at 960 x 540 one unit is half a pixel. The brake
// button stands 170 x 190 units in from the bottom-right corner, the skip button 200 x 110.
constexpr int kW = 960, kH = 540;

class DrivingSceneFrame : public ::testing::Test {
 protected:
  void start(FrameHarness& frame, int level) {
    frame.store.setInt("CurrentTrackLevel", level);
    installGameScenes(frame.engine(), assetsFolder());
    frame.loadScene(1);
  }
  static int brakePixels(const FrameHarness& f) { return f.count(kW - 85 - 30, kH - 95 - 30, 60, 60, brakeLike); }
};

TEST_F(DrivingSceneFrame, TheIntroShowsTheStationSceneAndItsSkipButtonInsteadOfTheControls) {
  FrameHarness frame(kW, kH);
  ASSERT_TRUE(frame.ready());
  start(frame, 0);
  frame.frames(30);
  frame.render("driving-intro");
  EXPECT_GT(frame.count(kW - 100 - 40, kH - 55 - 15, 80, 30, amberLike), 1500);
  EXPECT_EQ(brakePixels(frame), 0);
}

TEST_F(DrivingSceneFrame, ARunningLevelShowsSkyItsOwnGroundTheTrainAndTheControls) {
  struct Case {
    int level;
    bool (*ground)(Rgb);
  };
  for (Case c : {Case{0, grassLike}, Case{4, autumnLike}}) {
    FrameHarness frame(kW, kH);
    ASSERT_TRUE(frame.ready());
    start(frame, c.level);
    frame.engine().scene()->findOne<TrackLevelsManager>()->SkipAnimation();
    frame.frames(5);
    frame.render("driving-level" + std::to_string(c.level));
    EXPECT_GT(brakePixels(frame), 1200) << c.level;
    EXPECT_TRUE(skyLike(frame.at(kW / 2, 160))) << c.level;
    // The ground of the level's look fills the lower sides of the view, either side of the track.
    EXPECT_GT(frame.count(330, 300, 80, 60, c.ground), 3000) << c.level;
    EXPECT_GT(frame.count(560, 300, 80, 60, c.ground), 3000) << c.level;
    // The train seen from behind stands in the middle, below the horizon: neither sky nor ground.
    int train = frame.count(kW / 2 - 20, 250, 40, 60, [&](Rgb p) { return !skyLike(p) && !c.ground(p); });
    EXPECT_GT(train, 1500) << c.level;
    // Kilometres of track and scenery stand in the level; the view sends the GPU only the
    // pieces it looks at, the distant ones plainer (bench/render-views finds each level's worst).
    EXPECT_LT(frame.renderer().stats().triangles, 40000) << c.level;
  }
}

}  // namespace
}  // namespace railhead
