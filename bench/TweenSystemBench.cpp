// 500 tweens running at once (scales, slides and rotations): the cost of one frame.
#include <benchmark/benchmark.h>

#include <string>

#include "support/TweenFixture.h"

namespace railhead {
namespace {

void BM_FiveHundredTweensOneFrame(benchmark::State& state) {
  testing::TweenFixture host;
  host.load([](Scene& s) {
    for (int i = 0; i < 500; ++i) s.createObject("Element" + std::to_string(i));
  });
  // Long enough that none completes while measured.
  const float duration = 1e7f;
  int i = 0;
  for (auto& object : host.scene().objects()) {
    Transform* t = &object->transform();
    switch (i++ % 3) {
      case 0: host.tweens.tweenLocalScale(t, Vec3(2.0f), duration).setEase(Ease::OutBack); break;
      case 1: host.tweens.tweenLocalX(t, 100.0f, duration); break;
      default: host.tweens.tweenRotation(t, Vec3(0, 90, 10), duration).setEase(Ease::InOutSine); break;
    }
  }
  for (auto _ : state) host.engine.frame(1.0 / 60.0);
  state.SetLabel(std::to_string(host.tweens.runningCount()) + " tweens");
}
BENCHMARK(BM_FiveHundredTweensOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace railhead
