/*
 * Runs `findContact` on pairs of balls, boxes and capsules placed by hand and checks the answer
 * against geometry worked out on paper. A table covers the pairings of kinds, with overlapping and
 * separate shapes, and compares the normal, the depth and the average of the contact points. A
 * second test looks at the individual points of one face contact, which an average would hide.
 */
#include "platform/physics/detail/ShapeContact.h"

#include <gtest/gtest.h>

namespace railhead {
namespace {

// The last argument holds half sizes, so the default is a cube with sides of 1 reaching 0.5 from
// its centre.
Shape unitBox(Vec3 at = Vec3(0.0f), Vec3 degrees = Vec3(0.0f), Vec3 half = Vec3(0.5f)) {
  return boxShape(at, quatFromEuler(degrees), half);
}

// For a pair that does not touch, the normal, depth and point are not compared, so those rows
// leave them zero.
struct Case {
  const char* name;
  Shape a, b;
  bool touching;
  Vec3 normal;  // from b towards a
  float depth;
  Vec3 point;   // the middle of the contact points
};

// Expected points lie halfway between the two overlapping surfaces. For the first pair of balls
// these are at x = 1 and x = 0.5, giving depth 0.5 and point 0.75. Swapping a and b flips only the
// normal, as the ball and box rows show.
TEST(ShapeContact, OverlapNormalDepthAndPointForEveryPairOfKinds) {
  // Half the diagonal of a unit square, about 0.707, is how far a unit cube turned by 45 degrees
  // reaches. In the crossed edges row the lower edge is at 0.707 and the upper one at 0.607, so
  // they overlap by 0.1.
  const float rootHalf = std::sqrt(0.5f);
  const Case cases[] = {
      {"balls overlapping", sphereShape(Vec3(0.0f), 1), sphereShape(Vec3(1.5f, 0, 0), 1), true, Vec3(-1, 0, 0), 0.5f,
       Vec3(0.75f, 0, 0)},
      {"balls apart", sphereShape(Vec3(0.0f), 1), sphereShape(Vec3(2.1f, 0, 0), 1), false, {}, 0, {}},
      {"ball on a box", sphereShape(Vec3(0, 0.9f, 0), 0.5f), unitBox(), true, Vec3(0, 1, 0), 0.1f, Vec3(0, 0.45f, 0)},
      {"box under a ball", unitBox(), sphereShape(Vec3(0, 0.9f, 0), 0.5f), true, Vec3(0, -1, 0), 0.1f,
       Vec3(0, 0.45f, 0)},
      {"ball centre inside a box", sphereShape(Vec3(0, 0.3f, 0), 0.1f), unitBox(), true, Vec3(0, 1, 0), 0.3f,
       Vec3(0, 0.35f, 0)},
      {"ball off a turned box's corner", sphereShape(Vec3(0.6f, 0, 0.6f), 0.2f), unitBox(Vec3(0.0f), Vec3(0, 45, 0)),
       false, {}, 0, {}},
      {"capsule leaning on a box", capsuleShape(Vec3(-1, 0.7f, 0), Vec3(1, 0.9f, 0), 0.25f),
       unitBox(Vec3(0.0f), Vec3(0.0f), Vec3(2, 0.5f, 2)), true, Vec3(0, 1, 0), 0.05f, Vec3(-1, 0.475f, 0)},
      {"capsule beside a box corner", capsuleShape(Vec3(0.9f, 0.9f, 0), Vec3(1.5f, 1.5f, 0), 0.1f), unitBox(), false,
       {}, 0, {}},
      {"capsules crossing", capsuleShape(Vec3(-1, 0, 0), Vec3(1, 0, 0), 0.2f),
       capsuleShape(Vec3(0, 0.3f, -1), Vec3(0, 0.3f, 1), 0.2f), true, Vec3(0, -1, 0), 0.1f, Vec3(0, 0.15f, 0)},
      {"ball against a capsule's end", sphereShape(Vec3(0, 1.8f, 0), 0.5f),
       capsuleShape(Vec3(0, -1, 0), Vec3(0, 1, 0), 0.5f), true, Vec3(0, 1, 0), 0.2f, Vec3(0, 1.4f, 0)},
      {"boxes face to face", unitBox(Vec3(0.2f, 0.9f, 0)), unitBox(), true, Vec3(0, 1, 0), 0.1f,
       Vec3(0.1f, 0.45f, 0)},
      {"crossed edges", unitBox(Vec3(0.0f), Vec3(0, 0, 45)), unitBox(Vec3(0, 2 * rootHalf - 0.1f, 0), Vec3(45, 0, 0)),
       true, Vec3(0, -1, 0), 0.1f, Vec3(0, rootHalf - 0.05f, 0)},
      {"turned boxes clear in a corner of their world boxes", unitBox(Vec3(0.0f), Vec3(0, 45, 0), Vec3(1.0f)),
       unitBox(Vec3(1.1f, 0, 1.1f), Vec3(0.0f), Vec3(0.2f)), false, {}, 0, {}},
  };
  for (const Case& c : cases) {
    ShapeContact contact;
    bool touching = findContact(c.a, c.b, contact, true);
    ASSERT_EQ(touching, c.touching) << c.name;
    if (!touching) continue;
    EXPECT_NEAR(glm::length(contact.normal - c.normal), 0.0f, 1e-4f) << c.name;
    EXPECT_NEAR(contact.depth, c.depth, 1e-4f) << c.name;
    // Without a point the average below would stay at the origin and be compared as if it were a
    // result.
    ASSERT_GE(contact.pointCount, 1) << c.name;
    Vec3 middle(0.0f);
    // Averaging allows one expected point for any number of contacts. Boxes face to face share x
    // from -0.3 to 0.5, whose middle is 0.1.
    for (int i = 0; i < contact.pointCount; ++i) middle += contact.points[i] / float(contact.pointCount);
    EXPECT_NEAR(glm::length(middle - c.point), 0.0f, 2e-3f) << c.name;
  }
}

TEST(ShapeContact, AFaceContactPointsAtTheCornersOfTheSharedPatch) {
  // A small box sunk 0.01 into a large one, half over its edge: the patch is x in [1.5, 2],
  // z in [-0.25, 0.25].
  ShapeContact contact;
  ASSERT_TRUE(findContact(unitBox(Vec3(2.0f, 0.99f, 0), Vec3(0.0f), Vec3(0.5f, 0.5f, 0.25f)),
                          unitBox(Vec3(0.0f), Vec3(0.0f), Vec3(2, 0.5f, 2)), contact, true));
  // Fatal because the loop reads exactly four points.
  ASSERT_EQ(contact.pointCount, 4);
  for (int i = 0; i < 4; ++i) {
    const Vec3& p = contact.points[i];
    EXPECT_TRUE(std::abs(p.x - 1.5f) < 1e-4f || std::abs(p.x - 2.0f) < 1e-4f) << p.x;
    EXPECT_NEAR(std::abs(p.z), 0.25f, 1e-4f);
    // Halfway between the small box's underside at 0.49 and the large box's top at 0.5.
    EXPECT_NEAR(p.y, 0.495f, 1e-4f);
  }
}

}  // namespace
}  // namespace railhead
