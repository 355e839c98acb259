// Our stored call (Callable) against std::function, on the jobs the game gives a stored call: a
// registry entry made once and called on every load, a listener copied before each raise, a
// tween's completion made and dropped. The two template arguments pick the holder; each job runs
// with a small target (a pointer, kept inside) and a large one (a string, kept on the heap).
// bench/stored-call-size compares what the two cost in code, the other half of the choice.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/base/Callable.h"

namespace railhead {
namespace {

template <class Holder, bool kLarge>
Holder makeCall(int& counter) {
  if constexpr (kLarge) {
    std::string word = "a name longer than any small buffer";
    return [&counter, word](int x) { return counter += x + static_cast<int>(word.size()); };
  } else {
    return [&counter](int x) { return counter += x; };
  }
}

// One call through a held target: the cost every registry read and every raise pays.
template <class Holder, bool kLarge>
void BM_StoredCallCall(benchmark::State& state) {
  int counter = 0;
  std::vector<Holder> calls;
  for (int i = 0; i < 64; ++i) calls.push_back(makeCall<Holder, kLarge>(counter));
  for (auto _ : state) {
    for (const Holder& call : calls) benchmark::DoNotOptimize(call(1));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(calls.size()));
  state.counters["bytes"] = static_cast<double>(sizeof(Holder));
}

// Made, copied (as a raise copies its list) and destroyed: what a tween's completion costs.
template <class Holder, bool kLarge>
void BM_StoredCallMakeCopyDrop(benchmark::State& state) {
  int counter = 0;
  for (auto _ : state) {
    Holder call = makeCall<Holder, kLarge>(counter);
    Holder copy = call;
    benchmark::DoNotOptimize(copy(1));
  }
  state.SetItemsProcessed(state.iterations());
}

using Ours = Callable<int(int)>;
using Standard = std::function<int(int)>;
BENCHMARK_TEMPLATE(BM_StoredCallCall, Ours, false);
BENCHMARK_TEMPLATE(BM_StoredCallCall, Standard, false);
BENCHMARK_TEMPLATE(BM_StoredCallCall, Ours, true);
BENCHMARK_TEMPLATE(BM_StoredCallCall, Standard, true);
BENCHMARK_TEMPLATE(BM_StoredCallMakeCopyDrop, Ours, false);
BENCHMARK_TEMPLATE(BM_StoredCallMakeCopyDrop, Standard, false);
BENCHMARK_TEMPLATE(BM_StoredCallMakeCopyDrop, Ours, true);
BENCHMARK_TEMPLATE(BM_StoredCallMakeCopyDrop, Standard, true);

}  // namespace
}  // namespace railhead
