/*
 * Puts a click action at the front of the list of each button found at creation; they all share
 * one source, and the stored setting is checked at click time.
 */
#include "platform/media/ButtonClickSound.h"

#include "platform/media/AudioSource.h"
#include "platform/scene/Engine.h"
#include "platform/scenefile/Registry.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"

namespace railhead {

void ButtonClickSound::onCreate() {
  if (!sound) return;
  // The search runs once, so a button added below later stays silent.
  for (Button* b : gameObject().getAllInChildren<Button>(true))
    b->onClick.insert(b->onClick.begin(), Action([this] { click(); }, "click sound"));
}

void ButtonClickSound::click() {
  // Read on each click, so a changed setting applies from the next one.
  if (!storeSwitch.empty() && engine().store().getInt(storeSwitch) == 0) return;
  sound->play();
}

RAILHEAD_COMPONENT(ButtonClickSound) {
  c.field("sound", &ButtonClickSound::sound).field("storeSwitch", &ButtonClickSound::storeSwitch);
}

}  // namespace railhead
