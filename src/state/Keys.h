#pragma once
// Every key the game keeps in the store, with its type, the value it starts from and the values
// it may hold. Saved games rely on the names: never rename one. Code names a key as keys::X
// (it reads as the key's name wherever the store takes one); tests walk kSavedKeys.
#include <cstdint>
#include <limits>
#include <string_view>

#include "platform/services/AdsLayer.h"
#include "platform/services/DailyRewards.h"
#include "platform/services/TimedRewards.h"
#include "state/GameNumbers.h"
#include "state/ZorvaAdCaller.h"

namespace railhead {

class KeyValueStore;
enum class StoreMerge;

struct SavedKey {
  enum class Type { Int, String };

  std::string_view name;
  Type type = Type::Int;
  int32_t defaultInt = 0;  // what a missing key reads as (an int key)
  int32_t min = 0, max = 0;  // the values an int key may hold
  bool firstStart = false;   // written with its default when the menu first opens
  std::string_view defaultString = {};

  constexpr operator std::string_view() const { return name; }
  constexpr bool holds(int32_t value) const { return value >= min && value <= max; }
  // The stored int; a value outside min..max is logged and reads as the default. For the keys
  // whose default is the sound answer to a bad value (settings, the level a flow starts); an
  // unlocked count or a list index out of range is judged where it is used instead.
  int32_t read(const KeyValueStore& store) const;
};

namespace keys {
using T = SavedKey::Type;
inline constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();
inline constexpr int32_t kMinInt = std::numeric_limits<int32_t>::min();
inline constexpr int kPictures = 6;  // driver and company pictures to pick from
inline constexpr int kTrains = 3;    // locomotives in the showroom

// Written by the menu on its first start, in this order.
inline constexpr SavedKey Music{"Music", T::Int, 1, 0, 1, true};
inline constexpr SavedKey Sound{"Sound", T::Int, 1, 0, 1, true};
inline constexpr SavedKey CurrentDriver{"CurrentDriver", T::Int, 0, 0, kPictures - 1, true};
inline constexpr SavedKey CurrentTrackLevel{"CurrentTrackLevel", T::Int, 0, 0, kDrivingLevels - 1, true};
inline constexpr SavedKey CompanyName{"CompanyName", T::String, 0, 0, 0, true};
inline constexpr SavedKey DriverName{"DriverName", T::String, 0, 0, 0, true};
inline constexpr SavedKey CurrentCompany{"CurrentCompany", T::Int, 0, 0, kPictures - 1, true};
inline constexpr SavedKey LevelsUnlocked{"LevelsUnlocked", T::Int, 0, 0, kDrivingLevels - 1, true};
inline constexpr SavedKey Train1Unlocked{"Train1Unlocked", T::Int, 0, 0, 1, true};
inline constexpr SavedKey Train2Unlocked{"Train2Unlocked", T::Int, 0, 0, 1, true};
inline constexpr SavedKey CurrentCash{"CurrentCash", T::Int, 1000, 0, kMaxInt, true};
inline constexpr SavedKey CurrentTMLevel{"CurrentTMLevel", T::Int, 0, 0, kTMLevels - 1, true};
inline constexpr SavedKey TMLevelsUnlocked{"TMLevelsUnlocked", T::Int, 0, 0, kTMLevels - 1, true};

// Written where they are first needed.
inline constexpr SavedKey CurrentTrain{"CurrentTrain", T::Int, 0, 0, kTrains - 1};
inline constexpr SavedKey Train1Price{"Train1Price", T::Int, 1500, 0, kMaxInt};
inline constexpr SavedKey Train2Price{"Train2Price", T::Int, 2500, 0, kMaxInt};
inline constexpr SavedKey Mode{"Mode", T::Int, 0, 0, 1};
inline constexpr SavedKey TimedRewardTotal{"MY_REWARD_KEY", T::Int, 0, 0, kMaxInt};

// Settings. The volumes go with Music and Sound: 0 mutes, and a volume raised above 0 turns
// its switch on, so whatever reads the switches stays as it was.
inline constexpr SavedKey MusicVolume{"MusicVolume", T::Int, 100, 0, 100};
inline constexpr SavedKey SoundVolume{"SoundVolume", T::Int, 100, 0, 100};
inline constexpr SavedKey Graphics{"Graphics", T::Int, 0, 0, 2};  // 0 Auto, 1 High, 2 Low
// "" follows the device's language; else "en", "de" or "es".
inline constexpr SavedKey Language{"Language", T::String};
inline constexpr SavedKey LeftHanded{"LeftHanded", T::Int, 0, 0, 1};
inline constexpr SavedKey ReducedMotion{"ReducedMotion", T::Int, 0, 0, 1};

// The advertising layer's flags and answers, and where the last ad was asked for.
inline constexpr SavedKey AdLocation{ZorvaAdCaller::ADLOCATIONKEY, T::String};
inline constexpr SavedKey AdCallBanner{"AdCall_Banner", T::Int, 0, 0, 1};
inline constexpr SavedKey AdCallInterstitial{"AdCall_Interstitial", T::Int, 0, 0, 1};
inline constexpr SavedKey AdCallReward{"AdCall_Reward", T::Int, 0, 0, 1};
inline constexpr SavedKey AdCompleteCallBanner{"AdCompleteCall_Banner", T::Int, 0, 0, 1};
inline constexpr SavedKey AdCompleteCallInterstitial{"AdCompleteCall_Interstitial", T::Int, 0, 0, 1};
inline constexpr SavedKey AdCompleteCallReward{"AdCompleteCall_Reward", T::Int, 0, 0, 1};
inline constexpr SavedKey LoadAdCallDB{AdsLayer::kInterstitialFlags[0], T::Int, 0, 0, 1};
inline constexpr SavedKey PauseAdCallDB{AdsLayer::kInterstitialFlags[1], T::Int, 0, 0, 1};
inline constexpr SavedKey LvlCompleteAdCallDB{AdsLayer::kInterstitialFlags[2], T::Int, 0, 0, 1};
inline constexpr SavedKey LvlFailedAdCallDB{AdsLayer::kInterstitialFlags[3], T::Int, 0, 0, 1};
inline constexpr SavedKey RewardAdCallDB{AdsLayer::kRewardFlag, T::Int, 0, 0, 1};
inline constexpr SavedKey RewardWatched{AdsLayer::kRewardWatchedKey, T::Int, 0, 0, 2};  // 1 earned, 2 not

// The reward calendars' records (day numbers and minutes since 1970).
inline constexpr SavedKey DailyLastClaimDay{DailyRewards::kLastClaimDayKey, T::Int, 0, kMinInt, kMaxInt};
inline constexpr SavedKey DailyClaimedDays{DailyRewards::kClaimedDaysKey, T::Int, 0, 0, 7};
inline constexpr SavedKey TimedLastClaimMinute{TimedRewards::kLastClaimMinuteKey, T::Int, 0, kMinInt, kMaxInt};

// The desktop window as the player last left it: its size in screen units, and full screen.
inline constexpr SavedKey WindowWidth{"WindowWidth", T::Int, 1280, 320, 16384};
inline constexpr SavedKey WindowHeight{"WindowHeight", T::Int, 720, 240, 16384};
inline constexpr SavedKey Fullscreen{"Fullscreen", T::Int, 0, 0, 1};
}  // namespace keys

inline constexpr SavedKey kSavedKeys[] = {
    keys::Music, keys::Sound, keys::CurrentDriver, keys::CurrentTrackLevel, keys::CompanyName, keys::DriverName,
    keys::CurrentCompany, keys::LevelsUnlocked, keys::Train1Unlocked, keys::Train2Unlocked, keys::CurrentCash,
    keys::CurrentTMLevel, keys::TMLevelsUnlocked, keys::CurrentTrain, keys::Train1Price, keys::Train2Price,
    keys::Mode, keys::TimedRewardTotal, keys::AdLocation, keys::AdCallBanner, keys::AdCallInterstitial,
    keys::AdCallReward, keys::AdCompleteCallBanner, keys::AdCompleteCallInterstitial, keys::AdCompleteCallReward,
    keys::LoadAdCallDB, keys::PauseAdCallDB, keys::LvlCompleteAdCallDB, keys::LvlFailedAdCallDB,
    keys::RewardAdCallDB, keys::RewardWatched, keys::DailyLastClaimDay, keys::DailyClaimedDays,
    keys::TimedLastClaimMinute,
    keys::WindowWidth, keys::WindowHeight, keys::Fullscreen,
    keys::MusicVolume, keys::SoundVolume, keys::Graphics, keys::Language, keys::LeftHanded, keys::ReducedMotion};

// The row of a key's name; null for a name the game does not keep.
const SavedKey* savedKeyNamed(std::string_view name);

// How a key meets a change made to it by another copy of the game at the same time (another
// tab): unlocks and owned locomotives keep the larger value, balances take each copy's own
// credits and debits, everything else the latest choice.
StoreMerge savedKeyMerge(std::string_view name);

}  // namespace railhead
