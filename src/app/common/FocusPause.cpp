#include "app/common/FocusPause.h"

#include "driving/UIManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "tm/UITMManager.h"

namespace railhead {

namespace {

bool shown(const GameObject* object) { return object && object->activeInHierarchy(); }

// Pauses the scene's level through its own pause, as the pause button would, if the level is
// there and still undecided. False when the scene has no such level to pause.
template <class LevelFlow>
bool pauseLevel(Scene& scene) {
  LevelFlow* flow = scene.findOne<LevelFlow>();
  if (!flow) return false;
  bool decided = shown(flow->completePanel) || shown(flow->gameOverPanel);
  if constexpr (requires { flow->isGameOver; }) decided = decided || flow->isGameOver;
  if (decided || shown(flow->pausePanel)) return false;
  flow->PauseGame();
  return true;
}

}  // namespace

void FocusPause::focusChanged(bool focused, Engine& engine) {
  Time& time = engine.time();
  if (!focused) {
    if (holding_ || time.timeScale == 0.0f) return;
    if (Scene* scene = engine.scene(); scene && (pauseLevel<UIManager>(*scene) || pauseLevel<UITMManager>(*scene)))
      return;  // the pause panel waits for the player
    resumeScale_ = time.timeScale;
    time.timeScale = 0.0f;
    holding_ = true;
    return;
  }
  if (!holding_) return;
  holding_ = false;
  // Nobody could press anything while the window was away: a scale still at 0 is our pause to
  // lift, and a scale the game itself changed meanwhile stands.
  if (time.timeScale == 0.0f) time.timeScale = resumeScale_;
}

}  // namespace railhead
