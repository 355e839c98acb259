/*
 * Runs PathFollower in small scenes and checks where the car stands, which way it faces and what
 * fraction of its spline it has covered. Most tests call build() to set up the scene, steps() to
 * advance physics and where() to read the result. The straight tracks have round lengths, so
 * expected positions follow by hand from speed, time and fraction. The last two tests load their
 * own scenes, for headings and for fields set from scene text.
 */
#include "platform/base/Callable.h"
#include "platform/spline/PathFollower.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/scenefile/SceneFile.h"
#include "platform/spline/Spline.h"
#include "support/EngineFixture.h"

namespace railhead {
namespace {

// Compares the distance between the two points, so an error on any axis counts. A NaN coordinate
// fails too, because no comparison with NaN is true.
void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
  EXPECT_LT(glm::length(actual - expected), tolerance) << "got (" << actual.x << ", " << actual.y << ", "
                                                       << actual.z << ")";
}

// One train root with one car, and three tracks: 10 units straight along +z, 40 units straight
// along +z at x = 10, and a half circle of radius 10.
class PathFollowers : public ::testing::Test, public testing::EngineFixture {
 protected:
  // The caller's setUp runs last, so it finds all three tracks filled and can replace the default
  // spline. The train is hidden before the car is added, so with trainShown false the car has to
  // wait.
  void build(Callable<void(PathFollower&)> setUp, bool trainShown = true) {
    load([&](Scene& s) {
      straight = &s.createObject("Straight").add<Spline>();
      straight->points = {{0, 0, 0}, {0, 0, 10}};
      longer = &s.createObject("Longer").add<Spline>();
      longer->points = {{10, 0, 0}, {10, 0, 40}};
      curve = &s.createObject("Curve").add<Spline>();
      for (int deg = 0; deg <= 180; deg += 30) {
        // Seven points, 30 degrees apart, run from (10, 0, 0) through (0, 0, 10) to (-10, 0, 0).
        float r = glm::radians(static_cast<float>(deg));
        curve->points.push_back({10.0f * std::cos(r), 0.0f, 10.0f * std::sin(r)});
      }
      train = &s.createObject("Train");
      train->setActive(trainShown);
      car = &s.createObject("Car", train).add<PathFollower>();
      car->setSpline(straight);
      setUp(*car);
    });
  }
  // One physics step per call.
  void steps(int n) {
    for (int i = 0; i < n; ++i) engine.frame(Time::fixedDeltaTime);
  }
  Vec3 where() const { return car->transform().position(); }

  // Set by build() and null until then, so a test that calls load() directly must not use them.
  Spline *straight = nullptr, *longer = nullptr, *curve = nullptr;
  GameObject* train = nullptr;
  PathFollower* car = nullptr;
};

TEST_F(PathFollowers, BeginsAtItsStartPositionWhenShownAndThenIgnoresStartPositions) {
  build([](PathFollower& f) { f.setStartPosition(0.25f); }, false);
  car->setStartPosition(0.5f);  // still waiting: this is where it will start
  EXPECT_FALSE(car->isFollowing());
  train->setActive(true);
  EXPECT_TRUE(car->isFollowing());
  expectNear(where(), {0, 0, 5});  // placed at once, in the frame it is shown

  // If this were still heeded the car would jump to z = 0.
  car->setStartPosition(0.0f);
  expectNear(where(), {0, 0, 5});
  engine.frame(0.0);  // its start runs here; a follower moves only once started
  steps(10);  // 10 units/s for 0.2 s
  expectNear(where(), {0, 0, 7});

  // Hidden and shown again, it carries on from where it was.
  train->setActive(false);
  train->setActive(true);
  expectNear(where(), {0, 0, 7});
}

TEST_F(PathFollowers, KeepsItsFractionOfThePathWhenTheSplineChanges) {
  build([](PathFollower& f) {
    f.setStartPosition(0.25f);
    // At speed 0 no step can shift the fraction before the spline is swapped, so 0.25 of 40 units
    // must give z = 10.
    f.setFollowSpeed(0.0f);
  });
  car->setSpline(longer);
  EXPECT_FLOAT_EQ(car->fraction(), 0.25f);
  expectNear(where(), {10, 0, 10});

  car->setFollowSpeed(4.0f);
  // Fifty steps last one second: 4 units of 40 add 0.1 to the fraction, and 0.35 of the 10 unit
  // track is then z = 3.5.
  steps(50);
  EXPECT_NEAR(car->fraction(), 0.35f, 1e-4);
  car->setSpline(straight);
  expectNear(where(), {0, 0, 3.5f});
}

TEST_F(PathFollowers, CoversItsSpeedInWorldUnitsOnACurve) {
  build([this](PathFollower& f) {
    f.setSpline(curve);
    f.setFollowSpeed(10.0f);
  });
  float travelled = 0.0f;
  Vec3 previous = where();
  for (int i = 0; i < 50; ++i) {  // one second of physics steps
    steps(1);
    // Adds up straight chords, which fall slightly short of the arc, so the total gets a wider
    // tolerance than the fraction check below.
    travelled += glm::length(where() - previous);
    previous = where();
  }
  EXPECT_NEAR(travelled, 10.0f, 0.05f);
  EXPECT_NEAR(car->fraction() * curve->length(), 10.0f, 1e-3f);
}

TEST_F(PathFollowers, DirectionSpeedAndEndRules) {
  build([](PathFollower& f) { f.setStartPosition(0.5f); });
  // Forward faces along the spline, backward faces the way it travels.
  EXPECT_NEAR(car->transform().forward().z, 1.0f, 1e-4);
  car->setDirection(FollowDirection::Backward);
  EXPECT_NEAR(car->transform().forward().z, -1.0f, 1e-4);
  // Ten steps at 10 units/s cover 2 units, from z = 5 back to 3.
  steps(10);
  expectNear(where(), {0, 0, 3});

  car->setFollowSpeed(-5.0f);  // negative counts as 0: halted where it is
  EXPECT_EQ(car->followSpeed(), 0.0f);
  steps(10);
  expectNear(where(), {0, 0, 3});

  // Stop: it stands at the start however long it runs.
  car->setFollowSpeed(10.0f);
  // Only 3 units are left and one second would cover 10, so the car meets the end and must not
  // pass it.
  steps(50);
  expectNear(where(), {0, 0, 0});
  EXPECT_EQ(car->fraction(), 0.0f);

  // Loop: it comes round from the other end.
  car->endBehaviour = EndBehaviour::Loop;
  // Two units back from 0 on a 10 unit track come round to 8. The car sets off from where it had
  // stopped, without being shown or started again.
  steps(10);
  expectNear(where(), {0, 0, 8});
}

TEST_F(PathFollowers, FacesItsWayOfTravelAtEveryHeadingWithoutRoll) {
  // These include the exact reverse of +z and a steep descent. None is vertical, since a level
  // right vector would then not fix the heading.
  const Vec3 ways[] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0.5f, -1}, {0.3f, -0.9f, 0.1f}, {-0.2f, 0, -1}};
  std::vector<std::pair<PathFollower*, Vec3>> cars;
  load([&](Scene& s) {
    for (Vec3 way : ways) {
      auto& track = s.createObject("Track").add<Spline>();
      track.points = {Vec3(0.0f), 5.0f * way};
      for (auto direction : {FollowDirection::Forward, FollowDirection::Backward}) {
        auto& car = s.createObject("Car").add<PathFollower>();
        car.setSpline(&track);
        car.setStartPosition(0.5f);
        car.setDirection(direction);
        cars.emplace_back(&car, direction == FollowDirection::Forward ? way : -way);
      }
    }
  });
  for (auto& [car, way] : cars) {
    Transform& t = car->transform();
    expectNear(t.forward(), glm::normalize(way), 1e-4f);
    // A level right vector alone would also allow a car on its back; the check on up rules that
    // out.
    EXPECT_NEAR(t.right().y, 0.0f, 1e-4) << way.x << " " << way.y << " " << way.z;
    EXPECT_GT(t.up().y, 0.0f);
  }
}

TEST_F(PathFollowers, SceneFilesSetEveryField) {
  load([](Scene&) {});
  auto s = std::make_unique<Scene>(engine, 1, "t");
  std::string error;
  ASSERT_TRUE(SceneFile::buildFromText(*s, R"({"objects": [
      { "name": "Track", "components": [ { "type": "Spline", "points": [[0,0,0],[0,0,10]], "closed": true } ] },
      { "name": "Car", "components": [ { "type": "PathFollower", "spline": "Track", "followSpeed": -3,
          "startPosition": 0.5, "direction": "Backward", "endBehaviour": "Loop", "orientToPath": false } ] } ]})",
                                       "t.json", error))
      << error;
  auto* f = s->find("Car")->get<PathFollower>();
  // The file gives the spline by object name, and it must resolve to that object's Spline
  // component.
  EXPECT_EQ(f->spline(), s->find("Track")->get<Spline>());
  EXPECT_TRUE(f->spline()->closed);
  EXPECT_EQ(f->followSpeed(), 0.0f);
  EXPECT_EQ(f->startPosition(), 0.5f);
  EXPECT_EQ(f->direction(), FollowDirection::Backward);
  EXPECT_EQ(f->endBehaviour, EndBehaviour::Loop);
  EXPECT_FALSE(f->orientToPath);

  // The temporary scene lives until the end of this full expression, so it outlasts the call that
  // fills it.
  EXPECT_FALSE(SceneFile::buildFromText(*std::make_unique<Scene>(engine, 1, "u"),
                                        R"({"objects": [ { "name": "Car", "components": [
                                            { "type": "PathFollower", "direction": "Sideways" } ] } ]})",
                                        "u.json", error));
  EXPECT_NE(error.find("expected one of Forward, Backward"), std::string::npos) << error;
}

}  // namespace
}  // namespace railhead
