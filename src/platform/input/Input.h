#pragma once
// The input state of one frame: touches with their phases, the primary button and pointer,
// keys, and the named axes. The host hands it an InputFeed before every frame; the frame's
// input phase turns the feed into this frame's state. Components reach it as
// engine().system<Input>() (null when the host runs without input, as some tests do).
// Coordinates are screen pixels, origin bottom-left, y up (see InputFeed.h).
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputFeed.h"
#include "platform/scene/EngineSystem.h"
#include "platform/base/Math.h"

namespace railhead {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0.0f};
  Vec2 deltaPosition{0.0f};  // movement since the last frame; zero on the frame it began
};

class Input final : public EngineSystem {
 public:
  // "Mouse X" and "Mouse Y" report pointer movement in pixels times this.
  static constexpr float kPointerAxisPerPixel = 0.1f;

  // The host's report for the coming frame. The last feed stands until the next one, except for
  // the wheel and typed text, which count once.
  void setFeed(InputFeed feed);

  // Makes the pending feed this frame's state; the engine's input phase calls it.
  void advance();
  void input(Scene& scene) override;

  // Fingers of this frame, in the order they landed: those still down, and those lifted since
  // the last frame (phase Ended, reported once at their last position).
  const std::vector<Touch>& touches() const { return touches_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }

  // Button 0 is the primary button: the left mouse button or the first finger.
  // Buttons 1 and 2 are the right and middle mouse buttons.
  bool getMouseButton(int button) const;
  bool getMouseButtonDown(int button) const;
  bool getMouseButtonUp(int button) const;
  // The pointer: the first finger while one is on the screen, else the mouse.
  Vec2 mousePosition() const { return pointer_; }

  // Keys by name, case-insensitive ("space", "page up", "f9", "w").
  bool getKey(std::string_view name) const;
  bool getKeyDown(std::string_view name) const;
  bool getKeyUp(std::string_view name) const;

  // "Mouse X", "Mouse Y": pointer movement this frame; "Mouse ScrollWheel": wheel movement this
  // frame. Any other name reads 0 (and is logged once).
  float getAxis(std::string_view name) const;

  const std::string& typedText() const { return typed_; }
  // The host's report that this frame was made from, as it came.
  const InputFeed& feed() const { return current_; }
  bool touchSupported() const { return current_.touchSupported; }
  Vec2 screenSize() const { return current_.screenSize; }
  float screenScale() const { return current_.screenScale > 0.0f ? current_.screenScale : 1.0f; }
  const SafeInsets& safeInsets() const { return current_.safeInsets; }

 private:
  static std::string keyName(std::string_view name);
  bool primaryHeld() const;
  void foldTouches();
  void foldPointer();

  InputFeed pending_;
  InputFeed current_;
  std::vector<Touch> touches_;
  std::set<std::string, std::less<>> keys_, previousKeys_;
  std::array<bool, 3> buttons_{}, previousButtons_{};
  Vec2 pointer_{0.0f};
  Vec2 pointerDelta_{0.0f};
  Vec2 previousMouse_{0.0f};
  bool havePreviousMouse_ = false;
  float wheel_ = 0.0f;
  std::string typed_;
  mutable std::set<std::string, std::less<>> unknownAxesLogged_;
};

}  // namespace railhead
