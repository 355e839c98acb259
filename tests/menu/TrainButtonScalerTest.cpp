/*
 * Drives the locomotive showroom of the shipped menu through its buttons and checks what the
 * player sees against what is saved. A test opens the showroom with chosen store keys, then
 * highlights, buys or selects a locomotive. The results are read from the store, from which
 * objects are active, from the label texts and from the button scales. Button scales are tweened,
 * so tests run half a second before comparing them; most other checks follow a click directly and
 * expect the panel to be up to date without another frame.
 */
#include "menu/TrainButtonScaler.h"

#include <gtest/gtest.h>

#include "fx/ScaleObject.h"
#include "menu/DailyRewardsPanel.h"
#include "menu/MainMenuManager.h"
#include "menu/MenuSceneFixture.h"
#include "platform/ui/Text.h"

namespace railhead {
namespace {

class Showroom : public testing::MenuSceneFixture {
 protected:
  void openShowroom(const Keys& keys = {}) {
    Keys all = keys;
    // Added last, so it overrides a CurrentDriver passed by the caller, since open() writes the
    // keys in order.
    all.push_back({"CurrentDriver", 1});
    open(all);
    click("Canvas/MainMenu/TrainsButton");
    frames(1);
  }
  TrainButtonScaler& showroom() { return the<TrainButtonScaler>(); }
  void highlight(int train) { click("Canvas/Trains/Stage/Train" + std::to_string(train)); }
  bool buyShown() { return shown("Canvas/Trains/BuyTrainButton"); }
  bool selectShown() { return shown("Canvas/Trains/SelectTrainButton"); }
  Vec3 scaleOf(int train) { return at("Canvas/Trains/Stage/Train" + std::to_string(train)).transform().localScale; }
  // The full size comes from the button's own component in the scene, so the tests hold no scale
  // number that would have to follow the artwork.
  Vec3 enlarged(int train) {
    return at("Canvas/Trains/Stage/Train" + std::to_string(train)).get<ScaleObject>()->finalScale;
  }
};

TEST_F(Showroom, FirstVisitHighlightsLocomotiveZeroWithTheSelectButton) {
  openShowroom();
  // The test passed no prices, so opening the menu and showroom has to have put them in the store.
  EXPECT_EQ(store.getInt("Train1Price"), 1500);
  EXPECT_EQ(store.getInt("Train2Price"), 2500);
  EXPECT_EQ(store.getInt("CurrentTrain"), 0);
  EXPECT_EQ(showroom().currentSelectedTrain, 0);
  EXPECT_TRUE(selectShown());
  EXPECT_FALSE(buyShown());
  EXPECT_TRUE(shown("Canvas/Trains/Stage/Train0/Outline"));
  EXPECT_TRUE(shown("Canvas/Trains/Turntable/Deck/Loco0"));
  EXPECT_FALSE(shown("Canvas/Trains/Turntable/Deck/Loco1"));
  EXPECT_TRUE(shown("Canvas/Trains/Stage/Train1/BuyMarker"));
  // No cash was passed either; 1000 is what a new player starts with.
  EXPECT_EQ(at("Canvas/CashBar/Amount").get<Text>()->text, "1000");
  run(0.5);
  EXPECT_TRUE(nearlyEqual(scaleOf(0), enlarged(0)));
}

TEST_F(Showroom, BuyingNeedsThePriceAndDoesNotMakeTheLocomotiveCurrent) {
  struct Case {
    int cash, train;
    bool bought;
    int cashAfter;
  };
  // The cases sit on both sides of each price: 1499 is refused and 1500 is enough, leaving 0. With
  // 2500 in hand, locomotive 1 leaves 2500 - 1500 = 1000.
  const Case cases[] = {{1499, 1, false, 1499}, {1500, 1, true, 0}, {2500, 1, true, 1000},
                        {2499, 2, false, 2499}, {2500, 2, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.cash) + " cash for locomotive " + std::to_string(c.train));
    // The store lives through the whole loop, so the purchase and selection of one case would
    // carry over into the next. The reset must come before openShowroom, which loads the scene
    // anew from these keys.
    store.setInt("Train1Unlocked", 0);
    store.setInt("Train2Unlocked", 0);
    store.setInt("CurrentTrain", 0);
    openShowroom({{"CurrentCash", c.cash}});
    highlight(c.train);
    EXPECT_TRUE(buyShown());
    EXPECT_EQ(at("Canvas/Trains/BuyTrainButton/Label").get<Text>()->text, c.train == 1 ? "Buy: 1500" : "Buy: 2500");
    click("Canvas/Trains/BuyTrainButton");
    std::string unlockKey = "Train" + std::to_string(c.train) + "Unlocked";
    std::string markers = "Canvas/Trains/Stage/Train" + std::to_string(c.train);
    EXPECT_EQ(store.getInt(unlockKey), c.bought ? 1 : 0);
    EXPECT_EQ(store.getInt("CurrentCash"), c.cashAfter);
    // No frame has run since the click, so the purchase itself has to refresh the bar.
    EXPECT_EQ(at("Canvas/CashBar/Amount").get<Text>()->text, std::to_string(c.cashAfter));
    EXPECT_EQ(buyShown(), !c.bought);
    EXPECT_EQ(selectShown(), c.bought);
    EXPECT_EQ(shown(markers + "/BuyMarker"), !c.bought);
    EXPECT_EQ(shown(markers + "/OwnedMarker"), c.bought);
    // Buying only unlocks. The select button below is what makes the new locomotive current.
    EXPECT_EQ(store.getInt("CurrentTrain"), 0);
    if (c.bought) {
      click("Canvas/Trains/SelectTrainButton");
      EXPECT_EQ(store.getInt("CurrentTrain"), c.train);
    }
  }
}

TEST_F(Showroom, EveryCashLabelShowsTheBalanceAfterEachCreditAndDebit) {
  openShowroom({{"CurrentCash", 2000}});
  // The showroom shows the bar over every panel, and no amount of its own.
  auto labels = [&] {
    int amounts = 0;
    for (Text* t : scene().findAll<Text>())
      if (t->gameObject().name() == "Amount") ++amounts;
    return std::to_string(amounts) + ": " + at("Canvas/CashBar/Amount").get<Text>()->text;
  };
  EXPECT_EQ(labels(), "1: 2000");

  highlight(1);
  click("Canvas/Trains/BuyTrainButton");
  frames(1);
  EXPECT_EQ(labels(), "1: 500") << "after a purchase";

  store.setInt("CurrentCash", 1500);  // credited behind the menu's back (another scene, a sync)
  frames(1);
  EXPECT_EQ(labels(), "1: 1500");

  the<MainMenuManager>().OpenMenu(&at("Canvas/MainMenu"));
  the<MainMenuManager>().OpenDailyRewards();
  frames(1);
  // The first day's prize is 100, so the 1500 credited above becomes 1600.
  the<DailyRewardsPanel>().Claim();
  frames(1);
  EXPECT_EQ(store.getInt("CurrentCash"), 1600);
  EXPECT_EQ(at("Canvas/CashBar/Amount").get<Text>()->text, "1600") << "after a daily claim";
}

TEST_F(Showroom, HighlightingStoresAnOwnedLocomotiveAtOnceAndNeverALockedOne) {
  openShowroom({{"Train1Unlocked", 1}});
  EXPECT_TRUE(shown("Canvas/Trains/Stage/Train1/OwnedMarker"));
  // Locomotive 2 is locked: its sheet and the buy button appear, but the saved choice stays at 0.
  highlight(2);
  EXPECT_EQ(store.getInt("CurrentTrain"), 0);
  EXPECT_TRUE(buyShown());
  EXPECT_TRUE(shown("Canvas/Trains/Stage/Sheet2"));
  EXPECT_FALSE(shown("Canvas/Trains/Stage/Sheet0"));
  // Locomotive 1 is owned, so the highlight alone saves it, with no press on the select button.
  highlight(1);
  EXPECT_EQ(store.getInt("CurrentTrain"), 1);
  EXPECT_FALSE(buyShown());
  EXPECT_TRUE(selectShown());
  showroom().SelectATrain(7);  // no such locomotive: ignored
  EXPECT_EQ(store.getInt("CurrentTrain"), 1);
  EXPECT_EQ(showroom().currentSelectedTrain, 1);
}

TEST_F(Showroom, ReopeningReturnsTheHighlightToTheCurrentLocomotive) {
  openShowroom({{"CurrentTrain", 0}});
  highlight(2);  // not owned
  run(0.5);
  EXPECT_TRUE(nearlyEqual(scaleOf(2), enlarged(2)));
  EXPECT_TRUE(nearlyEqual(scaleOf(0), Vec3(1.0f)));
  click("Canvas/Trains/BackButton");
  // Reopening has to drop the highlight on locomotive 2 within this click, as the checks below run
  // before another frame.
  click("Canvas/MainMenu/TrainsButton");
  EXPECT_EQ(showroom().currentSelectedTrain, 0);
  EXPECT_TRUE(selectShown());
  EXPECT_FALSE(buyShown());
  EXPECT_TRUE(shown("Canvas/Trains/Stage/Train0/Outline"));
  EXPECT_FALSE(shown("Canvas/Trains/Stage/Train2/Outline"));
  run(0.5);
  // The button left enlarged goes back as the current one grows.
  EXPECT_TRUE(nearlyEqual(scaleOf(0), enlarged(0)));
  EXPECT_TRUE(nearlyEqual(scaleOf(2), Vec3(1.0f)));
}

TEST_F(Showroom, AStoredLocomotiveOutsideTheShowroomShowsNoHighlight) {
  // The stored 9 is taken over as it is, not clamped, and since the stage has only buttons 0 to 2,
  // no outline may show. This differs from SelectATrain, which ignores such a number.
  openShowroom({{"CurrentTrain", 9}});
  EXPECT_EQ(showroom().currentSelectedTrain, 9);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(shown("Canvas/Trains/Stage/Train" + std::to_string(i) + "/Outline"));
  EXPECT_TRUE(selectShown());
  // Locomotive 0 is owned from the start, so highlighting it replaces the stray number in the
  // store.
  highlight(0);
  EXPECT_EQ(store.getInt("CurrentTrain"), 0);
}

}  // namespace
}  // namespace railhead
