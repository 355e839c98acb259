/*
 * Locates the game's files from the running executable's own path, or gives fixed answers in the
 * browser.
 */
#include "platform/base/ProgramFiles.h"

#include <filesystem>
#include <system_error>

namespace railhead {

std::string programFolder() {
#ifdef __EMSCRIPTEN__
  return "";
#else
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : self.parent_path().string();
#endif
}

std::string installedAssetsFolder() {
#ifdef __EMSCRIPTEN__
  return "/assets";
#else
  std::filesystem::path program = programFolder();
  if (program.empty()) return "";
  std::error_code error;
  // With the program in /opt/game/bin, /opt/game/share/railhead is tried before
  // /opt/game/bin/share/railhead; a candidate counts only if it holds a scenes folder.
  for (const std::filesystem::path& candidate : {program.parent_path() / "share" / "railhead", program / "share" / "railhead"})
    if (std::filesystem::is_directory(candidate / "scenes", error)) return candidate.lexically_normal().string();
  return "";
#endif
}

}  // namespace railhead
