#pragma once
#include "platform/scene/Component.h"

namespace railhead {

// The ears of the scene. Sound is heard only while at least one enabled listener sits on an
// object active in the scene; switching the listeners off silences the game.
class AudioListener final : public Component {
 public:
  ~AudioListener() override;

  // Switches every listener of the scene on or off, those on inactive objects included, so
  // that a camera view activated later does not bring the sound back.
  static void setAll(Scene& scene, bool on);
  // Whether anything is heard: an enabled listener on an object active in the scene. Asked
  // every frame, so it looks at the live listeners only, never through the scene.
  static bool anyListening(const Scene& scene) { return hearing(scene) != nullptr; }
  // The listener that sound is heard from (the first to go live), or null.
  static const AudioListener* hearing(const Scene& scene);

  void onEnable() override;
  void onDisable() override;
};

}  // namespace railhead
