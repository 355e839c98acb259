#include <gtest/gtest.h>

#include <cmath>

#include "render/FrameHarness.h"
#include "state/Keys.h"

namespace railhead {
namespace {

using testing::FrameHarness;
using testing::Rgb;

bool skyLike(Rgb c) { return c.b > 150 && c.b > c.r + 30; }
bool grassLike(Rgb c) { return c.g > c.r + 20 && c.g > c.b + 20; }
bool redLike(Rgb c) { return c.r > 120 && c.r > c.g * 2 && c.r > c.b * 2; }
bool whiteLike(Rgb c) { return c.r > 230 && c.g > 230 && c.b > 230; }
bool yellowLike(Rgb c) { return c.r > 200 && c.g > 160 && c.b < 90; }
bool magentaLike(Rgb c) { return c.r > 200 && c.b > 200 && c.g < 80; }

TEST(RenderedFrame, KnownSceneShowsSkyGroundShapesAndInterface) {
  FrameHarness frame(960, 540);
  ASSERT_TRUE(frame.ready());
  frame.loadFile(RAILHEAD_SOURCE_DIR "/tests/render/look.json");
  frame.render("look");

  // The camera looks level from 2 m up: sky above the middle, grass below, the box ahead.
  EXPECT_TRUE(skyLike(frame.at(480, 150)));
  EXPECT_TRUE(grassLike(frame.at(200, 500)));
  EXPECT_TRUE(redLike(frame.at(480, 270)));
  // The title is drawn as letters: white pixels in its box, but far from all of them.
  int white = frame.count(200, 15, 560, 90, whiteLike);
  EXPECT_GT(white, 1500);
  EXPECT_LT(white, 560 * 90 / 2);
  // The canvas is laid out for 1280 x 720, so here one unit is 0.75 px.
  // The bar (300 x 30 px) is half filled from the left.
  EXPECT_GT(frame.count(32, 480, 100, 20, yellowLike), 1800);
  EXPECT_EQ(frame.count(210, 480, 100, 20, yellowLike), 0);
  // The star icon covers its middle, not its corners.
  EXPECT_TRUE(yellowLike(frame.at(960 - 30 - 45, 540 - 30 - 45)));
  EXPECT_FALSE(yellowLike(frame.at(960 - 30 - 88, 540 - 30 - 88)));
  // The panel that starts hidden is not drawn at all.
  EXPECT_EQ(frame.count(0, 0, 960, 540, magentaLike), 0);
}

TEST(RenderedFrame, TheLowSettingDrawsTheWorldAtHalfTheScaleAndTheInterfaceAsSharpAsHigh) {
  // The title's letters, pixel by pixel, at the High and the Low setting.
  std::vector<bool> letters[2];
  float scales[2] = {};
  for (int low = 0; low < 2; ++low) {
    FrameHarness frame(960, 540);
    ASSERT_TRUE(frame.ready());
    frame.store.setInt("Graphics", low ? 2 : 1);
    frame.loadFile(RAILHEAD_SOURCE_DIR "/tests/render/look.json");
    frame.render(low ? "look-low" : "look-high");
    scales[low] = frame.renderer().stats().worldScale;
    for (int y = 15; y < 105; ++y)
      for (int x = 200; x < 760; ++x) letters[low].push_back(whiteLike(frame.at(x, y)));
    // The world still shows what it shows at every pixel: sky, grass and the box.
    EXPECT_TRUE(skyLike(frame.at(480, 150))) << low;
    EXPECT_TRUE(grassLike(frame.at(200, 500))) << low;
    EXPECT_TRUE(redLike(frame.at(480, 270))) << low;
  }
  EXPECT_EQ(scales[0], 1.0f);
  EXPECT_EQ(scales[1], 0.5f);
  int white = 0, differ = 0;
  for (size_t i = 0; i < letters[0].size(); ++i) {
    white += letters[0][i];
    differ += letters[0][i] != letters[1][i];
  }
  EXPECT_GT(white, 1500);
  EXPECT_LT(differ, white / 50);  // the letters' edges may round a pixel differently, no more
}

TEST(RenderedFrame, TheRailwayShowcaseDrawsInAFewBatchedCalls) {
  FrameHarness frame(960, 540);
  ASSERT_TRUE(frame.ready());
  frame.loadFile(RAILHEAD_SOURCE_DIR "/assets/prefabs/showcase.json");
  frame.render("showcase");
  const FrameStats& stats = frame.renderer().stats();
  // Hundreds of shapes, one call per shape kind and surface, one per track, one for the UI.
  EXPECT_GT(stats.instances, 250);
  EXPECT_LE(stats.drawCalls, 30);
  EXPECT_GT(stats.culled, 0);  // the trees behind the camera are never sent
  // The speed readout (white, 64 units at 0.5 px each) is drawn; the hidden pause panel is not.
  EXPECT_GT(frame.count(400, 20, 160, 60, whiteLike), 300);
  EXPECT_EQ(frame.count(0, 0, 960, 540, magentaLike), 0);
}

TEST(RenderedFrame, MapViewFillsWithTheCameraBackground) {
  FrameHarness frame(960, 540);
  ASSERT_TRUE(frame.ready());
  frame.loadFile(RAILHEAD_SOURCE_DIR "/tests/render/widgets.json");
  frame.render("map");
  // Straight down on a 4 m box in a 20 m tall view: a blue square in the middle, 108 px across.
  Rgb background = frame.at(700, 270), middle = frame.at(480, 270);
  EXPECT_NEAR(background.r, 0x20, 2);
  EXPECT_NEAR(background.g, 0x30, 2);
  EXPECT_NEAR(background.b, 0x40, 2);
  EXPECT_GT(middle.b, 150);
  EXPECT_LT(middle.r, 80);
  auto blue = [](Rgb c) { return c.b > 150 && c.r < 80; };
  EXPECT_TRUE(blue(frame.at(480 + 50, 270)));
  EXPECT_FALSE(blue(frame.at(480 + 58, 270)));
}

TEST(RenderedFrame, APressedButtonDarkensAndSinksInAndAFieldBeingTypedIntoShowsItsCaret) {
  FrameHarness frame(960, 540);
  ASSERT_TRUE(frame.ready());
  frame.loadFile(RAILHEAD_SOURCE_DIR "/tests/render/widgets.json");
  frame.render("widgets");
  Rgb idle = frame.at(120, 60);
  ASSERT_EQ(frame.at(23, 60).r, idle.r);  // the button spans x 20..220
  // The caret would stand right after "Ann", in the field's middle row.
  auto dark = [](Rgb c) { return c.r < 90 && c.g < 90 && c.b < 90; };
  int caretBefore = frame.count(102, 455, 30, 50, dark);

  InputFeed press;
  press.mousePosition = Vec2(120, 540 - 60);  // the input layer counts from the bottom
  press.mouseButtons[0] = true;
  frame.frames(1, press);
  frame.render("button-pressed");
  Rgb pressed = frame.at(120, 60);
  EXPECT_LT(pressed.r, idle.r - 20);
  EXPECT_LT(pressed.g, idle.g - 20);
  // Sunk in about its centre, the button no longer covers x 23, just inside its idle edge.
  EXPECT_NE(frame.at(23, 60).r, pressed.r);

  InputFeed release;
  release.mousePosition = press.mousePosition;
  frame.frames(1, release);
  // With reduced motion the held button only darkens.
  frame.engine().store().setInt(keys::ReducedMotion, 1);
  frame.frames(1, press);
  frame.render("button-pressed-still");
  EXPECT_EQ(frame.at(23, 60).r, pressed.r);
  frame.frames(1, release);
  frame.engine().store().setInt(keys::ReducedMotion, 0);
  InputFeed focus;
  focus.mousePosition = Vec2(300, 60);
  focus.mouseButtons[0] = true;
  frame.frames(1, focus);
  focus.mouseButtons[0] = false;
  frame.frames(1, focus);
  // The caret blinks on real time: draw a frame in its shown half-second.
  while (std::fmod(frame.engine().time().unscaledTime, 1.0) > 0.5) frame.frames(1, focus);
  frame.render("field-typing");
  EXPECT_GT(frame.count(102, 455, 30, 50, dark), caretBefore + 40);
  EXPECT_EQ(frame.at(120, 60).r, idle.r);  // the button is up again
}

}  // namespace
}  // namespace railhead

namespace railhead {
namespace {

TEST(RenderedFrame, AStillScreenKeepsItsFingerprintAndAnyChangeMovesIt) {
  testing::FrameHarness frame(960, 540);
  ASSERT_TRUE(frame.ready());
  frame.loadFile(RAILHEAD_SOURCE_DIR "/tests/render/widgets.json");
  auto print = [&frame](int width = 960) {
    frame.renderer().prepare(frame.engine(), width, 540);
    return frame.renderer().fingerprint(width, 540);
  };
  uint64_t still = print();
  frame.frames(5);
  EXPECT_EQ(print(), still);  // nothing moves: the host may keep its picture
  EXPECT_NE(print(950), still);  // a resized window draws again
  InputFeed press;
  press.mousePosition = Vec2(120, 540 - 60);
  press.mouseButtons[0] = true;
  frame.frames(1, press);
  EXPECT_NE(print(), still);  // the pressed button darkens
}

}  // namespace
}  // namespace railhead
