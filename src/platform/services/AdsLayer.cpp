#include "platform/services/AdsLayer.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/store/KeyValueStore.h"

namespace railhead {

AdsLayer::AdsLayer(std::unique_ptr<AdPresenter> presenter, std::optional<InterstitialPacing> pacing)
    : presenter_(std::move(presenter)), pacing_(pacing) {}

void AdsLayer::sceneStarting(Scene& scene) {
  // A reward belongs to the level that asked for it; the next scene starts with none, and a
  // video still on screen from the last one reports nothing. (An absent key already reads 0.)
  KeyValueStore& store = scene.engine().store();
  if (store.getInt(kRewardWatchedKey) != 0) store.setInt(kRewardWatchedKey, 0);
  awaitingReward_ = false;
}

void AdsLayer::endFrame(Scene& scene) {
  Engine& engine = scene.engine();
  presenter_->advance(engine.time().unscaledDeltaTime);
  if (pacing_) holdUnderCard(engine, engine.time().unscaledDeltaTime);
  // Both requests of one frame are decided on the same availability: an interstitial taken
  // just now does not push the rewarded request back.
  bool canServe = presenter_->canServe();
  if (canServe) serveInterstitial(engine);
  serveReward(engine, canServe);
  if (auto outcome = presenter_->takeRewardOutcome()) {
    if (awaitingReward_) reportReward(engine, *outcome);
  }
}

void AdsLayer::serveInterstitial(Engine& engine) {
  KeyValueStore& store = engine.store();
  for (const char* flag : kInterstitialFlags) {
    if (store.getInt(flag) != 1) continue;
    store.setInt(flag, 0);
    const bool show = !pacing_ || pacing_->allows(flag);
    if (show) presenter_->showInterstitial();
    events_.raise(AdEvent{AdEvent::Kind::Served, flag});
    if (show && pacing_) {
      pacing_->cardShown();
      cardUp_ = true;
      Time& time = engine.time();
      resumeScale_ = time.timeScale;
      time.timeScale = 0.0f;
      events_.raise(AdEvent{AdEvent::Kind::CardShown, flag});
    }
    return;
  }
}

void AdsLayer::serveReward(Engine& engine, bool canServe) {
  KeyValueStore& store = engine.store();
  if (store.getInt(kRewardFlag) != 1) return;
  store.setInt(kRewardFlag, 0);
  events_.raise(AdEvent{AdEvent::Kind::Served, kRewardFlag});
  if (!canServe && !awaitingReward_) {
    // Unlike an interstitial, a rewarded request is never kept for later: the player is
    // waiting at the offer now, and a video served in some later level would grant that
    // level a reward nobody asked for.
    reportReward(engine, AdPresenter::RewardOutcome::NotWatched);
    return;
  }
  // A second request while this scene's video is still on screen is answered by that video.
  if (awaitingReward_) return;
  awaitingReward_ = true;
  presenter_->showRewarded();
}

void AdsLayer::reportReward(Engine& engine, AdPresenter::RewardOutcome outcome) {
  awaitingReward_ = false;
  bool watched = outcome == AdPresenter::RewardOutcome::Watched;
  engine.store().setInt(kRewardWatchedKey, watched ? 1 : 2);
  if (watched) engine.time().timeScale = 1.0f;
  events_.raise(AdEvent{AdEvent::Kind::Reward, kRewardWatchedKey, watched ? 1 : 2});
}

void AdsLayer::holdUnderCard(Engine& engine, double realSeconds) {
  Time& time = engine.time();
  if (!cardUp_) {
    pacing_->advance(realSeconds);  // time with a card up is not play
    return;
  }
  if (presenter_->canServe()) {
    cardUp_ = false;
    if (time.timeScale == 0.0f) time.timeScale = resumeScale_;
    events_.raise(AdEvent{AdEvent::Kind::CardClosed, ""});
    return;
  }
  // Most cards come with a scene change, and the new scene sets its own scale as it starts:
  // that is the one to give back, and the clock stays held until the card is gone.
  if (time.timeScale != 0.0f) {
    resumeScale_ = time.timeScale;
    time.timeScale = 0.0f;
  }
}

}  // namespace railhead
