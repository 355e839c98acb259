/*
 * Plays a pretend rewarded video as a countdown: showRewarded starts it or settles the outcome at
 * once, advance runs it down, and takeRewardOutcome hands over the result.
 */
#include "platform/services/SimulatedAdPresenter.h"

namespace railhead {

std::optional<SimulatedAdPresenter::Mode> SimulatedAdPresenter::modeNamed(std::string_view name) {
  if (name == "watch") return Mode::Watch;
  if (name == "skip") return Mode::Skip;
  if (name == "unavailable") return Mode::Unavailable;
  return std::nullopt;
}

// A video still counting down also blocks serving, so a caller that asks first does not restart
// it.
bool SimulatedAdPresenter::canServe() const { return mode_ != Mode::Unavailable && !videoLeft_; }

void SimulatedAdPresenter::showRewarded() {
  if (mode_ == Mode::Watch)
    videoLeft_ = kVideoSeconds;
  else
    outcome_ = RewardOutcome::NotWatched;
}

void SimulatedAdPresenter::advance(double realSeconds) {
  if (!videoLeft_) return;
  *videoLeft_ -= realSeconds;
  // Frame times are fractions that do not add up to 5 exactly; a hair's shortfall is done.
  if (*videoLeft_ > 1e-6) return;
  videoLeft_.reset();
  outcome_ = RewardOutcome::Watched;
}

// Clears the outcome as it is read, so one video is reported once.
std::optional<AdPresenter::RewardOutcome> SimulatedAdPresenter::takeRewardOutcome() {
  auto outcome = outcome_;
  outcome_.reset();
  return outcome;
}

}  // namespace railhead
