#include "render/RailGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace railhead {
namespace {

std::vector<Vec3> verticesColoured(const MeshData& m, Vec4 colour) {
  std::vector<Vec3> out;
  for (const MeshVertex& v : m.vertices)
    if (v.colour == packColour(colour)) out.push_back(v.position);
  return out;
}

TEST(RailGeometry, StraightTrackHasRailsOnTopAndEvenlySpacedSleepers) {
  RailStyle style;
  MeshData m;
  std::vector<Vec3> line = {Vec3(0, 0.5f, 0), Vec3(0, 0.5f, 30)};
  buildRailRibbon(line, style, m);

  // The rails' tops are the centre line's height, a gauge apart.
  float top = -1e9f;
  for (Vec3 p : verticesColoured(m, style.railColour)) {
    top = std::max(top, p.y);
    float offset = std::abs(std::abs(p.x) - style.gauge / 2);
    EXPECT_NEAR(offset, style.railWidth / 2, 1e-4f);
  }
  EXPECT_NEAR(top, 0.5f, 1e-5f);
  // One sleeper every spacing, the first half a spacing in, all under the rails.
  std::set<int> sleeperCentres;
  for (Vec3 p : verticesColoured(m, style.sleeperColour)) {
    EXPECT_LT(p.y, 0.5f - style.railHeight + 1e-4f);
    sleeperCentres.insert(static_cast<int>(std::lround(p.z / style.sleeperSpacing - 0.5f)));
  }
  EXPECT_EQ(sleeperCentres.size(), 40u);
  // The bed reaches the ground below the line and no wider than its foot.
  for (Vec3 p : verticesColoured(m, style.ballastColour)) {
    EXPECT_LE(std::abs(p.x), style.ballastBottomWidth / 2 + 1e-4f);
    EXPECT_GE(p.y, 0.5f - style.ballastDepth - 1e-4f);
  }
}

TEST(RailGeometry, RailsKeepTheirGaugeRoundABend) {
  RailStyle style;
  MeshData m;
  std::vector<Vec3> arc;
  for (int i = 0; i <= 24; ++i) {
    float a = glm::radians(90.0f * static_cast<float>(i) / 24.0f);
    arc.push_back(Vec3(30.0f - 30.0f * std::cos(a), 0, 30.0f * std::sin(a)));
  }
  buildRailRibbon(arc, style, m);
  // Every rail vertex is at the gauge's half (give or take half a rail) from the centre circle.
  for (Vec3 p : verticesColoured(m, style.railColour)) {
    float fromCentre = std::abs(glm::length(Vec2(p.x - 30.0f, p.z)) - 30.0f);
    EXPECT_NEAR(fromCentre, style.gauge / 2, style.railWidth / 2 + 0.02f);
  }
}

TEST(RailGeometry, ALineWithoutLengthAddsNothing) {
  for (std::vector<Vec3> line : {std::vector<Vec3>{}, {Vec3(1, 2, 3)}, {Vec3(1, 2, 3), Vec3(1, 2, 3)}}) {
    MeshData m;
    buildRailRibbon(line, RailStyle{}, m);
    EXPECT_TRUE(m.vertices.empty());
    EXPECT_TRUE(m.indices.empty());
  }
}

}  // namespace
}  // namespace railhead
