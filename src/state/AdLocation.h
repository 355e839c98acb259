#pragma once
#include "platform/scenefile/FieldCodec.h"

namespace railhead {

// The place in the game that asks for an ad. MenuReward, LevelClearReward and Restart are never
// asked at by the game itself; a request at CloseAd leaves the last location as it was.
enum class AdLocation {
  MainMenu = 0,
  LevelPause = 1,
  LevelFail = 2,
  LevelFailReward = 3,
  LevelClear = 4,
  MenuReward = 5,
  LevelClearReward = 6,
  Restart = 7,
  CloseAd = 8,
};

template <>
struct EnumNames<AdLocation> {
  static constexpr std::pair<AdLocation, const char*> values[] = {
      {AdLocation::MainMenu, "MainMenu"},
      {AdLocation::LevelPause, "LevelPause"},
      {AdLocation::LevelFail, "LevelFail"},
      {AdLocation::LevelFailReward, "LevelFailReward"},
      {AdLocation::LevelClear, "LevelClear"},
      {AdLocation::MenuReward, "MenuReward"},
      {AdLocation::LevelClearReward, "LevelClearReward"},
      {AdLocation::Restart, "Restart"},
      {AdLocation::CloseAd, "CloseAd"},
  };
};

}  // namespace railhead
