/*
 * Grabs a frame's pixels, encodes them as PNG through a temporary file, then reads that back and
 * passes the bytes to the page's download.
 */
#include "app/web/WebScreenshots.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/web/PageBridge.h"
#include "render/FrameCapture.h"

namespace railhead {

bool WebScreenshots::capture(const std::string& path, std::string& error) {
  int width = 0, height = 0;
  grab_(width, height, pixels_);
  if (!writePng(path, width, height, pixels_, error)) return false;
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> png((std::istreambuf_iterator<char>(in)), {});
  // Removed before the check, so the file goes whether or not the reading worked.
  std::remove(path.c_str());
  if (png.empty()) {
    error = "the picture could not be read back";
    return false;
  }
  page::download(std::filesystem::path(path).filename().string(), png, "image/png");
  return true;
}

}  // namespace railhead
