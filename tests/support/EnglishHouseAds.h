#pragma once
// The house ad cards as the game writes them in English, for tests of the cards themselves.
#include "platform/ui/TextTable.h"
#include "state/GameTexts.h"
#include "state/HouseAdTexts.h"

namespace railhead::testing {

inline HouseAdPresenter::Texts englishHouseAds() {
  static const TextTable english(defaultTextsFolder());
  return houseAdTexts(english);
}

}  // namespace railhead::testing
