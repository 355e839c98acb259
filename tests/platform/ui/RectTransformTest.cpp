/*
 * Checks how UI rectangles are placed, from the bare arithmetic up to a loaded scene. The first
 * tests pass a parent rectangle or a screen straight to a RectTransform or Canvas and compare the
 * returned rectangle or scale. The later ones build a small hierarchy under a canvas, change the
 * screen, the insets or a transform, and read back screenRect() in pixels. In all of them y grows
 * upwards, so the top edge of the screen has the larger value.
 */
#include "platform/ui/RectTransform.h"

#include "platform/ui/Canvas.h"
#include "support/UiFixture.h"

namespace railhead::testing {
namespace {

// The anchors mark out a span of the parent, sizeDelta is added to that span, and anchoredPosition
// shifts the pivot point. For the case with pivot (0.25, 0.75), x has a span of 400, so the width
// is 400 - 40 = 360; the pivot lands at 100 + 0.25 * 400 + 10 = 210 and the left edge at 210 -
// 0.25 * 360 = 120.
TEST(RectTransformLayout, PlacesTheRectangleByAnchorsPivotAndOffsets) {
  const Rect parent{{100, 50}, {500, 350}};  // 400 by 300
  struct Case {
    const char* name;
    Vec2 anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot;
    Vec2 unit;
    Rect expected;
  };
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 60}, {0.5f, 0.5f}, {1, 1}, {{250, 170}, {350, 230}}},
      {"bottom-left corner, pivot at its own corner", {0, 0}, {0, 0}, {10, 20}, {100, 60}, {0, 0}, {1, 1},
       {{110, 70}, {210, 130}}},
      {"top-right corner, pivot at its own top-right", {1, 1}, {1, 1}, {-10, -10}, {100, 60}, {1, 1}, {1, 1},
       {{390, 280}, {490, 340}}},
      {"stretched with an inset of 20", {0, 0}, {1, 1}, {0, 0}, {-40, -40}, {0.5f, 0.5f}, {1, 1},
       {{120, 70}, {480, 330}}},
      {"stretched across the top, 50 high", {0, 1}, {1, 1}, {0, 0}, {0, 50}, {0.5f, 1}, {1, 1},
       {{100, 300}, {500, 350}}},
      {"offsets and sizes scale with the canvas", {0, 0}, {0, 0}, {10, 20}, {100, 60}, {0, 0}, {2, 2},
       {{120, 90}, {320, 210}}},
      // An off-centre pivot under stretched anchors: the pivot is the point of the anchor span
      // the offset is measured from, and the point of the rectangle that lands there.
      {"stretched across the middle, pivot left of centre and high", {0, 0.5f}, {1, 0.5f}, {10, -5}, {-40, 60},
       {0.25f, 0.75f}, {1, 1}, {{120, 150}, {480, 210}}},
      {"stretched all over, pivot at the bottom-left, at twice the scale", {0, 0}, {1, 1}, {5, 5}, {-40, -40},
       {0, 0}, {2, 2}, {{110, 60}, {430, 280}}},
      {"stretched over the middle half, pivot at the right and low", {0.25f, 0}, {0.75f, 1}, {0, 0}, {20, -100},
       {1, 0.25f}, {1, 1}, {{180, 75}, {400, 275}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform r;
    r.anchorMin = c.anchorMin;
    r.anchorMax = c.anchorMax;
    r.anchoredPosition = c.anchoredPosition;
    r.sizeDelta = c.sizeDelta;
    r.pivot = c.pivot;
    // The unit multiplies offsets and sizes but not the anchors, which are fractions of the
    // parent: at unit 2 an offset of (10, 20) from the corner (100, 50) gives (120, 90).
    Rect got = r.rectIn(parent, c.unit);
    // Exact comparison works here because the anchors, pivots and units are fractions that floats
    // hold exactly.
    EXPECT_EQ(got.min, c.expected.min);
    EXPECT_EQ(got.max, c.expected.max);
  }
}

// Match 0 goes by the width and match 1 by the height. 2400x1080 gives 2400 / 1920 = 1.25 at match
// 0 and 1080 / 1080 = 1 at match 1. A portrait screen is measured against the reference turned on
// its side, so 1080x1920 gives 1 rather than 1080 / 1920. An empty screen gives 1, not 0.
TEST(CanvasScale, FollowsTheScreenInEitherOrientation) {
  struct Case {
    Vec2 screen;
    float match;
    float expected;
  };
  const Case cases[] = {
      {{1920, 1080}, 0.5f, 1.0f},  {{960, 540}, 0.5f, 0.5f},  {{1080, 1920}, 0.0f, 1.0f},
      {{1080, 1920}, 1.0f, 1.0f},  {{2400, 1080}, 0.0f, 1.25f}, {{2400, 1080}, 1.0f, 1.0f},
      {{1080, 2400}, 0.0f, 1.0f},  {{0, 0}, 0.5f, 1.0f},
  };
  Canvas canvas;
  canvas.referenceResolution = Vec2(1920, 1080);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y) + " match " + std::to_string(c.match));
    canvas.matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas.scaleFactor(c.screen), c.expected, 1e-5f);
  }
}

TEST(CanvasScale, LaysOutInDensityIndependentPixels) {
  Canvas canvas;
  canvas.referenceResolution = Vec2(1920, 1080);
  // A 3x phone lays out as its 844 x 390 dp, three pixels to the dp.
  float dp = canvas.scaleFactor(UiScreen::plain(Vec2(844, 390)));
  UiScreen phone{Vec2(2532, 1170), 3.0f, Rect{Vec2(0.0f), Vec2(2532, 1170)}};
  EXPECT_NEAR(canvas.scaleFactor(phone), 3.0f * dp, 1e-4f);
  // A floor under the unit holds on a smaller phone and leaves a larger one alone.
  canvas.minDpPerUnit = 0.375f;
  // This screen is 800 x 360 dp: its width ratio, 800 / 1920, is above the floor and its height
  // ratio, 360 / 1080, below it. The floor decides the expected result, 3 * 0.375 = 1.125 pixels
  // to the unit.
  UiScreen android{Vec2(2400, 1080), 3.0f, Rect{Vec2(0.0f), Vec2(2400, 1080)}};
  EXPECT_NEAR(canvas.scaleFactor(android), 3.0f * 0.375f, 1e-4f);
  EXPECT_NEAR(canvas.scaleFactor(phone), 3.0f * dp, 1e-4f);
}

class RectTransformTest : public UiFixture {};

// Portrait values replace only what they set: the size stays 100 by 100 from the landscape values.
// With safeArea on, the anchors work within the screen less its insets, so 90 off the right moves
// the right edge from 1920 to 1830, and 120 off the top moves the top edge from 1920 to 1800.
TEST_F(RectTransformTest, PortraitValuesRearrangeAndTheSafeAreaKeepsClearOfTheNotch) {
  RectTransform* pause = nullptr;
  load([&](Scene& s) {
    GameObject& root = canvas(s);
    GameObject& p = s.createObject("Pause", &root);
    pause = &p.add<RectTransform>();
    pause->anchorMin = pause->anchorMax = pause->pivot = Vec2(1, 1);  // top right in landscape
    pause->sizeDelta = Vec2(100, 100);
    pause->portrait.anchorMin = pause->portrait.anchorMax = Vec2(0, 1);  // top left in portrait
    pause->portrait.pivot = Vec2(0, 1);
    pause->safeArea = true;
  });
  struct Case {
    const char* name;
    Vec2 screen;
    SafeInsets insets;
    Rect expected;
  };
  const Case cases[] = {
      {"landscape", {1920, 1080}, {}, {{1820, 980}, {1920, 1080}}},
      {"landscape, notch on the right", {1920, 1080}, {0, 0, 90, 0}, {{1730, 980}, {1830, 1080}}},
      {"portrait takes its own corner", {1080, 1920}, {}, {{0, 1820}, {100, 1920}}},
      {"portrait under a status bar", {1080, 1920}, {0, 0, 0, 120}, {{0, 1700}, {100, 1800}}},
      {"insets that leave nothing are ignored", {1080, 1920}, {600, 0, 600, 0}, {{0, 1820}, {100, 1920}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The scene is loaded once for all the cases, so each one overwrites the insets, and an empty
    // entry clears those of the case before.
    feed.safeInsets = c.insets;
    setScreen(c.screen);
    EXPECT_EQ(pause->screenRect(), c.expected);
  }
}

// No portrait values are set here, so the landscape anchors have to hold in both orientations. At
// 540x960 the scale is 0.5: the 20 unit margin becomes 10 pixels and the button spans 480 to 530,
// while the bar is 540 - 50 = 490 wide, from 25 to 515.
TEST_F(RectTransformTest, ACornerWidgetStaysInItsCornerInPortraitAndLandscape) {
  RectTransform* pause = nullptr;
  RectTransform* bar = nullptr;
  load([&](Scene& s) {
    GameObject& root = canvas(s);
    GameObject& p = s.createObject("Pause", &root);
    pause = &p.add<RectTransform>();
    pause->anchorMin = pause->anchorMax = pause->pivot = Vec2(1, 1);
    pause->anchoredPosition = Vec2(-20, -20);
    pause->sizeDelta = Vec2(100, 100);
    GameObject& b = s.createObject("Bar", &root);
    bar = &b.add<RectTransform>();
    bar->anchorMin = Vec2(0, 0);
    bar->anchorMax = Vec2(1, 0);
    bar->pivot = Vec2(0.5f, 0);
    bar->sizeDelta = Vec2(-100, 80);
  });
  struct Case {
    Vec2 screen;
    Rect pause, bar;
  };
  const Case cases[] = {
      {{1920, 1080}, {{1800, 960}, {1900, 1060}}, {{50, 0}, {1870, 80}}},
      {{1080, 1920}, {{960, 1800}, {1060, 1900}}, {{50, 0}, {1030, 80}}},
      {{540, 960}, {{480, 900}, {530, 950}}, {{25, 0}, {515, 40}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y));
    setScreen(c.screen);
    EXPECT_EQ(pause->screenRect(), c.pause);
    EXPECT_EQ(bar->screenRect(), c.bar);
  }
}

TEST_F(RectTransformTest, ChildrenFollowTheirParentAndItsTransform) {
  GameObject* panel = nullptr;
  RectTransform* child = nullptr;
  load([&](Scene& s) {
    GameObject& root = canvas(s);
    panel = &s.createObject("Panel", &root);
    auto& r = panel->add<RectTransform>();
    r.sizeDelta = Vec2(400, 200);  // centred on the 1920x1080 screen: (760,440)-(1160,640)
    GameObject& c = s.createObject("Button", panel);
    child = &c.add<RectTransform>();
    child->anchorMin = child->anchorMax = child->pivot = Vec2(0, 0);
    child->anchoredPosition = Vec2(10, 10);
    child->sizeDelta = Vec2(50, 50);
  });
  // The parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(child->screenRect(), (Rect{{770, 450}, {820, 500}}));

  panel->transform().localPosition = Vec3(100, 0, 0);  // a slide tween moves the whole panel
  // No frame is run between moving the panel and this read, so the rectangle has to reflect the
  // transform as it stands now.
  EXPECT_EQ(child->screenRect(), (Rect{{870, 450}, {920, 500}}));

  // The slide is undone first so that the scale is measured alone. The child's offset and size
  // both double: 560 + 2 * 10 = 580 for its left edge, and 100 pixels across.
  panel->transform().localPosition = Vec3(0.0f);
  panel->transform().localScale = Vec3(2, 2, 1);  // grown about its centre: (560,340)-(1360,740)
  EXPECT_EQ(child->screenRect(), (Rect{{580, 360}, {680, 460}}));
}

}  // namespace
}  // namespace railhead::testing
