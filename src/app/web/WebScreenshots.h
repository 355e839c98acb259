#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/media/ScreenCapture.h"

namespace railhead {

// Pictures (F9) on the web: the browser's file system is memory that dies with the tab, so the
// picture is offered as a download under the file's own name instead.
class WebScreenshots final : public ScreenCapture::Backend {
 public:
  // Draws the current frame and reads it back: its size and RGBA pixels, bottom row first.
  using Grab = std::function<void(int& width, int& height, std::vector<uint8_t>& rgba)>;

  explicit WebScreenshots(Grab grab) : grab_(std::move(grab)) {}
  bool capture(const std::string& path, std::string& error) override;

 private:
  Grab grab_;
  std::vector<uint8_t> pixels_;
};

}  // namespace railhead
