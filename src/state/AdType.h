#pragma once
#include "platform/scenefile/FieldCodec.h"

namespace railhead {

// The kind of ad the game asks for. Its name is part of store keys ("AdCall_Banner").
enum class AdType { Banner = 0, Interstitial = 1, Reward = 2 };

template <>
struct EnumNames<AdType> {
  static constexpr std::pair<AdType, const char*> values[] = {
      {AdType::Banner, "Banner"}, {AdType::Interstitial, "Interstitial"}, {AdType::Reward, "Reward"}};
};

}  // namespace railhead
