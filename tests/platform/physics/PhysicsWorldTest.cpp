#include "platform/base/Callable.h"
#include "platform/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/detail/ShapeRaycast.h"
#include "support/EngineFixture.h"

namespace railhead {
namespace {

std::vector<std::string> gEvents;

// Writes every physics event its object receives as "<object> <event> <other object>".
struct Recorder final : Component {
  void onTriggerEnter(Collider& other) override { note("enter", other.gameObject().name()); }
  void onTriggerStay(Collider& other) override { note("stay", other.gameObject().name()); }
  void onTriggerExit(Collider& other) override { note("exit", other.gameObject().name()); }
  void onCollisionEnter(const Collision& c) override {
    note("hit", c.gameObject->name());
    last = c;
  }
  void note(const char* what, const std::string& other) { gEvents.push_back(gameObject().name() + " " + what + " " + other); }
  Collision last;
};

enum class Body { None, Kinematic, Dynamic };

struct WorldHolder {
  PhysicsWorld world;
};

// The world is a base declared before the engine's, so it outlives the engine.
class Physics : public ::testing::Test, protected WorldHolder, public testing::EngineFixture {
 protected:
  Physics() {
    gEvents.clear();
    engine.addSystem(world);
  }

  static BoxCollider& box(Scene& s, const std::string& name, Vec3 position, Vec3 size, bool trigger = false,
                          Body body = Body::None, GameObject* parent = nullptr) {
    GameObject& o = s.createObject(name, parent);
    o.transform().localPosition = position;
    if (body != Body::None) o.add<Rigidbody>().isKinematic = body == Body::Kinematic;
    auto& c = o.add<BoxCollider>();
    c.size = size;
    c.isTrigger = trigger;
    o.add<Recorder>();
    return c;
  }

  // One physics step (after the first frame each 0.02 s frame holds exactly one); the events
  // it delivered, in order.
  std::vector<std::string> step() {
    gEvents.clear();
    engine.frame(0.02);
    return gEvents;
  }

  GameObject& object(const char* path) { return *scene().find(path); }
};

using Events = std::vector<std::string>;

// A gate (trigger) and a train whose body is the root and whose collider is on a child.
class TriggerPass : public Physics {
 protected:
  void SetUp() override {
    load([](Scene& s) {
      box(s, "Gate", Vec3(0.0f), Vec3(1.0f), true);
      auto& train = s.createObject("Train");
      train.transform().localPosition = Vec3(-3, 0, 0);
      train.add<Rigidbody>().isKinematic = true;
      train.add<Recorder>();
      box(s, "Loco", Vec3(0.0f), Vec3(1.0f), false, Body::None, &train);
    });
  }
  void moveTrainTo(float x) { object("Train").transform().localPosition.x = x; }
};

TEST_F(TriggerPass, EntersStaysEveryStepAndExitsOnBothSidesAndTheBody) {
  const Events stay = {"Gate stay Loco", "Loco stay Gate", "Train stay Gate"};
  const Events enter = {"Gate enter Loco", "Loco enter Gate", "Train enter Gate", stay[0], stay[1], stay[2]};
  const Events exit = {"Gate exit Loco", "Loco exit Gate", "Train exit Gate"};
  const struct {
    float x;
    Events expected;
  } steps[] = {{-3.0f, {}}, {-0.8f, enter}, {0.0f, stay}, {0.9f, stay}, {1.2f, exit}, {3.0f, {}}, {0.5f, enter}};
  for (const auto& s : steps) {
    moveTrainTo(s.x);
    EXPECT_EQ(step(), s.expected) << "train at x = " << s.x;
  }
}

TEST_F(TriggerPass, LeavingByDeactivationOrSwitchingOffIsSilentAndComingBackEntersAgain) {
  const struct {
    const char* how;
    Callable<void(Scene&, bool)> setPresent;
  } ways[] = {
      {"train deactivated", [](Scene& s, bool on) { s.find("Train")->setActive(on); }},
      {"loco collider off", [](Scene& s, bool on) { s.find("Train/Loco")->get<BoxCollider>()->setEnabled(on); }},
      {"gate collider off", [](Scene& s, bool on) { s.find("Gate")->get<BoxCollider>()->setEnabled(on); }},
  };
  for (const auto& way : ways) {
    moveTrainTo(0.0f);
    step();
    step();
    way.setPresent(scene(), false);
    EXPECT_EQ(step(), Events{}) << way.how;
    EXPECT_EQ(step(), Events{}) << way.how;
    way.setPresent(scene(), true);
    EXPECT_EQ(step(), (Events{"Gate enter Loco", "Loco enter Gate", "Train enter Gate", "Gate stay Loco",
                              "Loco stay Gate", "Train stay Gate"}))
        << way.how;
    moveTrainTo(-3.0f);
    step();
  }
}

TEST_F(TriggerPass, IgnoredPairsMeetNeverAndFallApartSilently) {
  auto& gate = *object("Gate").get<BoxCollider>();
  auto& loco = *object("Train/Loco").get<BoxCollider>();
  moveTrainTo(0.0f);
  step();
  world.ignoreCollision(gate, loco);
  EXPECT_TRUE(world.isIgnoringCollision(loco, gate));
  EXPECT_EQ(step(), Events{});
  moveTrainTo(-3.0f);
  EXPECT_EQ(step(), Events{});
  moveTrainTo(0.0f);
  EXPECT_EQ(step(), Events{});
  world.ignoreCollision(loco, gate, false);
  EXPECT_EQ(step(), (Events{"Gate enter Loco", "Loco enter Gate", "Train enter Gate", "Gate stay Loco",
                            "Loco stay Gate", "Train stay Gate"}));
}

TEST_F(Physics, StaticVolumesAndCollidersOfOneBodyNeverMeet) {
  load([](Scene& s) {
    box(s, "Ground", Vec3(0.0f), Vec3(4.0f));
    box(s, "Zone", Vec3(0.5f), Vec3(1.0f), true);
    auto& wagon = s.createObject("Wagon");
    wagon.add<Rigidbody>().isKinematic = true;
    box(s, "Front", Vec3(10, 0, 0), Vec3(2.0f), true, Body::None, &wagon);
    box(s, "Back", Vec3(10, 0, 1), Vec3(2.0f), false, Body::None, &wagon);
  });
  EXPECT_EQ(step(), Events{});
}

TEST_F(Physics, HandlersThatSwitchCollidersOffDropTheirPendingEvents) {
  // The first gate switches the second one off when the train enters it: the second gate
  // was entered in the same step, but it is gone before its turn and hears nothing.
  struct SwitchOff final : Component {
    void onTriggerEnter(Collider&) override { scene().find("Gate2")->setActive(false); }
  };
  load([](Scene& s) {
    box(s, "Gate1", Vec3(0.0f), Vec3(1.0f), true).gameObject().add<SwitchOff>();
    box(s, "Gate2", Vec3(0.5f, 0, 0), Vec3(1.0f), true);
    box(s, "Loco", Vec3(-5, 0, 0), Vec3(1.0f), false, Body::Kinematic);
  });
  object("Loco").transform().localPosition = Vec3(0.2f, 0, 0);
  EXPECT_EQ(step(), (Events{"Gate1 enter Loco", "Loco enter Gate1", "Gate1 stay Loco", "Loco stay Gate1"}));
  object("Gate2").setActive(true);
  EXPECT_EQ(step(), (Events{"Gate1 stay Loco", "Loco stay Gate1", "Gate2 enter Loco", "Loco enter Gate2",
                            "Gate2 stay Loco", "Loco stay Gate2"}));
}

// Whichever of the two came into the world first: the pair is tested, and its contacts and
// normals reported, the same way from each side.
TEST_F(Physics, SolidsCollideOnceWhenTheyStartTouchingWithContactsOnTheTouchingFaces) {
  for (bool barrierFirst : {true, false}) {
    SCOPED_TRACE(barrierFirst ? "the barrier made first" : "the loco made first");
    load([barrierFirst](Scene& s) {
      if (barrierFirst) box(s, "Barrier", Vec3(0, 0, 0), Vec3(4, 2, 1));
      box(s, "Loco", Vec3(1, 0, -5), Vec3(1.0f), false, Body::Kinematic);
      if (!barrierFirst) box(s, "Barrier", Vec3(0, 0, 0), Vec3(4, 2, 1));
    });
    const Events touching = barrierFirst ? Events{"Barrier hit Loco", "Loco hit Barrier"}
                                         : Events{"Loco hit Barrier", "Barrier hit Loco"};
    auto& loco = object("Loco");
    for (float z : {-2.0f, -1.2f, -0.95f, -0.9f}) {
      loco.transform().localPosition.z = z;
      Events got = step();
      EXPECT_EQ(got, z == -0.95f ? touching : Events{}) << "z " << z;
    }
    // The loco's front face (z = -0.45) reaches 0.05 into the barrier's back face (z = -0.5).
    const Collision& atLoco = loco.get<Recorder>()->last;
    EXPECT_EQ(atLoco.collider, object("Barrier").get<BoxCollider>());
    EXPECT_EQ(atLoco.rigidbody, nullptr);
    ASSERT_EQ(atLoco.contacts.size(), 4u);
    for (const ContactPoint& p : atLoco.contacts) {
      EXPECT_NEAR(p.point.z, -0.475f, 1e-4f);
      EXPECT_NEAR(std::abs(p.point.x - 1.0f), 0.5f, 1e-4f);
      EXPECT_NEAR(std::abs(p.point.y), 0.5f, 1e-4f);
      EXPECT_NEAR(p.normal.z, -1.0f, 1e-5f);  // from the barrier towards the loco
    }
    const Collision& atBarrier = object("Barrier").get<Recorder>()->last;
    EXPECT_EQ(atBarrier.gameObject, &loco);
    EXPECT_EQ(atBarrier.rigidbody, loco.get<Rigidbody>());
    ASSERT_EQ(atBarrier.contacts.size(), 4u);
    for (const ContactPoint& p : atBarrier.contacts) {
      EXPECT_NEAR(p.point.z, -0.475f, 1e-4f);
      EXPECT_NEAR(p.normal.z, 1.0f, 1e-5f);  // from the loco towards the barrier
    }
    // Apart and back: a new contact.
    loco.transform().localPosition.z = -3.0f;
    step();
    loco.transform().localPosition.z = -0.9f;
    EXPECT_EQ(step(), touching);
  }
}

TEST_F(Physics, TurnedBoxesTouchOnlyWhereTheyReallyOverlap) {
  // A box turned 45° about y: the loco sits in a corner of its world box, clear of the box.
  load([](Scene& s) {
    auto& diamond = box(s, "Diamond", Vec3(0.0f), Vec3(2.0f));
    diamond.transform().setLocalEulerAngles(Vec3(0, 45, 0));
    box(s, "Loco", Vec3(1.1f, 0, 1.1f), Vec3(0.4f), false, Body::Kinematic);
  });
  EXPECT_EQ(step(), Events{});
  object("Loco").transform().localPosition = Vec3(0.75f, 0, 0.75f);
  EXPECT_EQ(step(), (Events{"Diamond hit Loco", "Loco hit Diamond"}));
}

TEST_F(Physics, AFallingBodyLandsOnceAndComesToRestOnTheGround) {
  const struct {
    Vec3 thrown;
    float minX, maxX;
  } cases[] = {{Vec3(0.0f), 2.0f, 2.0f}, {Vec3(6, 0, 0), 8.0f, 10.5f}};
  // Each case with the ground made before the body and after it: the response pushes the body
  // out of the ground whichever side of the pair it is.
  for (const auto& c : cases)
  for (bool groundFirst : {true, false}) {
    SCOPED_TRACE(groundFirst ? "the ground made first" : "the body made first");
    load([&c, groundFirst](Scene& s) {
      if (groundFirst) box(s, "Ground", Vec3(0, -0.5f, 0), Vec3(20, 1, 20));
      box(s, "Loco", Vec3(2, 3, 1), Vec3(1, 1, 2), false, Body::Dynamic).get<Rigidbody>()->velocity = c.thrown;
      if (!groundFirst) box(s, "Ground", Vec3(0, -0.5f, 0), Vec3(20, 1, 20));
    });
    Events all;
    for (int i = 0; i < 250; ++i)
      for (auto& e : step()) all.push_back(e);
    EXPECT_EQ(all, groundFirst ? (Events{"Ground hit Loco", "Loco hit Ground"}) : (Events{"Loco hit Ground", "Ground hit Loco"}))
        << c.thrown.x;
    auto& loco = object("Loco");
    Vec3 at = loco.transform().position();
    EXPECT_NEAR(at.y, 0.5f, 0.01f) << c.thrown.x;
    EXPECT_GE(at.x, c.minX - 1e-4f) << c.thrown.x;
    EXPECT_LE(at.x, c.maxX + 1e-4f) << c.thrown.x;
    EXPECT_NEAR(at.z, 1.0f, 1e-4f) << c.thrown.x;
    EXPECT_LT(glm::length(loco.get<Rigidbody>()->velocity), 0.25f) << c.thrown.x;
    const Collision& landing = loco.get<Recorder>()->last;
    ASSERT_FALSE(landing.contacts.empty());
    EXPECT_NEAR(landing.contacts[0].normal.y, 1.0f, 1e-5f);
    EXPECT_NEAR(landing.contacts[0].point.y, 0.0f, 0.2f);
  }
}

TEST_F(Physics, AKinematicBodyIsNotMovedByPhysics) {
  load([](Scene& s) {
    box(s, "Ground", Vec3(0, -0.5f, 0), Vec3(20, 1, 20));
    box(s, "Loco", Vec3(0, 0.3f, 0), Vec3(1.0f), false, Body::Kinematic).get<Rigidbody>()->velocity = Vec3(1, 0, 0);
  });
  for (int i = 0; i < 20; ++i) step();
  EXPECT_EQ(object("Loco").transform().position(), Vec3(0, 0.3f, 0));
}

// A row of boxes along +z, one each 5 m, and a trigger between the second and the third.
class Casts : public Physics {
 protected:
  void SetUp() override {
    load([](Scene& s) {
      box(s, "Near", Vec3(0, 0, 5), Vec3(1.0f));
      box(s, "Mid", Vec3(0, 0, 10), Vec3(1.0f));
      box(s, "Zone", Vec3(0, 0, 12.5f), Vec3(1.0f), true);
      box(s, "Far", Vec3(0, 0, 15), Vec3(1.0f));
      box(s, "Aside", Vec3(3, 0, 1), Vec3(1.0f));
    });
  }
  std::string firstHit(Ray ray, float maxDistance = kInfinity, QueryTriggers q = QueryTriggers::Collide) {
    RaycastHit hit;
    return world.raycast(ray, hit, maxDistance, q) ? hit.collider->gameObject().name() : "none";
  }
};

TEST_F(Casts, RaysHitTheNearestLiveColliderFirst) {
  const Ray forward{Vec3(0.0f), Vec3(0, 0, 2)};
  RaycastHit hit;
  ASSERT_TRUE(world.raycast(forward, hit));
  EXPECT_EQ(hit.collider, object("Near").get<BoxCollider>());
  EXPECT_FLOAT_EQ(hit.distance, 4.5f);
  EXPECT_EQ(hit.point, Vec3(0, 0, 4.5f));
  EXPECT_EQ(hit.normal, Vec3(0, 0, -1));

  EXPECT_EQ(firstHit(forward, 4.0f), "none");
  object("Near").setActive(false);
  EXPECT_EQ(firstHit(forward), "Mid");
  object("Mid").get<BoxCollider>()->setEnabled(false);
  EXPECT_EQ(firstHit(forward), "Zone");
  EXPECT_EQ(firstHit(forward, kInfinity, QueryTriggers::Ignore), "Far");
  // Starting inside a collider: that one is not hit.
  EXPECT_EQ(firstHit({Vec3(0, 0, 15), Vec3(0, 0, -1)}), "Zone");
  EXPECT_EQ(firstHit({Vec3(0, 0, 15), Vec3(0, 0, 1)}), "none");
  EXPECT_EQ(firstHit({Vec3(0.0f), Vec3(0.0f)}), "none");
}

TEST_F(Casts, LinesHitOnlyBetweenTheirEnds) {
  RaycastHit hit;
  // From inside the far box back to the start: the trigger comes first on the way.
  ASSERT_TRUE(world.linecast(Vec3(0, 0, 15), Vec3(0, 0, 0), hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Zone");
  EXPECT_FLOAT_EQ(hit.distance, 2.0f);
  EXPECT_FALSE(world.linecast(Vec3(0, 0, 6), Vec3(0, 0, 9), hit));
  EXPECT_FALSE(world.linecast(Vec3(0, 0, 6), Vec3(0, 0, 6), hit));
  ASSERT_TRUE(world.linecast(Vec3(3, 0, 10), Vec3(3, 0, 0), hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Aside");
  EXPECT_EQ(hit.point, Vec3(3, 0, 1.5f));
}

TEST_F(Casts, CastsSeeWhereCollidersStoodAtTheLastStep) {
  object("Near").transform().localPosition = Vec3(0, 0, 2);
  EXPECT_EQ(firstHit({Vec3(0, 0, 0), Vec3(0, 0, 1)}, 3.0f), "none");
  step();
  EXPECT_EQ(firstHit({Vec3(0, 0, 0), Vec3(0, 0, 1)}, 3.0f), "Near");
}

// Casts go through an index of the boxes; whatever it culls, a ray must report what testing
// every collider would: the nearest entry, and on equal distances the collider that came
// first. Scattered boxes, balls and capsules, some turned, some triggers, some on bodies, some
// moved by game code or switched off between steps, cast at from everywhere.
TEST_F(Physics, CastsReportWhatTestingEveryColliderWould) {
  std::mt19937 random(7);
  auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
  std::vector<Collider*> colliders;  // in the order they came into the world
  load([&](Scene& s) {
    for (int i = 0; i < 300; ++i) {
      std::string name = "C";
      name += std::to_string(i);  // appended: GCC 12 takes "C" + to_string(i) for an overlapping copy
      GameObject& o = s.createObject(name);
      // Coarse positions on a grid make equal distances (and so the tie rule) common.
      o.transform().localPosition = Vec3(std::round(uniform(-40, 40)), std::round(uniform(-3, 3)), std::round(uniform(-40, 40)));
      if (i % 3 == 0) o.transform().setLocalEulerAngles(Vec3(uniform(0, 360), uniform(0, 360), 0));
      if (i % 7 == 0) o.add<Rigidbody>().isKinematic = true;
      Collider* c = nullptr;
      switch (i % 4) {
        case 0: c = &o.add<SphereCollider>(); break;
        case 1: c = &o.add<CapsuleCollider>(); break;
        default: o.add<BoxCollider>().size = Vec3(uniform(0.5f, 6), uniform(0.5f, 3), uniform(0.5f, 6)); c = o.get<BoxCollider>();
      }
      c->isTrigger = i % 5 == 0;
      colliders.push_back(c);
    }
  });
  auto bruteForce = [&](const Ray& ray, float maxDistance, QueryTriggers q) -> const Collider* {
    Vec3 dir = ray.direction / glm::length(ray.direction);
    const Collider* best = nullptr;
    float bestDistance = maxDistance;
    for (const Collider* c : colliders) {
      if (!c->isActiveAndEnabled() || (q == QueryTriggers::Ignore && c->isTrigger)) continue;
      float d;
      Vec3 n;
      if (raycastShape(c->worldShape(), ray.origin, dir, bestDistance, d, n) && (!best || d < bestDistance)) {
        best = c;
        bestDistance = d;
      }
    }
    return best;
  };
  int hits = 0;
  for (int round = 0; round < 6; ++round) {
    for (int i = 0; i < 400; ++i) {
      // From above like a camera, or level like a line cast; axis-aligned ones now and then.
      Vec3 origin(uniform(-50, 50), i % 2 ? uniform(5, 40) : uniform(-2, 2), uniform(-50, 50));
      Vec3 toward(uniform(-40, 40), uniform(-3, 3), uniform(-40, 40));
      Vec3 direction = toward - origin;
      if (i % 10 == 0) direction = Vec3(0, -1, 0);
      if (i % 10 == 1) direction = Vec3(1, 0, 0);
      float maxDistance = i % 3 ? kInfinity : uniform(0, 60);
      QueryTriggers q = i % 4 ? QueryTriggers::Collide : QueryTriggers::Ignore;
      RaycastHit hit;
      const Collider* got = world.raycast({origin, direction}, hit, maxDistance, q) ? hit.collider : nullptr;
      const Collider* want = bruteForce({origin, direction}, maxDistance, q);
      ASSERT_EQ(got, want) << "round " << round << " ray " << i;
      hits += got != nullptr;
    }
    // Game code moves some still colliders and some bodies, and switches a few off or on.
    for (int k = 0; k < 20; ++k) {
      Collider* c = colliders[random() % colliders.size()];
      c->transform().localPosition += Vec3(uniform(-5, 5), 0, uniform(-5, 5));
      if (k % 5 == 0) c->setEnabled(!c->enabled());
    }
    step();
  }
  EXPECT_GT(hits, 500);  // the comparison saw plenty of hits, not only misses
}

TEST_F(Physics, AWorldThatGoesAwayWithTheSceneLeavesCollidersHarmless) {
  load([](Scene& s) { box(s, "Loco", Vec3(0.0f), Vec3(1.0f), false, Body::Dynamic); });
  load([](Scene& s) { box(s, "Ground", Vec3(0.0f), Vec3(1.0f)); });
  RaycastHit hit;
  EXPECT_TRUE(world.raycast({Vec3(0, 5, 0), Vec3(0, -1, 0)}, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Ground");
}

}  // namespace
}  // namespace railhead
