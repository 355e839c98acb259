#include "platform/services/AdsLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/HouseAdPresenter.h"
#include "platform/services/SimulatedAdPresenter.h"
#include "support/EngineFixture.h"

namespace railhead {
namespace {

using Mode = SimulatedAdPresenter::Mode;

class AdsLayerContract : public ::testing::Test, public testing::EngineFixture {
 protected:
  AdsLayerContract() : layer(std::make_unique<SimulatedAdPresenter>()) {
    engine.addSystem(layer);
    engine.setSceneBuilder(1, [](Scene& s, std::string&) {
      s.createObject("Level");
      return true;
    });
    layer.events().subscribe([this](const AdEvent& e) {
      trace.push_back(e.kind == AdEvent::Kind::Served ? "served " + e.flag : "reward " + std::to_string(e.reward));
    });
    load([](Scene& s) { s.createObject("Menu"); });
  }
  // The layer is a member, so it goes before the engine of the base: take it out first.
  ~AdsLayerContract() override { engine.removeSystem(layer); }
  SimulatedAdPresenter& presenter() { return static_cast<SimulatedAdPresenter&>(layer.presenter()); }
  void raise(const char* flag) { store.setInt(flag, 1); }

  AdsLayer layer;
  std::vector<std::string> trace;
};

TEST_F(AdsLayerContract, ServesOneInterstitialFlagPerFrameInTheFixedOrder) {
  // Raised in the reverse of the order of preference, all in one frame.
  for (const char* flag : {"LvlFailedAdCallDB", "LvlCompleteAdCallDB", "PauseAdCallDB", "LoadAdCallDB"}) raise(flag);
  frames(1);
  EXPECT_EQ(store.getInt("LoadAdCallDB"), 0);
  EXPECT_EQ(store.getInt("PauseAdCallDB"), 1);
  frames(3);
  EXPECT_EQ(trace, (std::vector<std::string>{"served LoadAdCallDB", "served PauseAdCallDB",
                                             "served LvlCompleteAdCallDB", "served LvlFailedAdCallDB"}));
  for (const char* flag : AdsLayer::kInterstitialFlags) EXPECT_EQ(store.getInt(flag), 0) << flag;
  EXPECT_EQ(presenter().interstitialsShown(), 4);
  frames(5);
  EXPECT_EQ(trace.size(), 4u);
}

TEST_F(AdsLayerContract, RewardHandshakeFollowsTheAdsSetting) {
  struct Case {
    Mode mode;
    double secondsAfterRequest;
    int expectedWatched;
    float expectedTimeScale;
  };
  const Case cases[] = {
      {Mode::Watch, 4.9, 0, 0.0f},  // still playing
      {Mode::Watch, 5.0, 1, 1.0f},  // earned: the paused level runs again
      {Mode::Skip, 0.0, 2, 0.0f},
      {Mode::Unavailable, 0.0, 2, 0.0f},  // never kept for later
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(static_cast<int>(c.mode)) + ", " + std::to_string(c.secondsAfterRequest) + " s");
    engine.loadScene(1);
    frames(1);
    presenter().setMode(c.mode);
    engine.time().timeScale = 0.0f;
    raise(AdsLayer::kRewardFlag);
    frames(1);
    EXPECT_EQ(store.getInt(AdsLayer::kRewardFlag), 0);
    run(c.secondsAfterRequest);
    EXPECT_EQ(store.getInt(AdsLayer::kRewardWatchedKey), c.expectedWatched);
    EXPECT_EQ(engine.time().timeScale, c.expectedTimeScale);
    run(6.0);  // let a video still playing end before the next case
  }
}

TEST_F(AdsLayerContract, InterstitialAndRewardOfOneFrameAreBothServedInIt) {
  presenter().setMode(Mode::Skip);
  raise("PauseAdCallDB");
  raise(AdsLayer::kRewardFlag);
  frames(1);
  EXPECT_EQ(trace, (std::vector<std::string>{"served PauseAdCallDB", "served RewardAdCallDB", "reward 2"}));
}

TEST_F(AdsLayerContract, NoRewardCarriesOverASceneLoad) {
  // A reward reported in the menu is cleared when the level is set up.
  store.setInt(AdsLayer::kRewardWatchedKey, 1);
  engine.loadScene(1);
  frames(1);
  EXPECT_EQ(store.getInt(AdsLayer::kRewardWatchedKey), 0);

  // A video that ends after the scene it was asked for has gone reports nothing.
  raise(AdsLayer::kRewardFlag);
  frames(1);
  engine.loadScene(0);
  run(6.0);
  EXPECT_EQ(store.getInt(AdsLayer::kRewardWatchedKey), 0);
  EXPECT_EQ(trace, (std::vector<std::string>{"served RewardAdCallDB"}));
}

TEST_F(AdsLayerContract, RequestsWaitWhileNoAdCanBeShownAndAreServedAfterwards) {
  presenter().setMode(Mode::Unavailable);
  raise("LvlCompleteAdCallDB");
  raise("LoadAdCallDB");
  frames(10);
  EXPECT_EQ(store.getInt("LoadAdCallDB"), 1);
  EXPECT_EQ(store.getInt("LvlCompleteAdCallDB"), 1);
  EXPECT_TRUE(trace.empty());

  presenter().setMode(Mode::Watch);
  frames(2);
  EXPECT_EQ(trace, (std::vector<std::string>{"served LoadAdCallDB", "served LvlCompleteAdCallDB"}));

  // While a rewarded video plays, an interstitial waits for its end.
  raise(AdsLayer::kRewardFlag);
  frames(1);
  raise("PauseAdCallDB");
  run(4.0);
  EXPECT_EQ(store.getInt("PauseAdCallDB"), 1);
  run(1.5);
  EXPECT_EQ(store.getInt("PauseAdCallDB"), 0);
  EXPECT_EQ(std::vector(trace.end() - 2, trace.end()), (std::vector<std::string>{"served PauseAdCallDB", "reward 1"}));
}

}  // namespace
}  // namespace railhead

namespace railhead {
namespace {

TEST(InterstitialPacing, NoCardEarlyInASessionNoneAtPauseAndOneEveryThreeMinutes) {
  struct Case {
    const char* what;
    double played;      // seconds of play before the request
    double lastCardAt;  // below 0: none yet
    const char* flag;
    bool allowed;
  };
  for (const Case& c : {Case{"first minute", 60, -1, "LoadAdCallDB", false},
                        Case{"after two minutes", 120, -1, "LvlFailedAdCallDB", true},
                        Case{"at pause", 600, -1, "PauseAdCallDB", false},
                        Case{"two minutes after a card", 250, 130, "LvlCompleteAdCallDB", false},
                        Case{"three minutes after a card", 310, 130, "LoadAdCallDB", true}}) {
    SCOPED_TRACE(c.what);
    InterstitialPacing pacing;
    if (c.lastCardAt >= 0) {
      pacing.advance(c.lastCardAt);
      pacing.cardShown();
      pacing.advance(c.played - c.lastCardAt);
    } else {
      pacing.advance(c.played);
    }
    EXPECT_EQ(pacing.allows(c.flag), c.allowed);
  }
}

struct StartsAtFullSpeed final : Component {
  void onStart() override { engine().time().timeScale = 1.0f; }
};

// House cards with pacing, as a player gets them: a request is always served, a card shown
// holds the game's clock, and the scale the game set under it comes back when it closes.
class PacedAds : public ::testing::Test, public testing::EngineFixture {
 protected:
  PacedAds() : layer(std::make_unique<HouseAdPresenter>([] { return HouseAdPresenter::Texts{}; }), InterstitialPacing{}) {
    engine.addSystem(layer);
    load([](Scene& s) { s.createObject("Level"); });
  }
  ~PacedAds() override { engine.removeSystem(layer); }
  HouseAdPresenter& house() { return static_cast<HouseAdPresenter&>(layer.presenter()); }
  AdsLayer layer;
};

TEST_F(PacedAds, ACardHoldsTheClockUntilClosedAndAPauseGetsNone) {
  store.setInt("LoadAdCallDB", 1);
  frames(1);
  EXPECT_EQ(store.getInt("LoadAdCallDB"), 0);  // served, with no card this early
  EXPECT_FALSE(house().view(1.0f));

  run(InterstitialPacing::kSessionGraceSeconds);
  store.setInt("PauseAdCallDB", 1);
  frames(1);
  EXPECT_EQ(store.getInt("PauseAdCallDB"), 0);
  EXPECT_FALSE(house().view(1.0f));

  store.setInt("LvlFailedAdCallDB", 1);
  frames(1);
  ASSERT_TRUE(house().view(1.0f));
  EXPECT_EQ(engine.time().timeScale, 0.0f);
  // The retried level starts under the card and sets its own scale, as the level flows do.
  load([](Scene& s) { s.createObject("Retried").add<StartsAtFullSpeed>(); });
  const double gameTime = engine.time().time;
  run(5);
  EXPECT_EQ(engine.time().time, gameTime);
  house().press(HouseAdPresenter::CardButton::Close);
  frames(1);
  EXPECT_EQ(engine.time().timeScale, 1.0f);
  frames(1);
  EXPECT_GT(engine.time().time, gameTime);

  store.setInt("LoadAdCallDB", 1);  // too soon after that card
  frames(1);
  EXPECT_FALSE(house().view(1.0f));
}

}  // namespace
}  // namespace railhead
