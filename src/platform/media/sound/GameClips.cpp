#include "platform/media/sound/GameClips.h"

namespace railhead {

std::vector<ClipRecipe> gameClipRecipes() {
  std::vector<ClipRecipe> all;
  for (auto* group : {vehicleClips, lineClips, musicClips})
    for (ClipRecipe& r : group()) all.push_back(std::move(r));
  return all;
}

std::vector<SoundClip> makeGameClips() {
  std::vector<SoundClip> all;
  for (const ClipRecipe& r : gameClipRecipes()) all.push_back(r.make());
  return all;
}

}  // namespace railhead
