// One frame's worth of store writes made durable in the SQLite file (the commit at frame end).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/store/native/SqliteStoreBackend.h"
#include "support/TempDir.h"

namespace railhead {
namespace {

void BM_CommitFrameOf100Writes(benchmark::State& state) {
  testing::TempDir dir;
  std::string error;
  auto backend = SqliteStoreBackend::open(dir.file("railhead.db"), error);
  if (!backend) {
    state.SkipWithError(error.c_str());
    return;
  }
  KeyValueStore store(std::move(backend));
  std::vector<std::string> keys;
  for (int i = 0; i < 100; ++i) keys.push_back("Key" + std::to_string(i));
  int32_t frame = 0;
  for (auto _ : state) {
    ++frame;
    for (auto& key : keys) store.setInt(key, frame);
    if (!store.commitFrame()) state.SkipWithError("commit refused");
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_CommitFrameOf100Writes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace railhead
