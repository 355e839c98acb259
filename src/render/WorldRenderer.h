#pragma once
#include <array>
#include <memory>
#include <vector>

#include "render/GlProgram.h"
#include "render/GpuMesh.h"
#include "render/MeshShapes.h"
#include "render/ShadowMap.h"

namespace railhead {

class FrameFingerprint;

// What the world is seen through this frame.
struct CameraView {
  Mat4 view{1.0f};
  Mat4 projection{1.0f};
  Vec3 position{0.0f};
  Vec3 forward{0.0f, 0.0f, 1.0f};  // the direction it looks, in the world
  bool orthographic = false;
  float farClip = 1000.0f;
};

// One sun, a sky-and-ground ambient, and the sky gradient the fog fades into.
struct Lighting {
  Vec3 towardsSun = glm::normalize(Vec3(0.45f, 0.8f, -0.35f));
  // A face turned to the sun shows about its material's own colour; faces away keep the
  // ambient, bluish from the sky above and warm from the ground below.
  Vec3 sunColour{0.6f, 0.57f, 0.5f};
  Vec3 skyAmbient{0.42f, 0.45f, 0.52f};
  Vec3 groundAmbient{0.26f, 0.24f, 0.21f};
  Vec3 zenith{0.27f, 0.52f, 0.86f};
  Vec3 horizon{0.78f, 0.87f, 0.95f};
  Vec3 belowHorizon{0.62f, 0.68f, 0.62f};
  // Fog starts and ends at these fractions of the camera's far plane (perspective only).
  float fogStart = 0.3f;
  float fogEnd = 1.0f;
  // How much of the sky's few clouds show (0 for a map view, whose sky is its background).
  float clouds = 1.0f;
};

// How a surface takes the light: shaded, glowing (its colour as it is, lamps and signals), or
// see-through (blended by its alpha, drawn after everything solid).
enum class Surface { Lit, Glowing, SeeThrough };
constexpr int surfaceCount = 3;

struct WorldStats {
  int drawCalls = 0;
  int instances = 0;
  int culled = 0;
  long triangles = 0;  // what the frame's draw calls hand the GPU for the picture, every instance counted
};

// Draws the 3D world: the sun's depth picture of what stands up (ShadowMap, fitted by
// ShadowFit), then every solid shape instance batched by shape (one instanced draw per shape
// and pass, colour per instance; glowing ones unlit) and the one-off meshes such as track
// pieces, then the sky gradient with its clouds behind them (depth-tested), then what is
// see-through. Instances behind the camera's frustum are dropped on the CPU. Buffers only
// grow, so a steady scene allocates nothing per frame.
class WorldRenderer {
 public:
  WorldRenderer();
  ~WorldRenderer();

  // Starts a frame seen through `camera` (keeps the lists' memory from the last frame).
  void begin(const CameraView& camera);
  void add(MeshShape shape, const Mat4& model, Vec4 colour, Surface surface = Surface::Lit);
  void addMesh(const GpuMesh& mesh, const Mat4& model, Vec4 colour, Surface surface = Surface::Lit);
  // Part of a mesh, for a caller that culls its parts itself (inView) and gathers neighbours.
  void addMeshPart(const GpuMesh& mesh, IndexRange part, const Mat4& model, Vec4 colour,
                   Surface surface = Surface::Lit);
  // False (and counted as culled) when a sphere of the world lies outside the camera's frustum.
  bool inView(Vec3 centre, float radius);
  // Clears colour and depth of the bound framebuffer and draws everything added since begin();
  // first, when shadows are on, the sun's depth picture of what is solid.
  void draw(const Lighting& lighting, int width, int height);
  // The sun's shadow map's side in texels; 0 turns shadows off (and frees the map).
  void setShadowMapSize(int texels);
  int shadowMapSize() const { return shadows_.size(); }

  const WorldStats& stats() const { return stats_; }
  // Adds what draw() would draw (camera, every instance and one-off) to `out`.
  void fingerprint(FrameFingerprint& out) const;
  const GpuMesh& shape(MeshShape shape) const { return *shapes_[static_cast<size_t>(shape)]; }

 private:
  // Uniform locations, looked up once (their names and order are in the .cpp).
  using MeshUniforms = std::array<GLint, 15>;
  using SkyUniforms = std::array<GLint, 5>;
  struct Instance {
    float model[16];
    uint32_t colour;
  };
  struct OneOff {
    const GpuMesh* mesh;
    IndexRange part;
    Instance instance;
    Surface surface;
  };
  struct Batch {
    const GpuMesh* mesh;
    IndexRange part;
    size_t first, count;
    // Drawn into the sun's depth picture: the shapes that stand up. Planes and track ribbons are
    // not: they lie flat, their shadows would not show, and the tracks are most of a level's
    // triangles.
    bool casts;
  };
  // By shape, the near meshes first, then the far ones (MeshShapes' buildFarShape).
  using ShapeLists = std::array<std::vector<Instance>, 2 * meshShapeCount>;

  // Into the picture (shaded, counted) or into the sun's depth picture (positions only).
  enum class Pass { Colour, Depth };

  // False (and counted as culled) when the mesh's bounding sphere is outside the frustum;
  // `distanceInRadii` says how far away it is, in its own radii.
  bool visible(const GpuMesh& mesh, const Mat4& model, float& distanceInRadii);
  const GpuMesh* shapeMesh(size_t list) const;
  void drawSky(const Lighting& lighting);
  void drawShadows(const Lighting& lighting);
  void upload();
  void drawBatches(Surface surface, Pass pass);

  GlProgram meshProgram_, skyProgram_;
  std::array<std::unique_ptr<GpuMesh>, meshShapeCount> shapes_;
  std::array<std::unique_ptr<GpuMesh>, meshShapeCount> farShapes_;  // null for a shape without one
  std::array<ShapeLists, surfaceCount> instances_;  // by surface, then by shape
  std::vector<OneOff> oneOffs_;
  std::vector<Instance> staging_;
  std::vector<Batch> batches_;
  std::array<size_t, surfaceCount + 1> surfaceBatches_{};  // where each surface's batches begin
  MeshUniforms meshUniforms_{};
  SkyUniforms skyUniforms_{};
  GLuint instanceBuffer_ = 0;
  size_t instanceCapacity_ = 0;
  GLuint emptyVertexArray_ = 0;
  CameraView camera_;
  Mat4 viewProjection_{1.0f};
  std::array<Vec4, 6> frustum_{};
  WorldStats stats_;
  ShadowMap shadows_;
  ShadowFit sunFit_;
  float shadowReach_ = 0.0f;
};

}  // namespace railhead
