/*
 * Starts the linked audio source on each tap; without one, a tap does nothing.
 */
#include "platform/media/TapSound.h"

#include "platform/media/AudioSource.h"
#include "platform/scenefile/Registry.h"

namespace railhead {

void TapSound::onTap() {
  if (sound) sound->play();
}

RAILHEAD_COMPONENT(TapSound) { c.field("sound", &TapSound::sound); }

}  // namespace railhead
