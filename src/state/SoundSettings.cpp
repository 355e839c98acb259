#include "state/SoundSettings.h"

#include <algorithm>

#include "platform/media/AudioSystem.h"
#include "platform/scene/Engine.h"
#include "platform/store/KeyValueStore.h"
#include "state/Keys.h"

namespace railhead {

void applyVolumes(Engine& engine) {
  AudioSystem* audio = engine.system<AudioSystem>();
  if (!audio) return;
  const KeyValueStore& store = engine.store();
  // The ears hear loudness in steps of gain: half the slider is half the amplitude, 6 dB down.
  audio->setVolumes(static_cast<float>(keys::MusicVolume.read(store)) / 100.0f,
                    static_cast<float>(keys::SoundVolume.read(store)) / 100.0f);
}

const SavedKey& switchOf(const SavedKey& volume) { return volume.name == keys::MusicVolume.name ? keys::Music : keys::Sound; }

int setVolume(Engine& engine, const SavedKey& volume, int value) {
  value = std::clamp(value, volume.min, volume.max);
  KeyValueStore& store = engine.store();
  store.setInt(volume, value);
  store.setInt(switchOf(volume), value > 0 ? 1 : 0);
  applyVolumes(engine);
  return value;
}

}  // namespace railhead
