#pragma once
// The physics workloads that the benchmarks and the side-by-side comparison with other
// libraries share, so both measure the same scenes.
#include <string>
#include <vector>

#include "platform/base/Callable.h"
#include "platform/base/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"
#include "platform/store/KeyValueStore.h"

namespace railhead::bench {

// Counts the steps its trigger has something inside.
struct Counter final : Component {
  int stays = 0;
  void onTriggerStay(Collider&) override { ++stays; }
};

// A live engine with a physics world and one scene built by `build`.
struct PhysicsHost {
  explicit PhysicsHost(const Callable<void(Scene&)>& build) : engine(store) {
    Log::setConsoleEcho(false);
    engine.addSystem(world);
    engine.setSceneBuilder(0, [build](Scene& s, std::string&) {
      build(s);
      return true;
    });
    engine.loadScene(0);
    engine.switchInPending();
  }
  Scene& scene() { return *engine.scene(); }
  PhysicsWorld world;
  KeyValueStore store;
  Engine engine;
};

inline BoxCollider& addBox(Scene& s, Vec3 at, Vec3 size, bool trigger, bool kinematic) {
  GameObject& o = s.createObject("Box");
  o.transform().localPosition = at;
  if (kinematic) o.add<Rigidbody>().isKinematic = true;
  auto& b = o.add<BoxCollider>();
  b.size = size;
  b.isTrigger = trigger;
  return b;
}

// Ten tracks of twenty cars each, every car its own kinematic body, running through five
// trigger volumes per track; advanceCars moves them on and wraps them round, so pairs enter,
// stay and leave.
struct TrackWorkload {
  static constexpr int kTracks = 10, kCarsPerTrack = 20, kTriggersPerTrack = 5;
  static Vec3 triggerAt(int track, int i) { return Vec3(track * 10.0f, 0, i * 20.0f); }
  static Vec3 triggerSize() { return Vec3(3, 3, 4); }
  static Vec3 carStart(int track, int car) { return Vec3(track * 10.0f, 0, car * 1.2f); }
  static Vec3 carSize() { return Vec3(1.0f); }
  // The next z of a car at z.
  static float advance(float z) {
    z += 0.1f;
    return z > 100.0f ? z - 100.0f : z;
  }

  std::vector<Transform*> cars;
  std::vector<Counter*> triggers;
  void build(Scene& s) {
    for (int track = 0; track < kTracks; ++track) {
      for (int i = 0; i < kTriggersPerTrack; ++i)
        triggers.push_back(&addBox(s, triggerAt(track, i), triggerSize(), true, false).gameObject().add<Counter>());
      for (int car = 0; car < kCarsPerTrack; ++car)
        cars.push_back(&addBox(s, carStart(track, car), carSize(), false, true).transform());
    }
  }
  void advanceCars() {
    for (Transform* t : cars) t->localPosition.z = advance(t->localPosition.z);
  }
  int stays() const {
    int n = 0;
    for (const Counter* c : triggers) n += c->stays;
    return n;
  }
};

// 500 boxes on a 25 x 20 grid, 4 m apart, of three widths; every seventh-ish a trigger.
struct GridWorkload {
  static constexpr int kColumns = 25, kRows = 20;
  static Vec3 at(int x, int z) { return Vec3(x * 4.0f, 0, z * 4.0f); }
  static Vec3 size(int x, int z) { return Vec3(1.0f + float((x + z) % 3), 1, 2); }
  static bool trigger(int x, int z) { return (x * z) % 7 == 0; }
  void build(Scene& s) {
    for (int x = 0; x < kColumns; ++x)
      for (int z = 0; z < kRows; ++z) addBox(s, at(x, z), size(x, z), trigger(x, z), false);
  }
  // Camera rays from above at a slant: onto the box at (48, 0, 40); down through the gap
  // between two columns and on past the map; up and away from it.
  static Ray hitting() { return {Vec3(48, 30, -20), Vec3(0, -30, 60)}; }
  static Ray throughTheGap() { return {Vec3(50, 30, -20), Vec3(0, -30, 60)}; }
  static Ray away() { return {Vec3(50, 30, -20), Vec3(0, 1, 1)}; }
  // Level casts 120 m long (a train's look ahead): along a row into the boxes, and along a
  // row from the map's edge outward.
  static Ray levelHitting() { return {Vec3(-10, 0, 40), Vec3(120, 0, 0)}; }
  static Ray levelAway() { return {Vec3(-10, 0, 40), Vec3(-120, 0, 0)}; }
};

}  // namespace railhead::bench
