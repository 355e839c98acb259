#pragma once
#include <string>

namespace railhead {

// Pictures (F9) on the web: the browser's file system is memory that dies with the tab, so a
// saved picture is offered as a download under the file's own name, and the file goes.
bool offerPictureAsDownload(const std::string& path, std::string& error);

}  // namespace railhead
