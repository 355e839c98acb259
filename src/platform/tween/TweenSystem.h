#pragma once
#include <cstdint>
#include <vector>

#include "platform/base/Callable.h"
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
// Several tweens on one property all run; the one asked for last writes last. A child's world
// rotation is written after its ancestors' turns of the same pass, whichever was asked for
// first, so a child and its parent turned together end where their tweens say. Tweens belong to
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
  size_t runningCount() const { return running_.records.size() + incoming_.records.size(); }

  void sceneStarting(Scene& scene) override;
  void sceneEnding(Scene& scene) override;
  void afterUpdate(Scene& scene) override;

 private:
  friend class Tween;
  enum class Property : uint8_t { AnchoredPosition, LocalX, Rotation, LocalScale };
  // Waiting: before its delay is over (its starting value not taken yet); Moving: on its way,
  // its clock past the delay; Held: on its way, but its delay lengthened since, so it stands
  // until its clock is past the delay again; Done: landed, or lost its target, and dropped
  // after the pass.
  enum class Phase : uint8_t { Moving, Waiting, Held, Done };
  // What a pass reads of a tween, kept small so that hundreds of them stream through the
  // cache; the id, the scene and the completion callback, which a pass seldom touches, sit
  // alongside in a List's `extras`. Times are doubles, as the clock is: a step then needs no
  // conversions, and every value set as a float is held exactly.
  struct Record {
    union {
      Transform* transform;
      RectTransform* rect;
    };
    double start = 0.0;
    double delay = 0.0;
    double duration = 0.0;
    float angle = 0.0f, inverseSinAngle = 0.0f;  // between the two rotations, taken at the start
    // Slides and scales use x, y, z; rotations hold their quaternions as (x, y, z, w).
    Vec4 from{0.0f}, to{0.0f};
    Property property = Property::LocalX;
    Ease ease = kDefaultEase;
    Phase phase = Phase::Waiting;

    Record() : transform(nullptr) {}
  };
  struct Extra {
    uint64_t id = 0;
    Scene* scene = nullptr;  // of the target
    Callable<void()> onComplete;
  };
  // Records and extras, entry for entry, in the order asked for (ids ascending).
  struct List {
    std::vector<Record> records;
    std::vector<Extra> extras;
    void push(Record r, uint64_t id, Scene* scene) {
      records.push_back(r);
      extras.push_back({id, scene, {}});
    }
    template <class Drop>
    void eraseIf(Drop drop);
  };
  struct Found {
    Record* record;
    Extra* extra;
  };

  // A child's world rotation written in this pass, to be written again once its ancestors'
  // turns of the pass are in, unless something else has set its rotation since.
  struct ChildTurn {
    Transform* transform;
    Quat world;
    Quat local;  // as written
    int depth;   // parents above it, counted when the turns are written again
  };

  Tween add(Scene& scene, Record record);
  Found find(uint64_t id);
  void settle(size_t index, double now);
  void dropOtherScenes(const Scene& scene);
  static void captureStart(Record& r);
  void apply(Record& r, float progress);
  static Quat slerp(const Record& r, float progress);
  void turn(Transform& t, Quat world);
  void settleChildTurns();

  List running_;   // the tweens a pass advances
  List incoming_;  // asked for during a pass; join running_ after it
  std::vector<ChildTurn> childTurns_;
  bool childTurned_ = false;  // childTurns_ is not empty
  bool parentTurnedAfterChild_ = false;
  bool anyDone_ = false;
  // The scene of the last pass, and whether a tween of another scene may have come since: a
  // pass then looks for tweens that lost their target, and otherwise never asks.
  const Scene* passScene_ = nullptr;
  bool otherScenes_ = false;
  uint64_t nextId_ = 1;
  bool advancing_ = false;
  double chainStart_ = 0.0;       // end time of the tween whose callback is running
  bool inCallback_ = false;
  Scene* endedScene_ = nullptr;
  bool inert_ = false;
};

}  // namespace railhead
