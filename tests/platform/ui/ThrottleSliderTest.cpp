#include "platform/ui/ThrottleSlider.h"

#include "support/UiFixture.h"

namespace railhead::testing {
namespace {

TEST(ThrottleSliderValue, IsTheOffsetOverTheRadiusWithinLengthOneAndOutsideTheDeadZone) {
  struct Case {
    Vec2 offset;
    float deadZone;
    SliderAxis axis;
    Vec2 expected;
  };
  const Case cases[] = {
      {{0, 50}, 0.0f, SliderAxis::Both, {0, 0.5f}},
      {{0, -100}, 0.0f, SliderAxis::Both, {0, -1}},
      {{0, 300}, 0.0f, SliderAxis::Both, {0, 1}},           // past the rim: held at length 1
      {{300, 400}, 0.0f, SliderAxis::Both, {0.6f, 0.8f}},   // the direction is kept
      {{0, 10}, 0.2f, SliderAxis::Both, {0, 0}},            // inside the dead zone
      {{0, 20}, 0.2f, SliderAxis::Both, {0, 0}},            // on its edge
      {{0, 30}, 0.2f, SliderAxis::Both, {0, 0.3f}},         // past it: the plain ratio
      {{80, 30}, 0.0f, SliderAxis::Vertical, {0, 0.3f}},    // a vertical slider ignores sideways
      {{80, 30}, 0.0f, SliderAxis::Horizontal, {0.8f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.offset.x) + "," + std::to_string(c.offset.y) + " dead zone " +
                 std::to_string(c.deadZone));
    Vec2 v = ThrottleSlider::valueForOffset(c.offset, 100.0f, c.deadZone, c.axis);
    EXPECT_NEAR(v.x, c.expected.x, 1e-6f);
    EXPECT_NEAR(v.y, c.expected.y, 1e-6f);
  }
  EXPECT_EQ(ThrottleSlider::valueForOffset({0, 50}, 0.0f, 0.0f, SliderAxis::Both), Vec2(0.0f))
      << "a slider without a radius stays at rest";
}

class ThrottleSliderTest : public UiFixture {
 protected:
  // A base of radius 100 canvas units at `kBase` on a canvas drawn at half size, with a handle.
  void loadSlider() {
    load([this](Scene& s) {
      GameObject& root = canvas(s);
      root.get<Canvas>()->referenceResolution = Vec2(3840, 2160);
      GameObject& base = image(s, root, "Joystick", kBase * 2.0f, Vec2(200, 200));
      slider = &base.add<ThrottleSlider>();
      slider->radius = 100;
      GameObject& knob = s.createObject("Handle", &base);
      slider->handle = &knob.add<RectTransform>();
      knob.add<Image>();
    });
  }
  static constexpr Vec2 kBase{300, 300};  // on screen
  ThrottleSlider* slider = nullptr;
};

TEST_F(ThrottleSliderTest, DraggingSetsTheValueAndLiftingKeepsIt) {
  loadSlider();
  finger(kBase + Vec2(0, 10));  // lands on the handle, a child of the base
  EXPECT_NEAR(slider->vertical(), 0.2f, 1e-5f);
  finger(kBase + Vec2(0, 25));  // 25 px is half the radius at half scale
  EXPECT_NEAR(slider->vertical(), 0.5f, 1e-5f);
  finger(kBase + Vec2(0, 400));  // far off the base: still this press
  EXPECT_NEAR(slider->vertical(), 1.0f, 1e-5f);
  finger(kBase + Vec2(0, -30));
  EXPECT_NEAR(slider->vertical(), -0.6f, 1e-5f);
  EXPECT_NEAR(slider->handle->anchoredPosition.y, -60.0f, 1e-4f) << "value times radius, canvas units";
  lift();
  frames(3);
  EXPECT_NEAR(slider->vertical(), -0.6f, 1e-5f);
  EXPECT_EQ(slider->screenPointFor(-0.6f), kBase + Vec2(0, -30));
  EXPECT_NEAR(slider->handle->anchoredPosition.y, -60.0f, 1e-4f);
}

TEST_F(ThrottleSliderTest, SettingTheValueMovesTheHandleOnlyWhenAskedToSnap) {
  loadSlider();
  finger(kBase + Vec2(0, 40));
  lift();
  slider->setValue(0.0f);
  EXPECT_EQ(slider->value, Vec2(0.0f));
  EXPECT_NEAR(slider->handle->anchoredPosition.y, 80.0f, 1e-4f);
  slider->setValueAndSnap(0.0f);
  EXPECT_EQ(slider->handle->anchoredPosition, Vec2(0.0f));
  slider->setValueAndSnap(3.0f);
  EXPECT_EQ(slider->vertical(), 1.0f);
}

}  // namespace
}  // namespace railhead::testing
