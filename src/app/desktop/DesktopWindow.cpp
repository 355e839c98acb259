/*
 * Turns GLFW's events into the per-frame InputFeed. The callbacks installed by open() find their
 * DesktopWindow through the window's user pointer and store keys, buttons, text and wheel movement
 * in its members while pollEvents() or waitEvents() runs. takeFeed() then copies the held state,
 * hands over what piled up since the last feed and resets it, so events should be handled before
 * the feed is taken. The position and size callbacks also keep the windowed rectangle that
 * setFullscreen() needs for the way back.
 */
#include "app/desktop/DesktopWindow.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "app/desktop/KeyNames.h"
#include "platform/input/GamepadKeys.h"

namespace railhead {

namespace {

// Appends one code point as one to four UTF-8 bytes: the lead byte's high bits give the length,
// and each later byte carries six bits. U+20AC takes the three-byte branch and becomes e2 82 ac.
// Values from 0x110000 up append nothing.
void appendUtf8(std::string& out, unsigned int cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xc0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3f));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xe0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (cp & 0x3f));
  } else if (cp < 0x110000) {
    out += static_cast<char>(0xf0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (cp & 0x3f));
  }
}

// The game's gamepad layout is GLFW's, index for index.
static_assert(GamepadState::A == GLFW_GAMEPAD_BUTTON_A && GamepadState::Start == GLFW_GAMEPAD_BUTTON_START &&
              GamepadState::DpadLeft == GLFW_GAMEPAD_BUTTON_DPAD_LEFT && GamepadState::kButtons == GLFW_GAMEPAD_BUTTON_LAST + 1);
// addGamepads copies axes and buttons by index, so a layout that differed would silently swap
// controls; these checks stop the build instead.
static_assert(GamepadState::LeftY == GLFW_GAMEPAD_AXIS_LEFT_Y && GamepadState::RightTrigger == GLFW_GAMEPAD_AXIS_RIGHT_TRIGGER &&
              GamepadState::kAxes == GLFW_GAMEPAD_AXIS_LAST + 1);

// Every connected gamepad that GLFW knows a mapping for plays, each as the keys it stands for.
void addGamepads(std::vector<std::string>& keysDown) {
  // Walks every joystick slot, since a pad can sit in any of them. Slots that are empty, have no
  // mapping or fail to report are skipped, and the rest add to the same key list.
  for (int jid = GLFW_JOYSTICK_1; jid <= GLFW_JOYSTICK_LAST; ++jid) {
    GLFWgamepadstate glfwState;
    if (!glfwJoystickIsGamepad(jid) || !glfwGetGamepadState(jid, &glfwState)) continue;
    GamepadState pad;
    for (int b = 0; b < GamepadState::kButtons; ++b) pad.buttons[static_cast<size_t>(b)] = glfwState.buttons[b] == GLFW_PRESS;
    for (int a = 0; a < GamepadState::kAxes; ++a) pad.axes[static_cast<size_t>(a)] = glfwState.axes[a];
    addGamepadKeys(pad, keysDown);
  }
}

// glfwGetError also clears the stored error, so each failure can be read only once; the text is
// copied into the returned string.
std::string glfwFailure() {
  const char* description = nullptr;
  glfwGetError(&description);
  return description ? description : "unknown GLFW error";
}

}  // namespace

DesktopWindow& DesktopWindow::of(GLFWwindow* w) { return *static_cast<DesktopWindow*>(glfwGetWindowUserPointer(w)); }

std::unique_ptr<DesktopWindow> DesktopWindow::open(const std::string& title, int width, int height, bool fullscreen,
                                                   std::string& error) {
  if (!glfwInit()) {
    error = "cannot open a window (" + glfwFailure() + "); is there a display? (DISPLAY or WAYLAND_DISPLAY)";
    return nullptr;
  }
  std::unique_ptr<DesktopWindow> self(new DesktopWindow());
  // Hints stay set until changed, so the second attempt below still asks for OpenGL ES 3.0 and
  // differs only in its sample count.
  glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
  glfwWindowHint(GLFW_SAMPLES, 4);
  self->window_ = glfwCreateWindow(width, height, title.c_str(), nullptr, nullptr);
  if (!self->window_) {
    // Some drivers refuse a multisampled surface; a plain one still plays.
    glfwWindowHint(GLFW_SAMPLES, 0);
    self->window_ = glfwCreateWindow(width, height, title.c_str(), nullptr, nullptr);
  }
  if (!self->window_) {
    error = "cannot create an OpenGL ES 3.0 window: " + glfwFailure();
    glfwTerminate();
    return nullptr;
  }
  GLFWwindow* w = self->window_;
  // The windowed rectangle must be recorded before setFullscreen() at the end, or leaving full
  // screen would have no size and position to return to.
  self->windowedWidth_ = width;
  self->windowedHeight_ = height;
  glfwGetWindowPos(w, &self->windowedX_, &self->windowedY_);
  // of() dereferences this pointer, so it is set before any callback is installed. It stays valid
  // because the object lives on the heap and cannot be copied.
  glfwSetWindowUserPointer(w, self.get());
  glfwMakeContextCurrent(w);
  // The callback below reports only later changes, so the starting size is read here.
  glfwGetFramebufferSize(w, &self->framebufferWidth_, &self->framebufferHeight_);

  glfwSetFramebufferSizeCallback(w, [](GLFWwindow* win, int fw, int fh) {
    of(win).framebufferWidth_ = fw;
    of(win).framebufferHeight_ = fh;
  });
  glfwSetWindowFocusCallback(w, [](GLFWwindow* win, int focused) { of(win).focused_ = focused != 0; });
  glfwSetWindowSizeCallback(w, [](GLFWwindow* win, int ww, int wh) {
    DesktopWindow& self = of(win);
    if (self.fullscreen() || ww <= 0 || wh <= 0) return;  // a minimised window reports 0
    self.windowedWidth_ = ww;
    self.windowedHeight_ = wh;
  });
  glfwSetWindowPosCallback(w, [](GLFWwindow* win, int x, int y) {
    if (of(win).fullscreen()) return;
    of(win).windowedX_ = x;
    of(win).windowedY_ = y;
  });
  glfwSetKeyCallback(w, [](GLFWwindow* win, int key, int, int action, int) {
    // Full screen is the window's own business, as everywhere on the desktop; the game still
    // hears the key.
    if (key == GLFW_KEY_F11 && action == GLFW_PRESS) of(win).toggleRequested_ = true;
    // Keys without a name are dropped, and repeats are ignored so that keysDown_ gains one entry
    // per physical press. A release erases a single entry by iterator, not by value, which would
    // remove every key sharing the name.
    std::string_view name = keyName(key);
    if (name.empty() || action == GLFW_REPEAT) return;
    auto& keys = of(win).keysDown_;
    if (action == GLFW_PRESS) {
      keys.emplace(name);
      of(win).keysPressed_.emplace_back(name);
    }
    else if (auto it = keys.find(std::string(name)); it != keys.end()) keys.erase(it);
  });
  glfwSetCharCallback(w, [](GLFWwindow* win, unsigned int cp) { appendUtf8(of(win).typed_, cp); });
  glfwSetScrollCallback(w, [](GLFWwindow* win, double, double dy) {
    of(win).wheel_ += static_cast<float>(dy) * 0.1f;  // one notch is 0.1, away from the player positive
  });
  glfwSetMouseButtonCallback(w, [](GLFWwindow* win, int button, int action, int) {
    if (button < 0 || button > 2) return;
    // GLFW counts left, right, middle; so does the input layer.
    of(win).buttons_[static_cast<size_t>(button)] = action == GLFW_PRESS;
    // Stays true until takeFeed(), so a click pressed and released between two feeds still shows,
    // although buttons_ is already false again.
    if (action == GLFW_PRESS) of(win).buttonsPressed_[static_cast<size_t>(button)] = true;
  });
  if (fullscreen) self->setFullscreen(true);
  return self;
}

DesktopWindow::~DesktopWindow() {
  if (window_) glfwDestroyWindow(window_);
  glfwTerminate();
}

bool DesktopWindow::closeRequested() const { return glfwWindowShouldClose(window_); }
void DesktopWindow::pollEvents() {
  glfwPollEvents();
  applyPendingToggle();
}

void DesktopWindow::waitEvents(double seconds) {
  glfwWaitEventsTimeout(seconds);
  applyPendingToggle();
}

// Runs after GLFW has finished dispatching, so the window never changes mode inside its own key
// callback. The request is a flag, so two F11 presses in one poll toggle once.
void DesktopWindow::applyPendingToggle() {
  if (!toggleRequested_) return;
  toggleRequested_ = false;
  setFullscreen(!fullscreen());
}

// GLFW ties a monitor to a window only while it is full screen, so the mode is asked for here and
// not stored separately.
bool DesktopWindow::fullscreen() const { return glfwGetWindowMonitor(window_) != nullptr; }

void DesktopWindow::setFullscreen(bool on) {
  if (on == fullscreen()) return;
  if (!on) {
    glfwSetWindowMonitor(window_, nullptr, windowedX_, windowedY_, windowedWidth_, windowedHeight_, GLFW_DONT_CARE);
    return;
  }
  // The monitor holding the window's centre; the primary one when none does.
  int x = 0, y = 0, w = 0, h = 0;
  glfwGetWindowPos(window_, &x, &y);
  glfwGetWindowSize(window_, &w, &h);
  GLFWmonitor* target = glfwGetPrimaryMonitor();
  int count = 0;
  GLFWmonitor** monitors = glfwGetMonitors(&count);
  // Bounds are half-open, so a centre on the edge between two side-by-side monitors belongs to
  // just one. A window at x 1800 and 400 wide has its centre at 2000, which falls on a monitor
  // starting at 1920.
  for (int i = 0; i < count; ++i) {
    int mx = 0, my = 0;
    glfwGetMonitorPos(monitors[i], &mx, &my);
    const GLFWvidmode* mode = glfwGetVideoMode(monitors[i]);
    if (mode && x + w / 2 >= mx && x + w / 2 < mx + mode->width && y + h / 2 >= my && y + h / 2 < my + mode->height)
      target = monitors[i];
  }
  const GLFWvidmode* mode = target ? glfwGetVideoMode(target) : nullptr;
  // With no monitor or no video mode to copy, the window stays as it is.
  if (!mode) return;
  glfwSetWindowMonitor(window_, target, 0, 0, mode->width, mode->height, mode->refreshRate);
}

// Images whose byte count does not match their size are skipped: a 32 pixel one needs 32 * 32 * 4
// = 4096 bytes. The GLFW entries only point into `images`, which is enough because GLFW copies the
// pixels during the call. With none left the call is not made, since a count of zero would restore
// the default icon.
void DesktopWindow::setIcon(const std::vector<IconImage>& images) {
  std::vector<GLFWimage> glfwImages;
  for (const IconImage& image : images)
    if (image.size > 0 && image.rgba.size() == static_cast<size_t>(image.size) * image.size * 4)
      glfwImages.push_back({image.size, image.size, const_cast<unsigned char*>(image.rgba.data())});
  if (!glfwImages.empty()) glfwSetWindowIcon(window_, static_cast<int>(glfwImages.size()), glfwImages.data());
}
void DesktopWindow::swapBuffers() { glfwSwapBuffers(window_); }
void DesktopWindow::setSwapInterval(int interval) { glfwSwapInterval(interval); }

// A window that is not full screen has no monitor in GLFW's terms, so the primary one's rate
// stands in.
int DesktopWindow::refreshRate() const {
  GLFWmonitor* monitor = glfwGetWindowMonitor(window_);
  if (!monitor) monitor = glfwGetPrimaryMonitor();
  const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
  return mode && mode->refreshRate > 0 ? mode->refreshRate : 60;
}

// Scales first, then flips y. With an 800 x 600 window on a 1600 x 1200 framebuffer, the cursor at
// (100, 50) becomes (200, 1100). A zero window size uses a scale of 1 to avoid dividing by zero.
Vec2 DesktopWindow::toFramebuffer(double x, double y) const {
  int ww = 0, wh = 0;
  glfwGetWindowSize(window_, &ww, &wh);
  // The window counts from the top in screen units; the framebuffer may hold more pixels.
  float sx = ww > 0 ? static_cast<float>(framebufferWidth_) / static_cast<float>(ww) : 1.0f;
  float sy = wh > 0 ? static_cast<float>(framebufferHeight_) / static_cast<float>(wh) : 1.0f;
  return Vec2(static_cast<float>(x) * sx, static_cast<float>(framebufferHeight_) - static_cast<float>(y) * sy);
}

InputFeed DesktopWindow::takeFeed() {
  InputFeed feed;
  double x = 0, y = 0;
  glfwGetCursorPos(window_, &x, &y);
  feed.mousePosition = toFramebuffer(x, y);
  feed.mouseButtons = buttons_;
  feed.wheel = wheel_;
  feed.keysDown.assign(keysDown_.begin(), keysDown_.end());
  // Must follow the assign above, which replaces the whole list and would discard the gamepads'
  // keys.
  addGamepads(feed.keysDown);
  feed.typedText = std::move(typed_);
  feed.keysPressed = std::move(keysPressed_);
  feed.mouseButtonsPressed = buttonsPressed_;
  feed.touchSupported = false;
  feed.screenSize = Vec2(static_cast<float>(framebufferWidth_), static_cast<float>(framebufferHeight_));
  // The system's scale for this monitor (a high-density laptop says 1.5 or 2): the interface
  // keeps its size in dp, so it is as large on the hand's scale there as anywhere.
  float scaleX = 1.0f, scaleY = 1.0f;
  glfwGetWindowContentScale(window_, &scaleX, &scaleY);
  feed.screenScale = scaleY > 0.0f ? scaleY : 1.0f;
  // Only what counts once is reset; keysDown_ and buttons_ keep describing what is still held. The
  // moved-from containers are cleared because a move leaves their contents unspecified.
  wheel_ = 0.0f;
  typed_.clear();
  keysPressed_.clear();
  buttonsPressed_ = {};
  return feed;
}

}  // namespace railhead
