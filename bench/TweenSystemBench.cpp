// 500 tweens running at once (scales, slides and rotations): the cost of one frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "support/TweenFixture.h"

namespace railhead {
namespace {

// Long enough that none completes while measured.
constexpr float kDuration = 1e7f;

void BM_FiveHundredTweensOneFrame(benchmark::State& state) {
  testing::TweenFixture host;
  host.load([](Scene& s) {
    for (int i = 0; i < 500; ++i) s.createObject("Element" + std::to_string(i));
  });
  int i = 0;
  for (auto& object : host.scene().objects()) {
    Transform* t = &object->transform();
    switch (i++ % 3) {
      case 0: host.tweens.tweenLocalScale(t, Vec3(2.0f), kDuration).setEase(Ease::OutBack); break;
      case 1: host.tweens.tweenLocalX(t, 100.0f, kDuration); break;
      default: host.tweens.tweenRotation(t, Vec3(0, 90, 10), kDuration).setEase(Ease::InOutSine); break;
    }
  }
  for (auto _ : state) host.engine.frame(1.0 / 60.0);
  state.SetLabel(std::to_string(host.tweens.runningCount()) + " tweens");
}
BENCHMARK(BM_FiveHundredTweensOneFrame)->Unit(benchmark::kMicrosecond);

// 500 rotation tweens on children of turned parents: each write takes the parent's turn out.
// With the argument 1 every parent is tweened too, after its child, so each frame's child turns
// are written again once the parents have moved.
void BM_FiveHundredChildRotationsOneFrame(benchmark::State& state) {
  const bool parentsTurn = state.range(0) != 0;
  testing::TweenFixture host;
  std::vector<Transform*> parents, children;
  host.load([&](Scene& s) {
    for (int i = 0; i < 500; ++i) {
      GameObject& parent = s.createObject("Holder" + std::to_string(i));
      parent.transform().setEulerAngles(Vec3(0, 40, 0));
      parents.push_back(&parent.transform());
      children.push_back(&s.createObject("Element", &parent).transform());
    }
  });
  for (int i = 0; i < 500; ++i) {
    host.tweens.tweenRotation(children[i], Vec3(0, 90, 10), kDuration).setEase(Ease::InOutSine);
    if (parentsTurn) host.tweens.tweenRotation(parents[i], Vec3(30, -60, 0), kDuration).setEase(Ease::Linear);
  }
  for (auto _ : state) host.engine.frame(1.0 / 60.0);
  state.SetLabel(std::to_string(host.tweens.runningCount()) + " tweens");
}
BENCHMARK(BM_FiveHundredChildRotationsOneFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace railhead
