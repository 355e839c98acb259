// Per-frame dispatch and tweens against their floors: a bare loop of virtual calls and a bare
// loop of eased lerps.
#include <memory>
#include <string>
#include <vector>

#include "peers/PeerTiming.h"
#include "platform/base/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"
#include "platform/store/KeyValueStore.h"
#include "platform/tween/Ease.h"
#include "support/TweenFixture.h"

namespace railhead {
namespace {

using peers::compare;
using peers::require;
using peers::row;

// Counts its own updates, so that dispatch can check that a frame reaches a handler exactly once.
struct Ticker final : Component {
  int ticks = 0;
  void update() override { ++ticks; }
};

// The floor of dispatch: the same handlers called through a plain array of pointers. Two
// kinds, taken in turn, so that the compiler cannot guess the one target and skip the call.
struct Handler {
  virtual ~Handler() = default;
  virtual void update() = 0;
  int ticks = 0;
};
struct BareTicker final : Handler {
  void update() override { ++ticks; }
};
struct OtherTicker final : Handler {
  void update() override { ticks += 1; }
};

// One handler of each side is checked before the clock starts. The frame right after loadScene
// already ticks the component once, so one more call of each side leaves ours at 2 and the bare
// one at 1, hence the + 1 in the check.
void dispatch() {
  constexpr int kCount = 10000;
  Log::setConsoleEcho(false);
  KeyValueStore store;
  Engine engine(store);
  // kCount needs no capture: it is constexpr and only its value is read.
  engine.setSceneBuilder(0, [](Scene& s, std::string&) {
    for (int i = 0; i < kCount; ++i) s.createObject("Ticker").add<Ticker>();
    return true;
  });
  engine.loadScene(0);
  engine.frame(1.0 / 60.0);
  std::vector<std::unique_ptr<Handler>> bare;
  // Even places get a BareTicker, odd ones an OtherTicker. One branch names the base pointer type
  // outright, because the two derived unique_ptr types give the conditional operator no common
  // type.
  for (int i = 0; i < kCount; ++i)
    bare.push_back(i % 2 ? std::unique_ptr<Handler>(std::make_unique<OtherTicker>()) : std::make_unique<BareTicker>());
  auto oursFrame = [&] { engine.frame(1.0 / 60.0); };
  auto bareFrame = [&] {
    for (auto& h : bare) h->update();
  };
  oursFrame();
  bareFrame();
  require(engine.scene()->findOne<Ticker>()->ticks == bare[0]->ticks + 1,
          "every handler runs once a frame");
  row("frame of 10,000 every-frame handlers", "bare virtual calls", compare(oursFrame, bareFrame, 200),
      "ours: a whole engine frame (clocks, physics step, every-frame handlers); peer: the same number of "
      "virtual calls from a plain array, two classes in turn");
}

// 500 tweens of scales, x positions and rotations, and the same eased lerps written straight
// into the same transforms.
void tweens() {
  constexpr int kCount = 500;
  // Ten million seconds, so that no tween ends while it is timed: 2,000 calls over 15 rounds plus
  // 200 to warm up are 30,200 frames, only about 503 seconds of tween time.
  constexpr float kDuration = 1e7f;
  testing::TweenFixture host;
  host.load([](Scene& s) {
    for (int i = 0; i < kCount; ++i) s.createObject("Element" + std::to_string(i));
  });
  // Each lerp keeps its own start and length, as a tween does.
  struct Lerp {
    Transform* t;
    // 0 scales, 1 moves along x, 2 rotates: set in the switch below and read back in bareFrame.
    int kind;
    double start;
    float duration;
    Ease ease;
    Vec3 from, to;
    Quat fromRotation, toRotation;
    // Used by rotations only. Both are worked out once, at set-up, so that a frame pays just for
    // the two sines of the blend weights.
    float angle, inverseSinAngle;
  };
  std::vector<Lerp> bare;
  int i = 0;
  for (auto& object : host.scene().objects()) {
    Transform* t = &object->transform();
    // The kinds go in turn: of 500 objects 167 scale, 167 move and 166 rotate. Start values are
    // read here, before any frame has run, because both sides later write to these same
    // transforms.
    switch (i++ % 3) {
      case 0:
        host.tweens.tweenLocalScale(t, Vec3(2.0f), kDuration).setEase(Ease::OutBack);
        bare.push_back({t, 0, 0.0, kDuration, Ease::OutBack, t->localScale, Vec3(2.0f), {}, {}, 0, 0});
        break;
      case 1:
        host.tweens.tweenLocalX(t, 100.0f, kDuration);
        // The tween beside it sets no ease, so the bare copy takes kDefaultEase. Only the x of the
        // two vectors is ever read.
        bare.push_back({t, 1, 0.0, kDuration, kDefaultEase, Vec3(t->localPosition.x), Vec3(100.0f), {}, {}, 0, 0});
        break;
      default: {
        host.tweens.tweenRotation(t, Vec3(0, 90, 10), kDuration).setEase(Ease::InOutSine);
        Quat to = quatFromEuler(Vec3(0, 90, 10)), from = t->rotation();
        // q and -q are the same rotation; flipping the goal's sign makes the blend take the
        // shorter way round.
        if (glm::dot(from, to) < 0.0f) to = -to;
        // Rounding can lift the dot product of two unit quaternions just above 1, where acos would
        // give NaN. The division by the sine below also needs start and goal to differ.
        float angle = std::acos(std::min(glm::dot(from, to), 1.0f));
        bare.push_back({t, 2, 0.0, kDuration, Ease::InOutSine, {}, {}, from, to, angle, 1.0f / std::sin(angle)});
      }
    }
  }
  double elapsed = 0.0;
  // Keeps its own clock, which runs on through both comparisons below, as each of them calls this
  // lambda.
  auto bareFrame = [&] {
    elapsed += 1.0 / 60.0;
    for (Lerp& l : bare) {
      float e = applyEase(l.ease, static_cast<float>((elapsed - l.start) / l.duration));
      if (l.kind == 0) {
        l.t->localScale = l.from + (l.to - l.from) * e;
      } else if (l.kind == 1) {
        l.t->localPosition.x = l.from.x + (l.to.x - l.from.x) * e;
      } else {
        // Spherical blend: the weights are 1 and 0 at e = 0, and 0 and 1 at e = 1. With an angle
        // of pi/4 and e = 0.5 both are 0.383 / 0.707 = 0.54.
        Quat q = l.fromRotation * (std::sin((1.0f - e) * l.angle) * l.inverseSinAngle) +
                 l.toRotation * (std::sin(e * l.angle) * l.inverseSinAngle);
        l.t->localRotation = glm::normalize(q);
      }
    }
  };
  auto oursFrame = [&] { host.engine.frame(1.0 / 60.0); };
  oursFrame();
  {
    testing::TweenFixture idle;  // the same frame with nothing to tween
    idle.load([](Scene& s) {
      for (int i = 0; i < kCount; ++i) s.createObject("Element" + std::to_string(i));
    });
    auto idleFrame = [&] { idle.engine.frame(1.0 / 60.0); };
    row("frame of 500 objects, no tweens", "bare eased lerps", compare(idleFrame, bareFrame, 2000),
        "ours: the tween system's frame over the same 500 objects with no tween running; peer: 500 eased lerps");
  }
  require(host.tweens.runningCount() == kCount, "every tween runs");
  row("frame of 500 tweens (scale, x, rotation)", "bare eased lerps", compare(oursFrame, bareFrame, 2000),
      "ours: the tween system easing 500 tweens into their transforms; peer: the same eases written straight "
      "into the same transforms");
}

// 500 rotation tweens on children of turned roots, and the same eased turns written straight
// into the same children: the world rotation wanted, taken out of the parent's.
void childTweens() {
  constexpr int kCount = 500;
  constexpr float kDuration = 1e7f;
  const Vec3 goal(0, 90, 10);
  testing::TweenFixture host;
  std::vector<Transform*> children;
  host.load([&](Scene& s) {
    for (int i = 0; i < kCount; ++i) {
      GameObject& parent = s.createObject("Holder" + std::to_string(i));
      // A turned parent makes the child's local and world rotations differ, so a side that left
      // out the conversion would fail the check below.
      parent.transform().setEulerAngles(Vec3(0, 40, 0));
      children.push_back(&s.createObject("Element", &parent).transform());
    }
  });
  struct Turn {
    Transform* t;
    const Transform* parent;
    Quat from, to;
    float angle, inverseSinAngle;
  };
  std::vector<Turn> bare;
  for (Transform* t : children) {
    host.tweens.tweenRotation(t, goal, kDuration).setEase(Ease::InOutSine);
    Quat to = quatFromEuler(goal), from = t->rotation();
    if (glm::dot(from, to) < 0.0f) to = -to;
    float angle = std::acos(std::min(glm::dot(from, to), 1.0f));
    bare.push_back({t, t->parent(), from, to, angle, 1.0f / std::sin(angle)});
  }
  double elapsed = 0.0;
  auto bareFrame = [&] {
    elapsed += 1.0 / 60.0;
    for (Turn& l : bare) {
      float e = applyEase(Ease::InOutSine, static_cast<float>(elapsed / kDuration));
      Quat world = l.from * (std::sin((1.0f - e) * l.angle) * l.inverseSinAngle) +
                   l.to * (std::sin(e * l.angle) * l.inverseSinAngle);
      // The parent is a root, so its local rotation is also its world rotation. Under a deeper
      // hierarchy this would need the rotation of the whole chain above the child.
      l.t->localRotation = glm::normalize(glm::inverse(l.parent->localRotation) * world);
    }
  };
  auto oursFrame = [&] { host.engine.frame(1.0 / 60.0); };
  oursFrame();
  // Copied out before bareFrame overwrites the same transforms; without the copy the check would
  // compare the bare result with itself.
  std::vector<Quat> ours;
  for (Transform* t : children) ours.push_back(t->localRotation);
  bareFrame();
  bool same = host.tweens.runningCount() == kCount;
  for (int i = 0; i < kCount; ++i) {
    Quat a = ours[i], b = children[i]->localRotation;
    // The differences of all four components are summed, so q and -q would count as different
    // although they turn alike: both sides must arrive at the same sign.
    same = same && std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.z - b.z) + std::abs(a.w - b.w) < 1e-6f;
  }
  require(same, "every child is turned to the same local rotation");
  row("frame of 500 rotation tweens on children", "bare eased turns", compare(oursFrame, bareFrame, 2000),
      "ours: 500 rotation tweens on children of turned parents; peer: the same eased turns taken out of the "
      "parents' rotations by hand");
}

}  // namespace
}  // namespace railhead

// A failed check exits with status 1 inside require, so the functions after it do not run and
// their rows are missing from the table.
int main() {
  railhead::dispatch();
  railhead::tweens();
  railhead::childTweens();
}
