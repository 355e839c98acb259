#include "app/web/WebPage.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>

#include "app/web/KeyCodes.h"
#include "app/web/PageBridge.h"

// clang-format off
EM_JS(int, deviceHasTouch, (), { return (navigator.maxTouchPoints || 0) > 0 || "ontouchstart" in window ? 1 : 0; });
// clang-format on

namespace railhead {

namespace {
constexpr const char* kCanvas = "#canvas";

// Keys whose browser meaning (scrolling, leaving the page's focus) would fight the game's.
bool browserWouldTake(std::string_view name) {
  return name == "space" || name == "up" || name == "down" || name == "left" || name == "right" ||
         name == "page up" || name == "page down" || name == "tab" || name == "backspace" || name == "f9";
}
}  // namespace

// The page's events, in the order the browser sends them. Positions are the event's clientX/Y:
// the page puts the canvas over the whole viewport, so they are canvas positions in CSS pixels.
struct WebPageEvents {
  static WebPage& of(void* data) { return *static_cast<WebPage*>(data); }

  static EM_BOOL touch(int type, const EmscriptenTouchEvent* e, void* data) {
    WebPage& page = of(data);
    page.touchSeen_ = true;
    bool lifted = type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL;
    for (int i = 0; i < e->numTouches; ++i) {
      const EmscriptenTouchPoint& t = e->touches[i];
      if (!t.isChanged) continue;
      Vec2 at = page.toCanvas(t.clientX, t.clientY);
      auto& finger = page.fingers_[static_cast<int>(t.identifier)];
      finger.position = at;
      if (type == EMSCRIPTEN_EVENT_TOUCHSTART) finger = WebPage::Finger{at, false, false};
      if (lifted) finger.lifted = true;
      if (type == EMSCRIPTEN_EVENT_TOUCHEND) page.released(at);
    }
    if (type == EMSCRIPTEN_EVENT_TOUCHEND) page.gesture();
    return EM_TRUE;  // no scrolling, no zoom, no mouse events made up from the fingers
  }

  static EM_BOOL mouse(int type, const EmscriptenMouseEvent* e, void* data) {
    WebPage& page = of(data);
    page.mouse_ = page.toCanvas(e->clientX, e->clientY);
    // The browser counts left, middle, right; the input layer left, right, middle.
    int button = e->button == 0 ? 0 : e->button == 2 ? 1 : e->button == 1 ? 2 : -1;
    if (button < 0) return EM_FALSE;
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
      page.buttons_[static_cast<size_t>(button)] = true;
      page.buttonsPressed_[static_cast<size_t>(button)] = true;
    }
    if (type == EMSCRIPTEN_EVENT_MOUSEUP) {
      bool wasDown = page.buttons_[static_cast<size_t>(button)];
      page.buttons_[static_cast<size_t>(button)] = false;
      if (wasDown && button == 0) page.released(page.mouse_);
      page.gesture();
    }
    return type == EMSCRIPTEN_EVENT_MOUSEDOWN ? EM_TRUE : EM_FALSE;
  }

  static EM_BOOL move(int, const EmscriptenMouseEvent* e, void* data) {
    of(data).mouse_ = of(data).toCanvas(e->clientX, e->clientY);
    return EM_FALSE;
  }

  static EM_BOOL wheel(int, const EmscriptenWheelEvent* e, void* data) {
    // One notch is 0.1, away from the player positive; browsers scroll about 100 pixels or
    // three lines a notch, towards the player positive.
    double notches = e->deltaMode == DOM_DELTA_PIXEL ? e->deltaY / 100.0
                     : e->deltaMode == DOM_DELTA_LINE ? e->deltaY / 3.0
                                                      : e->deltaY;
    of(data).wheel_ -= static_cast<float>(notches * 0.1);
    return EM_TRUE;
  }

  static EM_BOOL key(int type, const EmscriptenKeyboardEvent* e, void* data) {
    WebPage& page = of(data);
    std::string_view name = keyNameOfCode(e->code);
    if (name.empty()) return EM_FALSE;
    // While the player types a name the page's text input has the keys; erasing comes through
    // its input events, so a backspace must not count twice.
    bool typing = page::textInputFocused();
    if (typing && name == "backspace") return EM_FALSE;
    if (type == EMSCRIPTEN_EVENT_KEYDOWN) {
      if (!e->repeat) {
        page.keysDown_.emplace(name);
        page.keysPressed_.emplace_back(name);
      }
      page.gesture();
    } else if (auto it = page.keysDown_.find(std::string(name)); it != page.keysDown_.end()) {
      page.keysDown_.erase(it);
    }
    return !typing && browserWouldTake(name) ? EM_TRUE : EM_FALSE;
  }

  static EM_BOOL visibility(int, const EmscriptenVisibilityChangeEvent* e, void* data) {
    of(data).visible_ = !e->hidden;
    if (e->hidden) of(data).letGo();
    return EM_FALSE;
  }

  static EM_BOOL focus(int type, const EmscriptenFocusEvent*, void* data) {
    of(data).focused_ = type == EMSCRIPTEN_EVENT_FOCUS;
    if (!of(data).focused_) of(data).letGo();
    return EM_FALSE;
  }

  static EM_BOOL contextLost(int, const void*, void* data) {
    of(data).contextLost_ = true;
    return EM_TRUE;  // tells the browser that we want the context back
  }
  static EM_BOOL contextRestored(int, const void*, void* data) {
    of(data).contextLost_ = false;
    of(data).restored_ = true;
    return EM_FALSE;
  }
};

std::unique_ptr<WebPage> WebPage::open(std::string& error) {
  std::unique_ptr<WebPage> self(new WebPage());
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = EM_FALSE;
  // Edges are smoothed where the Graphics setting wants it, in the world's own target
  // (render/WorldTarget): the page's canvas would smooth the interface's pixels a second time.
  attributes.antialias = EM_FALSE;
  attributes.depth = EM_TRUE;
  attributes.stencil = EM_FALSE;
  // Screenshots read the frame back after drawing it, in the same task: nothing to preserve.
  attributes.preserveDrawingBuffer = EM_FALSE;
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
  if (context <= 0) {
    error = "this browser offers no WebGL 2";
    return nullptr;
  }
  emscripten_webgl_make_context_current(context);
  self->context_ = static_cast<int>(context);
  self->touchSeen_ = deviceHasTouch() != 0;
  self->registerCallbacks();
  self->fitCanvas();
  return self;
}

WebPage::~WebPage() {
  emscripten_html5_remove_all_event_listeners();
  if (context_ > 0) emscripten_webgl_destroy_context(context_);
}

void WebPage::registerCallbacks() {
  emscripten_set_touchstart_callback(kCanvas, this, EM_FALSE, &WebPageEvents::touch);
  emscripten_set_touchmove_callback(kCanvas, this, EM_FALSE, &WebPageEvents::touch);
  emscripten_set_touchend_callback(kCanvas, this, EM_FALSE, &WebPageEvents::touch);
  emscripten_set_touchcancel_callback(kCanvas, this, EM_FALSE, &WebPageEvents::touch);
  emscripten_set_mousedown_callback(kCanvas, this, EM_FALSE, &WebPageEvents::mouse);
  // Released or moved anywhere: a drag that leaves the canvas still ends.
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, &WebPageEvents::mouse);
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, &WebPageEvents::move);
  emscripten_set_wheel_callback(kCanvas, this, EM_FALSE, &WebPageEvents::wheel);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, &WebPageEvents::key);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, &WebPageEvents::key);
  emscripten_set_visibilitychange_callback(this, EM_FALSE, &WebPageEvents::visibility);
  emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, &WebPageEvents::focus);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, &WebPageEvents::focus);
  emscripten_set_webglcontextlost_callback(kCanvas, this, EM_FALSE, &WebPageEvents::contextLost);
  emscripten_set_webglcontextrestored_callback(kCanvas, this, EM_FALSE, &WebPageEvents::contextRestored);
  EmscriptenVisibilityChangeEvent shown;
  if (emscripten_get_visibility_status(&shown) == EMSCRIPTEN_RESULT_SUCCESS) visible_ = !shown.hidden;
}

void WebPage::fitCanvas() {
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
  pixelRatio_ = emscripten_get_device_pixel_ratio();
  if (pixelRatio_ <= 0) pixelRatio_ = 1.0;
  int w = static_cast<int>(std::lround(cssWidth * pixelRatio_));
  int h = static_cast<int>(std::lround(cssHeight * pixelRatio_));
  if (w == width_ && h == height_) return;
  width_ = w;
  height_ = h;
  emscripten_set_canvas_element_size(kCanvas, w, h);
}

bool WebPage::takeRestored() {
  bool restored = restored_;
  restored_ = false;
  return restored;
}

Vec2 WebPage::toCanvas(double cssX, double cssY) const {
  return Vec2(static_cast<float>(cssX * pixelRatio_), static_cast<float>(height_ - cssY * pixelRatio_));
}

void WebPage::gesture() {
  if (onGesture_) onGesture_(onGestureData_);
}

void WebPage::released(Vec2 at) {
  if (pointerRelease_) pointerRelease_(pointerReleaseData_, at);
}

void WebPage::letGo() {
  // A key or finger that goes up while the page is away sends no event here: let go of all.
  keysDown_.clear();
  buttons_ = {};
  for (auto& [id, finger] : fingers_) finger.lifted = true;
}

InputFeed WebPage::takeFeed() {
  InputFeed feed;
  for (auto it = fingers_.begin(); it != fingers_.end();) {
    Finger& f = it->second;
    // A quick tap can start and end between two frames: it is still reported once.
    if (!f.lifted || !f.reported) feed.touches.push_back(FeedTouch{it->first, f.position});
    f.reported = true;
    it = f.lifted ? fingers_.erase(it) : std::next(it);
  }
  feed.mousePosition = mouse_;
  feed.mouseButtons = buttons_;
  feed.mouseButtonsPressed = buttonsPressed_;
  buttonsPressed_ = {};
  feed.keysPressed = std::move(keysPressed_);
  keysPressed_.clear();
  feed.wheel = wheel_;
  wheel_ = 0.0f;
  feed.keysDown.assign(keysDown_.begin(), keysDown_.end());
  int erased = 0;
  page::takeTyped(feed.typedText, erased);
  // The input layer sees one backspace press a frame: the erasures go one a frame, up between.
  erasing_ += erased;
  if (erasing_ > 0 && !backspaceDown_) {
    feed.keysDown.push_back("backspace");
    --erasing_;
    backspaceDown_ = true;
  } else {
    backspaceDown_ = false;
  }
  feed.touchSupported = touchSeen_;
  feed.screenSize = Vec2(static_cast<float>(width_), static_cast<float>(height_));
  // The game lays out in CSS pixels (the phone's points) and keeps clear of its notches.
  feed.screenScale = static_cast<float>(pixelRatio_);
  page::PageInsets insets = page::safeAreaInsets();
  float scale = feed.screenScale;
  feed.safeInsets = SafeInsets{insets.left * scale, insets.bottom * scale, insets.right * scale, insets.top * scale};
  return feed;
}

}  // namespace railhead
