#include <gtest/gtest.h>

#include "render/FrameHarness.h"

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

}  // namespace
}  // namespace railhead
