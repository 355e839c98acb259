/*
 * Turns ad requests into entries in the engine's key-value store, which is where the game and the
 * advertising layer meet. A request can raise an interstitial or reward flag, then records its
 * location and its on/off state; completion is kept under separate keys. Apart from the static
 * location, nothing is held in memory, so the getters go back to the store each time.
 */
#include "state/ZorvaAdCaller.h"

#include <string>

#include "platform/scene/Engine.h"
#include "platform/scenefile/Registry.h"
#include "platform/store/KeyValueStore.h"
#include "state/Keys.h"

namespace railhead {

AdLocation ZorvaAdCaller::lastAdLocation = AdLocation::MainMenu;
int ZorvaAdCaller::GetBannerPosition = 0;

namespace {
KeyValueStore& store() { return Engine::current().store(); }
// The enum's name becomes part of the key, as in "AdCall_Banner", so renaming an AdType value
// would break the match with the rows in Keys.h.
std::string adCallKey(AdType adType) { return std::string("AdCall_") + enumName(adType); }
std::string adCompleteCallKey(AdType adType) { return std::string("AdCompleteCall_") + enumName(adType); }

// The interstitial flag the layer serves for a location; null where there is none.
const SavedKey* interstitialFlag(AdLocation adLocation) {
  switch (adLocation) {
    case AdLocation::MainMenu: return &keys::LoadAdCallDB;
    case AdLocation::LevelPause: return &keys::PauseAdCallDB;
    // A failed level and a restart share one flag.
    case AdLocation::LevelFail:
    case AdLocation::Restart: return &keys::LvlFailedAdCallDB;
    case AdLocation::LevelClear: return &keys::LvlCompleteAdCallDB;
    default: return nullptr;
  }
}
}  // namespace

void ZorvaAdCaller::SetAdCall(AdType adType, AdLocation adLocation, bool onOrNot) {
  if (adType == AdType::Reward) store().setInt(keys::RewardAdCallDB, 1);
  if (adType == AdType::Interstitial) {
    // A location without a flag, such as CloseAd, raises nothing here, but its name and the AdCall
    // value are still stored below.
    if (const SavedKey* flag = interstitialFlag(adLocation)) store().setInt(*flag, 1);
  }
  // After LevelFail and then CloseAd, the static still says LevelFail while the stored string says
  // CloseAd.
  if (adLocation != AdLocation::CloseAd) lastAdLocation = adLocation;
  store().setString(ADLOCATIONKEY, enumName(adLocation));
  store().setInt(adCallKey(adType), onOrNot ? 1 : 0);
}

bool ZorvaAdCaller::GetAdCall(AdType adType) { return store().getInt(adCallKey(adType)) == 1; }

void ZorvaAdCaller::SetAdCompleteCall(AdType adType, bool onOrNot) {
  store().setInt(adCompleteCallKey(adType), onOrNot ? 1 : 0);
}

bool ZorvaAdCaller::GetAdCompleteCall(AdType adType) { return store().getInt(adCompleteCallKey(adType)) == 1; }

RAILHEAD_COMPONENT(ZorvaAdCaller) {
  c.op("SetAdCall", &ZorvaAdCaller::callSetAdCall)
      .op("SetAdCompleteCall", &ZorvaAdCaller::callSetAdCompleteCall)
      .readOnly<AdLocation>("lastAdLocation", [](const ZorvaAdCaller&) { return ZorvaAdCaller::lastAdLocation; });
}

}  // namespace railhead
