#pragma once
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/input/InputFeed.h"

namespace railhead {

// The game's canvas on the page (#canvas), with a WebGL 2 context, and what the player does to
// it, gathered between frames: fingers by their ids, the mouse, the wheel, keys by their place
// (KeyboardEvent.code), the tab shown or hidden, the page's focus, and the GPU taken away and
// given back. Positions go out in canvas pixels from the bottom-left corner, like the window's.
class WebPage {
 public:
  // Null, with the reason, when the browser offers no WebGL 2.
  static std::unique_ptr<WebPage> open(std::string& error);
  ~WebPage();
  WebPage(const WebPage&) = delete;
  WebPage& operator=(const WebPage&) = delete;

  // Sizes the canvas to its size on the page times the device's pixel ratio (sharp on a phone;
  // follows rotation and resizing). Call once a frame, before drawing.
  void fitCanvas();
  int width() const { return width_; }
  int height() const { return height_; }
  // Canvas pixels per CSS pixel.
  double pixelRatio() const { return pixelRatio_; }

  // The tab is shown and the page has the focus: the game may run.
  bool inFront() const { return visible_ && focused_; }
  bool visible() const { return visible_; }

  // The GPU took the context back (a phone does that to background tabs) and has not given a
  // new one yet: nothing can be drawn. restored() is true once after a new context came, when
  // every GL object must be made again.
  bool contextLost() const { return contextLost_; }
  bool takeRestored();

  // Called inside every touch end, click and key press: the moments a browser lets a page
  // start sound or go fullscreen.
  void setOnGesture(void (*handler)(void*), void* data) {
    onGesture_ = handler;
    onGestureData_ = data;
  }
  // Called inside every touch end and click with the point (canvas pixels, bottom-left): a text
  // field there needs the page's own text input focused now, while the gesture lasts, or a
  // phone shows no keyboard.
  void setOnPointerRelease(void (*handler)(void*, Vec2), void* data) {
    pointerRelease_ = handler;
    pointerReleaseData_ = data;
  }

  // This frame's report for the input layer; the wheel and the typed text count once.
  InputFeed takeFeed();

 private:
  struct Finger {
    Vec2 position{0.0f};
    bool reported = false;
    bool lifted = false;
  };
  WebPage() = default;
  void registerCallbacks();
  Vec2 toCanvas(double cssX, double cssY) const;
  void gesture();
  void released(Vec2 at);
  void letGo();

  int context_ = 0;
  int width_ = 0, height_ = 0;
  double pixelRatio_ = 1.0;
  bool visible_ = true, focused_ = true;
  bool contextLost_ = false, restored_ = false;
  std::map<int, Finger> fingers_;
  Vec2 mouse_{0.0f};
  std::array<bool, 3> buttons_{};
  float wheel_ = 0.0f;
  std::multiset<std::string> keysDown_;
  // Went down since the last feed: a click or key quicker than a frame still counts.
  std::vector<std::string> keysPressed_;
  std::array<bool, 3> buttonsPressed_{};
  int erasing_ = 0;  // erasures typed but not yet fed
  bool backspaceDown_ = false;
  bool touchSeen_ = false;
  void (*onGesture_)(void*) = nullptr;
  void* onGestureData_ = nullptr;
  void (*pointerRelease_)(void*, Vec2) = nullptr;
  void* pointerReleaseData_ = nullptr;

  friend struct WebPageEvents;
};

}  // namespace railhead
