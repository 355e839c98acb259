#pragma once
#include "platform/services/HouseAdPresenter.h"
#include "platform/ui/TextTable.h"

namespace railhead {

// The game's own ad cards in the player's language: the interstitial advertises the game, the
// rewarded card asks the player to watch it to the end.
inline HouseAdPresenter::Texts houseAdTexts(const TextTable& texts) {
  return {.interstitialTitle = texts.text("ad.interstitial_title"),
          .interstitialMessage = texts.text("ad.interstitial_message"),
          .closeCountdown = texts.text("ad.close_countdown"),
          .rewardedTitle = texts.text("ad.rewarded_title"),
          .rewardedMessage = texts.text("ad.rewarded_message"),
          .rewardEarned = texts.text("ad.reward_earned"),
          .close = texts.text("ad.close"),
          .skip = texts.text("ad.skip")};
}

}  // namespace railhead
