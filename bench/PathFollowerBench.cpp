// 50 trains of 4 cars running on their own curved tracks: the cost of one frame that holds one
// physics step (the most a 60-frames-a-second frame holds).
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "platform/spline/PathFollower.h"
#include "platform/spline/Spline.h"
#include "support/EngineFixture.h"

namespace railhead {
namespace {

void buildTrains(Scene& s) {
  for (int train = 0; train < 50; ++train) {
    auto& track = s.createObject("Track" + std::to_string(train)).add<Spline>();
    track.closed = true;
    for (int k = 0; k < 12; ++k) {
      float a = glm::radians(30.0f * static_cast<float>(k));
      float r = 30.0f + 5.0f * static_cast<float>(k % 3);  // bends of different tightness
      track.points.push_back({r * std::cos(a), 0.1f * static_cast<float>(train), r * std::sin(a)});
    }
    auto& root = s.createObject("Train" + std::to_string(train));
    for (int car = 0; car < 4; ++car) {
      auto& follower = s.createObject("Car" + std::to_string(car), &root).add<PathFollower>();
      follower.setSpline(&track);
      follower.setStartPosition(0.02f * static_cast<float>(4 - car));
      follower.setFollowSpeed(8.0f);
      follower.endBehaviour = EndBehaviour::Loop;
    }
  }
}

void BM_FiftyTrainsOneFrame(benchmark::State& state) {
  testing::EngineFixture host;
  host.load(buildTrains);
  for (auto _ : state) host.engine.frame(Time::fixedDeltaTime);
  state.SetLabel("200 followers, one physics step");
}
BENCHMARK(BM_FiftyTrainsOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace railhead
