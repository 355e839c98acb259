#pragma once
// Every key the game keeps in the store, with its type, the value it starts from and the values
// it may hold. Saved games rely on the names: never rename one. Code names a key as keys::X
// (it reads as the key's name wherever the store takes one); tests walk kSavedKeys.
#include <array>
#include <cstddef>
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

// The names of one key per level of a mode: the prefix and the level's number from 0
// ("DrivingBestTime0", "DrivingBestTime1", ...), kept here so the keys can point at them.
template <size_t Levels>
struct LevelKeyNames {
  std::array<std::array<char, 32>, Levels> text{};
  std::array<size_t, Levels> size{};

  constexpr explicit LevelKeyNames(std::string_view prefix) {
    for (size_t level = 0; level < Levels; ++level) {
      size_t n = 0;
      for (char c : prefix) text[level][n++] = c;
      char digits[8]{};
      size_t count = 0;
      size_t rest = level;
      do {
        digits[count++] = static_cast<char>('0' + rest % 10);
        rest /= 10;
      } while (rest > 0);
      while (count > 0) text[level][n++] = digits[--count];
      size[level] = n;
    }
  }
};

// The keys of one kind of record, one per level, each holding min..max (missing: no record).
template <size_t Levels>
constexpr std::array<SavedKey, Levels> levelKeys(const LevelKeyNames<Levels>& names, int32_t min, int32_t max) {
  std::array<SavedKey, Levels> out{};
  for (size_t level = 0; level < Levels; ++level)
    out[level] = SavedKey{std::string_view(names.text[level].data(), names.size[level]), SavedKey::Type::Int, min, min, max};
  return out;
}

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

// Each level's records (state/LevelRecords.h), one key per level and kind, named with the
// level's number from 0: "DrivingBestTime3" is driving level 3's (the fourth's) best time. A
// level never won has none of them; each is written when a win betters it.
//   DrivingBestTime<N>, TMBestTime<N>: the best time in tenths of a second (driving: from the
//     start of the drive to the final stop, counted while the controls are shown; TM: from the
//     level's start to the last train delivered), 1 to 10 hours.
//   DrivingBestStop<N>: the closest the train came to rest to the final platform's stop mark,
//     in centimetres, 0 to 1 km.
//   DrivingMedal<N>, TMMedal<N>: the best medal won, 1 bronze, 2 silver, 3 gold.
// A value outside its range is dropped with a notice (the level then has no such record).
inline constexpr int32_t kMaxRecordTenths = 10 * 3600 * 10;
inline constexpr int32_t kMaxRecordStopCm = 100000;
namespace names {
inline constexpr LevelKeyNames<kDrivingLevels> DrivingBestTime("DrivingBestTime");
inline constexpr LevelKeyNames<kDrivingLevels> DrivingBestStop("DrivingBestStop");
inline constexpr LevelKeyNames<kDrivingLevels> DrivingMedal("DrivingMedal");
inline constexpr LevelKeyNames<kTMLevels> TMBestTime("TMBestTime");
inline constexpr LevelKeyNames<kTMLevels> TMMedal("TMMedal");
}  // namespace names
inline constexpr auto DrivingBestTime = levelKeys(names::DrivingBestTime, 1, kMaxRecordTenths);
inline constexpr auto DrivingBestStop = levelKeys(names::DrivingBestStop, 0, kMaxRecordStopCm);
inline constexpr auto DrivingMedal = levelKeys(names::DrivingMedal, 1, 3);
inline constexpr auto TMBestTime = levelKeys(names::TMBestTime, 1, kMaxRecordTenths);
inline constexpr auto TMMedal = levelKeys(names::TMMedal, 1, 3);
}  // namespace keys

// The table and the level records after it, in one list.
template <size_t N, size_t... More>
constexpr auto joinKeys(const std::array<SavedKey, N>& first, const std::array<SavedKey, More>&... more) {
  std::array<SavedKey, (N + ... + More)> out{};
  size_t at = 0;
  for (const SavedKey& key : first) out[at++] = key;
  ((([&] { for (const SavedKey& key : more) out[at++] = key; })()), ...);
  return out;
}

inline constexpr auto kSavedKeys = joinKeys(std::array{
    keys::Music, keys::Sound, keys::CurrentDriver, keys::CurrentTrackLevel, keys::CompanyName, keys::DriverName,
    keys::CurrentCompany, keys::LevelsUnlocked, keys::Train1Unlocked, keys::Train2Unlocked, keys::CurrentCash,
    keys::CurrentTMLevel, keys::TMLevelsUnlocked, keys::CurrentTrain, keys::Train1Price, keys::Train2Price,
    keys::Mode, keys::TimedRewardTotal, keys::AdLocation, keys::AdCallBanner, keys::AdCallInterstitial,
    keys::AdCallReward, keys::AdCompleteCallBanner, keys::AdCompleteCallInterstitial, keys::AdCompleteCallReward,
    keys::LoadAdCallDB, keys::PauseAdCallDB, keys::LvlCompleteAdCallDB, keys::LvlFailedAdCallDB,
    keys::RewardAdCallDB, keys::RewardWatched, keys::DailyLastClaimDay, keys::DailyClaimedDays,
    keys::TimedLastClaimMinute,
    keys::WindowWidth, keys::WindowHeight, keys::Fullscreen,
    keys::MusicVolume, keys::SoundVolume, keys::Graphics, keys::Language, keys::LeftHanded, keys::ReducedMotion},
    keys::DrivingBestTime, keys::DrivingBestStop, keys::DrivingMedal, keys::TMBestTime, keys::TMMedal);

// The row of a key's name; null for a name the game does not keep.
const SavedKey* savedKeyNamed(std::string_view name);

// How a key meets a change made to it by another copy of the game at the same time (another
// tab): unlocks, owned locomotives and medals keep the larger value, best times and stops the
// smaller, balances take each copy's own credits and debits, everything else the latest choice.
StoreMerge savedKeyMerge(std::string_view name);

}  // namespace railhead
