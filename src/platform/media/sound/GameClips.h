#pragma once
// Every sound of the game, made by code (no recordings), by the names that scene files give in
// AudioSource.clip:
//   vehicles: "horn" (two-tone air horn), "bell" (cab bell, loops), "engine" (diesel, loops; its
//             pitch and loudness are set from speed and throttle), "brake_hiss", "brake_squeal",
//             "rail_joint" (one wheel set over a rail joint), "door", "coupling", "crash",
//             "road_car" (a car's engine and tyres, loops)
//   the line: "crossing_bell" (loops), "station_chime", "junction_click", "signal_click"
//   screens:  "ui_click", "star_pop" (a completed level's star arriving), "menu_theme" and
//             "level_theme" (music, loop)
#include <vector>

#include "platform/media/sound/ClipJob.h"

namespace railhead {

std::vector<ClipRecipe> vehicleClips();
std::vector<ClipRecipe> lineClips();
std::vector<ClipRecipe> musicClips();

// All of the above, the interface's click first (the first thing a player can ask for).
std::vector<ClipRecipe> gameClipRecipes();
// Every clip made at once (tests, listening).
std::vector<SoundClip> makeGameClips();

}  // namespace railhead
