// One whole frame of a scene whose components all have an every-frame handler.
#include <benchmark/benchmark.h>

#include "platform/scene/Engine.h"
#include "platform/base/Log.h"
#include "platform/store/KeyValueStore.h"

namespace railhead {
namespace {

struct Ticker final : Component {
  int ticks = 0;
  void update() override { ++ticks; }
};

void BM_FrameOfEveryFrameHandlers(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Log::setConsoleEcho(false);
  KeyValueStore store;
  Engine engine(store);
  engine.setSceneBuilder(0, [count](Scene& s, std::string&) {
    for (int i = 0; i < count; ++i) s.createObject("Ticker").add<Ticker>();
    return true;
  });
  engine.loadScene(0);
  engine.frame(1.0 / 60.0);  // switch-in and every on start
  for (auto _ : state) engine.frame(1.0 / 60.0);
  // The time of a frame shared out among its components.
  state.counters["per_component"] =
      benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOfEveryFrameHandlers)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace railhead
