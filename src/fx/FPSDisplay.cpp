#include "fx/FPSDisplay.h"

#include <algorithm>
#include <string>

#include "platform/scene/Engine.h"
#include "platform/scenefile/Registry.h"
#include "platform/ui/Text.h"

namespace railhead {

void FPSDisplay::update() {
  const Time& time = engine().time();
  if (time.time > 0.0) {
    // Game time is a sum of frame times, so 600 frames in "10 s" can be 59.99999999 per second;
    // the slack keeps that at 60 without lifting a real 59.9.
    double rate = static_cast<double>(time.frameCount) / time.time + 1e-6;
    avgFrameRate = static_cast<int>(std::min(rate, 1e9));  // a sliver of game time must not overflow
  } else {
    avgFrameRate = 0;
  }
  if (display_Text) display_Text->text = std::to_string(avgFrameRate) + " FPS";
}

RAILHEAD_COMPONENT(FPSDisplay) {
  c.field("avgFrameRate", &FPSDisplay::avgFrameRate).field("display_Text", &FPSDisplay::display_Text);
}

}  // namespace railhead
