/*
 * Turns the log's own console echo off and adds a sink that sends each line to the browser's
 * console.
 */
#include "app/web/ConsoleLog.h"

#include <emscripten/emscripten.h>

#include <string>

#include "platform/base/Log.h"

namespace {

EM_JS(void, consoleWrite, (int level, const char* line), {
  const text = UTF8ToString(line);
  if (level == 2) console.error(text);
  else if (level == 1) console.warn(text);
  else console.log(text);
});

}  // namespace

namespace railhead {

void logToBrowserConsole() {
  Log::setConsoleEcho(false);
  Log::addSink([](LogLevel level, std::string_view line) {
    // The view need not end in a NUL; the copy does.
    consoleWrite(level == LogLevel::Error ? 2 : level == LogLevel::Warning ? 1 : 0, std::string(line).c_str());
  });
}

}  // namespace railhead
