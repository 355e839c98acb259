#pragma once
#include <cstdint>
#include <string>

#include "platform/scene/Component.h"

namespace railhead {

class Image;
class Text;
struct SavedKey;

// The settings a player expects, each saved and applied the moment it changes: music and sound
// volumes in steps of ten (0 switches the sound off as the switch does; the rows' switches are
// the menu's), the graphics quality (Auto, High, Low), the language, left-handed controls and
// reduced motion. The menu's switches and music follow the volumes. The values on show are read
// again whenever the store changes or the language does, so a change made elsewhere (a switch
// turned back on) shows at once, and a stored value out of its range is reported once, not
// every frame.
class SettingsPanel final : public Component {
 public:
  static constexpr int kVolumeStep = 10;

  Text* musicValue = nullptr;
  Text* soundValue = nullptr;
  Image* musicLevel = nullptr;  // filled to the volume
  Image* soundLevel = nullptr;
  Text* graphicsValue = nullptr;
  Text* languageValue = nullptr;
  Text* leftHandedValue = nullptr;
  Text* reducedMotionValue = nullptr;

  void update() override;

  // Volumes up or down by `steps` of kVolumeStep.
  void ChangeMusicVolume(int steps);
  void ChangeSoundVolume(int steps);
  void NextGraphics();
  // The next of the game's languages; every label of the menu changes with it.
  void NextLanguage();
  void ToggleLeftHanded();
  void ToggleReducedMotion();

 private:
  void changeVolume(const SavedKey& volume, int steps);
  void refresh();
  uint64_t shownRevision_ = UINT64_MAX;  // none shown yet
  std::string shownLanguage_;
};

}  // namespace railhead
