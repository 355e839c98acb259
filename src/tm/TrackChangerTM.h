#pragma once
#include "platform/scene/Component.h"

namespace railhead {

// A tappable junction that swaps which of two guide objects (each normally carrying the
// junction trigger of its branch) is active.
class TrackChangerTM final : public Component {
 public:
  GameObject* track1Red = nullptr;
  GameObject* track1Green = nullptr;
  GameObject* track1GuideCollider = nullptr;
  GameObject* track2Red = nullptr;
  GameObject* track2Green = nullptr;
  GameObject* track2GuideCollider = nullptr;

  void ToggleTrack();

  void onStart() override;
  void onTap() override { ToggleTrack(); }

 private:
  void open(int track);
};

}  // namespace railhead
