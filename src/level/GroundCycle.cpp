#include "level/GroundCycle.h"

#include "platform/base/Log.h"
#include "platform/media/MeshRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/store/KeyValueStore.h"
#include "state/Keys.h"

namespace railhead {

void GroundCycle::onStart() {
  currentLevel = engine().store().getInt(level_);
  if (groundMaterials.empty()) {
    logWarning("the ground on '" + gameObject().path() + "' has no ground materials; it keeps its look");
    return;
  }
  // A negative stored level must still land on a material.
  int n = static_cast<int>(groundMaterials.size());
  currentMat = ((currentLevel % n) + n) % n;
  apply();
}

void GroundCycle::ChangeMaterial() {
  if (groundMaterials.empty()) return;
  // A scene may have set currentMat to anything; the step lands on a material all the same.
  int n = static_cast<int>(groundMaterials.size());
  currentMat = currentMat >= 0 && currentMat < n - 1 ? currentMat + 1 : 0;
  apply();
}

void GroundCycle::apply() {
  if (auto* renderer = get<MeshRenderer>()) renderer->setMaterial(groundMaterials[static_cast<size_t>(currentMat)]);
}

}  // namespace railhead
