// One physics step of a locomotive with three wagons driving on a ring of 200 track pieces,
// each piece with its trigger volume: the rail layer's own work (the vehicles' physics
// handlers), and the whole step with the physics world seeing the vehicles pass the volumes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "platform/scene/Time.h"
#include "support/RailScene.h"

namespace railhead {
namespace {

constexpr int kPieces = 200;
constexpr int kPointsPerPiece = 6;
constexpr float kRadius = 1600.0f;  // a 10 km ring: 50 m pieces

class RailRing : public testing::RailScene {
 public:
  RailRing() {
    load([](Scene& s) {
      std::vector<TrackPiece*> pieces;
      for (int i = 0; i < kPieces; ++i) {
        std::vector<Vec3> points;
        for (int k = 0; k < kPointsPerPiece; ++k) {
          float a = 2.0f * 3.14159265f * (static_cast<float>(i) + static_cast<float>(k) / (kPointsPerPiece - 1)) / kPieces;
          points.emplace_back(kRadius - kRadius * std::cos(a), 0.0f, kRadius * std::sin(a));
        }
        TrackPiece& piece = addPiece(s, "Piece" + std::to_string(i), points);
        auto& volume = piece.gameObject().add<BoxCollider>();
        volume.isTrigger = true;
        volume.center = (points.front() + points.back()) * 0.5f + Vec3(0, 1, 0);
        volume.size = Vec3(8, 2, 52);
        pieces.push_back(&piece);
      }
      for (int i = 0; i < kPieces; ++i) pieces[i]->next = {pieces[(i + 1) % kPieces]};
      addTrain(s, {0, 0, 60}, 3);
    });
    loco().acceleration = 1;
    run(15);  // up to its top speed
  }
};

void BM_RailVehiclesOnePhysicsStep(benchmark::State& state) {
  RailRing ring;
  Scene& scene = ring.scene();
  for (auto _ : state) scene.fixedUpdate();
  if (ring.loco().derailed()) state.SkipWithError("the train ran off the ring");
}
BENCHMARK(BM_RailVehiclesOnePhysicsStep)->Unit(benchmark::kMicrosecond);

void BM_RailWithPhysicsWorldOnePhysicsStep(benchmark::State& state) {
  RailRing ring;
  Scene& scene = ring.scene();
  for (auto _ : state) {
    scene.fixedUpdate();
    ring.physics.physicsStep(scene, Time::fixedDeltaTime);
  }
  if (ring.loco().derailed()) state.SkipWithError("the train ran off the ring");
}
BENCHMARK(BM_RailWithPhysicsWorldOnePhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace railhead
