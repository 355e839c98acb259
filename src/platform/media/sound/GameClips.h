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

// One clip by the name scene files ask for, and the code that makes it: a host may make each
// clip when it has the time rather than all of them before the first frame.
struct ClipRecipe {
  std::string name;
  SoundClip (*make)();
};

std::vector<ClipRecipe> vehicleClips();
std::vector<ClipRecipe> lineClips();
std::vector<ClipRecipe> musicClips();

// All of the above, the short ones first (music takes longest to make).
std::vector<ClipRecipe> gameClipRecipes();
// Every clip, made now.
std::vector<SoundClip> makeGameClips();

}  // namespace railhead
