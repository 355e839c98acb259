/*
 * Ties the ground's look to the TM mode's level number and logs locomotive impacts.
 */
#include "tm/TMFloor.h"

#include "platform/base/Log.h"
#include "platform/physics/Collision.h"
#include "platform/rail/LocomotiveController.h"
#include "platform/scene/Engine.h"
#include "platform/scenefile/Registry.h"
#include "state/Keys.h"

namespace railhead {

// The base class is given the TM level's key, as the driving levels keep their number under a
// separate one.
TMFloor::TMFloor() : GroundCycle(keys::CurrentTMLevel) {}

void TMFloor::onCollisionEnter(const Collision& collision) {
  if (collision.gameObject && collision.gameObject->get<LocomotiveController>()) log("Collided!");
}

RAILHEAD_COMPONENT(TMFloor) {
  // These members are inherited from GroundCycle and bound here under TMFloor.
  c.field("groundMaterials", &TMFloor::groundMaterials)
      .field("currentMat", &TMFloor::currentMat)
      .field("currentLevel", &TMFloor::currentLevel)
      .op("ChangeMaterial", &TMFloor::ChangeMaterial);
}

}  // namespace railhead
