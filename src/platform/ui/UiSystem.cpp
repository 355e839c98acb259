#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <type_traits>
#include <typeinfo>

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"

namespace railhead {

namespace {

using Placement = RectTransform::Placement;

// The component of a final class on an object. Press frames lay out every widget, and an exact
// type test costs a fraction of the cast that get<T>() makes for each component it passes.
template <class T>
T* exactly(const GameObject& object) {
  static_assert(std::is_final_v<T>);
  for (auto& c : object.components()) {
    const Component& held = *c;
    if (typeid(held) == typeid(T)) return static_cast<T*>(c.get());
  }
  return nullptr;
}

// Lays out one object and its active subtree, parents before children. Children of an object
// without a rectangle lay out on the screen, as RectTransform::placement() has it.
void layOutSubtree(GameObject& object, const Placement& parent, const Placement& screen,
                   std::vector<UiSystem::Element>& out) {
  const auto* rect = exactly<RectTransform>(object);
  Placement here = screen;
  Placement childScreen = screen;
  if (const auto* canvas = exactly<Canvas>(object))
    here = childScreen = RectTransform::screenPlacement(canvas, object.scene().engine());
  else if (rect)
    here = rect->placeIn(parent);
  out.push_back(UiSystem::Element{&object, rect, here.rect});
  for (GameObject* child : object.children())
    if (child->activeInHierarchy()) layOutSubtree(*child, here, childScreen, out);
}

void appendActiveSubtree(GameObject& object, std::vector<GameObject*>& out) {
  out.push_back(&object);
  for (GameObject* child : object.children())
    if (child->activeInHierarchy()) appendActiveSubtree(*child, out);
}

std::vector<PointerHandler*> handlersOn(const GameObject& object) {
  std::vector<PointerHandler*> out;
  for (auto& c : object.components())
    if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && c->enabled()) out.push_back(h);
  return out;
}

InputField* fieldOn(const GameObject& object) {
  auto* field = object.get<InputField>();
  return field && field->enabled() ? field : nullptr;
}

bool takesPresses(const GameObject& object) {
  for (auto& c : object.components()) {
    auto* g = dynamic_cast<Graphic*>(c.get());
    if (g && g->enabled() && g->raycastTarget) return true;
  }
  return false;
}

}  // namespace

std::vector<UiSystem::Element> UiSystem::layout(const Scene& scene) {
  std::vector<Canvas*> roots;
  for (auto& object : scene.objects()) {
    if (!object->activeInHierarchy()) continue;
    Canvas* canvas = exactly<Canvas>(*object);
    if (!canvas || !canvas->enabled()) continue;
    // A canvas inside another one is drawn as part of it.
    GameObject* parent = object->parent();
    if (!parent || !parent->getInParent<Canvas>()) roots.push_back(canvas);
  }
  std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
  std::vector<Element> out;
  for (Canvas* canvas : roots) {
    Placement screen = RectTransform::screenPlacement(canvas, scene.engine());
    layOutSubtree(canvas->gameObject(), screen, screen, out);
  }
  return out;
}

std::vector<GameObject*> UiSystem::drawOrder(const Scene& scene) {
  std::vector<GameObject*> out;
  for (const Element& e : layout(scene)) out.push_back(e.object);
  return out;
}

void UiSystem::drawOrder(std::span<Canvas* const> canvases, std::vector<GameObject*>& out) {
  out.clear();
  auto isRoot = [](const Canvas* canvas) {
    // A canvas inside another one is drawn as part of it.
    GameObject* parent = canvas->gameObject().parent();
    return canvas->isActiveAndEnabled() && (!parent || !parent->getInParent<Canvas>());
  };
  // Roots by rising sort order, equal orders in scene order: a selection over the few canvases
  // a scene has, so that a frame's drawing allocates nothing.
  auto before = [&](size_t a, size_t b) {
    return canvases[a]->sortOrder != canvases[b]->sortOrder ? canvases[a]->sortOrder < canvases[b]->sortOrder : a < b;
  };
  size_t count = canvases.size(), last = count;
  for (;;) {
    size_t next = count;
    for (size_t i = 0; i < count; ++i)
      if (isRoot(canvases[i]) && (last == count || before(last, i)) && (next == count || before(i, next))) next = i;
    if (next == count) return;
    appendActiveSubtree(canvases[next]->gameObject(), out);
    last = next;
  }
}

GameObject* UiSystem::raycast(const Scene& scene, Vec2 point) { return raycast(layout(scene), point); }

GameObject* UiSystem::raycast(std::span<const Element> elements, Vec2 point) {
  for (auto it = elements.rbegin(); it != elements.rend(); ++it)
    if (it->layout && it->screenRect.contains(point) && takesPresses(*it->object)) return it->object;
  return nullptr;
}

GameObject* UiSystem::pressTarget(const Scene& scene, Vec2 point) {
  for (GameObject* o = raycast(scene, point); o; o = o->parent())
    if (!handlersOn(*o).empty() || fieldOn(*o)) return o;
  return nullptr;
}

void UiSystem::sceneStarting(Scene& /*scene*/) {
  presses_.clear();
  focused_ = nullptr;
}

void UiSystem::sceneEnding(Scene& /*scene*/) {
  presses_.clear();
  focused_ = nullptr;
}

void UiSystem::input(Scene& scene) {
  if (!input_.touches().empty()) {
    // Fingers take over from the mouse; a mouse press still open ends where it was.
    if (auto mouse = presses_.find(kMousePointer); mouse != presses_.end())
      pointerUp(scene, kMousePointer, input_.feed().mousePosition);
    for (const Touch& t : input_.touches()) {
      switch (t.phase) {
        case TouchPhase::Began: pointerDown(scene, t.fingerId, t.position); break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary: pointerHeld(t.fingerId, t.position); break;
        case TouchPhase::Ended: pointerUp(scene, t.fingerId, t.position); break;
      }
    }
  } else {
    Vec2 at = input_.feed().mousePosition;
    bool held = input_.feed().mouseButtons[0];
    bool open = presses_.count(kMousePointer) != 0;
    if (held && !open)
      pointerDown(scene, kMousePointer, at);
    else if (held)
      pointerHeld(kMousePointer, at);
    else if (open)
      pointerUp(scene, kMousePointer, at);
  }
  feedFocusedField();
}

void UiSystem::pointerDown(Scene& scene, int pointer, Vec2 position) {
  if (presses_.count(pointer)) pointerUp(scene, pointer, position);
  GameObject* target = pressTarget(scene, position);
  InputField* field = target ? fieldOn(*target) : nullptr;
  if (focused_ && focused_ != field) focus(nullptr);
  if (!target) return;
  Press& press = presses_[pointer];
  press.target = target;
  press.handlers = handlersOn(*target);
  for (PointerHandler* h : press.handlers) h->onPointerDown();
  for (PointerHandler* h : press.handlers) h->onPointerDrag(position);
}

void UiSystem::pointerHeld(int pointer, Vec2 position) {
  auto it = presses_.find(pointer);
  if (it == presses_.end()) return;
  for (PointerHandler* h : it->second.handlers) h->onPointerDrag(position);
}

void UiSystem::pointerUp(Scene& scene, int pointer, Vec2 position) {
  auto it = presses_.find(pointer);
  if (it == presses_.end()) return;
  Press press = std::move(it->second);
  presses_.erase(it);
  bool click = press.target->activeInHierarchy() && pressTarget(scene, position) == press.target;
  for (PointerHandler* h : press.handlers) h->onPointerUp();
  if (!click) return;
  for (PointerHandler* h : press.handlers) h->onPointerClick();
  if (InputField* field = fieldOn(*press.target)) focus(field);
}

void UiSystem::focus(InputField* field) {
  if (focused_ == field) return;
  InputField* previous = focused_;
  focused_ = field;
  if (previous) previous->endEdit();
  if (field) field->focus();
}

void UiSystem::feedFocusedField() {
  if (!focused_) return;
  if (!focused_->focused()) {  // the edit was ended from outside (a submit)
    focused_ = nullptr;
    return;
  }
  if (!focused_->isActiveAndEnabled()) {
    focus(nullptr);
    return;
  }
  bool backspace = input_.getKeyDown("backspace");
  if (backspace || !input_.typedText().empty()) focused_->type(input_.typedText(), backspace);
  if (input_.getKeyDown("enter") || input_.getKeyDown("return")) focus(nullptr);
}

}  // namespace railhead
