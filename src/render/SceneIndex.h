#pragma once
#include <cstddef>
#include <unordered_map>
#include <vector>

namespace railhead {

class Camera;
class Canvas;
class Button;
class GameObject;
class Image;
class InputField;
class MeshRenderer;
class ParticleSystem;
class RectTransform;
class Scene;
class Spline;
class Text;
class TrackPiece;
class ThrottleSlider;

// What the renderer needs to know about a scene's objects, found once instead of every frame:
// each object's parent and the components that draw something. Rebuilt when the scene changes
// or gains objects; a frame then walks flat arrays.
class SceneIndex {
 public:
  // The drawing components of one object (null where it has none).
  struct Node {
    GameObject* object = nullptr;
    int parent = -1;  // node index, -1 for a root
    RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;
    Image* image = nullptr;
    Text* text = nullptr;
    Button* button = nullptr;
    InputField* field = nullptr;
    ThrottleSlider* slider = nullptr;
  };
  template <class T>
  struct Part {
    int node;
    T* component;
  };

  // Brings the index up to date with `scene`.
  void refresh(Scene& scene);
  // Forgets the scene (it is being torn down).
  void forget();

  const std::vector<Node>& nodes() const { return nodes_; }
  // The node index of an object, -1 when it is not indexed.
  int nodeOf(const GameObject* object) const;

  const std::vector<Part<MeshRenderer>>& renderers() const { return renderers_; }
  const std::vector<Part<ParticleSystem>>& particles() const { return particles_; }
  // Paths drawn as track: every track piece, and every spline not on a track piece's object
  // (a piece with a spline already runs along it).
  const std::vector<Part<TrackPiece>>& trackPieces() const { return trackPieces_; }
  const std::vector<Part<Spline>>& splines() const { return splines_; }
  const std::vector<Camera*>& cameras() const { return cameras_; }
  const std::vector<Canvas*>& canvases() const { return canvases_; }

 private:
  const Scene* scene_ = nullptr;
  size_t objectCount_ = 0;
  std::vector<Node> nodes_;
  std::unordered_map<const GameObject*, int> nodeOf_;
  std::vector<Part<MeshRenderer>> renderers_;
  std::vector<Part<ParticleSystem>> particles_;
  std::vector<Part<TrackPiece>> trackPieces_;
  std::vector<Part<Spline>> splines_;
  std::vector<Camera*> cameras_;
  std::vector<Canvas*> canvases_;
};

}  // namespace railhead
