#pragma once
#include "platform/scene/EngineSystem.h"

namespace railhead {

class GameObject;

// Turns presses on the world into taps: in the input phase, every touch that began this frame
// and every mouse press casts a ray from the main camera through its point; the object of the
// first collider hit, at any distance, gets one tap, which runs onTap() of each of its live
// components. Touches that move or rest are not taps; a press that lands on a UI widget (any
// raycast target of the user interface) is the widget's and does not tap the world. Add it to
// the engine after Input and before UiSystem, so that it sees the interface as it stood when
// the finger landed; without Input or PhysicsWorld it does nothing.
class TapScan final : public EngineSystem {
 public:
  void input(Scene& scene) override;
  // Runs the tap handlers of the object's live components (the simulator's taps go here too).
  static void deliverTap(GameObject& object);
};

}  // namespace railhead
