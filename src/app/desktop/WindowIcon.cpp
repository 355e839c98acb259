/*
 * Loads the installed application icon in several sizes for DesktopWindow::setIcon, taking what it
 * finds in the icons folder beside the assets folder and warning when that yields nothing.
 */
#include "app/desktop/WindowIcon.h"

#include <stb/stb_image.h>

#include <filesystem>

#include "platform/base/Log.h"
#include "platform/base/ProgramFiles.h"

namespace railhead {

std::vector<DesktopWindow::IconImage> loadWindowIcons() {
  std::vector<DesktopWindow::IconImage> images;
  std::string assets = installedAssetsFolder();
  if (assets.empty()) return images;
  std::filesystem::path hicolor = std::filesystem::path(assets).parent_path() / "icons" / "hicolor";
  for (int size : {32, 48, 64, 128}) {
    std::string path = (hicolor / (std::to_string(size) + "x" + std::to_string(size)) / "apps" / "railhead.png").string();
    int w = 0, h = 0, channels = 0;
    // The last argument forces four channels whatever the file holds, so the buffer is w * h * 4
    // bytes. It is copied before being freed.
    stbi_uc* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!pixels) continue;
    if (w == size && h == size) images.push_back({size, std::vector<uint8_t>(pixels, pixels + w * h * 4)});
    stbi_image_free(pixels);
  }
  if (images.empty()) logWarning("window icon: no picture under " + hicolor.string());
  return images;
}

}  // namespace railhead
