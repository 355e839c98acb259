#pragma once
#include "platform/services/HouseAdPresenter.h"

namespace railhead {

// The game's own ad cards: the interstitial advertises the game, the rewarded card asks the
// player to watch it to the end.
inline HouseAdPresenter::Texts houseAdTexts() {
  return {.interstitialTitle = "Railhead",
          .interstitialMessage = "Twelve lines to drive. Fourteen networks to run.",
          .closeCountdownPrefix = "Close in ",
          .rewardedTitle = "Reward video",
          .rewardedMessage = "Watch to the end to earn your reward.",
          .rewardEarned = "Reward earned!",
          .close = "Close",
          .skip = "Skip"};
}

}  // namespace railhead
