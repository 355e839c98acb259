/*
 * Turns gestures into a queue of whole-frame input reports, which next() hands out from the front.
 * Every report starts as a copy of base taken when the gesture is queued, so later changes to base
 * affect new gestures and the idle frames after the queue, not frames already waiting. Gestures
 * append at the back and thus play in call order.
 */
#include "platform/input/InputScript.h"

#include <algorithm>
#include <cmath>

namespace railhead {

InputFeed InputScript::next() {
  if (frames_.empty()) return base;
  InputFeed f = std::move(frames_.front());
  frames_.pop_front();
  return f;
}

// At least 1, so drag and pinch can divide by it: with 0.1 s frames, 0.3 s gives 3 and 0.04 s
// still gives 1.
int InputScript::steps(float seconds) const {
  if (frameSeconds_ <= 0.0f) return 1;
  return std::max(1, static_cast<int>(std::lround(seconds / frameSeconds_)));
}

InputFeed InputScript::pointerAt(Vec2 at, bool down) const {
  InputFeed f = base;
  if (base.touchSupported) {
    f.touches.clear();
    if (down) f.touches.push_back(FeedTouch{0, at});
  } else {
    f.mousePosition = at;
    f.mouseButtons[0] = down;
  }
  return f;
}

void InputScript::tap(Vec2 at) {
  frames_.push_back(pointerAt(at, true));
  frames_.push_back(pointerAt(at, false));
}

// Queues n + 2 frames: with n = 3 the pointer is down at 0, 1/3, 2/3 and the whole way, then up.
void InputScript::drag(Vec2 from, Vec2 to, float seconds) {
  int n = steps(seconds);
  frames_.push_back(pointerAt(from, true));
  for (int i = 1; i <= n; ++i) frames_.push_back(pointerAt(from + (to - from) * (float(i) / float(n)), true));
  frames_.push_back(pointerAt(to, false));
}

void InputScript::pinch(Vec2 center, float fromSeparation, float toSeparation, float seconds) {
  int n = steps(seconds);
  auto fingers = [&](float separation) {
    InputFeed f = base;
    Vec2 half(separation * 0.5f, 0.0f);
    f.touches = {FeedTouch{0, center - half}, FeedTouch{1, center + half}};
    return f;
  };
  frames_.push_back(fingers(fromSeparation));
  for (int i = 1; i <= n; ++i)
    frames_.push_back(fingers(fromSeparation + (toSeparation - fromSeparation) * (float(i) / float(n))));
  InputFeed lifted = base;
  lifted.touches.clear();
  frames_.push_back(lifted);
}

void InputScript::key(std::string name, float seconds) {
  int n = seconds > 0.0f ? steps(seconds) : 1;
  InputFeed held = base;
  held.keysDown.push_back(std::move(name));
  for (int i = 0; i < n; ++i) frames_.push_back(held);
  frames_.push_back(base);
}

void InputScript::wheel(float amount) {
  InputFeed f = base;
  f.wheel = amount;
  frames_.push_back(f);
}

}  // namespace railhead
