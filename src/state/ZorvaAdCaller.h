#pragma once
#include "platform/scene/Component.h"
#include "state/AdLocation.h"
#include "state/AdType.h"

namespace railhead {

// How the game asks the advertising layer for ads: request flags in the store, which the layer
// polls and lowers, and its rewarded-video reply in "RewardWacthed". The state is static and
// outlives every scene. As a component it only lets scenes and the simulator reach the
// operations by name.
class ZorvaAdCaller final : public Component {
 public:
  static constexpr const char* ADLOCATIONKEY = "AdLocation";
  // The location of the last request, except requests at CloseAd; read by the reward polls.
  static AdLocation lastAdLocation;
  // Part of the layer's contract; nothing in the game reads it.
  static int GetBannerPosition;

  // Raises the request flag of adType at adLocation (whatever onOrNot says), records the
  // location, and stores onOrNot as "AdCall_<type>".
  static void SetAdCall(AdType adType, AdLocation adLocation, bool onOrNot);
  // "AdCall_<type>" is 1.
  static bool GetAdCall(AdType adType);
  static void SetAdCompleteCall(AdType adType, bool onOrNot);
  // "AdCompleteCall_<type>" is 1.
  static bool GetAdCompleteCall(AdType adType);

  // The bindable forms of the operations above, for scenes and the simulator's call.
  void callSetAdCall(AdType adType, AdLocation adLocation, bool onOrNot) { SetAdCall(adType, adLocation, onOrNot); }
  void callSetAdCompleteCall(AdType adType, bool onOrNot) { SetAdCompleteCall(adType, onOrNot); }
};

}  // namespace railhead
