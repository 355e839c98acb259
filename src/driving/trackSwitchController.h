#pragma once
#include <array>
#include <vector>

#include "platform/scene/Component.h"
#include "state/GameNumbers.h"

namespace railhead {

// The two junction buttons: one tap chooses the left (or right) branch at every fork of the
// current level, by activating that side's track pieces and retiring the other side's.
class trackSwitchController final : public Component {
 public:
  static constexpr int kLevels = kDrivingLevels;

  std::vector<GameObject*> switches;
  GameObject* leftImage = nullptr;
  GameObject* rightImage = nullptr;
  // Scene fields l1Left … l12Left and l1Right … l12Right: the pieces of stored levels 0 to 11.
  std::array<std::vector<GameObject*>, kLevels> leftPieces;
  std::array<std::vector<GameObject*>, kLevels> rightPieces;
  int cl = 0;

  void LeftTracksSelected();
  void RightTracksSelected();

  void onCreate() override;

 private:
  void select(bool left);
};

}  // namespace railhead
