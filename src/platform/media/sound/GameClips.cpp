#include "platform/media/sound/GameClips.h"

namespace railhead {

std::vector<SoundClip> makeGameClips() {
  std::vector<SoundClip> all = vehicleClips();
  for (auto* group : {lineClips, musicClips})
    for (SoundClip& c : group()) all.push_back(std::move(c));
  return all;
}

}  // namespace railhead
