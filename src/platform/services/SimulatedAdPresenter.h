#pragma once
#include <optional>
#include <string_view>

#include "platform/services/AdPresenter.h"

namespace railhead {

// The headless stand-in for an ad network, set by the simulator's "ads" setting:
//   watch        every rewarded video plays for kVideoSeconds of real time and is earned;
//   skip         every rewarded video is skipped at once;
//   unavailable  no ad can be shown: interstitial requests wait, rewarded ones are not shown.
// Interstitials are shown and closed within the frame that serves them.
class SimulatedAdPresenter final : public AdPresenter {
 public:
  enum class Mode { Watch, Skip, Unavailable };
  static constexpr double kVideoSeconds = 5.0;

  explicit SimulatedAdPresenter(Mode mode = Mode::Watch) : mode_(mode) {}
  // "watch", "skip" or "unavailable"; nullopt for any other text.
  static std::optional<Mode> modeNamed(std::string_view name);

  Mode mode() const { return mode_; }
  // Tests and scripts may change the setting mid-run (the network comes back).
  void setMode(Mode mode) { mode_ = mode; }
  int interstitialsShown() const { return interstitialsShown_; }

  bool canServe() const override;
  void showInterstitial() override { ++interstitialsShown_; }
  void showRewarded() override;
  void advance(double realSeconds) override;
  std::optional<RewardOutcome> takeRewardOutcome() override;

 private:
  Mode mode_;
  int interstitialsShown_ = 0;
  std::optional<double> videoLeft_;  // seconds of the video on screen still to play
  std::optional<RewardOutcome> outcome_;
};

}  // namespace railhead
