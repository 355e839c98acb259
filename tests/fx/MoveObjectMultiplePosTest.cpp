#include "fx/MoveObjectMultiplePos.h"

#include <gtest/gtest.h>

#include "platform/ui/RectTransform.h"
#include "support/TweenFixture.h"

namespace railhead {
namespace {

class MultiplePositions : public ::testing::Test, public testing::TweenFixture {
 protected:
  void build(int currentTargetPos, std::vector<Vec2> positions = {{0, 0}, {10, 0}, {20, 0}}) {
    load([&](Scene& s) {
      auto& o = s.createObject("Element");
      element = &o.add<RectTransform>();
      element->anchoredPosition = Vec2(-50.0f);
      mover = &o.add<MoveObjectMultiplePos>();
      mover->positions = positions;
      mover->currentTargetPos = currentTargetPos;
      mover->ease = Ease::Linear;
    });
  }
  // The anchored position at the end of each of the next legs.
  std::vector<float> legEnds(int legs) {
    std::vector<float> ends;
    for (int i = 0; i < legs; ++i) {
      run(0.25);
      ends.push_back(element->anchoredPosition.x);
    }
    return ends;
  }
  RectTransform* element = nullptr;
  MoveObjectMultiplePos* mover = nullptr;
};

TEST_F(MultiplePositions, FirstVisibleLegGoesToTheEntryAfterTheScenesIndex) {
  build(0);
  EXPECT_EQ(legEnds(5), (std::vector<float>{10, 20, 0, 10, 20}));
}

// Shown again, it starts a fresh chain and the earlier one stops after the leg it is on, so the
// index is not advanced by two chains taking turns.
TEST_F(MultiplePositions, ShownAgainItRunsOneChainInIndexOrder) {
  build(0);
  EXPECT_EQ(legEnds(2), (std::vector<float>{10, 20}));
  // The leg towards 0 had just begun; the fresh chain's leg towards the next entry overrides it.
  mover->gameObject().setActive(false);
  mover->gameObject().setActive(true);
  EXPECT_EQ(legEnds(5), (std::vector<float>{10, 20, 0, 10, 20}));
}

TEST_F(MultiplePositions, IndexOutOfRangeFallsBackToTheFirstEntryAndNoPositionsMovesNothing) {
  build(7);
  EXPECT_EQ(legEnds(2), (std::vector<float>{10, 20}));
  build(0, {});
  EXPECT_EQ(legEnds(1), (std::vector<float>{-50}));
}

}  // namespace
}  // namespace railhead
