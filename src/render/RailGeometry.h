#pragma once
#include <span>

#include "render/MeshData.h"

namespace railhead {

// The look of a drawn track: two rails on sleepers on a ballast bed. Heights are relative
// to the centre line, which runs along the top of the rails (where the wheels ride).
struct RailStyle {
  float gauge = 1.5f;  // between the rails' centres
  float railWidth = 0.09f;
  float railHeight = 0.16f;
  float sleeperLength = 2.5f;
  float sleeperWidth = 0.26f;
  float sleeperHeight = 0.14f;
  float sleeperSpacing = 0.75f;
  float ballastTopWidth = 3.0f;
  float ballastBottomWidth = 4.2f;
  float ballastDepth = 0.45f;    // from the rails' top down to the bed's foot
  Vec4 railColour{0.62f, 0.62f, 0.66f, 1.0f};
  Vec4 sleeperColour{0.40f, 0.28f, 0.20f, 1.0f};
  Vec4 ballastColour{0.55f, 0.52f, 0.48f, 1.0f};
};

// Appends a track along the centre line `points` (at least two, in the order of travel):
// the ballast bed and both rails extruded along it, a sleeper every sleeperSpacing metres
// from `firstSleeper` metres in (none when it is negative: a track seen from far away).
// Fewer than two distinct points add nothing.
void buildRailRibbon(std::span<const Vec3> points, const RailStyle& style, MeshData& out, float firstSleeper);
inline void buildRailRibbon(std::span<const Vec3> points, const RailStyle& style, MeshData& out) {
  buildRailRibbon(points, style, out, style.sleeperSpacing / 2);
}

}  // namespace railhead
