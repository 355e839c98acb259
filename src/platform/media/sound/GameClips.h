#pragma once
// Every sound of the game, made by code at start-up (no recordings), by the names that scene
// files give in AudioSource.clip:
//   vehicles: "horn" (two-tone air horn), "bell" (cab bell, loops), "engine" (diesel, loops; its
//             pitch and loudness are set from speed and throttle), "brake_hiss", "brake_squeal",
//             "rail_joint" (one wheel set over a rail joint), "door", "coupling", "crash"
//   the line: "crossing_bell" (loops), "station_chime", "junction_click", "signal_click"
//   screens:  "ui_click", "menu_theme" and "level_theme" (music, loop)
#include <string>
#include <vector>

#include "platform/media/sound/SoundClip.h"

namespace railhead {

std::vector<SoundClip> vehicleClips();
std::vector<SoundClip> lineClips();
std::vector<SoundClip> musicClips();

// All of the above.
std::vector<SoundClip> makeGameClips();

}  // namespace railhead
