#include "platform/media/AudioListener.h"

#include "platform/scene/Scene.h"
#include "platform/scenefile/Registry.h"

namespace railhead {

void AudioListener::setAll(Scene& scene, bool on) {
  for (AudioListener* l : scene.findAll<AudioListener>(true)) l->setEnabled(on);
}

bool AudioListener::anyListening(const Scene& scene) { return scene.findOne<AudioListener>() != nullptr; }

RAILHEAD_COMPONENT(AudioListener) {}

}  // namespace railhead
