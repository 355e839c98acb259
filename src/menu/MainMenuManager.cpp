/*
 * Runs the main menu: one panel open at a time, the player's avatar and names, sound switches,
 * level browsing and the start of either mode. The store is the shared state. onCreate fills in
 * its missing defaults, onStart draws the menu from it, and the button handlers write a choice
 * there and then update what is on screen. Browsing keeps its position in currentLevel and stores
 * it only for an unlocked level, which is how the driving scene learns what to play. After that
 * update follows changes in cash and language made elsewhere.
 */
#include "menu/MainMenuManager.h"

#include <algorithm>

#include "menu/LoadingPanel.h"
#include "platform/scene/SceneLists.h"
#include "platform/scene/Engine.h"
#include "platform/scenefile/Registry.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "state/ZorvaAdCaller.h"
#include "state/GameTexts.h"
#include "state/Keys.h"
#include "state/SoundSettings.h"

namespace railhead {

namespace {
// The image and label references are optional, so both helpers pass over a null one.
void setSprite(Image* image, const std::string& sprite) {
  if (image) image->sprite = sprite;
}
void setText(Text* label, const std::string& text) {
  if (label) label->text = text;
}
}  // namespace

void MainMenuManager::onCreate() {
  KeyValueStore& store = engine().store();
  for (const SavedKey& key : kSavedKeys) {
    // Keys already present keep their value, so a returning player's progress survives. Keys not
    // marked firstStart are left absent.
    if (!key.firstStart || store.hasKey(key)) continue;
    if (key.type == SavedKey::Type::Int)
      store.setInt(key, key.defaultInt);
    else
      store.setString(key, key.defaultString);
  }
  // Read after the loop, so that a default written just now is what the menu starts with.
  currentLevel = store.getInt(keys::CurrentTrackLevel);
}

void MainMenuManager::onStart() {
  KeyValueStore& store = engine().store();
  // 1. the main panel only
  for (GameObject* panel : panels()) setShown(panel, panel == mainMenu);
  // 2. the preview of the level on show
  setAllShown(levels, false);
  // A stored level outside the list leaves the previews hidden; browsing brings it back into
  // range.
  if (currentLevel >= 0 && static_cast<size_t>(currentLevel) < levels.size())
    setShown(levels[static_cast<size_t>(currentLevel)], true);
  // 3. the avatar, or the avatar settings on a first start
  int driver = store.getInt(keys::CurrentDriver);
  // Driver 0 means no portrait has been picked yet. OpenMenu then replaces the main panel shown in
  // step 1.
  if (driver != 0)
    showPicture(driverSprites, driver, "driverSprites", menuDriverHolder, settingsDriverHolder);
  else
    OpenMenu(avatarSettingsMenu);
  // 4. the logo
  int company = store.getInt(keys::CurrentCompany);
  // Company 0 likewise means none, but the player is not asked for one.
  if (company != 0) showPicture(companySprites, company, "companySprites", menuCompanyHolder, settingsCompanyHolder);
  // 5. the driver's name
  std::string driverNameText = store.getString(keys::DriverName);
  showTexts();
  // 6. the two name fields
  std::string companyNameText = store.getString(keys::CompanyName);
  // The visible text is written even for an empty name, which clears what the scene put there. The
  // field's own value is set only from a saved name.
  for (auto [field, name] : {std::pair{companyNameHolder, companyNameText}, std::pair{driverNameHolder, driverNameText}}) {
    if (!field) continue;
    setText(field->textComponent, name);
    if (!name.empty()) field->setText(name);
  }
  // 7. the sound and music switches
  showSoundSwitches();
  // 8. the padlocks of unlocked levels (a counter past a list's end stops at its end)
  auto unlock = [](const std::vector<GameObject*>& padlocks, int unlocked) {
    // Clamped while still an int, because a negative count cast to size_t would become huge: -1
    // gives 0, and 12 with 9 padlocks gives 9.
    size_t count = static_cast<size_t>(std::clamp(unlocked, 0, static_cast<int>(padlocks.size())));
    for (size_t i = 0; i < count; ++i) setShown(padlocks[i], false);
  };
  // The stored number is the highest playable level, not a count of levels. At 3, levels 0 to 3
  // can be played and padlocks 0 to 2 are hidden, so padlock i belongs to level i + 1.
  unlock(locks, store.getInt(keys::LevelsUnlocked));
  unlock(TMLocks, store.getInt(keys::TMLevelsUnlocked));
  // 9. cash
  showCash();
  // 10. the TM mode opens once driving level 4 is completed
  if (store.getInt(keys::LevelsUnlocked) > 4) {
    setShown(TMLock, false);
    setShown(TMLockText, false);
  }
  // 11. no banner over the menu
  ZorvaAdCaller::SetAdCall(AdType::Banner, AdLocation::MainMenu, false);
}

// The panels that exclude one another. One left off this list would stay open behind the next,
// since onStart and OpenMenu hide only what is named here. The loading screen and the daily
// rewards canvas are separate and open on top.
std::vector<GameObject*> MainMenuManager::panels() const {
  return {mainMenu,  levelsMenu, avatarSettingsMenu, settingsMenu,      exitMenu,
          trainsMenu, rateMenu,  moreGamesMenu,      modeSelectionMenu, TMLevelsMenu, creditsMenu};
}

void MainMenuManager::OpenMenu(GameObject* panel) {
  // Done on the avatar settings without a portrait picked: the first one is theirs, so the
  // next start opens on the main menu instead of asking again.
  const bool leavingAvatarSettings =
      avatarSettingsMenu && avatarSettingsMenu->activeInHierarchy() && panel != avatarSettingsMenu;
  // Decided before the panels are hidden below, when the avatar settings still count as active.
  // Entry 0 of the sprites stands for no choice, so a portrait 1 exists only in a list of at least
  // two.
  if (leavingAvatarSettings && engine().store().getInt(keys::CurrentDriver) == 0 && driverSprites.size() > 1)
    SelectDriver(1);
  setAllShown(panels(), false);
  // Closing both logo choosers also brings the avatar creator back, so the avatar settings reopen
  // on their first view.
  CloseCompanyLogo();
  CloseDriverLogo();
  if (!panel) {
    logWarning("MainMenuManager.OpenMenu: no panel given");
    return;
  }
  if (panel == mainMenu) showCash();
  // Browsing to a locked level hides the button; it is shown again here only if the level on show
  // can be played.
  if (panel == levelsMenu && engine().store().getInt(keys::LevelsUnlocked) >= currentLevel) setShown(gameStartButton, true);
  panel->setActive(true);
}

void MainMenuManager::OpenDailyRewards() { setShown(dailyRewardsCanvas, true); }

namespace {
// A switch turned on over a volume of 0 would stay silent: it comes back at full volume.
void toggle(Engine& engine, const SavedKey& volume) {
  KeyValueStore& store = engine.store();
  const SavedKey& onOff = switchOf(volume);
  // Any stored value but 1 counts as off, so the first press on such a value turns the switch on.
  bool wasOn = store.getInt(onOff) == 1;
  if (!wasOn && volume.read(store) == 0)
    setVolume(engine, volume, volume.defaultInt);
  else
    store.setInt(onOff, wasOn ? 0 : 1);
}
}  // namespace

// The button is redrawn from the store after the toggle, so it shows what was saved.
void MainMenuManager::ToggleSound() {
  toggle(engine(), keys::SoundVolume);
  showSoundSwitches();
}

void MainMenuManager::ToggleMusic() {
  toggle(engine(), keys::MusicVolume);
  showSoundSwitches();
}

void MainMenuManager::showSoundSwitches() {
  const KeyValueStore& store = engine().store();
  bool musicOn = store.getInt(keys::Music) == 1;
  setSprite(musicButton, musicOn ? on : off);
  // Music has an object that is active while it is on; for sound only the button changes here.
  setShown(music, musicOn);
  setSprite(soundButton, store.getInt(keys::Sound) == 1 ? on : off);
}

void MainMenuManager::showTexts() {
  // Remembers the language these texts were made in. The update compares against it each frame and
  // calls this again when it differs.
  textsLanguage_ = gameTexts(engine()).language();
  std::string name = engine().store().getString(keys::DriverName);
  setText(driverName, name.empty() ? gameTexts(engine()).text("menu.player") : name);
}

// The chooser and the avatar creator trade places: opening one hides the other, and closing swaps
// them back. The company logo pair works the same way on the same creator.
void MainMenuManager::OpenDriverLogo() {
  setShown(driverLogoMenu, true);
  setShown(avatarCreator, false);
}

void MainMenuManager::CloseDriverLogo() {
  setShown(driverLogoMenu, false);
  setShown(avatarCreator, true);
}

void MainMenuManager::OpenCompanyLogo() {
  setShown(companyLogoMenu, true);
  setShown(avatarCreator, false);
}

void MainMenuManager::CloseCompanyLogo() {
  setShown(companyLogoMenu, false);
  setShown(avatarCreator, true);
}

void MainMenuManager::showPicture(const std::vector<std::string>& sprites, int id, const char* what,
                                  Image* menuHolder, Image* settingsHolder) {
  // The id indexes the list directly, and the label names the list the entry was sought in. With
  // no such entry both pictures stay as they are.
  const std::string* sprite = entryAt(sprites, id, std::string("MainMenuManager.") + what);
  if (!sprite) return;
  setSprite(menuHolder, *sprite);
  setSprite(settingsHolder, *sprite);
}

// Also called by OpenMenu to settle on portrait 1. The choice is stored first, then drawn in the
// menu and the settings alike, and the chooser closes.
void MainMenuManager::SelectDriver(int driverID) {
  engine().store().setInt(keys::CurrentDriver, driverID);
  showPicture(driverSprites, driverID, "driverSprites", menuDriverHolder, settingsDriverHolder);
  if (settingsDriverHolder) settingsDriverHolder->gameObject().setActive(true);
  CloseDriverLogo();
}

void MainMenuManager::SelectCompany(int companyID) {
  engine().store().setInt(keys::CurrentCompany, companyID);
  showPicture(companySprites, companyID, "companySprites", menuCompanyHolder, settingsCompanyHolder);
  // The settings picture is switched on here because onStart leaves it alone while no company is
  // chosen.
  if (settingsCompanyHolder) settingsCompanyHolder->gameObject().setActive(true);
  CloseCompanyLogo();
}

void MainMenuManager::SetDriverName() {
  if (!driverNameHolder) return;
  engine().store().setString(keys::DriverName, driverNameHolder->text);
  // The menu's label is updated by hand, as showTexts runs again only when the language changes.
  setText(driverName, driverNameHolder->text);
}

void MainMenuManager::SetCompanyName() {
  if (!companyNameHolder) return;
  engine().store().setString(keys::CompanyName, companyNameHolder->text);
}

// Hides the whole list first, so whichever preview was showing need not be known.
void MainMenuManager::showLevel(int level) {
  setAllShown(levels, false);
  setEntryShown(levels, level, true, "MainMenuManager.levels");
}

void MainMenuManager::NextLevel() {
  if (levels.empty()) {
    logWarning("MainMenuManager.NextLevel: there are no level previews to browse");
    return;
  }
  int last = static_cast<int>(levels.size()) - 1;
  // Wraps at the end: with 5 previews, 3 goes to 4 and 4 goes to 0. A position outside the list
  // also lands on 0.
  currentLevel = currentLevel >= 0 && currentLevel < last ? currentLevel + 1 : 0;
  afterBrowsing();
}

void MainMenuManager::PrevLevel() {
  if (levels.empty()) {
    logWarning("MainMenuManager.PrevLevel: there are no level previews to browse");
    return;
  }
  // With 5 previews last is 4, so 0 steps back to 4, and a stray 7 or -1 ends there too.
  int last = static_cast<int>(levels.size()) - 1;
  // A stored level past the list (an old save, a shorter list) browses back from the last one.
  currentLevel = currentLevel > 0 && currentLevel <= last ? currentLevel - 1 : last;
  afterBrowsing();
}

// A locked level can be looked at but not chosen. With 3 unlocked, browsing to 4 shows its preview
// and hides the start button, while the store still holds the last unlocked level browsed.
void MainMenuManager::afterBrowsing() {
  KeyValueStore& store = engine().store();
  bool unlocked = store.getInt(keys::LevelsUnlocked) >= currentLevel;
  if (unlocked) store.setInt(keys::CurrentTrackLevel, currentLevel);
  showLevel(currentLevel);
  setShown(gameStartButton, currentLevel >= 0 && unlocked);
}

void MainMenuManager::startScene(int buildIndex) {
  // A player still on level 0 gets no interstitial. Both modes go by this same stored level,
  // whichever scene is being started.
  if (engine().store().getInt(keys::CurrentTrackLevel) >= 1)
    ZorvaAdCaller::SetAdCall(AdType::Interstitial, AdLocation::MainMenu, true);
  // The load runs in the background when the panel is there, so this returns at once and the
  // banner request below is still made from the menu.
  LoadingPanel::showAndLoad(engine(), loadingScreen, buildIndex);
  ZorvaAdCaller::SetAdCall(AdType::Banner, AdLocation::MainMenu, true);
}

void MainMenuManager::StartGame() { startScene(kDrivingScene); }

void MainMenuManager::StartTMGame(int levelID) {
  // Stored before the load, since the scene takes its level from there. Driving needs no such step
  // because afterBrowsing has already stored its level.
  engine().store().setInt(keys::CurrentTMLevel, levelID);
  startScene(kTMScene);
}

// The host stops after this frame (the store commits first).
void MainMenuManager::QuitGame() { engine().quit(); }

// A daily claim, a purchase in the showroom: the bar shows what the player has now.
void MainMenuManager::update() {
  // Cheap enough for each frame: the label is rewritten only when the sum or the label itself has
  // changed.
  showCash();
  // A language whose texts came after the menu started (the web page fetches them).
  if (gameTexts(engine()).language() != textsLanguage_) showTexts();
}

void MainMenuManager::showCash() { cashShown_.refresh(cashText, engine().store()); }

// The strings tie scene data and button calls to these members. Renaming one here without changing
// the scenes would cut that tie, even if the C++ name stays the same.
RAILHEAD_COMPONENT(MainMenuManager) {
  c.field("dailyRewardsCanvas", &MainMenuManager::dailyRewardsCanvas)
      .field("levels", &MainMenuManager::levels)
      .field("mainMenu", &MainMenuManager::mainMenu)
      .field("levelsMenu", &MainMenuManager::levelsMenu)
      .field("avatarSettingsMenu", &MainMenuManager::avatarSettingsMenu)
      .field("settingsMenu", &MainMenuManager::settingsMenu)
      .field("exitMenu", &MainMenuManager::exitMenu)
      .field("trainsMenu", &MainMenuManager::trainsMenu)
      .field("rateMenu", &MainMenuManager::rateMenu)
      .field("moreGamesMenu", &MainMenuManager::moreGamesMenu)
      .field("modeSelectionMenu", &MainMenuManager::modeSelectionMenu)
      .field("TMLevelsMenu", &MainMenuManager::TMLevelsMenu)
      .field("creditsMenu", &MainMenuManager::creditsMenu)
      .field("loadingScreen", &MainMenuManager::loadingScreen)
      .field("driverLogoMenu", &MainMenuManager::driverLogoMenu)
      .field("companyLogoMenu", &MainMenuManager::companyLogoMenu)
      .field("avatarCreator", &MainMenuManager::avatarCreator)
      .field("driverSprites", &MainMenuManager::driverSprites)
      .field("companySprites", &MainMenuManager::companySprites)
      .field("menuDriverHolder", &MainMenuManager::menuDriverHolder)
      .field("settingsDriverHolder", &MainMenuManager::settingsDriverHolder)
      .field("menuCompanyHolder", &MainMenuManager::menuCompanyHolder)
      .field("settingsCompanyHolder", &MainMenuManager::settingsCompanyHolder)
      .field("companyNameHolder", &MainMenuManager::companyNameHolder)
      .field("driverNameHolder", &MainMenuManager::driverNameHolder)
      .field("driverName", &MainMenuManager::driverName)
      .field("music", &MainMenuManager::music)
      .field("soundButton", &MainMenuManager::soundButton)
      .field("musicButton", &MainMenuManager::musicButton)
      .field("on", &MainMenuManager::on)
      .field("off", &MainMenuManager::off)
      .field("gameStartButton", &MainMenuManager::gameStartButton)
      .field("locks", &MainMenuManager::locks)
      .field("TMLocks", &MainMenuManager::TMLocks)
      .field("TMLock", &MainMenuManager::TMLock)
      .field("TMLockText", &MainMenuManager::TMLockText)
      .field("currentLevel", &MainMenuManager::currentLevel)
      .field("cashText", &MainMenuManager::cashText)
      .op("OpenMenu", &MainMenuManager::OpenMenu)
      .op("OpenDailyRewards", &MainMenuManager::OpenDailyRewards)
      .op("ToggleSound", &MainMenuManager::ToggleSound)
      .op("ToggleMusic", &MainMenuManager::ToggleMusic)
      .op("OpenDriverLogo", &MainMenuManager::OpenDriverLogo)
      .op("CloseDriverLogo", &MainMenuManager::CloseDriverLogo)
      .op("OpenCompanyLogo", &MainMenuManager::OpenCompanyLogo)
      .op("CloseCompanyLogo", &MainMenuManager::CloseCompanyLogo)
      .op("SelectDriver", &MainMenuManager::SelectDriver)
      .op("SelectCompany", &MainMenuManager::SelectCompany)
      .op("SetDriverName", &MainMenuManager::SetDriverName)
      .op("SetCompanyName", &MainMenuManager::SetCompanyName)
      .op("NextLevel", &MainMenuManager::NextLevel)
      .op("PrevLevel", &MainMenuManager::PrevLevel)
      .op("StartGame", &MainMenuManager::StartGame)
      .op("StartTMGame", &MainMenuManager::StartTMGame)
      .op("QuitGame", &MainMenuManager::QuitGame);
}

}  // namespace railhead
