#pragma once
#include <string>
#include <vector>

#include "menu/CashLabel.h"
#include "platform/scene/Component.h"

namespace railhead {

class Image;
class InputField;
class Text;

// The main menu: writes the first-run defaults of the progress keys, shows one panel at a
// time, browses and starts the driving levels, starts TM levels, keeps the avatar, logo and
// names, the sound and music switches, and opens the daily rewards. Everything it shows is
// read from the store when needed; its only state is the level on show.
class MainMenuManager final : public Component {
 public:
  GameObject* dailyRewardsCanvas = nullptr;
  std::vector<GameObject*> levels;
  GameObject* mainMenu = nullptr;
  GameObject* levelsMenu = nullptr;
  GameObject* avatarSettingsMenu = nullptr;
  GameObject* settingsMenu = nullptr;
  GameObject* exitMenu = nullptr;
  GameObject* trainsMenu = nullptr;
  GameObject* rateMenu = nullptr;
  GameObject* moreGamesMenu = nullptr;
  GameObject* modeSelectionMenu = nullptr;
  GameObject* TMLevelsMenu = nullptr;
  GameObject* creditsMenu = nullptr;  // who made what the game ships (from Settings)
  GameObject* loadingScreen = nullptr;
  GameObject* driverLogoMenu = nullptr;
  GameObject* companyLogoMenu = nullptr;
  GameObject* avatarCreator = nullptr;
  // Picture names, by driver id and company id.
  std::vector<std::string> driverSprites;
  std::vector<std::string> companySprites;
  Image* menuDriverHolder = nullptr;
  Image* settingsDriverHolder = nullptr;
  Image* menuCompanyHolder = nullptr;
  Image* settingsCompanyHolder = nullptr;
  InputField* companyNameHolder = nullptr;
  InputField* driverNameHolder = nullptr;
  Text* driverName = nullptr;
  GameObject* music = nullptr;
  Image* soundButton = nullptr;
  Image* musicButton = nullptr;
  std::string on;
  std::string off;
  GameObject* gameStartButton = nullptr;
  // Entry i is the padlock over level i+1.
  std::vector<GameObject*> locks;
  std::vector<GameObject*> TMLocks;
  GameObject* TMLock = nullptr;
  GameObject* TMLockText = nullptr;
  int currentLevel = 0;
  Text* cashText = nullptr;

  void onCreate() override;
  void onStart() override;
  void update() override;

  // Hides every panel and both pickers, then shows `panel`.
  void OpenMenu(GameObject* panel);
  void OpenDailyRewards();
  void ToggleSound();
  void ToggleMusic();
  // The switches' pictures and the menu's music as the store has them.
  void showSoundSwitches();
  // What the menu writes itself in the player's language (the default driver name).
  void showTexts();
  void OpenDriverLogo();
  void CloseDriverLogo();
  void OpenCompanyLogo();
  void CloseCompanyLogo();
  void SelectDriver(int driverID);
  void SelectCompany(int companyID);
  void SetDriverName();
  void SetCompanyName();
  void NextLevel();
  void PrevLevel();
  void StartGame();
  void StartTMGame(int levelID);
  void QuitGame();

 private:
  std::vector<GameObject*> panels() const;
  // Shows the picture of `sprites` at `id` in both holders; a bad id shows nothing.
  void showPicture(const std::vector<std::string>& sprites, int id, const char* what, Image* menuHolder,
                   Image* settingsHolder);
  void showLevel(int level);
  // After browsing: store an unlocked level and show the start button only for one.
  void afterBrowsing();
  void startScene(int buildIndex);
  void showCash();
  CashLabel cashShown_;
  std::string textsLanguage_;  // the language showTexts wrote in
};

}  // namespace railhead
