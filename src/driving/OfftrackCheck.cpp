#include "driving/OfftrackCheck.h"

#include "driving/UIManager.h"
#include "platform/scene/SceneLists.h"
#include "platform/media/MeshRenderer.h"
#include "platform/physics/Collision.h"
#include "platform/scene/Engine.h"
#include "platform/scenefile/Registry.h"
#include "platform/store/KeyValueStore.h"
#include "state/Keys.h"

namespace railhead {

void OfftrackCheck::onStart() {
  currentLevel = engine().store().getInt(keys::CurrentTrackLevel);
  if (groundMaterials.empty()) {
    logWarning("OfftrackCheck on '" + gameObject().path() + "' has no ground materials; the ground keeps its look");
    return;
  }
  int n = static_cast<int>(groundMaterials.size());
  currentMat = ((currentLevel % n) + n) % n;
  apply();
}

void OfftrackCheck::ChangeMaterial() {
  if (groundMaterials.empty()) return;
  currentMat = currentMat + 1 < static_cast<int>(groundMaterials.size()) ? currentMat + 1 : 0;
  apply();
}

void OfftrackCheck::apply() {
  if (auto* renderer = get<MeshRenderer>()) renderer->setMaterial(groundMaterials[static_cast<size_t>(currentMat)]);
}

void OfftrackCheck::onCollisionEnter(const Collision& collision) {
  if (!collision.gameObject || !collision.gameObject->compareTag("Player")) return;  // wagons are ignored
  log("Collided!");
  if (auto* ui = scene().findOne<UIManager>())
    ui->explainFailure("Your train came off the rails: too fast into a curve, or past the end of the line.");
  start(FlashDeathAndDie());
}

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
