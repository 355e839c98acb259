#pragma once
#include <string_view>

namespace railhead {

// When the house layer may put an interstitial card in front of the player. A request it turns
// down is still served (its flag is lowered); it just shows nothing. No card in the first two
// minutes of a session, none within three minutes of play after the last one, and none when
// the player pauses: they pressed pause to stop, not to watch.
class InterstitialPacing {
 public:
  static constexpr double kSessionGraceSeconds = 120.0;
  static constexpr double kSpacingSeconds = 180.0;

  // Real seconds of play, counted by the layer while no card is on screen.
  void advance(double playSeconds) { played_ += playSeconds; }
  bool allows(std::string_view flag) const;
  void cardShown() { lastCard_ = played_; }
  double played() const { return played_; }

 private:
  double played_ = 0.0;
  double lastCard_ = -1.0;  // below 0: no card yet this session
};

}  // namespace railhead
