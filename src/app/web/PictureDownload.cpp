/*
 * Reads a saved picture into memory, deletes the file and hands the bytes to the page as a PNG
 * download.
 */
#include "app/web/PictureDownload.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/web/PageBridge.h"

namespace railhead {

bool offerPictureAsDownload(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> png((std::istreambuf_iterator<char>(in)), {});
  std::remove(path.c_str());
  // A file that would not open also arrives here, as zero bytes.
  if (png.empty()) {
    error = "the picture could not be read back";
    return false;
  }
  page::download(std::filesystem::path(path).filename().string(), png, "image/png");
  return true;
}

}  // namespace railhead
