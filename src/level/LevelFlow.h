#pragma once
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "state/AdLocation.h"
#include "state/LevelRecords.h"

namespace railhead {

class MedalBadge;
struct SavedKey;
class Text;

// What tells one mode's level flow from the other's; everything else both modes do alike.
struct LevelRules {
  const SavedKey& level;     // the level being played, passed between scenes
  const SavedKey& unlocked;  // the highest level that may be played
  int levels;                // how many levels the mode has
  int scene;                 // the mode's scene: reloaded to replay or play on
  int eventOffset;           // added to the level number in the analytics events
  AdLocation failReward;     // where the skip-level video is asked for, and answered
  const RecordKeys& records; // where each level's best is kept
  // Whether restart and menu raise their interstitial request before or after the load starts.
  bool askBeforeLeaving;
};

// A level's panels and the way out of them, shared by the driving and TM flows: start-up,
// pause and resume, restart, continue, back to the menu, completion with stars and cash, and
// the rewarded videos (double cash, skip the level) granted through a per-frame poll.
// A win is measured (LevelRun) and kept against the level's records; the completion panel
// shows its time, its stop, the medal it earned and whether it set a record.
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
  // Each level's par in seconds: the autopilot's time with a margin (tools/levels/pars.json,
  // written by scripts/level-report).
  std::vector<float> pars;
  // The completion panel's results (each optional): the time, the stop, the medal, what the
  // next medal asks for, the record.
  Text* timeText = nullptr;
  Text* stopText = nullptr;
  Text* nextMedalText = nullptr;
  MedalBadge* medal = nullptr;
  GameObject* newRecord = nullptr;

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

  // Stars hidden and revealed one by one, the next level unlocked, the run kept against the
  // level's records, the panel with its results, cash, the event.
  void completeLevel(const LevelRun& run);
  // The level-failed event, sent on every failure.
  void reportFailure();

 private:
  std::string eventName(const char* prefix) const;
  void unlockNext();
  void leaveTo(int scene, AdLocation location);
  Routine showStars();
  void showResults(const LevelRun& run);

  const LevelRules& rules_;
};

}  // namespace railhead
