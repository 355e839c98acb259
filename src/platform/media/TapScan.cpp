#include "platform/media/TapScan.h"

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace railhead {

void TapScan::input(Scene& /*scene*/) {}

void TapScan::deliverTap(GameObject& object) {
  // A handler may deactivate the object or add components; walk a snapshot.
  std::vector<Component*> live;
  for (auto& c : object.components())
    if (c->isActiveAndEnabled()) live.push_back(c.get());
  for (Component* c : live)
    if (c->isActiveAndEnabled()) c->onTap();
}

}  // namespace railhead
