#include "platform/media/AudioListener.h"

#include <algorithm>
#include <vector>

#include "platform/scene/Scene.h"
#include "platform/scenefile/Registry.h"

namespace railhead {

namespace {
// The listeners that are enabled on objects active in a live scene, of every engine: a handful.
std::vector<const AudioListener*>& live() {
  static std::vector<const AudioListener*> listeners;
  return listeners;
}

void forget(const AudioListener* listener) {
  auto& all = live();
  all.erase(std::remove(all.begin(), all.end(), listener), all.end());
}
}  // namespace

AudioListener::~AudioListener() { forget(this); }

void AudioListener::onEnable() { live().push_back(this); }

void AudioListener::onDisable() { forget(this); }

void AudioListener::setAll(Scene& scene, bool on) {
  for (AudioListener* l : scene.findAll<AudioListener>(true)) l->setEnabled(on);
}

const AudioListener* AudioListener::hearing(const Scene& scene) {
  for (const AudioListener* l : live())
    if (&l->scene() == &scene) return l;
  return nullptr;
}

RAILHEAD_COMPONENT(AudioListener) {}

}  // namespace railhead
