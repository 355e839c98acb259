#pragma once
// What the host (window, browser, simulator) reports once per frame, before the frame runs.
//
// Screen coordinates everywhere in the input and UI layers are pixels with the origin at the
// bottom-left corner of the screen and y pointing up; a host whose window system counts from
// the top flips y before it fills the feed.
#include <array>
#include <string>
#include <vector>

#include "platform/base/Math.h"

namespace railhead {

// One finger on the screen this frame. Ids are the host's; a finger keeps its id while it stays
// down, and an id may come back for a later finger.
struct FeedTouch {
  int id = 0;
  Vec2 position{0.0f};
};

// How far the screen's notches, rounded corners and system bars reach in from each edge, in
// pixels: what a layout keeps its buttons and texts out of.
struct SafeInsets {
  float left = 0.0f, bottom = 0.0f, right = 0.0f, top = 0.0f;
};

struct InputFeed {
  // Fingers down now. A finger has to be reported for at least one frame to be seen at all.
  std::vector<FeedTouch> touches;
  // The real mouse only: a host must not echo fingers as mouse presses (the input layer already
  // treats the first finger as the primary button).
  Vec2 mousePosition{0.0f};
  std::array<bool, 3> mouseButtons{};  // left, right, middle held now
  // Wheel movement this frame in axis units: one notch is 0.1, positive away from the player.
  float wheel = 0.0f;
  // Keys held now, by name, in lower case: letters "a".."z", digits "0".."9" (the main row),
  // "f1".."f12", "space", "enter", "backspace", "escape", "tab", "page up", "page down",
  // "up", "down", "left", "right", "left shift", "right shift", "left ctrl", "right ctrl".
  std::vector<std::string> keysDown;
  // Went down since the last feed, whether or not still down now: a key, click or tap quicker
  // than a frame is still a press (the input layer shows it down for one frame, up the next).
  std::vector<std::string> keysPressed;
  std::array<bool, 3> mouseButtonsPressed{};
  std::vector<FeedTouch> touchesTapped;  // landed and lifted again, at the position they left
  // Characters typed this frame (UTF-8), for the focused text field.
  std::string typedText;
  bool touchSupported = false;
  Vec2 screenSize{1280.0f, 720.0f};
  // Device pixels per density-independent pixel (a phone's device pixel ratio: 3 on a
  // 2532 x 1170 screen that lays out as 844 x 390).
  float screenScale = 1.0f;
  SafeInsets safeInsets;
};

}  // namespace railhead
