#pragma once
#include <vector>

#include "platform/scene/Component.h"

namespace railhead {

class Text;

// The daily calendar on screen: the seven days of the cycle with their prizes, a mark on
// each day claimed, a frame on today's day, and the claim button while there is a prize to
// claim. Sits on the calendar's canvas; shows the calendar as it stands each time it opens.
class DailyRewardsPanel final : public Component {
 public:
  // One entry per day of the cycle, day 1 first.
  std::vector<GameObject*> claimedMarks;
  std::vector<GameObject*> todayMarks;
  std::vector<Text*> prizeTexts;
  GameObject* claimButton = nullptr;
  Text* statusText = nullptr;

  void onEnable() override;

  // Claims today's prize, if there is one, and shows the calendar again.
  void Claim();
  // Hides the calendar (this object).
  void Close();

 private:
  void refresh();
};

}  // namespace railhead
