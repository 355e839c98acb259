// Physics costs per step and per query, against the frame budget of a mid-range phone.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "workloads/PhysicsScenes.h"

// Every heap allocation of the program, so a benchmark can report how many a step makes
// (none, once the world has warmed up).
static std::atomic<long> gAllocations{0};

// Reached through pointers the compiler cannot see through, so it does not pair this new with
// the library's delete and warn about a mismatch that is none (both end in malloc and free).
static void* (*volatile gMalloc)(std::size_t) = std::malloc;
static void (*volatile gFree)(void*) = std::free;

void* operator new(std::size_t size) {
  ++gAllocations;
  if (void* p = gMalloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { gFree(p); }
void operator delete(void* p, std::size_t) noexcept { gFree(p); }

namespace railhead {
namespace {

using bench::GridWorkload;
using bench::PhysicsHost;
using bench::TrackWorkload;

void BM_PhysicsStep200Movers50Triggers(benchmark::State& state) {
  TrackWorkload track;
  PhysicsHost host([&](Scene& s) { track.build(s); });
  // Warm up: a full lap of the cars, so every buffer has seen its largest size.
  for (int i = 0; i < 1000; ++i) host.world.physicsStep(host.scene(), 0.02f);
  long allocationsBefore = gAllocations;
  for (auto _ : state) {
    track.advanceCars();
    host.world.physicsStep(host.scene(), 0.02f);
  }
  state.counters["allocations/step"] =
      double(gAllocations - allocationsBefore) / double(std::max<int64_t>(1, int64_t(state.iterations())));
}
BENCHMARK(BM_PhysicsStep200Movers50Triggers);

// 1: a camera ray onto a box; 2: one through the map that misses; 0: one away from it.
void BM_Raycast500Colliders(benchmark::State& state) {
  GridWorkload grid;
  PhysicsHost host([&](Scene& s) { grid.build(s); });
  const int kind = static_cast<int>(state.range(0));
  const Ray ray = kind == 1 ? GridWorkload::hitting() : kind == 2 ? GridWorkload::throughTheGap() : GridWorkload::away();
  RaycastHit hit;
  if (host.world.raycast(ray, hit) != (kind == 1)) state.SkipWithError("the ray should hit only in case 1");
  long allocationsBefore = gAllocations;
  for (auto _ : state) {
    bool found = host.world.raycast(ray, hit);
    benchmark::DoNotOptimize(found);
    benchmark::DoNotOptimize(hit);
  }
  state.counters["allocations/ray"] =
      double(gAllocations - allocationsBefore) / double(std::max<int64_t>(1, int64_t(state.iterations())));
}
BENCHMARK(BM_Raycast500Colliders)->Arg(1)->Arg(2)->Arg(0);

}  // namespace
}  // namespace railhead
