/*
 * Runs the sliding components on a single UI element and reads its horizontal anchored position
 * after known stretches of game time. Linear easing makes the midpoints easy to predict, such as
 * 50 after half of a one-second slide to 100.
 */
#include "fx/MoveObject.h"

#include <gtest/gtest.h>

#include "fx/MoveObjectBnF.h"
#include "platform/ui/RectTransform.h"
#include "support/TweenFixture.h"

namespace railhead {
namespace {

// A panel element placed by the scene at (0, 0) that slides to (100, 0).
class SlidingElements : public ::testing::Test, public testing::TweenFixture {
 protected:
  // The fields are set inside the scene builder, before any frame runs. The pointer captured there
  // is what lets the component be returned once loading is done.
  template <class T>
  T& build() {
    T* made = nullptr;
    load([&](Scene& s) {
      auto& o = s.createObject("Element");
      element = &o.add<RectTransform>();
      made = &o.add<T>();
      made->finalPos = Vec2(100.0f, 0.0f);
      made->ease = Ease::Linear;
    });
    return *made;
  }
  float x() const { return element->anchoredPosition.x; }
  RectTransform* element = nullptr;
};

TEST_F(SlidingElements, MoveObjectSlidesInWhenShownAndBackWhenHidden) {
  auto& mover = build<MoveObject>();
  EXPECT_EQ(mover.thisTransform, element);
  run(0.5);
  EXPECT_NEAR(x(), 50.0f, 1e-3);
  run(0.5);
  EXPECT_FLOAT_EQ(x(), 100.0f);

  mover.gameObject().setActive(false);
  run(1.0);
  EXPECT_FLOAT_EQ(x(), 0.0f);  // back where the scene put it, while hidden
  mover.gameObject().setActive(true);
  run(1.0);
  EXPECT_FLOAT_EQ(x(), 100.0f);
}

TEST_F(SlidingElements, MoveObjectBnFGoesBackAndForthOneLegPerDuration) {
  build<MoveObjectBnF>();
  // Each entry is the end of a 0.25 s leg: out to 100, back to 0, and so on for 1.25 s.
  const float expected[] = {100.0f, 0.0f, 100.0f, 0.0f, 100.0f};
  for (float at : expected) {
    run(0.25);
    EXPECT_FLOAT_EQ(x(), at);
  }
}

TEST_F(SlidingElements, AnElementWithoutRectTransformStaysPut) {
  load([](Scene& s) { s.createObject("Bare").add<MoveObject>().finalPos = Vec2(5.0f); });
  run(1.5);
  EXPECT_EQ(tweens.runningCount(), 0u);
}

}  // namespace
}  // namespace railhead
