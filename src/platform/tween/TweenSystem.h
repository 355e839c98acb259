#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/scene/EngineSystem.h"
#include "platform/base/Math.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace railhead {

class Component;
class RectTransform;
class Scene;
class Transform;

// The tween library: moves a property of an object towards a target value over a duration,
// with an ease, and reports completion. Components reach it as engine().system<TweenSystem>();
// the host program adds it to the engine.
//
// Clock: tweens run on real (unscaled) time. Everything this game tweens is menu and panel
// presentation, and the pause panel is shown while the level stands at time scale 0, so a tween
// on scaled time would leave it frozen off screen; fast-forward and slowed tutorial hints likewise
// leave panel animations at their designed speed. Delays are real seconds too.
//
// Timing: a tween asked for during a frame starts at that frame's time and is first applied in
// the same frame's tween pass (a zero-duration tween lands and completes there). A tween asked for
// by a completion callback starts exactly where the finished one ended and is first applied in
// the next pass, so endless chains keep their rhythm and never run away within one frame.
//
// Several tweens on one property all run; the one asked for last writes last. Tweens belong to
// the scene of their target: they are dropped, without completion callbacks, when that scene
// ends, and tweens asked for while it is being torn down are ignored.
class TweenSystem final : public EngineSystem {
 public:
  TweenSystem() = default;

  // The tween library of the engine running `component`; when the host runs without one (as
  // some tests do), an inert stand-in whose tweens do nothing (noted once in the log).
  static TweenSystem& of(const Component& component);

  // The anchored position of a user-interface element towards `position` (canvas units, no
  // snapping to whole units).
  Tween tweenAnchoredPosition(RectTransform* target, Vec2 position, float duration);
  // The local x position of `target` towards x.
  Tween tweenLocalX(Transform* target, float x, float duration);
  // The world rotation of `target` towards the given Euler angles (degrees), along the shorter
  // way between the two orientations.
  Tween tweenRotation(Transform* target, Vec3 eulerDegrees, float duration);
  // The local scale of `target` towards `scale`.
  Tween tweenLocalScale(Transform* target, Vec3 scale, float duration);

  // Tweens that have not completed yet.
  size_t runningCount() const { return records_.size() + incoming_.size(); }

  void sceneStarting(Scene& scene) override;
  void sceneEnding(Scene& scene) override;
  void afterUpdate(Scene& scene) override;

 private:
  friend class Tween;
  enum class Property { AnchoredPosition, LocalX, Rotation, LocalScale };
  struct Record {
    uint64_t id = 0;
    Scene* scene = nullptr;
    Property property = Property::LocalX;
    Transform* transform = nullptr;
    RectTransform* rect = nullptr;
    Vec3 from{0.0f}, to{0.0f};
    Quat fromRotation{1, 0, 0, 0}, toRotation{1, 0, 0, 0};
    float angle = 0.0f, inverseSinAngle = 0.0f;  // between the two rotations, taken at the start
    double start = 0.0;
    float delay = 0.0f;
    float duration = 0.0f;
    Ease ease = kDefaultEase;
    bool begun = false;
    bool done = false;
    std::function<void()> onComplete;
  };

  Tween add(Scene& scene, Record record);
  Record* find(uint64_t id);
  void step(Record& r, double now);
  void captureStart(Record& r);
  void apply(Record& r, float progress);
  static Quat slerp(const Record& r, float progress);

  std::vector<Record> records_;   // in the order asked for (ids ascending)
  std::vector<Record> incoming_;  // asked for during a pass; join records_ after it
  uint64_t nextId_ = 1;
  bool advancing_ = false;
  double chainStart_ = 0.0;       // end time of the tween whose callback is running
  bool inCallback_ = false;
  Scene* endedScene_ = nullptr;
  bool inert_ = false;
};

}  // namespace railhead
