/*
 * Fails the level when the player's locomotive touches the ground: the contact gives UIManager a
 * reason, then starts a routine that flashes deathText and calls GameOver.
 */
#include "driving/OfftrackCheck.h"

#include "driving/UIManager.h"
#include "state/GameTexts.h"
#include "platform/scene/SceneLists.h"
#include "platform/physics/Collision.h"
#include "platform/scene/Engine.h"
#include "platform/scenefile/Registry.h"
#include "state/Keys.h"

namespace railhead {

OfftrackCheck::OfftrackCheck() : GroundCycle(keys::CurrentTrackLevel) {}

void OfftrackCheck::onCollisionEnter(const Collision& collision) {
  if (!collision.gameObject || !collision.gameObject->compareTag("Player")) return;  // wagons are ignored
  log("Collided!");
  // Told before the routine reaches GameOver, because the panel shows the first reason kept and
  // falls back to a general text without one.
  if (auto* ui = scene().findOne<UIManager>())
    ui->explainFailure(gameTexts(engine()).text("fail.off_track"));
  start(FlashDeathAndDie());
}

// GameOver comes after the first flash, at 0.5 s; its panel waits another 1.5 s, so it appears at
// about 2 s, as the third flash ends.
Routine OfftrackCheck::FlashDeathAndDie() {
  setShown(deathText, true);
  co_await seconds(0.5);
  setShown(deathText, false);
  if (auto* ui = scene().findOne<UIManager>()) ui->GameOver();
  co_await seconds(0.25);
  setShown(deathText, true);
  co_await seconds(0.5);
  setShown(deathText, false);
  co_await seconds(0.25);
  setShown(deathText, true);
  co_await seconds(0.5);
}

RAILHEAD_COMPONENT(OfftrackCheck) {
  c.field("deathText", &OfftrackCheck::deathText)
      .field("groundMaterials", &OfftrackCheck::groundMaterials)
      .field("currentMat", &OfftrackCheck::currentMat)
      .field("currentLevel", &OfftrackCheck::currentLevel)
      .op("ChangeMaterial", &OfftrackCheck::ChangeMaterial);
}

}  // namespace railhead
