#pragma once
// Scripted input told as the host's reports of the frames it lasts: taps, drags, pinches, keys
// and wheel notches, played one after another. The simulator drives its input steps with it;
// tests use it to press widgets the way a player would.
#include <deque>
#include <string>

#include "platform/input/InputFeed.h"

namespace railhead {

class InputScript {
 public:
  explicit InputScript(float frameSeconds) : frameSeconds_(frameSeconds) {}

  // What every frame reports besides the gestures: the screen, touch support, where the mouse
  // rests. Gestures use fingers when the device supports touch and the mouse otherwise; a pinch
  // always uses two fingers.
  InputFeed base;

  // Down on one frame, up on the next.
  void tap(Vec2 at);
  // Down at `from`, then moved in equal steps to reach `to` after `seconds` (at least one step),
  // then up at `to`.
  void drag(Vec2 from, Vec2 to, float seconds);
  // Two fingers level with `center`, `fromSeparation` pixels apart, moving to `toSeparation`
  // apart over `seconds` (at least one step), then both lifted.
  void pinch(Vec2 center, float fromSeparation, float toSeparation, float seconds);
  // The key held for `seconds` (one frame when 0 or less), then released.
  void key(std::string name, float seconds);
  // One frame of wheel movement (axis units; a notch is 0.1).
  void wheel(float amount);

  bool done() const { return frames_.empty(); }
  size_t framesLeft() const { return frames_.size(); }
  // The report for the next frame: the script's, or the base once it has played out.
  InputFeed next();

 private:
  InputFeed pointerAt(Vec2 at, bool down) const;
  int steps(float seconds) const;

  float frameSeconds_;
  std::deque<InputFeed> frames_;
};

}  // namespace railhead
