/*
 * Drives the main menu as a player would, by clicking objects found by path, and checks the panels
 * shown, the texts and pictures, and the values left in the store. The fixture's open loads the
 * menu, sometimes with values to start from. Opening it again on the same store stands for a later
 * start of the game. Several tests walk a table of cases, and most expectations compare the store
 * with what is on screen, since the two must agree.
 */
#include "menu/MainMenuManager.h"

#include <gtest/gtest.h>

#include "menu/MenuSceneFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "state/GameNumbers.h"

namespace railhead {
namespace {

// The panels that shownPanels looks through, in the order it reports them. Tests compare the whole
// list, so a second panel left open fails them too.
const char* kPanels[] = {"Canvas/MainMenu", "Canvas/Levels",   "Canvas/AvatarSettings", "Canvas/Settings",
                         "Canvas/Exit",     "Canvas/Trains",   "Canvas/Rate",           "Canvas/MoreGames",
                         "Canvas/ModeSelection", "Canvas/TMLevels"};

class MainMenu : public testing::MenuSceneFixture {
 protected:
  // Fetched on each call, so tests go on using the right menu after open has loaded it again.
  MainMenuManager& menu() { return the<MainMenuManager>(); }
  std::vector<std::string> shownPanels() {
    std::vector<std::string> out;
    for (const char* p : kPanels)
      if (shown(p)) out.push_back(p);
    return out;
  }
  std::string textOf(const std::string& path) { return at(path).get<Text>()->text; }
  // The index of the one preview shown, -1 when there is none and -2 when there are several.
  // Object names count from 1, so Level1 is level 0.
  int levelShown() {
    int found = -1;
    for (int i = 0; i < kDrivingLevels; ++i)
      if (at("Canvas/Levels/Previews/Level" + std::to_string(i + 1)).activeSelf()) found = found == -1 ? i : -2;
    return found;
  }
  // The object a press at the middle of `path` reaches, through the real hit testing.
  GameObject* pressedAt(const std::string& path) {
    // Comparing the result with the object at the path tells whether something lies on top of it.
    Vec2 centre = at(path).get<RectTransform>()->screenRect().center();
    return UiSystem::pressTarget(scene(), centre);
  }
};

TEST_F(MainMenu, FirstStartWritesTheDefaultsAndAReturningPlayerKeepsTheirs) {
  open();
  // Compared with the whole store, so a key too many fails as surely as a missing or wrong one.
  std::map<std::string, StoreValue, std::less<>> expected = {
      {"Music", 1},          {"Sound", 1},          {"CurrentDriver", 0},    {"CurrentTrackLevel", 0},
      {"CompanyName", ""},   {"DriverName", ""},    {"CurrentCompany", 0},   {"LevelsUnlocked", 0},
      {"Train1Unlocked", 0}, {"Train2Unlocked", 0}, {"CurrentCash", 1000},   {"CurrentTMLevel", 0},
      {"TMLevelsUnlocked", 0},
      // the banner request cleared at set-up
      {"AdCall_Banner", 0},  {"AdLocation", "MainMenu"}};
  EXPECT_EQ(store.entries(), expected);
  // Driver 0 means that no portrait has been chosen, so the menu opens on the avatar settings. The
  // empty stored name is shown as Player.
  EXPECT_EQ(shownPanels(), std::vector<std::string>{"Canvas/AvatarSettings"});
  EXPECT_EQ(textOf("Canvas/MainMenu/Profile/DriverName"), "Player");
  EXPECT_EQ(textOf("Canvas/CashBar/Amount"), "1000");
  EXPECT_EQ(levelShown(), 0);

  // Next time round, nothing written before is overwritten.
  store.setInt("CurrentDriver", 2);
  // These values all differ from the defaults, so a default written over one of them would show up
  // below.
  store.setInt("CurrentCompany", 3);
  store.setString("DriverName", "Ann");
  store.setString("CompanyName", "Northern Lines");
  store.setInt("CurrentCash", 20);
  store.setInt("Music", 0);
  open();
  EXPECT_EQ(store.getInt("CurrentCash"), 20);
  EXPECT_EQ(shownPanels(), std::vector<std::string>{"Canvas/MainMenu"});
  EXPECT_EQ(textOf("Canvas/MainMenu/Profile/DriverName"), "Ann");
  EXPECT_EQ(textOf("Canvas/CashBar/Amount"), "20");
  EXPECT_EQ(menu().menuDriverHolder->sprite, menu().driverSprites[2]);
  EXPECT_EQ(menu().settingsCompanyHolder->sprite, menu().companySprites[3]);
  EXPECT_EQ(menu().driverNameHolder->text, "Ann");
  EXPECT_EQ(menu().companyNameHolder->textComponent->text, "Northern Lines");
  EXPECT_EQ(menu().musicButton->sprite, menu().off);
  EXPECT_FALSE(shown("MenuMusic"));
}

TEST_F(MainMenu, DoneOnAFirstStartGivesAPortraitAndTheNextStartOpensOnTheMainMenu) {
  open();
  ASSERT_EQ(shownPanels(), std::vector<std::string>{"Canvas/AvatarSettings"});
  // Done without a choice stores portrait 1. If 0 stayed, the next start would open on the avatar
  // settings again.
  click("Canvas/AvatarSettings/AvatarCreator/DoneButton");
  EXPECT_EQ(store.getInt("CurrentDriver"), 1);
  EXPECT_EQ(shownPanels(), std::vector<std::string>{"Canvas/MainMenu"});
  open();
  EXPECT_EQ(shownPanels(), std::vector<std::string>{"Canvas/MainMenu"});

  // A portrait the player picked stands.
  store.setInt("CurrentDriver", 0);
  open();
  click("Canvas/AvatarSettings/AvatarCreator/DriverPortrait");
  click("Canvas/AvatarSettings/DriverLogoMenu/Card/Choices/Choice4");
  click("Canvas/AvatarSettings/AvatarCreator/DoneButton");
  EXPECT_EQ(store.getInt("CurrentDriver"), 4);
}

TEST_F(MainMenu, BrowsingShowsEveryLevelButStoresOnlyUnlockedOnes) {
  struct Case {
    int unlocked, stored;
    const char* browse;  // N next, P previous
    int shownAfter, storedAfter;
    bool startButton;
  };
  // With 2 unlocked, levels 0 to 2 are open. Next from 2 shows 3 without its start button and
  // leaves 2 stored, and Previous brings the button back. From a stored 40, Next lands on the open
  // level 0 and stores it, but Previous lands on the locked 11, so 40 stays in the store.
  const Case cases[] = {
      {2, 2, "N", 3, 2, false},    // a locked level is shown, never stored
      {2, 2, "NP", 2, 2, true},
      {11, 11, "N", 0, 0, true},   // wraps forward
      {2, 0, "P", 11, 0, false},   // wraps back onto a locked level
      {11, 0, "P", 11, 11, true},
      {0, 40, "N", 0, 0, true},    // a stored level past the list starts again at 0
      {0, 40, "P", 11, 40, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("unlocked ") + std::to_string(c.unlocked) + ", level " + std::to_string(c.stored) +
                 ", " + c.browse);
    open({{"LevelsUnlocked", c.unlocked}, {"CurrentTrackLevel", c.stored}, {"CurrentDriver", 1}});
    click("Canvas/MainMenu/PlayButton");
    click("Canvas/ModeSelection/DriveCard");
    // Each letter is one press, so NP goes forward and back again.
    for (const char* b = c.browse; *b; ++b) click(*b == 'N' ? "Canvas/Levels/NextButton" : "Canvas/Levels/PrevButton");
    EXPECT_EQ(levelShown(), c.shownAfter);
    EXPECT_EQ(store.getInt("CurrentTrackLevel"), c.storedAfter);
    EXPECT_EQ(shown("Canvas/Levels/StartButton"), c.startButton);
  }
}

TEST_F(MainMenu, PadlocksFollowTheUnlockedLevelsAndTakeThePresses) {
  struct Case {
    int unlocked, tmUnlocked;
    int locksOpen, tmLocksOpen;
    bool tmModeLocked;
  };
  // The first level of each mode has no padlock, so lock 0 belongs to the second level: with 3
  // unlocked, locks 0 to 2 are gone and 3 to 10 remain. The TM mode itself is still locked with 4
  // driving levels unlocked and open with 5.
  const Case cases[] = {
      {0, 0, 0, 0, true}, {3, 2, 3, 2, true}, {4, 0, 4, 0, true}, {5, 13, 5, 13, false},
      {99, 99, 11, 13, false},  // counters past the lists stop at their end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("unlocked " + std::to_string(c.unlocked) + ", TM " + std::to_string(c.tmUnlocked));
    open({{"LevelsUnlocked", c.unlocked}, {"TMLevelsUnlocked", c.tmUnlocked}, {"CurrentDriver", 1}});
    // The sizes are asserted first, so the loops below cannot pass by running over an empty or
    // short list.
    ASSERT_EQ(menu().locks.size(), 11u);
    ASSERT_EQ(menu().TMLocks.size(), 13u);
    for (size_t i = 0; i < menu().locks.size(); ++i)
      EXPECT_EQ(menu().locks[i]->activeSelf(), static_cast<int>(i) >= c.locksOpen) << "lock " << i;
    for (size_t i = 0; i < menu().TMLocks.size(); ++i)
      EXPECT_EQ(menu().TMLocks[i]->activeSelf(), static_cast<int>(i) >= c.tmLocksOpen) << "TM lock " << i;
    EXPECT_EQ(menu().TMLock->activeSelf(), c.tmModeLocked);
    EXPECT_EQ(menu().TMLockText->activeSelf(), c.tmModeLocked);

    // A padlock on screen takes the press meant for the button beneath it.
    click("Canvas/MainMenu/PlayButton");
    GameObject* tmCard = &at("Canvas/ModeSelection/TMCard");
    EXPECT_EQ(pressedAt("Canvas/ModeSelection/TMCard") == tmCard, !c.tmModeLocked);
    // This click has to open the level grid in the locked cases too, since the presses below are
    // expected to reach its first slot.
    click("Canvas/ModeSelection/TMCard");
    EXPECT_EQ(pressedAt("Canvas/TMLevels/Grid/Slot1/Button"), &at("Canvas/TMLevels/Grid/Slot1/Button"));
    // The second slot lies under lock 0, so a press reaches it once a single TM level has been
    // unlocked.
    GameObject* second = &at("Canvas/TMLevels/Grid/Slot2/Button");
    EXPECT_EQ(pressedAt("Canvas/TMLevels/Grid/Slot2/Button") == second, c.tmLocksOpen >= 1);
  }
}

TEST_F(MainMenu, StartingALevelAsksForTheAdsAndLoadsItsScene) {
  struct Case {
    int storedLevel;
    const char* button;
    int scene, tmLevel;
    bool interstitial;
  };
  // Slots count from 1, so Slot6 starts TM level 5. The last two rows differ just in the stored
  // driving level, and that alone switches the interstitial on.
  const Case cases[] = {
      {0, "Canvas/Levels/StartButton", 1, 0, false},  // the first level starts without an interstitial
      {1, "Canvas/Levels/StartButton", 1, 0, true},
      {0, "Canvas/TMLevels/Grid/Slot6/Button", 2, 5, false},
      {3, "Canvas/TMLevels/Grid/Slot6/Button", 2, 5, true},  // decided by the driving level
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " from level " + std::to_string(c.storedLevel));
    // Put back to 0 for each case, so that a 1 found after the click was written by this start.
    store.setInt("LoadAdCallDB", 0);
    open({{"CurrentTrackLevel", c.storedLevel}, {"LevelsUnlocked", 11}, {"TMLevelsUnlocked", 13},
          {"CurrentDriver", 1}});
    // Opens the panel directly, so the case does not depend on the way through the mode selection.
    menu().OpenMenu(c.scene == 1 ? menu().levelsMenu : menu().TMLevelsMenu);
    click(c.button);
    EXPECT_EQ(store.getInt("LoadAdCallDB"), c.interstitial ? 1 : 0);
    EXPECT_EQ(store.getInt("AdCall_Banner"), 1);
    EXPECT_EQ(store.getInt("CurrentTMLevel"), c.tmLevel);
    EXPECT_TRUE(shown("LoadingScreen"));
    // The loading screen is up at once, but the new scene takes over a little later, so frames
    // must run before its index is read.
    frames(2);
    EXPECT_EQ(engine.scene()->buildIndex(), c.scene);
  }
}

TEST_F(MainMenu, NamesSwitchesAndPictures) {
  open();
  // The avatar picker.
  click("Canvas/AvatarSettings/AvatarCreator/DriverPortrait");
  EXPECT_TRUE(shown("Canvas/AvatarSettings/DriverLogoMenu"));
  EXPECT_FALSE(shown("Canvas/AvatarSettings/AvatarCreator"));
  click("Canvas/AvatarSettings/DriverLogoMenu/Card/Choices/Choice3");
  EXPECT_EQ(store.getInt("CurrentDriver"), 3);
  EXPECT_EQ(menu().menuDriverHolder->sprite, menu().driverSprites[3]);
  EXPECT_FALSE(shown("Canvas/AvatarSettings/DriverLogoMenu"));
  menu().SelectCompany(42);  // no such logo: stored, nothing shown, no harm
  EXPECT_EQ(store.getInt("CurrentCompany"), 42);

  // An empty name shows empty until the menu is loaded again.
  menu().driverNameHolder->submit("Ann");
  EXPECT_EQ(store.getString("DriverName"), "Ann");
  EXPECT_EQ(textOf("Canvas/MainMenu/Profile/DriverName"), "Ann");
  menu().driverNameHolder->submit("");
  EXPECT_EQ(textOf("Canvas/MainMenu/Profile/DriverName"), "");
  menu().companyNameHolder->submit("Northern Lines");
  EXPECT_EQ(store.getString("CompanyName"), "Northern Lines");

  menu().OpenMenu(menu().settingsMenu);
  click("Canvas/Settings/MusicRow");
  click("Canvas/Settings/SoundRow");
  EXPECT_EQ(store.getInt("Music"), 0);
  EXPECT_EQ(store.getInt("Sound"), 0);
  EXPECT_EQ(menu().musicButton->sprite, menu().off);
  EXPECT_EQ(menu().soundButton->sprite, menu().off);
  EXPECT_FALSE(shown("MenuMusic"));
  // A second press turns the music back on, while the sound is left off for the check after the
  // reload.
  click("Canvas/Settings/MusicRow");
  EXPECT_EQ(store.getInt("Music"), 1);
  EXPECT_TRUE(shown("MenuMusic"));

  store.setInt("CurrentDriver", 0);  // id 0 counts again as none chosen
  open();
  EXPECT_EQ(shownPanels(), std::vector<std::string>{"Canvas/AvatarSettings"});
  // The empty name submitted earlier is still stored, and loading the menu turns it into Player.
  EXPECT_EQ(textOf("Canvas/MainMenu/Profile/DriverName"), "Player");
  EXPECT_EQ(menu().soundButton->sprite, menu().off);
}

TEST_F(MainMenu, ClaimingTheDailyPrizeShowsOnTheNextMainPanel) {
  open({{"CurrentDriver", 1}});
  click("Canvas/MainMenu/DailyButton");
  ASSERT_TRUE(shown("DailyRewardsCanvas"));
  EXPECT_EQ(textOf("DailyRewardsCanvas/Card/Days/Day7/Prize"), "1000");
  click("DailyRewardsCanvas/Card/ClaimButton");
  // The first day pays 100 on top of the starting 1000.
  EXPECT_EQ(store.getInt("CurrentCash"), 1100);
  EXPECT_TRUE(shown("DailyRewardsCanvas/Card/Days/Day1/ClaimedMark"));
  EXPECT_FALSE(shown("DailyRewardsCanvas/Card/ClaimButton"));
  click("DailyRewardsCanvas/Card/CloseButton");
  EXPECT_FALSE(shown("DailyRewardsCanvas"));
  // Closing the prize panel does not refresh the cash bar, so it still shows the old sum although
  // the store holds 1100. Going to the trains and back shows the main panel again, and that
  // updates it.
  EXPECT_EQ(textOf("Canvas/CashBar/Amount"), "1000");
  click("Canvas/MainMenu/TrainsButton");
  click("Canvas/Trains/BackButton");
  EXPECT_EQ(textOf("Canvas/CashBar/Amount"), "1100");
}

TEST_F(MainMenu, EveryButtonIsBigEnoughForAThumb) {
  open();
  int buttons = 0;
  for (auto& o : scene().objects()) {
    if (!o->get<Button>()) continue;
    ++buttons;
    // The shorter side is measured, so a wide but flat button fails as well.
    Vec2 size = o->get<RectTransform>()->screenRect().size();
    EXPECT_GE(std::min(size.x, size.y), 48.0f) << o->path();
  }
  // Guards against a loop that finds few or no buttons and so passes without checking much.
  EXPECT_GT(buttons, 60);
}

}  // namespace
}  // namespace railhead
