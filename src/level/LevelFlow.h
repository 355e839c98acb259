#pragma once
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "state/AdLocation.h"

namespace railhead {

struct SavedKey;

// What tells one mode's level flow from the other's; everything else both modes do alike.
struct LevelRules {
  const SavedKey& level;     // the level being played, passed between scenes
  const SavedKey& unlocked;  // the highest level that may be played
  int levels;                // how many levels the mode has
  int scene;                 // the mode's scene: reloaded to replay or play on
  int eventOffset;           // added to the level number in the analytics events
  AdLocation failReward;     // where the skip-level video is asked for, and answered
  // Whether restart and menu raise their interstitial request before or after the load starts.
  bool askBeforeLeaving;
};

// A level's panels and the way out of them, shared by the driving and TM flows: start-up,
// pause and resume, restart, continue, back to the menu, completion with stars and cash, and
// the rewarded videos (double cash, skip the level) granted through a per-frame poll.
// The two modes' components derive from it and add what only they do.
class LevelFlow : public Component {
 public:
  GameObject* pausePanel = nullptr;
  GameObject* completePanel = nullptr;
  GameObject* gameOverPanel = nullptr;
  std::vector<GameObject*> stars;
  int currentLevel = 0;
  GameObject* loadingScreen = nullptr;
  GameObject* beforeReward = nullptr;
  GameObject* afterReward = nullptr;
  bool rewarded = false;

  void PauseGame();
  void ResumeGame();
  void ResetGame();
  void GoToMainMenu();
  // The next level, or the menu after the last one (the stored level then stays).
  void ContineGame();
  void RewardDouble();
  void RewardSkip();
  // The grants of a watched video; each scene grants at most one reward.
  void DoubleCash();
  void SkipLevel();

  void onStart() override;
  // The reward poll: it runs while paused too, and never clears the reply.
  void update() override;

  const LevelRules& rules() const { return rules_; }

 protected:
  explicit LevelFlow(const LevelRules& rules) : rules_(rules) {}

  // Stars hidden and revealed one by one, the next level unlocked, the panel, cash, the event.
  void completeLevel();
  // The level-failed event, sent on every failure.
  void reportFailure();

 private:
  std::string eventName(const char* prefix) const;
  void unlockNext();
  void leaveTo(int scene, AdLocation location);
  Routine showStars();

  const LevelRules& rules_;
};

}  // namespace railhead
