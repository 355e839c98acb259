#pragma once
#include <map>
#include <span>
#include <vector>

#include "platform/scene/EngineSystem.h"
#include "platform/base/Math.h"
#include "platform/ui/Rect.h"

namespace railhead {

class Canvas;
class Input;
class GameObject;
class InputField;
class PointerHandler;
class RectTransform;
class Scene;

// Delivers this frame's presses to the user interface, in the input phase, after Input (add it
// to the engine after the Input it reads). Every finger is a pointer of its own, and so is the
// primary mouse button while no finger is down.
//
// Hit testing goes front to back: canvases by sort order, and within a canvas later siblings
// and children over what came before them. Only objects active in the scene count. The first
// enabled image or label with raycastTarget set under the point takes the press, and with it
// everything beneath; the press goes to the PointerHandlers on that object or, when it has none,
// on its nearest ancestor that has one. A key pressed clicks the shown button drawn on top
// whose KeyShortcut it is (Esc goes back).
class UiSystem final : public EngineSystem {
 public:
  explicit UiSystem(Input& input) : input_(input) {}

  void sceneStarting(Scene& scene) override;
  void sceneEnding(Scene& scene) override;
  void input(Scene& scene) override;

  // One user-interface object as it is drawn now.
  struct Element {
    GameObject* object = nullptr;
    const RectTransform* layout = nullptr;  // null for an object without a rectangle of its own
    Rect screenRect;                        // its rectangle (without one: the screen)
  };
  // Every user-interface object active in the scene, back to front (the order to draw them),
  // laid out in one pass.
  static std::vector<Element> layout(const Scene& scene);
  // The same objects alone.
  static std::vector<GameObject*> drawOrder(const Scene& scene);
  // The same from a list of the scene's canvases (active or not), into `out`: the renderer keeps
  // its own list and draws without allocating.
  static void drawOrder(std::span<Canvas* const> canvases, std::vector<GameObject*>& out);
  // The raycast target on top at a screen point, or null.
  static GameObject* raycast(const Scene& scene, Vec2 screenPoint);
  // The same in a layout already made, for a caller that tests many points in one frame.
  static GameObject* raycast(std::span<const Element> layout, Vec2 screenPoint);
  // The object whose handlers a press at the point reaches, or null.
  static GameObject* pressTarget(const Scene& scene, Vec2 screenPoint);

  // The text field that has the keyboard, or null.
  InputField* focusedField() const { return focused_; }
  // The button the arrow keys reached on a canvas with keyNavigation, which Enter presses; null
  // until an arrow is pressed, and again once it is no longer shown. The renderer rings it.
  const GameObject* keyFocus() const { return keyFocus_; }

 private:
  struct Press {
    GameObject* target = nullptr;
    std::vector<PointerHandler*> handlers;  // those that got the down
  };
  static constexpr int kMousePointer = -1;

  void pointerDown(Scene& scene, int pointer, Vec2 position);
  void pointerHeld(int pointer, Vec2 position);
  void pointerUp(Scene& scene, int pointer, Vec2 position);
  void focus(InputField* field);
  void feedFocusedField();
  // Each key pressed this frame clicks the shown button drawn on top that has it as its
  // KeyShortcut.
  void pressShortcuts(const Scene& scene);
  // Arrow keys move the key focus to the nearest pressable button that way; Enter presses it.
  void navigateByKeys(const Scene& scene);

  Input& input_;
  std::map<int, Press> presses_;
  InputField* focused_ = nullptr;
  GameObject* keyFocus_ = nullptr;
};

}  // namespace railhead
