/*
 * Builds small scenes, one from JSON text and two by adding components in code, then looks objects
 * up by path and compares what their colliders report with values worked out by hand. The first
 * test covers field loading and the link from a collider to its body. The other two cover world
 * bounds, first under a turned and scaled parent, then for a capsule whose axis number is out of
 * range. Each test builds its own scene before any lookup, since the pointers it checks come from
 * that scene.
 */
#include "platform/physics/Collider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/base/Log.h"
#include "platform/scenefile/SceneFile.h"
#include "support/EngineFixture.h"

namespace railhead {
namespace {

// Measures the length of the difference, so the 1e-4 tolerance applies to the vector as a whole
// and not to each component. A failure is recorded without ending the test, and `what` tells apart
// several calls in one test.
void expectNear(Vec3 got, Vec3 want, const char* what) {
  EXPECT_NEAR(glm::length(got - want), 0.0f, 1e-4f) << what << ": got (" << got.x << ", " << got.y << ", " << got.z
                                                     << ")";
}

// No physics world here: colliders read and describe themselves, and do nothing else.
class Colliders : public ::testing::Test, public testing::EngineFixture {};

TEST_F(Colliders, SceneFilesSetEveryFieldAndBodiesAttachThroughAncestors) {
  engine.setSceneBuilder(0, [](Scene& s, std::string& error) {
    return SceneFile::buildFromText(s, R"({ "objects": [
      { "name": "Train", "components": [
          { "type": "Rigidbody", "isKinematic": true, "useGravity": false, "mass": 40, "freezeRotation": true,
            "velocity": [1, 0, 2] } ],
        "children": [
          { "name": "Loco", "components": [ { "type": "BoxCollider", "isTrigger": true, "center": [0, 1, 0],
                                              "size": [2, 3, 8] } ] },
          { "name": "Dome", "components": [ { "type": "SphereCollider", "radius": 0.75 } ] },
          { "name": "Tank", "components": [ { "type": "CapsuleCollider", "radius": 0.4, "height": 3,
                                              "direction": 2 } ] } ] },
      { "name": "Post", "components": [ { "type": "BoxCollider" } ] } ] })",
                                    "train.json", error);
  });
  // The index must match the one the builder was registered under above.
  engine.loadScene(0);
  frames(1);
  ASSERT_NE(engine.scene(), nullptr);
  auto* body = scene().find("Train")->get<Rigidbody>();
  // Fatal on purpose, because the lines below dereference the body and later compare the
  // colliders' bodies with it.
  ASSERT_NE(body, nullptr);
  EXPECT_TRUE(body->isKinematic);
  EXPECT_FALSE(body->useGravity);
  EXPECT_FLOAT_EQ(body->mass, 40.0f);
  EXPECT_TRUE(body->freezeRotation);
  EXPECT_EQ(body->velocity, Vec3(1, 0, 2));
  auto* loco = scene().find("Train/Loco")->get<BoxCollider>();
  EXPECT_TRUE(loco->isTrigger);
  EXPECT_EQ(loco->center, Vec3(0, 1, 0));
  EXPECT_EQ(loco->size, Vec3(2, 3, 8));
  EXPECT_FLOAT_EQ(scene().find("Train/Dome")->get<SphereCollider>()->radius, 0.75f);
  auto* tank = scene().find("Train/Tank")->get<CapsuleCollider>();
  EXPECT_FLOAT_EQ(tank->radius, 0.4f);
  EXPECT_FLOAT_EQ(tank->height, 3.0f);
  EXPECT_EQ(tank->direction, 2);
  // Loco and Tank have no Rigidbody of their own, so the search must climb to Train. Post has
  // neither a body nor a parent with one, which gives null.
  EXPECT_EQ(loco->attachedRigidbody(), body);
  EXPECT_EQ(tank->attachedRigidbody(), body);
  EXPECT_EQ(scene().find("Post")->get<BoxCollider>()->attachedRigidbody(), nullptr);
}

TEST_F(Colliders, WorldBoundsFollowParentsTurnsAndScales) {
  load([](Scene& s) {
    auto& parent = s.createObject("Parent");
    parent.transform().localPosition = Vec3(10, 0, 0);
    parent.transform().setLocalEulerAngles(Vec3(0, 90, 0));
    parent.transform().localScale = Vec3(2.0f);
    auto& child = s.createObject("Child", &parent);
    child.transform().localPosition = Vec3(0, 0, 1);
    auto& b = child.add<BoxCollider>();
    b.size = Vec3(1, 2, 4);
    b.center = Vec3(0, 1, 0);
    child.add<SphereCollider>().radius = 0.5f;
    auto& capsule = child.add<CapsuleCollider>();
    capsule.direction = 0;
    capsule.height = 3;
    capsule.radius = 0.25f;
  });
  GameObject& child = *scene().find("Parent/Child");
  // Child origin: 10 + yaw 90 of (0, 0, 2) = (12, 0, 0); the box centre is 2 higher. Its local
  // z (length 8 after scaling) now runs along world x.
  Bounds box = child.get<BoxCollider>()->bounds();
  expectNear(box.center(), Vec3(12, 2, 0), "box centre");
  // Scaled by 2, the box measures (2, 4, 8), and the quarter turn about y swaps x and z, giving
  // (8, 4, 2).
  expectNear(box.size(), Vec3(8, 4, 2), "box size");
  // Radius 0.5 doubles to 1, so the ball is 2 across on each axis, whatever the turn.
  expectNear(child.get<SphereCollider>()->bounds().size(), Vec3(2.0f), "ball size");
  // A capsule along local x (3 m, scaled to 6) lies along world -z.
  expectNear(child.get<CapsuleCollider>()->bounds().size(), Vec3(1, 1, 6), "capsule size");
}

TEST_F(Colliders, ACapsuleWithAnAxisOutOfRangeWarnsAndStandsUpright) {
  std::vector<std::string> warnings;
  // The sink goes in before the scene is loaded, so a warning given during loading would be
  // counted too.
  int sink = Log::addSink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) warnings.emplace_back(line);
  });
  load([](Scene& s) {
    auto& c = s.createObject("Pole").add<CapsuleCollider>();
    c.direction = 7;
    c.height = 4;
    c.radius = 0.5f;
  });
  auto* pole = scene().find("Pole")->get<CapsuleCollider>();
  // Direction 7 names no axis, so the capsule falls back to y: height 4 upwards and twice the
  // radius, 1, across.
  expectNear(pole->bounds().size(), Vec3(1, 4, 1), "capsule size");
  // Asks for the bounds again so that the count below shows the warning is not repeated on each
  // call.
  pole->bounds();
  // The sink holds a reference to the local `warnings`, so it must be gone before the fatal check
  // below can leave the test early.
  Log::removeSink(sink);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("'Pole'"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[0].find("direction 7"), std::string::npos) << warnings[0];
}

}  // namespace
}  // namespace railhead
