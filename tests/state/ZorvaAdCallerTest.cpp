/*
 * Checks how ad requests turn into store entries and a remembered last location. A request goes
 * through SetAdCall, which writes the flag for its type and location, the location as text and the
 * wish per type; GetAdCall reads the wish back. The same operation is then reached by name, as
 * scene data does it. The last location is static and so shared by scenes and tests, while the
 * store belongs to the fixture.
 */
#include "state/ZorvaAdCaller.h"

#include <gtest/gtest.h>

#include "platform/scenefile/Action.h"
#include "platform/scenefile/Registry.h"
#include "support/EngineFixture.h"

namespace railhead {
namespace {

using Entries = std::map<std::string, StoreValue, std::less<>>;

class AdCalls : public ::testing::Test, public testing::EngineFixture {
 protected:
  void SetUp() override {
    load([](Scene& s) { s.createObject("Ads").add<ZorvaAdCaller>(); });
  }
  // The static location would otherwise carry over into the next test.
  void TearDown() override { ZorvaAdCaller::lastAdLocation = AdLocation::MainMenu; }
};

// The flag and the wish are separate entries. For an interstitial at LevelPause with false,
// PauseAdCallDB becomes 1 while AdCall_Interstitial becomes 0, so GetAdCall answers false although
// the flag is up.
TEST_F(AdCalls, ARequestRaisesItsFlagAndRecordsTheWish) {
  using T = AdType;
  using L = AdLocation;
  struct Case {
    T type;
    L location;
    bool onOrNot;
    L lastBefore;
    Entries expected;  // the whole store afterwards
    L lastAfter;
  };
  const Case cases[] = {
      // The flag goes up even when the game says it does not want the ad.
      {T::Interstitial, L::LevelPause, false, L::MainMenu,
       {{"PauseAdCallDB", 1}, {"AdLocation", "LevelPause"}, {"AdCall_Interstitial", 0}}, L::LevelPause},
      {T::Interstitial, L::MainMenu, true, L::LevelClear,
       {{"LoadAdCallDB", 1}, {"AdLocation", "MainMenu"}, {"AdCall_Interstitial", 1}}, L::MainMenu},
      {T::Interstitial, L::LevelFail, true, L::MainMenu,
       {{"LvlFailedAdCallDB", 1}, {"AdLocation", "LevelFail"}, {"AdCall_Interstitial", 1}}, L::LevelFail},
      {T::Interstitial, L::Restart, true, L::MainMenu,
       {{"LvlFailedAdCallDB", 1}, {"AdLocation", "Restart"}, {"AdCall_Interstitial", 1}}, L::Restart},
      {T::Interstitial, L::LevelClear, true, L::MainMenu,
       {{"LvlCompleteAdCallDB", 1}, {"AdLocation", "LevelClear"}, {"AdCall_Interstitial", 1}}, L::LevelClear},
      // Locations without an interstitial flag still become the last location.
      {T::Interstitial, L::LevelFailReward, true, L::MainMenu,
       {{"AdLocation", "LevelFailReward"}, {"AdCall_Interstitial", 1}}, L::LevelFailReward},
      {T::Reward, L::LevelFailReward, true, L::MainMenu,
       {{"RewardAdCallDB", 1}, {"AdLocation", "LevelFailReward"}, {"AdCall_Reward", 1}}, L::LevelFailReward},
      // CloseAd keeps the last location and raises no interstitial flag, but is recorded as text.
      {T::Banner, L::CloseAd, true, L::LevelClear, {{"AdLocation", "CloseAd"}, {"AdCall_Banner", 1}}, L::LevelClear},
      {T::Interstitial, L::CloseAd, true, L::LevelPause,
       {{"AdLocation", "CloseAd"}, {"AdCall_Interstitial", 1}}, L::LevelPause},
      {T::Reward, L::CloseAd, false, L::LevelFail,
       {{"RewardAdCallDB", 1}, {"AdLocation", "CloseAd"}, {"AdCall_Reward", 0}}, L::LevelFail},
      {T::Banner, L::MainMenu, false, L::LevelPause, {{"AdLocation", "MainMenu"}, {"AdCall_Banner", 0}}, L::MainMenu},
  };
  for (const Case& c : cases) {
    // The loop walks a copy, so deleting keys cannot disturb the iteration. The store has to be
    // empty because each case compares it as a whole, and an entry left by the case before would
    // fail it.
    for (auto& [key, value] : Entries(store.entries())) store.deleteKey(key);
    // Set to a value that differs from the request's location, so that both a change and a kept
    // value can be seen.
    ZorvaAdCaller::lastAdLocation = c.lastBefore;
    ZorvaAdCaller::SetAdCall(c.type, c.location, c.onOrNot);
    std::string which = std::string(enumName(c.type)) + " at " + enumName(c.location);
    EXPECT_EQ(store.entries(), c.expected) << which;
    EXPECT_EQ(ZorvaAdCaller::lastAdLocation, c.lastAfter) << which;
    EXPECT_EQ(ZorvaAdCaller::GetAdCall(c.type), c.onOrNot) << which;
  }
}

TEST_F(AdCalls, CompleteCallsAreKeptPerType) {
  // With nothing stored yet, the answer is false.
  EXPECT_FALSE(ZorvaAdCaller::GetAdCompleteCall(AdType::Reward));
  ZorvaAdCaller::SetAdCompleteCall(AdType::Reward, true);
  EXPECT_TRUE(ZorvaAdCaller::GetAdCompleteCall(AdType::Reward));
  // The type is part of the key, so completing a reward leaves the interstitial's answer alone.
  EXPECT_FALSE(ZorvaAdCaller::GetAdCompleteCall(AdType::Interstitial));
  EXPECT_EQ(store.getInt("AdCompleteCall_Reward"), 1);
  ZorvaAdCaller::SetAdCompleteCall(AdType::Reward, false);
  EXPECT_EQ(store.getInt("AdCompleteCall_Reward"), 0);
  EXPECT_FALSE(ZorvaAdCaller::GetAdCompleteCall(AdType::Reward));
}

TEST_F(AdCalls, ScenesReachTheOperationsByNameAndTheLastLocationOutlivesTheScene) {
  GameObject& ads = *scene().find("Ads");
  LoadContext ctx{scene(), nullptr, nullptr, {}};
  // The arguments arrive as JSON and the enum values by name: "Reward" and "LevelClear" become the
  // type and location that SetAdCall takes. Binding only prepares the call; the store changes when
  // the action is invoked.
  Action request =
      bindAction(ads, "ZorvaAdCaller", "SetAdCall", JsonValue(Json::array({"Reward", "LevelClear", true})).value(), ctx);
  ASSERT_FALSE(request.empty()) << ctx.error;
  request();
  EXPECT_EQ(store.getInt("RewardAdCallDB"), 1);

  // An unknown enum name fails at binding with an empty action, and the error lists the names that
  // would do.
  EXPECT_TRUE(
      bindAction(ads, "ZorvaAdCaller", "SetAdCall", JsonValue(Json::array({"Reward", "Nowhere", true})).value(), ctx)
          .empty());
  EXPECT_NE(ctx.error.find("expected one of MainMenu"), std::string::npos) << ctx.error;

  // The new scene has its own component on another object, yet it still reports LevelClear from
  // the request made in the first scene, because the field is static.
  load([](Scene& s) { s.createObject("Other").add<ZorvaAdCaller>(); });
  const ClassInfo* info = Registry::instance().find("ZorvaAdCaller");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->field("lastAdLocation")->write(*scene().findOne<ZorvaAdCaller>()), "LevelClear");
  // Only a request changes it: a scene file may not.
  EXPECT_FALSE(info->field("lastAdLocation")->read(*scene().findOne<ZorvaAdCaller>(), JsonValue("MainMenu").value(), ctx));
  EXPECT_EQ(ZorvaAdCaller::lastAdLocation, AdLocation::LevelClear);
}

}  // namespace
}  // namespace railhead
