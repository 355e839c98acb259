#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/input/InputFeed.h"

struct GLFWwindow;

namespace railhead {

// The game's window: a GLFW window with an OpenGL ES 3.0 context (4x multisampled where the
// driver offers it), and what the player does to it, gathered between frames. Screen positions
// go out in framebuffer pixels from the bottom-left corner, the input layer's convention.
class DesktopWindow {
 public:
  // Null, with the reason in `error`, when there is no display to open a window on. `width` and
  // `height` are the windowed size in screen units, kept while full screen for coming back.
  static std::unique_ptr<DesktopWindow> open(const std::string& title, int width, int height, bool fullscreen,
                                             std::string& error);
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  bool closeRequested() const;
  // Handles the window system's events since the last call.
  void pollEvents();
  // The same, but first waits up to `seconds` for one (a window in the background idles).
  void waitEvents(double seconds);
  void swapBuffers();
  // Waits for the display between frames (1) or not (0).
  void setSwapInterval(int interval);
  // The refresh rate of the monitor the window is on (the primary one until it is placed), or
  // 60 where the system does not say.
  int refreshRate() const;

  int framebufferWidth() const { return framebufferWidth_; }
  int framebufferHeight() const { return framebufferHeight_; }
  bool focused() const { return focused_; }

  // Full screen on the monitor the window is on (its current video mode), or back to the
  // window as it was; F11 toggles it between two event polls.
  void setFullscreen(bool fullscreen);
  bool fullscreen() const;
  // The size of the window when not full screen, in screen units: what a next start restores.
  int windowedWidth() const { return windowedWidth_; }
  int windowedHeight() const { return windowedHeight_; }
  // The title bar's and task switcher's picture: square RGBA images, several sizes.
  struct IconImage {
    int size = 0;
    std::vector<uint8_t> rgba;
  };
  void setIcon(const std::vector<IconImage>& images);

  // This frame's report for the input layer; the wheel and the typed text count once.
  InputFeed takeFeed();

 private:
  DesktopWindow() = default;
  static DesktopWindow& of(GLFWwindow* w);
  Vec2 toFramebuffer(double x, double y) const;

  void applyPendingToggle();

  GLFWwindow* window_ = nullptr;
  int framebufferWidth_ = 0, framebufferHeight_ = 0;
  int windowedX_ = 0, windowedY_ = 0, windowedWidth_ = 0, windowedHeight_ = 0;
  bool toggleRequested_ = false;
  bool focused_ = true;
  std::multiset<std::string> keysDown_;  // a name two keys share (both enters) stays down until both are up
  std::array<bool, 3> buttons_{};
  // Went down since the last feed, even if already up again (see InputFeed).
  std::vector<std::string> keysPressed_;
  std::array<bool, 3> buttonsPressed_{};
  float wheel_ = 0.0f;
  std::string typed_;
};

}  // namespace railhead
