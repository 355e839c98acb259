/*
 * Reads a frame back from GL and saves it as a PNG, with both steps sharing one tightly packed
 * RGBA layout.
 */
#include "render/FrameCapture.h"

#include <stb/stb_image_write.h>

#include "render/Gl.h"

namespace railhead {

void readFramebuffer(int width, int height, std::vector<uint8_t>& rgba) {
  rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  // Larger alignments can pad rows: with 8, a width of 3 would take 16 bytes a row instead of the
  // 12 allotted.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
}

bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba, std::string& error) {
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    error = "no picture to save as " + path;
    return false;
  }
  // The flip flag is global in stb and stays set for later image writes.
  stbi_flip_vertically_on_write(1);
  if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace railhead
