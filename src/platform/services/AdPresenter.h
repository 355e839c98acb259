#pragma once
#include <optional>

namespace railhead {

// How the advertising layer puts an ad in front of the player: the house card in the window
// and the browser, a scripted stand-in in the simulator, an ad network one day. The layer
// decides which request to serve and when; a presenter only shows and reports.
class AdPresenter {
 public:
  enum class RewardOutcome { Watched, NotWatched };

  virtual ~AdPresenter() = default;
  // Whether an ad can go on screen now. While it cannot, the layer leaves requests waiting.
  virtual bool canServe() const = 0;
  virtual void showInterstitial() = 0;
  // The outcome comes back later through takeRewardOutcome (possibly in the same frame).
  virtual void showRewarded() = 0;
  // Real seconds passed since the last frame: countdowns and simulated videos run on them,
  // so an ad shown over a paused level still ends.
  virtual void advance(double realSeconds) = 0;
  // The outcome of the rewarded video shown last, once, when it is known.
  virtual std::optional<RewardOutcome> takeRewardOutcome() = 0;
};

}  // namespace railhead
