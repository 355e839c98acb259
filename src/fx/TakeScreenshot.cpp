/*
 * On an F9 press, makes sure the folder exists, finds a free numbered name and captures the screen
 * into it; a failure is logged and the game goes on.
 */
#include "fx/TakeScreenshot.h"

#include <filesystem>
#include <system_error>

#include "platform/input/Input.h"
#include "platform/media/ScreenCapture.h"
#include "platform/scene/Engine.h"
#include "platform/base/Log.h"
#include "platform/scenefile/Registry.h"
#ifndef __EMSCRIPTEN__
#include "platform/store/native/DataFolder.h"
#endif

namespace railhead {

std::string TakeScreenshot::folder() {
#ifdef __EMSCRIPTEN__
  // The browser has no data folder; pictures stay in the page's own file system.
  return "/screenshots";
#else
  return (std::filesystem::path(dataFolder()) / "screenshots").string();
#endif
}

void TakeScreenshot::update() {
  Input* input = engine().system<Input>();
  if (!input || !input->getKeyDown("f9")) return;
  std::filesystem::path dir = folder();
  std::error_code ec;
  // With an error code a failure is reported in ec instead of thrown, and a folder that already
  // exists is no error.
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    logWarning("no screenshot: cannot create " + dir.string() + ": " + ec.message());
    return;
  }
  std::filesystem::path file;
  do {
    // Counts up before testing: from 0, with screenshot1.png and screenshot2.png present, it
    // settles on 3.
    ++screenshotCount;
    file = dir / ("screenshot" + std::to_string(screenshotCount) + ".png");
  } while (std::filesystem::exists(file, ec));
  std::string error;
  if (!ScreenCapture::capture(engine(), file.string(), error)) logWarning("no screenshot " + file.string() + ": " + error);
}

RAILHEAD_COMPONENT(TakeScreenshot) { c.field("screenshotCount", &TakeScreenshot::screenshotCount); }

}  // namespace railhead
