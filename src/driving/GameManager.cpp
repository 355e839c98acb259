/*
 * Sets up the stored mode and the frame rate as the scene begins, then offers two operations, a
 * speed toggle and a game-over display, that work on the engine's clock and the linked objects.
 */
#include "driving/GameManager.h"

#include "platform/scene/SceneLists.h"
#include "platform/scene/Engine.h"
#include "platform/scenefile/Registry.h"
#include "platform/store/KeyValueStore.h"
#include "state/Keys.h"

namespace railhead {

// Writes the mode only when the key is absent, so a value stored earlier survives.
void GameManager::onCreate() {
  if (!engine().store().hasKey(keys::Mode)) engine().store().setInt(keys::Mode, 0);
}

void GameManager::onStart() { engine().time().targetFrameRate = 60; }

// Any scale other than exactly 1 goes back to 1, so a toggle during a half-speed hint gives normal
// speed, not double.
void GameManager::ToggleSpeed() {
  float& scale = engine().time().timeScale;
  scale = scale == 1.0f ? 2.0f : 1.0f;
}

// Only swaps what is shown; the time scale is left as it is.
void GameManager::GameOver() {
  setShown(player, false);
  setShown(mobileUI, false);
  setShown(gameOverPanel, true);
}

RAILHEAD_COMPONENT(GameManager) {
  c.field("player", &GameManager::player)
      .field("mobileUI", &GameManager::mobileUI)
      .field("gameOverPanel", &GameManager::gameOverPanel)
      .field("trackLevels", &GameManager::trackLevels)
      .field("TMLevels", &GameManager::TMLevels)
      .op("ToggleSpeed", &GameManager::ToggleSpeed)
      .op("GameOver", &GameManager::GameOver);
}

}  // namespace railhead
