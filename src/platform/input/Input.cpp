#include "platform/input/Input.h"

#include <algorithm>
#include <cctype>

#include "platform/base/Log.h"

namespace railhead {

void Input::setFeed(InputFeed feed) {
  // Wheel and typing that a host reports for a frame that never ran are kept for the next one.
  feed.wheel += pending_.wheel;
  feed.typedText = pending_.typedText + feed.typedText;
  // So are presses that came and went: a frame that never ran must not lose them.
  feed.keysPressed.insert(feed.keysPressed.begin(), pending_.keysPressed.begin(), pending_.keysPressed.end());
  for (size_t b = 0; b < feed.mouseButtonsPressed.size(); ++b) feed.mouseButtonsPressed[b] |= pending_.mouseButtonsPressed[b];
  feed.touchesTapped.insert(feed.touchesTapped.begin(), pending_.touchesTapped.begin(), pending_.touchesTapped.end());
  pending_ = std::move(feed);
}

void Input::input(Scene& /*scene*/) { advance(); }

void Input::advance() {
  current_ = pending_;
  pending_.wheel = 0.0f;
  pending_.typedText.clear();
  pending_.keysPressed.clear();
  pending_.mouseButtonsPressed = {};
  pending_.touchesTapped.clear();

  foldTouches();

  previousKeys_ = std::move(keys_);
  keys_.clear();
  for (auto& k : current_.keysDown) keys_.insert(keyName(k));
  // A press already over shows down for this frame; the next feed, without it, lifts it.
  for (auto& k : current_.keysPressed)
    if (std::string name = keyName(k); !previousKeys_.count(name)) keys_.insert(std::move(name));

  previousButtons_ = buttons_;
  buttons_ = current_.mouseButtons;
  for (size_t b = 0; b < buttons_.size(); ++b)
    if (current_.mouseButtonsPressed[b] && !previousButtons_[b]) buttons_[b] = true;
  if (!buttons_[0])
    buttons_[0] = std::any_of(touches_.begin(), touches_.end(),
                              [](const Touch& t) { return t.phase != TouchPhase::Ended; });

  foldPointer();
  wheel_ = current_.wheel;
  typed_ = current_.typedText;
}

void Input::foldTouches() {
  std::vector<Touch> next;
  // Fingers that were down keep their place in the list; those gone from the feed end now.
  for (const Touch& old : touches_) {
    if (old.phase == TouchPhase::Ended) continue;
    auto it = std::find_if(current_.touches.begin(), current_.touches.end(),
                           [&](const FeedTouch& f) { return f.id == old.fingerId; });
    Touch t = old;
    if (it == current_.touches.end()) {
      t.phase = TouchPhase::Ended;
      t.deltaPosition = Vec2(0.0f);
    } else {
      t.deltaPosition = it->position - old.position;
      t.position = it->position;
      t.phase = t.deltaPosition == Vec2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    next.push_back(t);
  }
  for (const FeedTouch& f : current_.touches) {
    bool known = std::any_of(next.begin(), next.end(),
                             [&](const Touch& t) { return t.fingerId == f.id && t.phase != TouchPhase::Ended; });
    if (!known) next.push_back(Touch{f.id, TouchPhase::Began, f.position, Vec2(0.0f)});
  }
  // A tap between two frames begins now and ends in the next frame, as a quick tap would.
  for (const FeedTouch& f : current_.touchesTapped) {
    bool known = std::any_of(next.begin(), next.end(),
                             [&](const Touch& t) { return t.fingerId == f.id && t.phase != TouchPhase::Ended; });
    if (!known) next.push_back(Touch{f.id, TouchPhase::Began, f.position, Vec2(0.0f)});
  }
  touches_ = std::move(next);
}

void Input::foldPointer() {
  if (!touches_.empty()) {
    pointer_ = touches_.front().position;
    pointerDelta_ = touches_.front().deltaPosition;
    havePreviousMouse_ = false;
    return;
  }
  pointer_ = current_.mousePosition;
  // The first mouse report after fingers (or at start) is where the pointer is, not a movement.
  pointerDelta_ = havePreviousMouse_ ? pointer_ - previousMouse_ : Vec2(0.0f);
  previousMouse_ = pointer_;
  havePreviousMouse_ = true;
}

bool Input::getMouseButton(int button) const {
  return button >= 0 && button < 3 && buttons_[static_cast<size_t>(button)];
}

bool Input::getMouseButtonDown(int button) const {
  return button >= 0 && button < 3 && buttons_[static_cast<size_t>(button)] &&
         !previousButtons_[static_cast<size_t>(button)];
}

bool Input::getMouseButtonUp(int button) const {
  return button >= 0 && button < 3 && !buttons_[static_cast<size_t>(button)] &&
         previousButtons_[static_cast<size_t>(button)];
}

std::string Input::keyName(std::string_view name) {
  std::string out(name);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Without a keyboard at hand no key is ever down: those frames ask nothing of the sets.
bool Input::getKey(std::string_view name) const { return !keys_.empty() && keys_.count(keyName(name)) != 0; }

bool Input::getKeyDown(std::string_view name) const {
  if (keys_.empty()) return false;
  std::string k = keyName(name);
  return keys_.count(k) != 0 && previousKeys_.count(k) == 0;
}

bool Input::getKeyUp(std::string_view name) const {
  if (previousKeys_.empty()) return false;
  std::string k = keyName(name);
  return keys_.count(k) == 0 && previousKeys_.count(k) != 0;
}

float Input::getAxis(std::string_view name) const {
  if (name == "Mouse X") return pointerDelta_.x * kPointerAxisPerPixel;
  if (name == "Mouse Y") return pointerDelta_.y * kPointerAxisPerPixel;
  if (name == "Mouse ScrollWheel") return wheel_;
  if (unknownAxesLogged_.insert(std::string(name)).second)
    logWarning("Input: unknown axis \"" + std::string(name) + "\" reads 0");
  return 0.0f;
}

}  // namespace railhead
