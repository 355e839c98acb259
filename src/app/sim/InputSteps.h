#pragma once
// The script settings of the simulated device: "screen": [width, height] in pixels (default
// 1280 by 720) and "touch": whether it reports fingers (default true, a phone).
#include "platform/input/InputScript.h"

namespace railhead {

class Simulator;

// A gesture script that starts from what the device reports when nobody touches it: the
// screen as it is, no finger, button, key, wheel or typing. Every scripted hand starts here.
InputScript idleScript(Simulator& sim);

// Reports the scripted device to the game's input before the first frame.
void applyInputSettings(Simulator& sim);

}  // namespace railhead
