/*
 * Turns the shapes and meshes of one frame into instanced draws: lit solids with sun shadows,
 * glowing shapes, the sky, then see-through ones blended on top. begin() fixes the camera and
 * empties the lists; the add methods cull against its frustum or take parts as given, and sort
 * what they keep by surface; draw() packs everything into one instance buffer and issues the
 * passes. The batch table built by upload() is shared by the depth and colour passes, so it must
 * be complete before either runs. Each frame needs begin() first, then the additions, then draw().
 */
#include "render/WorldRenderer.h"

#include "render/FrameFingerprint.h"
#include "render/FullScreenTriangle.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace railhead {

namespace {

// Face normals come from the screen-space change of the world position, so every face is
// flat whatever the scale, and shapes can share corners.
const char* meshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColour;
layout(location = 2) in vec4 iModel0;
layout(location = 3) in vec4 iModel1;
layout(location = 4) in vec4 iModel2;
layout(location = 5) in vec4 iModel3;
layout(location = 6) in vec4 iColour;
uniform mat4 uViewProjection;
uniform mat4 uSunViewProjection;
uniform vec3 uCameraPosition;
out vec3 vFromCamera;
out vec4 vColour;
out vec3 vSun;
void main() {
  vec4 world = mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0);
  // Where the point lies in the sun's depth picture (an orthographic view: w is 1).
  vSun = (uSunViewProjection * world).xyz * 0.5 + 0.5;
  // Relative to the eye, the interpolated positions stay small, so the derivatives that give
  // the face normal keep their precision a kilometre down the line (no speckled walls).
  vFromCamera = world.xyz - uCameraPosition;
  vColour = aColour * iColour;
  gl_Position = uViewProjection * world;
}
)";

// Lights one flat face. A face turned from the sun or in shadow still gets 0.3 of the sun's
// colour, one square to it and unshadowed 0.3 + 0.7 = 1.0. With uUnlit at 1 the vertex colour
// passes unchanged and only fog touches it. Fog is squared so that it comes on late: halfway
// through its range it mixes in 0.25, not 0.5, of the fog colour.
const char* meshFragment = R"(#version 300 es
precision highp float;
in vec3 vFromCamera;
in vec4 vColour;
in vec3 vSun;
uniform highp sampler2DShadow uShadowMap;
uniform vec3 uShadowTexel;  // one texel of the map, and how far from the eye shadows reach (0: none)
uniform vec3 uTowardsSun;
uniform vec3 uSunColour;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uViewDirection;
uniform float uOrthographic;
uniform vec3 uFogColour;
uniform vec2 uFogRange;
uniform float uFogStrength;
uniform float uUnlit;
out vec4 fragColour;
// 1 in full sun, 0 in shadow. Four compared taps, each filtering four texels, soften the edge
// over about two texels; the shadow fades out towards the edge of the part of the view it covers.
float sunlight(float facing) {
  if (uShadowTexel.z <= 0.0 || facing <= 0.0) return 1.0;
  vec2 t = uShadowTexel.xy;
  float lit = texture(uShadowMap, vec3(vSun.xy + vec2(-0.7, -0.3) * t, vSun.z))
            + texture(uShadowMap, vec3(vSun.xy + vec2(0.3, -0.7) * t, vSun.z))
            + texture(uShadowMap, vec3(vSun.xy + vec2(0.7, 0.3) * t, vSun.z))
            + texture(uShadowMap, vec3(vSun.xy + vec2(-0.3, 0.7) * t, vSun.z));
  vec2 fromMiddle = abs(vSun.xy - 0.5);
  float fade = max(smoothstep(0.75, 1.0, length(vFromCamera) / uShadowTexel.z),
                   smoothstep(0.45, 0.5, max(fromMiddle.x, fromMiddle.y)));
  return mix(lit * 0.25, 1.0, fade);
}
void main() {
  // The derivative cross product flips with the handedness of the view; turn it to the eye.
  vec3 incident = uOrthographic > 0.5 ? uViewDirection : vFromCamera;
  vec3 n = normalize(cross(dFdx(vFromCamera), dFdy(vFromCamera)));
  n = faceforward(n, incident, n);
  vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
  // A little sun reaches the faces turned away, so the shaded side keeps its colour.
  float facing = max(dot(n, uTowardsSun), 0.0);
  float sun = 0.3 + 0.7 * facing * (uUnlit > 0.5 ? 1.0 : sunlight(facing));
  vec3 lit = vColour.rgb * mix(ambient + uSunColour * sun, vec3(1.0), uUnlit);
  float fog = clamp((length(vFromCamera) - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
  fragColour = vec4(mix(lit, uFogColour, fog * fog * uFogStrength), vColour.a);
}
)";

// The sky is one triangle over the screen (FullScreenTriangle.h); the fragment finds its view
// ray through the inverse camera matrix, so the horizon sits where the camera says it does.
const char* skyFragment = R"(#version 300 es
precision highp float;
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uBelow;
uniform float uClouds;
out vec4 fragColour;
// A few fair-weather clouds, each a cluster of soft blobs at a fixed direction of the sky. The
// directions are taken in a sky squashed 2.5 times in height (as clouds at one height look from
// below: flat near the horizon); w is the blob's size as 1 - cos of its angular radius. Cheap
// enough for a software rasteriser.
const int blobCount = 12;
const vec4 blobs[blobCount] = vec4[blobCount](
    vec4(0.493, 0.493, 0.717, 0.0050), vec4(0.539, 0.543, 0.643, 0.0032), vec4(0.438, 0.456, 0.775, 0.0025),
    vec4(-0.576, 0.618, 0.535, 0.0060), vec4(-0.529, 0.576, 0.623, 0.0032), vec4(-0.656, 0.589, 0.471, 0.0025),
    vec4(0.078, 0.683, 0.726, 0.0040), vec4(0.160, 0.659, 0.735, 0.0018), vec4(0.703, 0.620, -0.347, 0.0050),
    vec4(0.630, 0.669, -0.394, 0.0025), vec4(-0.258, 0.736, -0.626, 0.0050), vec4(-0.190, 0.704, -0.685, 0.0025));
float cloudCover(vec3 ray) {
  vec3 r = normalize(vec3(ray.x, ray.y * 2.5, ray.z));
  float cover = 0.0;
  for (int i = 0; i < blobCount; ++i)
    cover = max(cover, 1.0 - smoothstep(blobs[i].w * 0.35, blobs[i].w, 1.0 - dot(r, blobs[i].xyz)));
  return cover * smoothstep(0.02, 0.12, ray.y);
}
void main() {
  vec4 nearPoint = uInverseViewProjection * vec4(vNdc, -1.0, 1.0);
  vec4 farPoint = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
  vec3 ray = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
  vec3 sky = mix(uHorizon, uZenith, sqrt(clamp(ray.y, 0.0, 1.0)));
  vec3 below = mix(uHorizon, uBelow, clamp(-ray.y * 6.0, 0.0, 1.0));
  if (uClouds > 0.0 && ray.y > 0.0) {
    float cover = cloudCover(ray) * uClouds;
    // Lit tops, a little grey underneath.
    vec3 cloud = mix(vec3(0.86, 0.88, 0.92), vec3(1.0), smoothstep(0.1, 0.4, ray.y));
    sky = mix(sky, cloud, cover * 0.9);
  }
  fragColour = vec4(ray.y >= 0.0 ? sky : below, 1.0);
}
)";

// Dividing by the length of the normal (x, y, z) makes dot(normal, point) + w a true distance in
// world units. inView() compares that with a radius, which would be meaningless on an unscaled
// plane.
Vec4 normalizedPlane(Vec4 p) { return p / glm::length(Vec3(p)); }

// Uniforms by name, and their places in the location tables (same order).
enum MeshUniform : size_t {
  ViewProjection, TowardsSun, SunColour, SkyAmbient, GroundAmbient, CameraPosition,
  ViewDirection, Orthographic, FogColour, FogRange, FogStrength, Unlit, SunViewProjection, ShadowMapSampler,
  ShadowTexel, MeshUniformCount
};
enum SkyUniform : size_t { SkyInverseViewProjection, SkyZenith, SkyHorizon, SkyBelow, SkyClouds, SkyUniformCount };
// The position in this list is the link to the enum: entry i is looked up into meshUniforms_[i]. A
// new uniform goes at the same place in both. Too few names still compile and leave null pointers
// at the end of the array.
constexpr std::array<const char*, MeshUniformCount> meshUniformNames = {
    "uViewProjection", "uTowardsSun", "uSunColour", "uSkyAmbient", "uGroundAmbient", "uCameraPosition",
    "uViewDirection", "uOrthographic", "uFogColour", "uFogRange", "uFogStrength", "uUnlit",
    "uSunViewProjection", "uShadowMap", "uShadowTexel"};
constexpr std::array<const char*, SkyUniformCount> skyUniformNames = {"uInverseViewProjection", "uZenith", "uHorizon",
                                                                       "uBelow", "uClouds"};
// The texture unit the shadow map is sampled from (the interface uses the first ones).
constexpr GLint shadowUnit = 3;
// How far from the eye a view along the ground gets shadows; a map view gets them all over.
constexpr float groundViewShadowReach = 140.0f;

}  // namespace

// Builds each shape once, with its plainer twin where there is one, and looks up the uniform
// locations. It makes GL objects, so a context must already be current.
WorldRenderer::WorldRenderer()
    : meshProgram_("world mesh", meshVertex, meshFragment), skyProgram_("sky", fullScreenTriangleVertex, skyFragment) {
  MeshData data;
  for (int k = 0; k < meshShapeCount; ++k) {
    data.clear();
    buildShape(static_cast<MeshShape>(k), data);
    shapes_[static_cast<size_t>(k)] = std::make_unique<GpuMesh>(data);
    data.clear();
    // A shape without a twin leaves its slot null. add() checks for that before switching to the
    // twin, and upload() skips null meshes.
    if (buildFarShape(static_cast<MeshShape>(k), data)) farShapes_[static_cast<size_t>(k)] = std::make_unique<GpuMesh>(data);
  }
  glGenBuffers(1, &instanceBuffer_);
  // The sky is drawn without vertex attributes of its own; this array object keeps it clear of the
  // attribute state of the meshes.
  glGenVertexArrays(1, &emptyVertexArray_);
  static_assert(std::tuple_size_v<MeshUniforms> == MeshUniformCount && std::tuple_size_v<SkyUniforms> == SkyUniformCount);
  // Looked up once: a lookup is a string search in the driver (and a crossing into the
  // browser's GL on the web).
  for (size_t i = 0; i < meshUniformNames.size(); ++i) meshUniforms_[i] = meshProgram_.uniform(meshUniformNames[i]);
  for (size_t i = 0; i < skyUniformNames.size(); ++i) skyUniforms_[i] = skyProgram_.uniform(skyUniformNames[i]);
}

// Deleting the names needs the same GL context, still current.
WorldRenderer::~WorldRenderer() {
  glDeleteBuffers(1, &instanceBuffer_);
  glDeleteVertexArrays(1, &emptyVertexArray_);
}

// Starts a frame. Culling and the choice of far twins use this camera at the moment a shape is
// added, so begin() has to come before the first add.
void WorldRenderer::begin(const CameraView& camera) {
  camera_ = camera;
  viewProjection_ = camera.projection * camera.view;
  // In clip space a point is inside when -w <= x, y, z <= w. Each plane is therefore the matrix's
  // last row plus or minus one of the others: row 3 + row 0 is the left side, row 3 - row 0 the
  // right. The matrix library indexes by column, hence the transpose.
  Mat4 t = glm::transpose(viewProjection_);  // rows of the matrix as columns
  frustum_ = {normalizedPlane(t[3] + t[0]), normalizedPlane(t[3] - t[0]), normalizedPlane(t[3] + t[1]),
              normalizedPlane(t[3] - t[1]), normalizedPlane(t[3] + t[2]), normalizedPlane(t[3] - t[2])};
  // Clearing keeps the capacity of the vectors, so a steady scene soon stops allocating.
  for (auto& lists : instances_)
    for (auto& list : lists) list.clear();
  oneOffs_.clear();
  stats_ = {};
}

// Feeds the camera and everything added since begin() to the fingerprint, in a fixed order. The
// lighting, the picture's size and the shadow setting are not part of it.
void WorldRenderer::fingerprint(FrameFingerprint& out) const {
  out.add(viewProjection_);
  out.add(camera_.position);
  for (const auto& lists : instances_)
    for (const auto& list : lists) {
      // The length goes in ahead of the data so that the borders between lists count: the same
      // instance moved to the neighbouring list gives a different sequence.
      out.add(list.size());
      out.add(list.data(), list.size() * sizeof(Instance));
    }
  for (const OneOff& o : oneOffs_) {
    out.add(o.mesh);
    out.add(o.part);
    out.add(o.instance);
    out.add(o.surface);
  }
}

// Tests the mesh's bounding sphere, placed at the model's origin and scaled by the longest of its
// three axes. A radius of 2 under scales 1, 2 and 3 becomes 2 x sqrt(9) = 6. This covers rotation
// and uneven scale, but relies on the axes staying at right angles. distanceInRadii is written
// only when the result is true.
bool WorldRenderer::visible(const GpuMesh& mesh, const Mat4& model, float& distanceInRadii) {
  float scale2 = std::max({glm::dot(Vec3(model[0]), Vec3(model[0])), glm::dot(Vec3(model[1]), Vec3(model[1])),
                           glm::dot(Vec3(model[2]), Vec3(model[2]))});
  float radius = mesh.boundingRadius() * std::sqrt(scale2);
  Vec3 centre(model[3]);
  if (!inView(centre, radius)) return false;
  // The lower bound keeps a model scaled to nothing from dividing by zero.
  distanceInRadii = glm::distance(centre, camera_.position) / std::max(radius, 1e-6f);
  return true;
}

// A sphere is dropped once it lies wholly behind one plane: with radius 5, a centre 6 outside goes
// and one 4 outside stays. Near the frustum's corners a sphere may pass without being visible,
// which costs a draw but never loses a shape. Each rejection counts in the statistics, also when a
// caller such as TrackChunks asks directly.
bool WorldRenderer::inView(Vec3 centre, float radius) {
  for (const Vec4& plane : frustum_)
    if (glm::dot(Vec3(plane), centre) + plane.w < -radius) {
      ++stats_.culled;
      return false;
    }
  return true;
}

// List numbers run through the near shapes first and then their far twins in the same order, so
// twin k sits at k + shapes_.size(). The result is null for a shape that has no twin.
const GpuMesh* WorldRenderer::shapeMesh(size_t list) const {
  return list < shapes_.size() ? shapes_[list].get() : farShapes_[list - shapes_.size()].get();
}

namespace {
// Copies the sixteen floats column by column, the order in which drawBatches() hands them to
// attributes 2 to 5.
void fill(float (&out)[16], const Mat4& m) { std::memcpy(out, &m[0][0], sizeof(out)); }
}  // namespace

// Files one instance under its surface and shape, so that all copies of a shape on a surface
// become a single draw. Empty shapes, fully transparent colours and anything out of view are
// dropped here and cost nothing later.
void WorldRenderer::add(MeshShape shape, const Mat4& model, Vec4 colour, Surface surface) {
  size_t k = static_cast<size_t>(shape);
  float away = 0.0f;
  if (shape == MeshShape::None || k >= shapes_.size() || colour.a <= 0.0f || !visible(*shapes_[k], model, away)) return;
  // Past this many of its radii a shape covers a few dozen pixels of a phone's screen: its
  // plainer twin looks the same there. (A map seen from above keeps every shape near.)
  constexpr float farShapeRadii = 40.0f;
  // The distance is counted in radii, so the switch follows the size of the shape: one of radius
  // 0.5 changes to its twin beyond 20 units, one of radius 5 beyond 200.
  if (farShapes_[k] && !camera_.orthographic && away > farShapeRadii) k += shapes_.size();
  auto& list = instances_[static_cast<size_t>(surface)][k];
  list.emplace_back();
  fill(list.back().model, model);
  list.back().colour = packColour(colour);
}

// The culled way in for a mesh outside the shape table: tests the whole mesh, then hands its full
// index range to addMeshPart().
void WorldRenderer::addMesh(const GpuMesh& mesh, const Mat4& model, Vec4 colour, Surface surface) {
  float away = 0.0f;
  if (colour.a <= 0.0f || !visible(mesh, model, away)) return;
  addMeshPart(mesh, mesh.whole(), model, colour, surface);
}

// Does no frustum test; the caller does it for the part, as TrackChunks::addTo() does with
// inView(). Only the mesh's address is kept, so the mesh must live until draw() has run.
void WorldRenderer::addMeshPart(const GpuMesh& mesh, IndexRange part, const Mat4& model, Vec4 colour, Surface surface) {
  if (colour.a <= 0.0f || part.count <= 0) return;
  oneOffs_.push_back({&mesh, part, {}, surface});
  fill(oneOffs_.back().instance.model, model);
  oneOffs_.back().instance.colour = packColour(colour);
}

// Flattens the lists into one array of instances and a table of batches, each a mesh, an index
// range and a run of instances. Batches are grouped by surface, and within a surface the shapes
// come before the one-off meshes. See-through batches are blended in this same order.
void WorldRenderer::upload() {
  staging_.clear();
  batches_.clear();
  auto addList = [&](const GpuMesh& mesh, const std::vector<Instance>& list) {
    if (list.empty()) return;
    // The ground and other flat planes only take shadows.
    batches_.push_back({&mesh, mesh.whole(), staging_.size(), list.size(),
                        &mesh != shapes_[static_cast<size_t>(MeshShape::Plane)].get()});
    staging_.insert(staging_.end(), list.begin(), list.end());
  };
  for (size_t s = 0; s < surfaceCount; ++s) {
    // Surface s owns the batches from surfaceBatches_[s] up to, not including, surfaceBatches_[s +
    // 1]. Five batches on the first surface and none on the second make the table start 0, 5, 5.
    // The closing entry after the loop gives the last surface its end.
    surfaceBatches_[s] = batches_.size();
    for (size_t k = 0; k < instances_[s].size(); ++k)
      if (const GpuMesh* mesh = shapeMesh(k)) addList(*mesh, instances_[s][k]);
    for (auto& o : oneOffs_)
      if (static_cast<size_t>(o.surface) == s) {
        // A one-off mesh is a batch of one instance and casts no shadow, though it still receives
        // them when lit.
        batches_.push_back({o.mesh, o.part, staging_.size(), 1, false});
        staging_.push_back(o.instance);
      }
  }
  surfaceBatches_[surfaceCount] = batches_.size();

  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  size_t bytes = staging_.size() * sizeof(Instance);
  // Growth at least doubles: needing 120 KB with 100 KB at hand gives 200 KB, so a slowly filling
  // scene does not change the size every frame. It never shrinks.
  if (bytes > instanceCapacity_) instanceCapacity_ = std::max(bytes, instanceCapacity_ * 2);
  // A fresh store each frame, so the driver never waits for last frame's draws to finish.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_STREAM_DRAW);
  if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), staging_.data());
  stats_.instances = static_cast<int>(staging_.size());
}

// Draws the batches of one surface with whatever program is current, so the caller chooses it
// first: the depth program for Pass::Depth, meshProgram_ for Pass::Colour.
void WorldRenderer::drawBatches(Surface surface, Pass pass) {
  size_t s = static_cast<size_t>(surface);
  if (surfaceBatches_[s] == surfaceBatches_[s + 1]) return;
  // Set in the colour pass only, since the location belongs to meshProgram_ and glUniform acts on
  // the current program.
  if (pass == Pass::Colour) glUniform1f(meshUniforms_[Unlit], surface == Surface::Glowing ? 1.0f : 0.0f);
  // This binding is not part of a vertex array object, so it survives the switches below, and each
  // glVertexAttribPointer call picks it up.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  for (size_t b = surfaceBatches_[s]; b < surfaceBatches_[s + 1]; ++b) {
    const Batch& batch = batches_[b];
    if (pass == Pass::Depth && !batch.casts) continue;
    glBindVertexArray(batch.mesh->vertexArray());
    // A byte offset into the bound buffer, not an address. OpenGL ES 3.0 has no draw call with a
    // first instance, so the attribute pointers are moved to the batch's first instance instead.
    const char* base = reinterpret_cast<const char*>(batch.first * sizeof(Instance));
    for (GLuint column = 0; column < 4; ++column) {
      glEnableVertexAttribArray(2 + column);
      glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), base + column * 4 * sizeof(float));
      // A divisor of 1 advances the attribute once per instance; without it every vertex would
      // read a different matrix.
      glVertexAttribDivisor(2 + column, 1);
    }
    glEnableVertexAttribArray(6);
    // Normalised: the four bytes 0 to 255 reach the shader as 0.0 to 1.0.
    glVertexAttribPointer(6, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Instance), base + offsetof(Instance, colour));
    glVertexAttribDivisor(6, 1);
    // Also an offset in bytes: a part whose first index is 300 begins at 300 x 4 = 1200.
    const void* firstIndex = reinterpret_cast<const void*>(static_cast<uintptr_t>(batch.part.first) * sizeof(uint32_t));
    glDrawElementsInstanced(GL_TRIANGLES, batch.part.count, GL_UNSIGNED_INT, firstIndex,
                            static_cast<GLsizei>(batch.count));
    ++stats_.drawCalls;
    // Triangles count in the colour pass only, so shadows do not count them twice, while draw
    // calls count in both passes. A range of 96 indices drawn 10 times adds 32 x 10 = 320.
    if (pass == Pass::Colour)
      stats_.triangles += static_cast<long>(batch.part.count / 3) * static_cast<long>(batch.count);
  }
  glBindVertexArray(0);
}

// Leaves its own program current, so draw() puts meshProgram_ back afterwards. Depth writes are
// switched off by the caller.
void WorldRenderer::drawSky(const Lighting& lighting) {
  skyProgram_.use();
  Mat4 inverse = glm::inverse(viewProjection_);
  glUniformMatrix4fv(skyUniforms_[SkyInverseViewProjection], 1, GL_FALSE, &inverse[0][0]);
  glUniform3fv(skyUniforms_[SkyZenith], 1, &lighting.zenith[0]);
  glUniform3fv(skyUniforms_[SkyHorizon], 1, &lighting.horizon[0]);
  glUniform3fv(skyUniforms_[SkyBelow], 1, &lighting.belowHorizon[0]);
  glUniform1f(skyUniforms_[SkyClouds], lighting.clouds);
  glBindVertexArray(emptyVertexArray_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  ++stats_.drawCalls;
  ++stats_.triangles;
}

// With 0 the map is not enabled, and draw() skips the shadow pass.
void WorldRenderer::setShadowMapSize(int texels) { shadows_.resize(texels); }

// Fills the shadow map from the lit batches and keeps the fit and the reach for the colour pass,
// which must use the same sun matrix to find its points in the map. Needs upload() to have run.
void WorldRenderer::drawShadows(const Lighting& lighting) {
  // A view along the ground needs shadows near the eye; one looking down, on all it shows.
  float steep = glm::smoothstep(0.4f, 0.7f, -camera_.forward.y);
  // The smoothstep passes 0.5 at forward.y = -0.55, a camera looking about 33 degrees down.
  // Steeper views, and orthographic ones, spread the map over everything up to the far plane;
  // flatter ones spend its texels on the nearest stretch.
  float reach = steep > 0.5f || camera_.orthographic ? camera_.farClip : std::min(groundViewShadowReach, camera_.farClip);
  sunFit_ = fitShadow(camera_, lighting.towardsSun, reach, shadows_.size());
  shadowReach_ = reach;
  shadows_.begin(sunFit_);
  glDisable(GL_BLEND);
  // Solid shapes cast; glowing lamps and see-through glass, beams and smoke do not.
  drawBatches(Surface::Lit, Pass::Depth);
  shadows_.end();
}

// Order matters throughout: upload before the passes, shadows before the colours that sample them,
// solids before the sky, and see-through surfaces last, so that they blend over a finished
// background.
void WorldRenderer::draw(const Lighting& lighting, int width, int height) {
  upload();
  // The depth pass is also skipped when the first surface has no batches.
  bool shadowed = shadows_.enabled() && surfaceBatches_[0] != surfaceBatches_[1];
  if (shadowed) drawShadows(lighting);
  glViewport(0, 0, width, height);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  // glClear obeys the depth mask, so writing must be on for the depth buffer to be cleared.
  glDepthMask(GL_TRUE);
  glClearColor(lighting.horizon.r, lighting.horizon.g, lighting.horizon.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  meshProgram_.use();
  glUniformMatrix4fv(meshUniforms_[ViewProjection], 1, GL_FALSE, &viewProjection_[0][0]);
  glUniform3fv(meshUniforms_[TowardsSun], 1, &lighting.towardsSun[0]);
  glUniform3fv(meshUniforms_[SunColour], 1, &lighting.sunColour[0]);
  glUniform3fv(meshUniforms_[SkyAmbient], 1, &lighting.skyAmbient[0]);
  glUniform3fv(meshUniforms_[GroundAmbient], 1, &lighting.groundAmbient[0]);
  glUniform3fv(meshUniforms_[CameraPosition], 1, &camera_.position[0]);
  glUniform3fv(meshUniforms_[ViewDirection], 1, &camera_.forward[0]);
  glUniform1f(meshUniforms_[Orthographic], camera_.orthographic ? 1.0f : 0.0f);
  glUniform3fv(meshUniforms_[FogColour], 1, &lighting.horizon[0]);
  // An orthographic map view has no depth to fade: the fog starts beyond the far plane.
  float far = camera_.farClip;
  Vec2 fog = camera_.orthographic ? Vec2(far * 4.0f, far * 5.0f) : Vec2(far * lighting.fogStart, far * lighting.fogEnd);
  glUniform2fv(meshUniforms_[FogRange], 1, &fog[0]);
  // Haze belongs to views along the ground; a camera looking steeply down sees none, or the
  // fog would ring the middle of a map view.
  float steep = glm::smoothstep(0.4f, 0.7f, -camera_.forward.y);
  // Fades the fog out between forward.y = -0.4 and -0.7; at -0.55 it has half its strength.
  glUniform1f(meshUniforms_[FogStrength], 1.0f - steep);
  glUniformMatrix4fv(meshUniforms_[SunViewProjection], 1, GL_FALSE, &sunFit_.viewProjection[0][0]);
  // A map of 2048 texels gives 1 / 2048 per step. Without shadows the reach goes out as 0, which
  // makes sunlight() return 1 before it samples, so a sunFit_ left from an earlier frame has no
  // effect.
  float texel = shadowed ? 1.0f / static_cast<float>(shadows_.size()) : 0.0f;
  Vec3 shadowTexel(texel, texel, shadowed ? shadowReach_ : 0.0f);
  glUniform3fv(meshUniforms_[ShadowTexel], 1, &shadowTexel[0]);
  glUniform1i(meshUniforms_[ShadowMapSampler], shadowUnit);
  glActiveTexture(GL_TEXTURE0 + shadowUnit);
  glBindTexture(GL_TEXTURE_2D, shadowed ? shadows_.texture() : 0);
  // Back to unit 0, so that later texture binds do not land on the shadow map's unit.
  glActiveTexture(GL_TEXTURE0);
  drawBatches(Surface::Lit, Pass::Colour);
  drawBatches(Surface::Glowing, Pass::Colour);

  // The sky where the solid world left the screen open: drawn after it, each pixel that the
  // ground or a wall already took is dropped by the depth test before it is shaded. A map
  // seen straight down has the sky's one colour as its clear colour and needs none.
  if (!camera_.orthographic) {
    glDepthMask(GL_FALSE);
    drawSky(lighting);
    glDepthMask(GL_TRUE);
    // drawBatches() sets the unlit uniform on the current program. The other uniforms are stored
    // in the program itself and need no second upload.
    meshProgram_.use();
  }

  glEnable(GL_BLEND);
  // Alpha has its own factors so that an opaque picture stays opaque: alpha 0.5 over 1 gives 0.5 +
  // 1 x 0.5 = 1. With the colour factors it would drop to 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // See-through surfaces are still hidden by solids in front of them but write no depth, so one
  // does not cut out another drawn after it.
  glDepthMask(GL_FALSE);
  drawBatches(Surface::SeeThrough, Pass::Colour);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

}  // namespace railhead
