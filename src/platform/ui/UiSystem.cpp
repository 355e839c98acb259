#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <typeinfo>

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/KeyShortcut.h"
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
  // An object with neither canvas nor rectangle keeps this value, so its children start again from
  // the screen. A nested canvas replaces both values, and rectangle-less objects below it then use
  // that canvas's scale.
  Placement here = screen;
  Placement childScreen = screen;
  if (const auto* canvas = exactly<Canvas>(object))
    here = childScreen = RectTransform::screenPlacement(canvas, object.scene().engine());
  else if (rect)
    here = rect->placeIn(parent);
  // Listed even without a rectangle, since drawing order needs the object; the null layout makes
  // raycast pass over it.
  out.push_back(UiSystem::Element{&object, rect, here.rect});
  for (GameObject* child : object.children())
    if (child->activeInHierarchy()) layOutSubtree(*child, here, childScreen, out);
}

// Visits objects in the same order as layOutSubtree, parent first and then children in turn. The
// two must stay alike, or presses would reach something other than what is drawn on top. The
// caller checks that the first object is active.
void appendActiveSubtree(GameObject& object, std::vector<GameObject*>& out) {
  out.push_back(&object);
  for (GameObject* child : object.children())
    if (child->activeInHierarchy()) appendActiveSubtree(*child, out);
}

std::vector<PointerHandler*> handlersOn(const GameObject& object) {
  std::vector<PointerHandler*> out;
  // PointerHandler is not a base of Component, so only a run-time cast can cross from one to the
  // other.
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
  // Stable, so canvases with equal sort orders stay in scene order, as in the other drawOrder.
  std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
  std::vector<Element> out;
  for (Canvas* canvas : roots) {
    // A root canvas has no parent element, so the screen serves as both.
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
  // count stands for "none yet" in both last and next. Each pass picks the earliest root that
  // comes after the last one taken: sort orders 5, 0, 5 give index 1, then 0, then 2, and the
  // fourth pass finds none and returns.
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
  // Disabled graphics, and those with raycastTarget off, let the search go on to what lies
  // beneath.
  for (auto it = elements.rbegin(); it != elements.rend(); ++it)
    if (it->layout && it->screenRect.contains(point) && takesPresses(*it->object)) return it->object;
  return nullptr;
}

GameObject* UiSystem::pressTarget(const Scene& scene, Vec2 point) {
  // Climbs only from the topmost hit. If nothing on that chain wants the press the result is null,
  // and elements drawn beneath are not tried.
  for (GameObject* o = raycast(scene, point); o; o = o->parent())
    if (!handlersOn(*o).empty() || fieldOn(*o)) return o;
  return nullptr;
}

void UiSystem::sceneStarting(Scene& /*scene*/) {
  presses_.clear();
  focused_ = nullptr;
  keyFocus_ = nullptr;
}

void UiSystem::sceneEnding(Scene& /*scene*/) {
  presses_.clear();
  focused_ = nullptr;
  keyFocus_ = nullptr;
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
  // Keys while typing belong to the text field.
  const InputFeed& feed = input_.feed();
  if (!focused_ && (!feed.keysDown.empty() || !feed.keysPressed.empty())) {
    pressShortcuts(scene);
    navigateByKeys(scene);
  }
}

namespace {

bool onNavigableCanvas(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent())
    if (const auto* canvas = o->get<Canvas>()) return canvas->enabled() && canvas->keyNavigation;
  return false;
}

}  // namespace

void UiSystem::navigateByKeys(const Scene& scene) {
  struct Way {
    const char* key;
    Vec2 direction;
  };
  static constexpr Way kWays[] = {{"up", {0, 1}}, {"down", {0, -1}}, {"left", {-1, 0}}, {"right", {1, 0}}};
  const Way* way = nullptr;
  for (const Way& w : kWays)
    if (input_.getKeyDown(w.key)) way = &w;
  bool enter = input_.getKeyDown("enter");
  if (!way && !enter) return;

  // What a finger could press now: shown, interactable, and not under something drawn over it.
  std::vector<Element> elements = layout(scene);
  struct Target {
    GameObject* object;
    Rect rect;
  };
  std::vector<Target> targets;
  for (const Element& e : elements) {
    auto* button = e.object->get<Button>();
    if (!e.layout || !button || !button->enabled() || !button->interactable || !onNavigableCanvas(*e.object)) continue;
    if (pressTarget(scene, e.screenRect.center()) != e.object) continue;
    targets.push_back({e.object, e.screenRect});
  }
  auto current = std::find_if(targets.begin(), targets.end(), [this](const Target& t) { return t.object == keyFocus_; });
  if (current == targets.end()) keyFocus_ = nullptr;

  if (enter && keyFocus_) {
    keyFocus_->get<Button>()->onPointerClick();
    return;
  }
  if (!way || targets.empty()) return;
  if (!keyFocus_) {
    // The first arrow shows the focus, on the button nearest the middle of the screen.
    Vec2 middle = input_.feed().screenSize * 0.5f;
    keyFocus_ = std::min_element(targets.begin(), targets.end(), [middle](const Target& a, const Target& b) {
                  return glm::length(a.rect.center() - middle) < glm::length(b.rect.center() - middle);
                })->object;
    return;
  }
  // The nearest button that way, edge to edge: the gap ahead, and twice the gap aside (none when
  // the two overlap across the way), so a move keeps to its row or column while one lies there.
  const Rect from = current->rect;
  const int along = way->direction.x != 0.0f ? 0 : 1, across = 1 - along;
  const float sign = way->direction[along];
  float best = 0.0f;
  GameObject* next = nullptr;
  for (const Target& t : targets) {
    if (t.object == keyFocus_ || (t.rect.center()[along] - from.center()[along]) * sign <= 1.0f) continue;
    float ahead = std::max(0.0f, sign > 0 ? t.rect.min[along] - from.max[along] : from.min[along] - t.rect.max[along]);
    float aside = std::max(0.0f, std::max(t.rect.min[across], from.min[across]) - std::min(t.rect.max[across], from.max[across]));
    float cost = ahead + 2.0f * aside + 0.01f * glm::length(t.rect.center() - from.center());
    if (!next || cost < best) {
      best = cost;
      next = t.object;
    }
  }
  if (next) keyFocus_ = next;
}

void UiSystem::pressShortcuts(const Scene& scene) {
  std::vector<std::string> used;  // keys that pressed a button this frame: the one on top only
  std::vector<GameObject*> order = drawOrder(scene);
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    const GameObject* object = *it;
    auto* shortcut = object->get<KeyShortcut>();
    if (!shortcut || !shortcut->enabled() || !input_.getKeyDown(shortcut->key)) continue;
    if (std::find(used.begin(), used.end(), shortcut->key) != used.end()) continue;
    auto* button = object->get<Button>();
    if (!button || !button->enabled() || !button->interactable) continue;
    used.push_back(shortcut->key);
    button->onPointerClick();
  }
}

void UiSystem::pointerDown(Scene& scene, int pointer, Vec2 position) {
  // A second down from a pointer whose press is still open closes that press first, so its
  // handlers get their up before the entry is reused.
  if (presses_.count(pointer)) pointerUp(scene, pointer, position);
  GameObject* target = pressTarget(scene, position);
  InputField* field = target ? fieldOn(*target) : nullptr;
  // A press elsewhere ends the edit as it goes down, even over empty space, whereas a field gains
  // focus only on the click in pointerUp. Pressing the focused field again leaves its edit
  // running.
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
  // A pointer that went down on nothing has no entry, so its later moves are ignored.
  if (it == presses_.end()) return;
  for (PointerHandler* h : it->second.handlers) h->onPointerDrag(position);
}

void UiSystem::pointerUp(Scene& scene, int pointer, Vec2 position) {
  auto it = presses_.find(pointer);
  if (it == presses_.end()) return;
  // Taken out of the map before any handler runs, so the handlers find this pointer's press
  // already closed.
  Press press = std::move(it->second);
  presses_.erase(it);
  // Decided before onPointerUp runs, since a handler may move or hide the target and so change
  // what lies under the finger.
  bool click = press.target->activeInHierarchy() && pressTarget(scene, position) == press.target;
  for (PointerHandler* h : press.handlers) h->onPointerUp();
  if (!click) return;
  for (PointerHandler* h : press.handlers) h->onPointerClick();
  if (InputField* field = fieldOn(*press.target)) focus(field);
}

void UiSystem::focus(InputField* field) {
  if (focused_ == field) return;
  InputField* previous = focused_;
  // Switched before endEdit, whose actions can run any code. The old field's actions finish before
  // the new one is marked as focused.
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
    // A field hidden or disabled during an edit still ends it, so its onEndEdit actions run.
    focus(nullptr);
    return;
  }
  bool backspace = input_.getKeyDown("backspace");
  // One call carries both, and type() removes the last character before it appends the new ones.
  if (backspace || !input_.typedText().empty()) focused_->type(input_.typedText(), backspace);
  // Checked last, so characters that arrive together with enter are in the value before the
  // actions run.
  if (input_.getKeyDown("enter") || input_.getKeyDown("return")) focus(nullptr);
}

}  // namespace railhead
