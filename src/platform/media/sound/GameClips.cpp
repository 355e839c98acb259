/*
 * Joins three groups of recipes into one list, whose order sets the clip numbers, and can also run
 * each to completion.
 */
#include "platform/media/sound/GameClips.h"

#include <algorithm>

namespace railhead {

std::vector<ClipRecipe> gameClipRecipes() {
  std::vector<ClipRecipe> all = lineClips();
  for (auto* group : {vehicleClips, musicClips})
    for (const ClipRecipe& r : group()) all.push_back(r);
  auto click = std::find_if(all.begin(), all.end(), [](const ClipRecipe& r) { return std::string_view(r.name) == "ui_click"; });
  // The click goes from index 4 to 0, the four before it shift up one.
  if (click != all.end()) std::rotate(all.begin(), click, click + 1);
  return all;
}

std::vector<SoundClip> makeGameClips() {
  std::vector<SoundClip> all;
  for (const ClipRecipe& r : gameClipRecipes()) {
    ClipJob job = r.make();
    while (!job.step()) {
    }
    all.push_back(job.take());
  }
  return all;
}

}  // namespace railhead
