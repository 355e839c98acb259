#include "tm/TMMapView.h"

#include <algorithm>
#include <cmath>

#include "camera/PerspectivePan.h"
#include "platform/media/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scenefile/Registry.h"
#include "tm/SplineChanger.h"
#include "tm/TMStation.h"
#include "tm/TrackChangerTM.h"
#include "tm/TrainSignal.h"

namespace railhead {

namespace {

// Screen fractions kept clear when the camera has to be moved: the count and pause button along
// the top, the caption and lever buttons along the bottom.
constexpr float kSide = 0.05f;
constexpr float kTop = 0.16f;
constexpr float kBottom = 0.2f;

struct Extent {
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  bool behind = false;
};

Extent extentSeen(const Camera& cam, Vec3 position, const std::vector<Vec3>& points) {
  const Transform& t = cam.transform();
  const Vec3 f = t.forward(), r = t.right(), u = t.up();
  const float tanV = std::tan(glm::radians(cam.fieldOfView) * 0.5f);
  const float tanH = tanV * cam.aspect();
  Extent e;
  for (Vec3 p : points) {
    Vec3 v = p - position;
    float z = glm::dot(v, f);
    if (z <= cam.nearClipPlane) {
      e.behind = true;
      continue;
    }
    float x = glm::dot(v, r) / (z * tanH), y = glm::dot(v, u) / (z * tanV);
    e.minX = std::min(e.minX, x);
    e.maxX = std::max(e.maxX, x);
    e.minY = std::min(e.minY, y);
    e.maxY = std::max(e.maxY, y);
  }
  return e;
}

bool inside(const Extent& e, float side, float top, float bottom) {
  return !e.behind && e.minX >= -1 + 2 * side && e.maxX <= 1 - 2 * side && e.minY >= -1 + 2 * bottom &&
         e.maxY <= 1 - 2 * top;
}

}  // namespace

Vec3 TMMapView::framedPosition(const Camera& cam, Vec3 scenePosition, float designFieldOfView,
                               const std::vector<Vec3>& points) {
  if (points.empty()) return scenePosition;
  const Transform& t = cam.transform();
  const Vec3 f = t.forward(), r = t.right(), u = t.up();
  // The ground point the scene's view is centred on, and the distance it is seen from, as far
  // as the field of view in use shows what the map's own showed.
  float distance = f.y < -1e-3f ? scenePosition.y / -f.y : 70.0f;
  const Vec3 centre = scenePosition + f * distance;
  const float tanV = std::tan(glm::radians(cam.fieldOfView) * 0.5f);
  const float closest = distance * std::tan(glm::radians(designFieldOfView) * 0.5f) / tanV;
  Vec3 position = centre - f * closest;
  const bool asLaidOut = std::abs(cam.fieldOfView - designFieldOfView) < 0.5f;
  if (asLaidOut && inside(extentSeen(cam, position, points), 0.0f, 0.0f, 0.0f)) return position;

  // Centre the controls in the clear part of the screen, and find the shortest step back from
  // them at which they all fit.
  const float tanH = tanV * cam.aspect();
  Vec3 lo = points.front(), hi = points.front();
  for (Vec3 p : points) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  auto centred = [&](float back) {
    Vec3 look = (lo + hi) * 0.5f;
    for (int i = 0; i < 12; ++i) {
      Extent e = extentSeen(cam, look - f * back, points);
      if (e.behind) break;
      const float midY = kBottom - kTop;
      look += r * ((e.minX + e.maxX) * 0.5f * back * tanH) + u * (((e.minY + e.maxY) * 0.5f - midY) * back * tanV);
    }
    return look - f * back;
  };
  float near = closest, far = closest;
  while (far < 5000.0f && !inside(extentSeen(cam, centred(far), points), kSide, kTop, kBottom)) far *= 1.5f;
  if (far == closest) return centred(closest);
  for (int i = 0; i < 24; ++i) {
    float mid = (near + far) * 0.5f;
    (inside(extentSeen(cam, centred(mid), points), kSide, kTop, kBottom) ? far : near) = mid;
  }
  return centred(far);
}

std::vector<Vec3> TMMapView::controlPoints() const {
  std::vector<Vec3> points;
  auto corners = [&points](Vec3 lo, Vec3 hi) {
    for (float x : {lo.x, hi.x})
      for (float z : {lo.z, hi.z}) points.push_back(Vec3(x, (lo.y + hi.y) * 0.5f, z));
  };
  auto colliderBox = [&](Component* c) {
    if (!c || !c->gameObject().activeInHierarchy()) return;
    if (auto* box = c->gameObject().get<Collider>()) {
      Bounds b = box->bounds();
      corners(b.min, b.max);
    } else {
      Vec3 at = c->transform().position();
      corners(at - Vec3(3.0f), at + Vec3(3.0f));
    }
  };
  for (auto* j : gameObject().getAllInChildren<TrackChangerTM>()) colliderBox(j);
  for (auto* s : gameObject().getAllInChildren<TrainSignal>()) colliderBox(s);
  for (auto* l : gameObject().getAllInChildren<SplineChanger>()) {
    Vec3 at = l->transform().position();
    corners(at - Vec3(4.0f, 0.0f, 4.0f), at + Vec3(4.0f, 3.0f, 4.0f));
  }
  for (auto* st : gameObject().getAllInChildren<TMStation>()) colliderBox(st);
  return points;
}

void TMMapView::onStart() {
  Camera* cam = Camera::main(scene());
  // The top-down pan camera frames the map by its own size and limits.
  if (!cam || cam->orthographic) return;
  std::vector<Vec3> points = controlPoints();
  if (points.empty()) return;
  Transform& t = cam->transform();
  Vec3 position = framedPosition(*cam, t.position(), designFieldOfView, points);
  t.setPosition(position);

  auto* pan = scene().findOne<PerspectivePan>();
  if (!pan) return;
  // The camera's reach: over every control with a margin, seen from where the opening view
  // stands back from the ground it looks at.
  Vec3 f = t.forward();
  float along = f.y < -1e-3f ? position.y / -f.y : 0.0f;
  Vec3 offset = position - (position + f * along);
  float reach = std::max(std::abs(position.x), std::abs(position.z));
  for (Vec3 p : points) reach = std::max({reach, std::abs(p.x + offset.x), std::abs(p.z + offset.z)});
  pan->maxPanLimit = static_cast<int>(std::ceil(reach + panMargin));
}

RAILHEAD_COMPONENT(TMMapView) {
  c.field("designFieldOfView", &TMMapView::designFieldOfView).field("panMargin", &TMMapView::panMargin);
}

}  // namespace railhead
