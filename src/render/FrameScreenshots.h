#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Callable.h"
#include "platform/media/ScreenCapture.h"

namespace railhead {

// Screenshots of what the renderer draws. A picture is asked for in the middle of a frame, when
// the screen still holds the last one (or nothing, after a swap); so the backend draws the scene
// as it stands at that moment, reads it back and saves it at once, and the answer is honest.
class FrameScreenshots final : public ScreenCapture::Backend {
 public:
  // Draws the current frame and reads it back: its size and RGBA pixels, bottom row first.
  using Grab = Callable<void(int& width, int& height, std::vector<uint8_t>& rgba)>;
  // Where the saved file goes next (the browser offers it as a download); false with the reason
  // when it could not. Without one the file stays where it was written.
  using Deliver = Callable<bool(const std::string& path, std::string& error)>;

  explicit FrameScreenshots(Grab grab, Deliver deliver = {}) : grab_(std::move(grab)), deliver_(std::move(deliver)) {}
  bool capture(const std::string& path, std::string& error) override;

 private:
  Grab grab_;
  Deliver deliver_;
  std::vector<uint8_t> pixels_;
};

}  // namespace railhead
