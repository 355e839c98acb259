// The physics step and the casts against two physics libraries doing the same work: Bullet in
// 3D (collision world, boxes, kinematic movers, triggers without response) and Box2D in the
// ground plane, where these workloads live (every box stands at height 0).
#include <box2d/box2d.h>
#include <btBulletCollisionCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "peers/PeerTiming.h"
#include "workloads/PhysicsScenes.h"

namespace railhead {
namespace {

using bench::GridWorkload;
using bench::PhysicsHost;
using bench::TrackWorkload;
using peers::compare;
using peers::require;
using peers::row;

constexpr float kStep = 0.02f;

btVector3 bt(Vec3 v) { return {v.x, v.y, v.z}; }

// A Bullet collision world holding boxes.
struct BulletWorld {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btCollisionWorld world{&dispatcher, &broadphase, &config};
  std::vector<std::unique_ptr<btBoxShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> objects;

  ~BulletWorld() {
    for (auto& o : objects) world.removeCollisionObject(o.get());
  }
  btCollisionObject* add(Vec3 at, Vec3 size, bool trigger, bool moving) {
    shapes.push_back(std::make_unique<btBoxShape>(bt(size * 0.5f)));
    auto o = std::make_unique<btCollisionObject>();
    o->setCollisionShape(shapes.back().get());
    btTransform t;
    t.setIdentity();
    t.setOrigin(bt(at));
    o->setWorldTransform(t);
    int flags = trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    if (moving) {
      o->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
      o->setActivationState(DISABLE_DEACTIVATION);
      world.addCollisionObject(o.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    } else {
      // Still volumes never meet each other, as in ours.
      o->setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
      world.addCollisionObject(o.get(), btBroadphaseProxy::StaticFilter,
                               btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    }
    objects.push_back(std::move(o));
    return objects.back().get();
  }
  // As a world that has run for a while: the broad phase moves boxes that have not moved into
  // its tree of still ones over its first passes, then rebuilds both trees top-down (Bullet's
  // advice for a world of mostly still objects), so casts walk balanced trees.
  void settle() {
    for (int i = 0; i < 4; ++i) world.performDiscreteCollisionDetection();
    broadphase.optimize();
  }
  // Pairs whose volumes touch now.
  int touching() {
    int n = 0;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
      btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
      for (int k = 0; k < m->getNumContacts(); ++k)
        if (m->getContactPoint(k).getDistance() <= 0.0f) {
          ++n;
          break;
        }
    }
    return n;
  }
};

// A Box2D world of the same boxes seen from above (x, z). Box2D meets two bodies only when one
// is dynamic, so the movers are dynamic bodies without gravity, placed at every step.
struct Box2DWorld {
  b2World world{b2Vec2(0.0f, 0.0f)};
  b2Body* add(Vec3 at, Vec3 size, bool trigger, bool moving) {
    b2BodyDef def;
    def.type = moving ? b2_dynamicBody : b2_staticBody;
    def.allowSleep = false;  // a placed body never wakes by itself, and asleep its contacts stand still
    def.position.Set(at.x, at.z);
    b2Body* body = world.CreateBody(&def);
    b2PolygonShape box;
    box.SetAsBox(size.x * 0.5f, size.z * 0.5f);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.isSensor = trigger;
    fixture.density = 1.0f;
    body->CreateFixture(&fixture);
    return body;
  }
  int sensorsTouching() {
    int n = 0;
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext())
      if (c->IsTouching() && (c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor())) ++n;
    return n;
  }
};

struct RayAnswer {
  bool hit;
  Vec3 point;
};

void physicsStep() {
  TrackWorkload ours;
  PhysicsHost host([&](Scene& s) { ours.build(s); });
  BulletWorld bullet;
  Box2DWorld box2d;
  std::vector<btCollisionObject*> bulletCars;
  std::vector<b2Body*> box2dCars;
  for (int track = 0; track < TrackWorkload::kTracks; ++track) {
    for (int i = 0; i < TrackWorkload::kTriggersPerTrack; ++i) {
      bullet.add(TrackWorkload::triggerAt(track, i), TrackWorkload::triggerSize(), true, false);
      box2d.add(TrackWorkload::triggerAt(track, i), TrackWorkload::triggerSize(), true, false);
    }
    for (int car = 0; car < TrackWorkload::kCarsPerTrack; ++car) {
      bulletCars.push_back(bullet.add(TrackWorkload::carStart(track, car), TrackWorkload::carSize(), false, true));
      box2dCars.push_back(box2d.add(TrackWorkload::carStart(track, car), TrackWorkload::carSize(), false, true));
    }
  }
  auto oursStep = [&] {
    ours.advanceCars();
    host.world.physicsStep(host.scene(), kStep);
  };
  auto bulletStep = [&] {
    for (btCollisionObject* o : bulletCars) {
      btTransform t = o->getWorldTransform();
      t.getOrigin().setZ(TrackWorkload::advance(t.getOrigin().z()));
      o->setWorldTransform(t);
    }
    // Contacts only from this step's test: a kept point from the step before would still count
    // a car that has left.
    for (int i = 0; i < bullet.dispatcher.getNumManifolds(); ++i) bullet.dispatcher.getManifoldByIndexInternal(i)->clearManifold();
    bullet.world.performDiscreteCollisionDetection();
  };
  auto box2dStep = [&] {
    for (b2Body* b : box2dCars) b->SetTransform(b2Vec2(b->GetPosition().x, TrackWorkload::advance(b->GetPosition().y)), 0.0f);
    box2d.world.Step(kStep, 1, 1);
  };
  // The same overlaps over a whole lap, step by step, before anything is timed.
  int oursTotal = 0, bulletTotal = 0, box2dTotal = 0;
  for (int i = 0; i < 1000; ++i) {
    int before = ours.stays();
    oursStep();
    bulletStep();
    box2dStep();
    oursTotal += ours.stays() - before;
    bulletTotal += bullet.touching();
    box2dTotal += box2d.sensorsTouching();
  }
  std::fprintf(stderr, "trigger overlaps over 1000 steps: ours %d, Bullet %d, Box2D %d\n", oursTotal, bulletTotal, box2dTotal);
  require(oursTotal > 0 && bulletTotal == oursTotal, "Bullet reports other overlaps");
  // Box2D keeps a 1 cm skin round every polygon, so a car a little short of a trigger already
  // counts; beyond that it must agree.
  require(std::abs(box2dTotal - oursTotal) <= oursTotal / 50, "Box2D reports other overlaps");
  row("physics step, 200 kinematic boxes + 50 triggers", "Bullet", compare(oursStep, bulletStep, 200),
      "Bullet: btCollisionWorld on btDbvtBroadphase, kinematic movers, triggers without response, a "
      "thousand steps run before timing; the same overlaps every step");
  row("physics step, 200 kinematic boxes + 50 triggers", "Box2D", compare(oursStep, box2dStep, 200),
      "Box2D: the plane seen from above, movers as dynamic bodies placed each step, sensors, one velocity "
      "and one position iteration; the same overlaps within its 1 cm skin");
}

void rayCasts() {
  GridWorkload grid;
  PhysicsHost host([&](Scene& s) { grid.build(s); });
  BulletWorld bullet;
  Box2DWorld box2d;
  for (int x = 0; x < GridWorkload::kColumns; ++x)
    for (int z = 0; z < GridWorkload::kRows; ++z) {
      bullet.add(GridWorkload::at(x, z), GridWorkload::size(x, z), GridWorkload::trigger(x, z), false);
      box2d.add(GridWorkload::at(x, z), GridWorkload::size(x, z), GridWorkload::trigger(x, z), false);
    }
  bullet.settle();
  RayAnswer answer{};
  // Peers cast segments: every ray here ends where its direction vector ends, and ours is
  // given the same length.
  auto oursCast = [&](const Ray& ray) {
    RaycastHit hit;
    answer.hit = host.world.raycast(ray, hit, glm::length(ray.direction));
    answer.point = hit.point;
  };
  auto bulletCast = [&](const Ray& ray) {
    btVector3 from = bt(ray.origin), to = bt(ray.origin + ray.direction);
    btCollisionWorld::ClosestRayResultCallback callback(from, to);
    bullet.world.rayTest(from, to, callback);
    answer.hit = callback.hasHit();
    answer.point = Vec3(callback.m_hitPointWorld.x(), callback.m_hitPointWorld.y(), callback.m_hitPointWorld.z());
  };
  struct Closest : b2RayCastCallback {
    bool hit = false;
    b2Vec2 point;
    float ReportFixture(b2Fixture*, const b2Vec2& p, const b2Vec2&, float fraction) override {
      hit = true;
      point = p;
      return fraction;
    }
  };
  auto box2dCast = [&](const Ray& ray) {
    Vec3 end = ray.origin + ray.direction;
    Closest callback;
    box2d.world.RayCast(&callback, b2Vec2(ray.origin.x, ray.origin.z), b2Vec2(end.x, end.z));
    answer.hit = callback.hit;
    answer.point = Vec3(callback.point.x, 0.0f, callback.point.y);
  };
  auto same = [&](auto& peerCast, const Ray& ray, bool planeOnly) {
    oursCast(ray);
    RayAnswer mine = answer;
    peerCast(ray);
    if (mine.hit != answer.hit) return false;
    Vec3 d = mine.point - answer.point;
    if (planeOnly) d.y = 0.0f;
    return !mine.hit || glm::length(d) < 1e-3f;
  };
  struct Case {
    const char* name;
    Ray ray;
    bool hits;
  };
  const char* bulletSetUp =
      "Bullet: rayTest with ClosestRayResultCallback on a btDbvtBroadphase settled over four passes and "
      "optimized top-down";
  const Case camera[] = {{"ray cast, 500 boxes, hit", GridWorkload::hitting(), true},
                         {"ray cast, 500 boxes, through the map, miss", GridWorkload::throughTheGap(), false},
                         {"ray cast, 500 boxes, miss", GridWorkload::away(), false}};
  const Case level[] = {{"line cast along the ground, 500 boxes, hit", GridWorkload::levelHitting(), true},
                        {"line cast along the ground, 500 boxes, miss", GridWorkload::levelAway(), false}};
  for (const Case& c : camera) {
    oursCast(c.ray);
    require(answer.hit == c.hits && same(bulletCast, c.ray, false), std::string("Bullet differs: ") + c.name);
    row(c.name, "Bullet", compare([&] { oursCast(c.ray); }, [&] { bulletCast(c.ray); }, 20000), bulletSetUp);
  }
  for (const Case& c : level) {
    oursCast(c.ray);
    require(answer.hit == c.hits && same(bulletCast, c.ray, false), std::string("Bullet differs: ") + c.name);
    require(same(box2dCast, c.ray, true), std::string("Box2D differs: ") + c.name);
    row(c.name, "Bullet", compare([&] { oursCast(c.ray); }, [&] { bulletCast(c.ray); }, 20000), bulletSetUp);
    row(c.name, "Box2D", compare([&] { oursCast(c.ray); }, [&] { box2dCast(c.ray); }, 20000),
        "Box2D: static bodies in its dynamic tree, b2World::RayCast keeping the closest hit");
  }
}

}  // namespace
}  // namespace railhead

int main() {
  railhead::physicsStep();
  railhead::rayCasts();
}
