/*
 * Grabs a frame into a reused buffer, saves it, then delivers it; with no deliverer, saving alone
 * is success.
 */
#include "render/FrameScreenshots.h"

#include "render/FrameCapture.h"

namespace railhead {

bool FrameScreenshots::capture(const std::string& path, std::string& error) {
  int width = 0, height = 0;
  grab_(width, height, pixels_);
  if (!writePng(path, width, height, pixels_, error)) return false;
  return !deliver_ || deliver_(path, error);
}

}  // namespace railhead
