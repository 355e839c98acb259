/*
 * Each frame collect fixes the camera view, brings the world matrices up to date and then hands
 * the world renderer the shapes, the particles and last the tracks. The matrices and the live
 * flags are arrays parallel to the index's nodes, so every part finds its own by node number.
 * Track meshes outlive the frame in a map keyed by the path component's address, which is why
 * forget has to run before those components go away.
 */
#include "render/SceneWorld.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/media/Camera.h"
#include "platform/media/MeshRenderer.h"
#include "platform/media/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/rail/TrackPiece.h"
#include "platform/spline/Spline.h"

namespace railhead {

namespace {

constexpr float trackSampleSpacing = 1.0f;  // metres between the rings of a track's extrusion

// Scaling the rotation's columns gives translation * rotation * scale without two matrix products.
Mat4 localMatrix(const Transform& t) {
  Mat4 m = glm::mat4_cast(t.localRotation);
  m[0] *= t.localScale.x;
  m[1] *= t.localScale.y;
  m[2] *= t.localScale.z;
  m[3] = Vec4(t.localPosition, 1.0f);
  return m;
}

// The offset is in the object's own units, so it is applied before the columns take the size. The
// other way round, an offset of 1 on a shape 4 tall would move it by 4.
Mat4 shapeMatrix(const Mat4& objectToWorld, Vec3 offset, Vec3 size) {
  Mat4 m = objectToWorld;
  m[3] = m * Vec4(offset, 1.0f);
  m[0] *= size.x;
  m[1] *= size.y;
  m[2] *= size.z;
  return m;
}

// Transparency wins over glow when a material has both.
Surface surfaceOf(const Material& m) {
  if (m.transparent) return Surface::SeeThrough;
  return m.emissive ? Surface::Glowing : Surface::Lit;
}

// A capsule keeps round ends as wide as its thinner horizontal side: a cylinder between two
// spheres, so that stretching it never squashes the ends.
void addCapsule(WorldRenderer& out, const Mat4& objectToWorld, Vec3 offset, Vec3 size, Vec4 colour, Surface s) {
  float diameter = std::min(size.x, size.z);
  // A size of (1, 3, 1) gives a cylinder 2 tall with spheres centred 1 above and below the middle,
  // 3 in all.
  float straight = size.y - diameter;
  if (straight <= 0) {
    out.add(MeshShape::Sphere, shapeMatrix(objectToWorld, offset, size), colour, s);
    return;
  }
  out.add(MeshShape::Cylinder, shapeMatrix(objectToWorld, offset, Vec3(size.x, straight, size.z)), colour, s);
  for (float end : {-0.5f, 0.5f})
    out.add(MeshShape::Sphere, shapeMatrix(objectToWorld, offset + Vec3(0, end * straight, 0), Vec3(size.x, diameter, size.z)),
            colour, s);
}

}  // namespace

// Parents must come before their children in the nodes, as a child multiplies by its parent's
// finished matrix. An inactive node keeps an outdated matrix, so check live_ before reading
// world_.
void SceneWorld::updateMatrices(const SceneIndex& index) {
  const auto& nodes = index.nodes();
  world_.resize(nodes.size());
  live_.resize(nodes.size());
  for (size_t i = 0; i < nodes.size(); ++i) {
    const SceneIndex::Node& n = nodes[i];
    live_[i] = n.object->activeInHierarchy();
    if (!live_[i]) continue;
    Mat4 local = localMatrix(n.object->transform());
    world_[i] = n.parent < 0 ? local : world_[static_cast<size_t>(n.parent)] * local;
  }
}

template <class PointAt>
void SceneWorld::addTrack(const Component& path, float length, PointAt pointAt, const CameraView& view,
                          WorldRenderer& out) {
  if (length <= 0) return;
  Vec3 start = pointAt(0.0f);
  Track& track = tracks_[&path];
  if (!track.built || track.length != length || track.start != start) {
    // Built when first seen, and again only if the path was changed since.
    samples_.clear();
    // Rounding up keeps the rings at most the spacing apart: 10.3 m makes 11 steps of about 0.94 m
    // and 12 points, both ends included.
    int steps = std::max(1, static_cast<int>(std::ceil(length / trackSampleSpacing)));
    for (int i = 0; i <= steps; ++i) samples_.push_back(pointAt(length * static_cast<float>(i) / steps));
    track.chunks.build(samples_, railStyle_, scratch_);
    track.built = true;
    track.length = length;
    track.start = start;
  }
  track.chunks.addTo(out, view.position, view.orthographic, railStyle_.sleeperSpacing);
}

const Camera* SceneWorld::collect(const SceneIndex& index, WorldRenderer& out) {
  const Camera* camera = Camera::main(index.cameras());
  CameraView view;
  if (camera) {
    view.view = camera->view();
    view.projection = camera->projection();
    view.position = camera->transform().position();
    view.forward = camera->transform().forward();
    view.orthographic = camera->orthographic;
    view.farClip = camera->farClipPlane;
  }
  // Begun even without a camera, so that the renderer gets a default view for this frame.
  out.begin(view);
  if (!camera) return nullptr;
  updateMatrices(index);

  for (const auto& [node, r] : index.renderers()) {
    if (!live_[static_cast<size_t>(node)] || !r->shown()) continue;
    const Mat4& m = world_[static_cast<size_t>(node)];
    Surface s = surfaceOf(r->material);
    if (r->mesh == MeshShape::Capsule) addCapsule(out, m, r->offset, r->size, r->material.color, s);
    else out.add(r->mesh, shapeMatrix(m, r->offset, r->size), r->material.color, s);
  }
  // Particle positions are used as world positions: the object's matrix is not applied to them.
  for (const auto& [node, p] : index.particles()) {
    if (!live_[static_cast<size_t>(node)] || !p->enabled()) continue;
    for (const Particle& particle : p->particles()) {
      Mat4 m = glm::scale(glm::translate(Mat4(1.0f), particle.position), Vec3(p->size));
      out.add(MeshShape::Sphere, m, p->colorOf(particle), Surface::SeeThrough);
    }
  }
  for (const auto& [node, s] : index.splines())
    if (live_[static_cast<size_t>(node)] && s->enabled())
      addTrack(*s, s->length(), [s = s](float d) { return s->pointAtDistance(d); }, view, out);
  for (const auto& [node, piece] : index.trackPieces())
    if (live_[static_cast<size_t>(node)] && piece->enabled()) {
      // The lambda may hold this by reference because addTrack samples the path before it returns
      // and keeps only the mesh.
      const RailLine& line = piece->line();
      addTrack(*piece, line.length(), [&line](float d) { return line.poseAt(d).point; }, view, out);
    }
  return camera;
}

}  // namespace railhead
