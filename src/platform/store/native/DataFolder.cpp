#include "platform/store/native/DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/base/Log.h"

namespace railhead {

namespace {
std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}
}  // namespace

std::string dataFolder() {
  std::filesystem::path folder;
  std::string xdg = env("XDG_DATA_HOME");
  if (std::string own = env("RAILHEAD_DATA_DIR"); !own.empty())
    folder = own;
  else if (!xdg.empty() && std::filesystem::path(xdg).is_absolute())  // a relative one is to be ignored
    folder = std::filesystem::path(xdg) / "railhead";
  else if (std::string home = env("HOME"); !home.empty())
    folder = std::filesystem::path(home) / ".local" / "share" / "railhead";
  else {
    folder = std::filesystem::temp_directory_path() / "railhead";
    logWarning("HOME is not set; saved data goes to " + folder.string());
  }
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // Opening the store there reports the failure with its file name; the folder is named here.
  if (ec) logError("cannot create the data folder " + folder.string() + ": " + ec.message());
  return folder.string();
}

}  // namespace railhead
