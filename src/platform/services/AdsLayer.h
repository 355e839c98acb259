#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "platform/scene/EngineSystem.h"
#include "platform/services/AdPresenter.h"
#include "platform/services/InterstitialPacing.h"
#include "platform/base/Subscribers.h"

namespace railhead {

class Engine;

// What the advertising layer did, for the simulator's trace and for debugging.
struct AdEvent {
  // CardShown / CardClosed: a paced interstitial card went on screen / was closed.
  enum class Kind { Served, Reward, CardShown, CardClosed };
  Kind kind;
  std::string flag;  // Served: the request flag lowered
  int reward = 0;    // Reward: the value written to "RewardWacthed" (1 earned, 2 not)
};

// The advertising layer. The game never calls it: it raises request flags in the store, and
// this layer, polling them at the end of every frame, lowers each one it serves and has its
// presenter show the ad. At most one interstitial request a frame, in a fixed order of
// preference; the rewarded request in the same frame, answered through "RewardWacthed".
// One instance outlives every scene (the host adds it to the engine).
class AdsLayer final : public EngineSystem {
 public:
  static constexpr std::array<const char*, 4> kInterstitialFlags = {"LoadAdCallDB", "PauseAdCallDB",
                                                                    "LvlCompleteAdCallDB", "LvlFailedAdCallDB"};
  static constexpr const char* kRewardFlag = "RewardAdCallDB";
  static constexpr const char* kRewardWatchedKey = "RewardWacthed";

  // With pacing (the house cards a player sees), an interstitial request is served as always
  // but a card is shown only when the pacing allows it, and the game is held paused while
  // that card is up, as when it loses the focus. Without it every request shows an ad.
  explicit AdsLayer(std::unique_ptr<AdPresenter> presenter, std::optional<InterstitialPacing> pacing = std::nullopt);

  AdPresenter& presenter() { return *presenter_; }
  const std::optional<InterstitialPacing>& pacing() const { return pacing_; }
  // Listeners hear every flag served and every reward reported, as it happens.
  Subscribers<void(const AdEvent&)>& events() { return events_; }

  void sceneStarting(Scene& scene) override;
  void endFrame(Scene& scene) override;

 private:
  void serveInterstitial(Engine& engine);
  void serveReward(Engine& engine, bool canServe);
  void reportReward(Engine& engine, AdPresenter::RewardOutcome outcome);
  void holdUnderCard(Engine& engine, double realSeconds);

  std::unique_ptr<AdPresenter> presenter_;
  Subscribers<void(const AdEvent&)> events_;
  // A rewarded video is on screen for a request of the scene that is live.
  bool awaitingReward_ = false;
  std::optional<InterstitialPacing> pacing_;
  bool cardUp_ = false;       // a paced card is on screen and the game is held
  float resumeScale_ = 1.0f;  // the scale the game gets back when it closes
};

}  // namespace railhead
