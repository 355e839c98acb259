// Physics costs per step and per query, against the frame budget of a mid-range phone.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"
#include "platform/base/Log.h"
#include "platform/store/KeyValueStore.h"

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

struct Counter final : Component {
  int stays = 0;
  void onTriggerStay(Collider&) override { ++stays; }
};

// A live engine with a physics world and one scene built by `build`.
struct Bench {
  explicit Bench(const std::function<void(Scene&)>& build) : engine(store) {
    Log::setConsoleEcho(false);
    engine.addSystem(world);
    engine.setSceneBuilder(0, [build](Scene& s, std::string&) {
      build(s);
      return true;
    });
    engine.loadScene(0);
    engine.switchInPending();
  }
  PhysicsWorld world;
  KeyValueStore store;
  Engine engine;
};

BoxCollider& addBox(Scene& s, Vec3 at, Vec3 size, bool trigger, bool kinematic) {
  GameObject& o = s.createObject("Box");
  o.transform().localPosition = at;
  if (kinematic) o.add<Rigidbody>().isKinematic = true;
  auto& b = o.add<BoxCollider>();
  b.size = size;
  b.isTrigger = trigger;
  return b;
}

// Ten tracks of twenty cars each, every car its own kinematic body, running through five
// trigger volumes per track: the cars advance and wrap around, so pairs enter, stay and leave.
void BM_PhysicsStep200Movers50Triggers(benchmark::State& state) {
  std::vector<Transform*> cars;
  Bench bench([&](Scene& s) {
    for (int track = 0; track < 10; ++track) {
      for (int i = 0; i < 5; ++i)
        addBox(s, Vec3(track * 10.0f, 0, i * 20.0f), Vec3(3, 3, 4), true, false).gameObject().add<Counter>();
      for (int car = 0; car < 20; ++car)
        cars.push_back(&addBox(s, Vec3(track * 10.0f, 0, car * 1.2f), Vec3(1.0f), false, true).transform());
    }
  });
  Scene& scene = *bench.engine.scene();
  // Warm up: a full lap of the cars, so every buffer has seen its largest size.
  for (int i = 0; i < 1000; ++i) bench.world.physicsStep(scene, 0.02f);
  long allocationsBefore = gAllocations;
  for (auto _ : state) {
    for (Transform* t : cars) {
      t->localPosition.z += 0.1f;
      if (t->localPosition.z > 100.0f) t->localPosition.z -= 100.0f;
    }
    bench.world.physicsStep(scene, 0.02f);
  }
  state.counters["allocations/step"] =
      double(gAllocations - allocationsBefore) / double(std::max<int64_t>(1, int64_t(state.iterations())));
}
BENCHMARK(BM_PhysicsStep200Movers50Triggers);

// 500 boxes on a 25 × 20 grid, a camera ray from above at a slant (the tap scan's ray).
void BM_Raycast500Colliders(benchmark::State& state) {
  Bench bench([](Scene& s) {
    for (int x = 0; x < 25; ++x)
      for (int z = 0; z < 20; ++z)
        addBox(s, Vec3(x * 4.0f, 0, z * 4.0f), Vec3(1.0f + (x + z) % 3, 1, 2), (x * z) % 7 == 0, false);
  });
  const bool hits = state.range(0) != 0;
  Ray ray{Vec3(50, 30, -20), hits ? Vec3(0, -30, 60) : Vec3(0, 1, 1)};
  RaycastHit hit;
  bench.world.raycast(ray, hit);
  long allocationsBefore = gAllocations;
  for (auto _ : state) {
    bool found = bench.world.raycast(ray, hit);
    benchmark::DoNotOptimize(found);
    benchmark::DoNotOptimize(hit);
  }
  state.counters["allocations/ray"] =
      double(gAllocations - allocationsBefore) / double(std::max<int64_t>(1, int64_t(state.iterations())));
}
BENCHMARK(BM_Raycast500Colliders)->Arg(1)->Arg(0);

}  // namespace
}  // namespace railhead
