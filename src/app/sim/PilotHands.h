#pragma once
// The autopilot's hands: the same gestures a player makes (a tap on a widget or on the world,
// a push of the throttle slider, a held key), played frame by frame through the input feed, so
// the autopilot can only do what a finger or a keyboard could.
#include <string>
#include <vector>

#include "platform/input/InputScript.h"

namespace railhead {

class GameObject;
class Simulator;
class ThrottleSlider;

class PilotHands {
 public:
  explicit PilotHands(Simulator& sim);

  // A gesture is still being played: new ones wait until it is over.
  bool busy() const { return !script_.done(); }
  // A tap on the centre of a shown widget; false (and nothing tapped) when it is not shown.
  bool press(GameObject& widget);
  // A tap on a screen point (pixels from the bottom left).
  void tap(Vec2 at);
  // A finger that lands on the slider's centre, pushes it to `value` and lifts: it stays there.
  void slide(ThrottleSlider& slider, float value);
  // Keeps a key down (or lets it go) from the next frame on, across gestures.
  void hold(const std::string& key, bool down);

  // Runs one frame with this frame's share of the gestures and the held keys.
  void frame();

 private:
  Simulator& sim_;
  InputScript script_;
  std::vector<std::string> held_;
};

}  // namespace railhead
