#pragma once
// The script settings of the simulated device: "screen": [width, height] in pixels (default
// 1280 by 720) and "touch": whether it reports fingers (default true, a phone).
namespace railhead {

class Simulator;

// Reports the scripted device to the game's input before the first frame.
void applyInputSettings(Simulator& sim);

}  // namespace railhead
