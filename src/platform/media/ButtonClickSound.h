#pragma once
#include <string>

#include "platform/scene/Component.h"

namespace railhead {

class AudioSource;

// On a canvas (or any object above its buttons): every button under it, shown or not, plays
// `sound` when it is clicked, before it does what it is for (a button that leaves the scene
// is still heard), so that the interface answers a finger without a field on every button.
//
// `storeSwitch` names a stored setting that silences the clicks while it is 0 (empty: none).
class ButtonClickSound final : public Component {
 public:
  AudioSource* sound = nullptr;
  std::string storeSwitch;

  void onCreate() override;

 private:
  void click();
};

}  // namespace railhead
