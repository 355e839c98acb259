/*
 * Projects the player's locomotive and sampled points of the rail ahead onto the screen, then
 * tests each target's rectangle against them. The locomotive becomes one rectangle around its
 * eight box corners, and the track a list of points paired with their distance from the nose. An
 * empty result means either that nothing is covered or that there was nothing to check.
 */
#include "app/sim/TrainInView.h"

#include <algorithm>
#include <cmath>

#include "driving/RouteAhead.h"
#include "platform/media/Camera.h"
#include "platform/physics/BoxCollider.h"
#include "platform/rail/LocomotiveController.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace railhead {

namespace {

constexpr float kSampleMetres = 2.0f;

// Whether a shown picture dims the whole screen: the world behind it is out of play.
bool worldDimmed(const Scene& scene, Vec2 screen) {
  // A picture counts when it is more than half opaque and reaches within one unit of all four
  // screen edges, which leaves room for rounding in the layout.
  for (const auto& e : UiSystem::layout(scene)) {
    const auto* image = e.object->get<Image>();
    if (!e.layout || !image || !image->enabled() || image->color.a <= 0.5f) continue;
    if (e.screenRect.min.x <= 1 && e.screenRect.min.y <= 1 && e.screenRect.max.x >= screen.x - 1 &&
        e.screenRect.max.y >= screen.y - 1)
      return true;
  }
  return false;
}

// The comparisons are strict, so rectangles that only share an edge do not meet.
bool meets(const Rect& a, const Rect& b) {
  return std::min(a.max.x, b.max.x) > std::max(a.min.x, b.min.x) && std::min(a.max.y, b.max.y) > std::max(a.min.y, b.min.y);
}

}  // namespace

std::vector<PlacedTarget> textsShown(const Scene& scene) {
  std::vector<PlacedTarget> out;
  for (const auto& e : UiSystem::layout(scene)) {
    const auto* text = e.object->get<Text>();
    if (e.layout && text && text->enabled() && !text->text.empty() && text->color.a > 0.05f) out.push_back({e.object, e.screenRect});
  }
  return out;
}

std::vector<std::string> checkTrainInView(Scene& scene, const std::vector<PlacedTarget>& targets, float metresAhead) {
  std::vector<std::string> faults;
  Camera* camera = Camera::main(scene);
  LocomotiveController* loco = nullptr;
  // With several locomotives tagged Player, the last one found is used.
  for (LocomotiveController* l : scene.findAll<LocomotiveController>())
    if (l->gameObject().compareTag("Player")) loco = l;
  auto* body = loco ? loco->get<BoxCollider>() : nullptr;
  if (!camera || !body) return faults;
  const Vec2 screen = camera->screenSize();
  if (worldDimmed(scene, screen)) return faults;

  // The body box's corners on the screen; a corner behind the camera leaves the train unseen.
  Rect train{Vec2(1e9f), Vec2(-1e9f)};
  const Transform& t = loco->transform();
  for (int i = 0; i < 8; ++i) {
    // The three low bits of i pick the side on each axis: i = 5 gives +x, -y, +z.
    Vec3 corner = body->center + 0.5f * body->size * Vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
    Vec3 at = camera->worldToScreenPoint(t.transformPoint(corner));
    if (at.z <= 0.0f) return faults;
    train.min = glm::min(train.min, Vec2(at.x, at.y));
    train.max = glm::max(train.max, Vec2(at.x, at.y));
  }
  // The rail's centre line from the locomotive's nose on.
  std::vector<std::pair<float, Vec2>> line;
  // Distances along the route run from the locomotive's origin, not its nose, so the body's length
  // is added. With a 12 m body centred on the origin and 150 m ahead, the route is asked for 162 m
  // and sampled from 6 m to 156 m.
  RouteAhead route(scene, *loco, metresAhead + body->size.z);
  float nose = body->center.z + body->size.z / 2;
  for (float m = nose; !route.empty() && m <= std::min(route.length(), nose + metresAhead); m += kSampleMetres) {
    Vec3 at = camera->worldToScreenPoint(route.pointAt(m));
    // Points behind the camera or off the screen are left out, since no target can hide them
    // there.
    if (at.z > 0.0f && at.x >= 0 && at.y >= 0 && at.x <= screen.x && at.y <= screen.y) line.push_back({m - nose, Vec2(at.x, at.y)});
  }
  for (const PlacedTarget& target : targets) {
    if (target.rect.min.x <= 1 && target.rect.min.y <= 1 && target.rect.max.x >= screen.x - 1 &&
        target.rect.max.y >= screen.y - 1)
      continue;  // a tap-anywhere backdrop hides nothing
    if (meets(target.rect, train)) {
      faults.push_back(target.object->path() + ": covers the locomotive");
      continue;
    }
    // The points run outward from the nose, so the first hit is the nearest covered one; stopping
    // there gives at most one fault for each target.
    for (const auto& [metres, point] : line)
      if (target.rect.contains(point)) {
        faults.push_back(target.object->path() + ": covers the track " + std::to_string(static_cast<int>(metres)) +
                         " m ahead of the locomotive");
        break;
      }
  }
  return faults;
}

}  // namespace railhead
