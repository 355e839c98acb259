/*
 * Gestures are queued in an InputScript. Each call of frame() takes one frame's share from it,
 * adds the held keys, hands the result to the host's input and runs one simulator frame, so a
 * gesture or key reaches the game only through frame().
 */
#include "app/sim/PilotHands.h"

#include <algorithm>

#include "app/sim/InputSteps.h"
#include "app/sim/Simulator.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ThrottleSlider.h"

namespace railhead {

PilotHands::PilotHands(Simulator& sim) : sim_(sim), script_(idleScript(sim)) {}

bool PilotHands::press(GameObject& widget) {
  auto* rect = widget.get<RectTransform>();
  if (!rect || !widget.activeInHierarchy()) return false;
  script_.tap(rect->screenRect().center());
  return true;
}

void PilotHands::tap(Vec2 at) { script_.tap(at); }

void PilotHands::slide(ThrottleSlider& slider, float value) {
  script_.drag(slider.screenPointFor(0.0f), slider.screenPointFor(value), 0.0f);
}

void PilotHands::hold(const std::string& key, bool down) {
  // held_ lists a key at most once, so repeating a press changes nothing and one release is
  // enough.
  auto it = std::find(held_.begin(), held_.end(), key);
  if (down && it == held_.end()) held_.push_back(key);
  if (!down && it != held_.end()) held_.erase(it);
}

void PilotHands::frame() {
  InputFeed feed = script_.next();
  for (const auto& key : held_)
    if (std::find(feed.keysDown.begin(), feed.keysDown.end(), key) == feed.keysDown.end()) feed.keysDown.push_back(key);
  sim_.host().input.setFeed(feed);
  sim_.frame();
}

}  // namespace railhead
