#pragma once
#include "platform/scene/Component.h"
#include "platform/base/Math.h"
#include "platform/scenefile/Registry.h"
#include "platform/tween/Ease.h"

namespace railhead {

class RectTransform;

// What MoveObject and MoveObjectBnF share: a user-interface element that slides to `finalPos`
// in one second each time it is shown, and back to `startPos` each time it is hidden.
//
// The element is looked up in the set-up, which runs after the first activation: the slide that
// the first activation asks for finds no element and moves nothing.
class SlidingElement : public Component {
 public:
  Ease ease = kDefaultEase;
  RectTransform* thisTransform = nullptr;
  Vec2 finalPos{0.0f};
  Vec2 startPos{0.0f};

  void onEnable() override;
  void onDisable() override;

 protected:
  static constexpr float kSlideSeconds = 1.0f;
  // Finds the element on this object and remembers where it stands in startPos.
  void lookUpElement();
};

template <class T>
void describeSlidingElement(ClassBuilder<T>& c) {
  c.field("ease", &SlidingElement::ease)
      .field("thisTransform", &SlidingElement::thisTransform)
      .field("finalPos", &SlidingElement::finalPos)
      .field("startPos", &SlidingElement::startPos);
}

}  // namespace railhead
