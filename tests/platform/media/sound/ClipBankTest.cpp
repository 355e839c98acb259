#include "platform/media/sound/ClipBank.h"

#include <gtest/gtest.h>

namespace railhead {
namespace {

// Clips of one sample that take three slices each to make.
template <int Value>
ClipJob slow() {
  co_await ClipJob::Slice{};
  co_await ClipJob::Slice{};
  SoundClip c;
  c.samples = {static_cast<int16_t>(Value)};
  co_return c;
}

ClipBank bank() { return ClipBank({{"click", slow<1>}, {"horn", slow<2>}, {"music", slow<3>}}); }

TEST(ClipBank, MakesNothingUntilAskedAndTheClipsWantedFirst) {
  ClipBank b = bank();
  EXPECT_EQ(b.find("music"), 2);
  EXPECT_EQ(b.find("whistle"), -1);
  EXPECT_FALSE(b.made(0));

  // The click is begun, then the music is wanted: it overtakes the half-made click.
  int id = -1;
  SoundClip clip;
  EXPECT_FALSE(b.step(id, clip));
  b.want(2);
  std::vector<int> order;
  while (!b.allMade()) {
    if (b.step(id, clip)) {
      order.push_back(id);
      EXPECT_EQ(clip.samples.at(0), id + 1) << "each clip from its own recipe";
    }
  }
  EXPECT_EQ(order, (std::vector<int>{2, 0, 1}));
}

TEST(ClipBank, AClipNeededNowIsMadeWholeAndLeavesTheQueue) {
  ClipBank b = bank();
  int id = -1;
  SoundClip clip;
  b.step(id, clip);  // the click begun
  EXPECT_EQ(b.makeNow(0).samples.at(0), 1);
  EXPECT_EQ(b.makeNow(1).samples.at(0), 2);
  EXPECT_TRUE(b.made(0) && b.made(1));
  int steps = 0;
  while (!b.step(id, clip)) ++steps;
  EXPECT_EQ(id, 2);
  EXPECT_EQ(steps, 2);
  EXPECT_TRUE(b.allMade());
  EXPECT_FALSE(b.step(id, clip));
}

}  // namespace
}  // namespace railhead
