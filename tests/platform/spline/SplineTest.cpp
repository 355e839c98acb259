#include "platform/spline/Spline.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/EngineFixture.h"

namespace railhead {
namespace {

void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
  EXPECT_LT(glm::length(actual - expected), tolerance) << "got (" << actual.x << ", " << actual.y << ", "
                                                       << actual.z << ")";
}

class Splines : public ::testing::Test, public testing::EngineFixture {
 protected:
  void SetUp() override { load([](Scene&) {}); }
  // Each call adds another object to the same scene, so a test can compare several splines side by
  // side.
  Spline& make(std::vector<Vec3> points, bool closed = false, Vec3 at = Vec3(0.0f)) {
    auto& o = scene().createObject("Track");
    o.transform().localPosition = at;
    auto& made = o.add<Spline>();
    made.points = std::move(points);
    made.closed = closed;
    return made;
  }
};

TEST_F(Splines, StraightLineIsMeasuredInWorldUnitsFromTheObjectsPose) {
  Spline& s = make({{0, 0, 0}, {0, 0, 10}}, false, Vec3(5, 1, 0));
  EXPECT_NEAR(s.length(), 10.0f, 1e-4);
  // The local point at z = 2.5 is shifted by the object's position of (5, 1, 0).
  expectNear(s.pointAtDistance(2.5f), {5, 1, 2.5f});
  expectNear(s.pointAtFraction(0.5f), {5, 1, 5});
  expectNear(s.tangentAtDistance(7.0f), {0, 0, 1});
  // An open spline holds its ends.
  expectNear(s.pointAtDistance(-3.0f), {5, 1, 0});
  expectNear(s.pointAtDistance(30.0f), {5, 1, 10});
}

TEST_F(Splines, CurvePassesThroughItsEndsAndWrapsWhenClosed) {
  std::vector<Vec3> square = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
  Spline& open = make(square);
  expectNear(open.pointAtFraction(0.0f), square.front());
  expectNear(open.pointAtFraction(1.0f), square.back());

  Spline& loop = make(square, true);
  // Closing adds a stretch from the last point back to the first, so the loop is longer.
  EXPECT_GT(loop.length(), open.length());
  expectNear(loop.pointAtFraction(1.0f), square.front(), 1e-3f);
  expectNear(loop.pointAtDistance(loop.length() + 3.0f), loop.pointAtDistance(3.0f), 1e-3f);
  // A negative distance counts back from the end of a closed spline.
  expectNear(loop.pointAtDistance(-2.0f), loop.pointAtDistance(loop.length() - 2.0f), 1e-3f);
}

// A train set on a spline faces where its track goes: an open spline leaves its first point
// heading for the second and arrives at its last from the one before; a closed one passes its
// first point heading from the last point towards the second.
TEST_F(Splines, StartAndEndHeadingsFollowTheFirstAndLastLegs) {
  std::vector<Vec3> hook = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
  Spline& open = make(hook, false, Vec3(5, 1, 0));
  expectNear(open.tangentAtDistance(0.0f), {1, 0, 0});
  expectNear(open.tangentAtDistance(open.length()), {-1, 0, 0});
  // Past the ends an open spline holds its end headings.
  expectNear(open.tangentAtDistance(-4.0f), {1, 0, 0});
  expectNear(open.tangentAtDistance(open.length() + 4.0f), {-1, 0, 0});

  Spline& loop = make(hook, true);
  const float r = std::sqrt(0.5f);
  expectNear(loop.tangentAtDistance(0.0f), {r, 0, -r});
  expectNear(loop.tangentAtDistance(loop.length()), {r, 0, -r}, 1e-3f);
}

// A track is one curve whichever end it is listed from: both open ends are shaped by the same
// rule, so a train driven either way over a bend meets the same rails. The bent first and last
// legs are where an end treated unlike the other would show.
TEST_F(Splines, AnOpenTrackIsTheSameCurveListedFromEitherEnd) {
  std::vector<Vec3> points = {{0, 0, 0}, {12, 0, 2}, {15, 0, 14}, {4, 2, 20}, {-6, 0, 18}};
  std::vector<Vec3> reversed(points.rbegin(), points.rend());
  Spline& forth = make(points);
  Spline& back = make(reversed);
  ASSERT_NEAR(forth.length(), back.length(), 1e-3f);
  for (float f : {0.05f, 0.12f, 0.2f, 0.5f, 0.8f, 0.88f, 0.95f}) {
    SCOPED_TRACE(f);
    expectNear(forth.pointAtDistance(f * forth.length()), back.pointAtDistance((1.0f - f) * back.length()),
               2e-3f);
  }
}

// Equal steps of distance must be equal steps along the curve, on bends as on straights; this is
// what makes a follower's speed hold in world units.
TEST_F(Splines, EqualDistancesAreEqualArcsAllAlongACurve) {
  // The gaps between points are uneven, about 20, 3.6 and 27 units, so stepping evenly between
  // points would not give even distances.
  Spline& s = make({{0, 0, 0}, {20, 0, 0}, {22, 0, 3}, {22, 0, 30}, {0, 5, 40}});
  const float step = 0.1f;
  float worst = 0.0f;
  Vec3 previous = s.pointAtDistance(0.0f);
  for (float d = step; d <= s.length(); d += step) {
    Vec3 next = s.pointAtDistance(d);
    worst = std::max(worst, std::fabs(glm::length(next - previous) - step));
    previous = next;
  }
  // The largest error allowed is half a percent of a step.
  EXPECT_LT(worst, 5e-4f);

  // The tangent points along the curve.
  float d = 0.4f * s.length();
  // The chord comes from positions alone, which makes it an independent check of the tangent;
  // 0.9999 allows less than one degree between them.
  Vec3 chord = glm::normalize(s.pointAtDistance(d + 0.01f) - s.pointAtDistance(d - 0.01f));
  EXPECT_GT(glm::dot(chord, s.tangentAtDistance(d)), 0.9999f);
}

TEST_F(Splines, DegenerateInputsGiveFinitePoints) {
  Spline& none = make({}, false, Vec3(1, 2, 3));
  // Without points the spline has no length, stands at its object and faces +z.
  EXPECT_EQ(none.length(), 0.0f);
  expectNear(none.pointAtDistance(4.0f), {1, 2, 3});
  expectNear(none.tangentAtDistance(4.0f), {0, 0, 1});

  Spline& one = make({{1, 0, 0}});
  expectNear(one.pointAtFraction(0.7f), {1, 0, 0});

  // Repeated points make stretches of no length, a risk of dividing by zero; only the middle one
  // adds to the total of 5.
  Spline& repeated = make({{0, 0, 0}, {0, 0, 0}, {0, 0, 5}, {0, 0, 5}});
  EXPECT_NEAR(repeated.length(), 5.0f, 1e-3);
  for (float f : {0.0f, 0.3f, 1.0f}) {
    Vec3 p = repeated.pointAtFraction(f), t = repeated.tangentAtFraction(f);
    EXPECT_TRUE(std::isfinite(p.z) && std::isfinite(t.z)) << f;
  }
}

}  // namespace
}  // namespace railhead
