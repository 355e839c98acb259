#pragma once
// Small railway scenes built in code, with physics: straight or bent track pieces joined by
// `next`, and a train of a locomotive with wagons under one root object, as the driving scene
// has it. Each vehicle has a body and a 3 x 2 x 10 m box whose floor is its origin.
#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rail/LocomotiveController.h"
#include "platform/rail/RailWagon.h"
#include "platform/rail/TrackPiece.h"
#include "support/EngineFixture.h"

namespace railhead::testing {

// Constructed before the engine and destroyed after it, as a host program does.
struct PhysicsHost {
  PhysicsWorld physics;
};

class RailScene : public PhysicsHost, public EngineFixture {
 public:
  RailScene() { engine.addSystem(physics); }

  static constexpr float kGap = 12.0f;  // coupling distance of the test wagons

  static TrackPiece& addPiece(Scene& s, const std::string& name, std::vector<Vec3> points, bool active = true) {
    GameObject& o = s.createObject(name);
    o.setActive(active);
    auto& piece = o.add<TrackPiece>();
    piece.points = std::move(points);
    return piece;
  }

  // A locomotive at `at` heading +z with `wagonCount` wagons behind it, kGap apart, all coupled.
  static LocomotiveController& addTrain(Scene& s, Vec3 at, int wagonCount) {
    GameObject& root = s.createObject("Train");
    GameObject& loco = s.createObject("Loco", &root);
    loco.setTag("Player");
    loco.transform().localPosition = at;
    addBody(loco);
    auto& controller = loco.add<LocomotiveController>();
    for (int i = 0; i < wagonCount; ++i) {
      GameObject& w = s.createObject("Wagon" + std::to_string(i + 1), &root);
      w.setTag("Wagon");
      w.transform().localPosition = at - Vec3(0, 0, kGap * static_cast<float>(i + 1));
      addBody(w);
      auto& wagon = w.add<RailWagon>();
      wagon.couplingDistance = kGap;
      controller.wagons.push_back(&wagon);
    }
    return controller;
  }

  static void addBody(GameObject& o) {
    o.add<Rigidbody>().isKinematic = true;
    auto& box = o.add<BoxCollider>();
    box.size = Vec3(3, 2, 10);
    box.center = Vec3(0, 1, 0);
  }

  Vec3 positionOf(const std::string& path) { return scene().find(path)->transform().position(); }
  LocomotiveController& loco() { return *scene().find("Train/Loco")->get<LocomotiveController>(); }
  RailWagon& wagon(int number) {
    return *scene().find("Train/Wagon" + std::to_string(number))->get<RailWagon>();
  }
  // Full throttle forward (or backward) until the locomotive has passed z (or gone below it).
  void driveUntilZ(float z, float lever = 1.0f, double timeout = 120.0) {
    loco().acceleration = lever;
    for (double t = 0; t < timeout; t += kFrame) {
      float at = positionOf("Train/Loco").z;
      if (lever > 0 ? at > z : at < z) return;
      frames(1);
    }
  }
};

}  // namespace railhead::testing
