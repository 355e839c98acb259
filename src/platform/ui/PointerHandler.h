#pragma once
#include "platform/base/Math.h"

namespace railhead {

// A component that wants presses on its object takes this in as a second base:
//   class button final : public Component, public PointerHandler { void onPointerDown() override; };
// A press reaches the handlers on the object that was hit or, when it has none, on its nearest
// ancestor that has one. A press that went down on an object ends there: it gets the up (and
// the click, when the finger is lifted over it again) wherever the finger went meanwhile.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  // A finger or the primary mouse button went down on the object.
  virtual void onPointerDown() {}
  // That press ended (the finger lifted, wherever it is now).
  virtual void onPointerUp() {}
  // That press ended over the object it went down on.
  virtual void onPointerClick() {}
  // Every frame of the press, the down frame included (after onPointerDown): where the finger
  // is, in screen pixels.
  virtual void onPointerDrag(Vec2 /*screenPosition*/) {}
};

}  // namespace railhead
