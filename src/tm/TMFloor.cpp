#include "tm/TMFloor.h"

#include "platform/media/MeshRenderer.h"
#include "platform/physics/Collision.h"
#include "platform/rail/LocomotiveController.h"
#include "platform/scene/Engine.h"
#include "platform/base/Log.h"
#include "platform/scenefile/Registry.h"
#include "platform/store/KeyValueStore.h"
#include "state/Keys.h"

namespace railhead {

void TMFloor::onStart() {
  currentLevel = engine().store().getInt(keys::CurrentTMLevel);
  if (groundMaterials.empty()) {
    logWarning("TMFloor on '" + gameObject().path() + "' has no ground materials; the floor keeps its look");
    return;
  }
  // A negative stored level must still land on a material.
  int n = static_cast<int>(groundMaterials.size());
  currentMat = ((currentLevel % n) + n) % n;
  apply();
}

void TMFloor::ChangeMaterial() {
  if (groundMaterials.empty()) return;
  currentMat = currentMat < static_cast<int>(groundMaterials.size()) - 1 ? currentMat + 1 : 0;
  apply();
}

void TMFloor::apply() {
  if (auto* renderer = get<MeshRenderer>()) renderer->setMaterial(groundMaterials[static_cast<size_t>(currentMat)]);
}

void TMFloor::onCollisionEnter(const Collision& collision) {
  if (collision.gameObject && collision.gameObject->get<LocomotiveController>()) log("Collided!");
}

RAILHEAD_COMPONENT(TMFloor) {
  c.field("groundMaterials", &TMFloor::groundMaterials)
      .field("currentMat", &TMFloor::currentMat)
      .field("currentLevel", &TMFloor::currentLevel)
      .op("ChangeMaterial", &TMFloor::ChangeMaterial);
}

}  // namespace railhead
