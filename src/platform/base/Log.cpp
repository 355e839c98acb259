/*
 * Echoes each line to stderr while echo is on, then raises it to the subscribed sinks; one
 * process-wide state holds both.
 */
#include "platform/base/Log.h"

#include <cstdio>

#include "platform/base/Subscribers.h"

namespace railhead {
namespace {
struct LogState {
  Subscribers<void(LogLevel, std::string_view)> sinks;
  bool echo = true;
};
// Built on first use, so a line logged during another file's static initialisation finds it ready.
LogState& state() {
  static LogState s;
  return s;
}
}  // namespace

void Log::write(LogLevel level, std::string_view line) {
  auto& s = state();
  if (s.echo) {
    const char* prefix = level == LogLevel::Info ? "" : level == LogLevel::Warning ? "warning: " : "error: ";
    // A string_view need not end in a null character, so its length is passed as the precision.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
  }
  s.sinks.raise(level, line);
}

int Log::addSink(Sink sink) { return state().sinks.subscribe(std::move(sink)); }

void Log::removeSink(int token) { state().sinks.unsubscribe(token); }

void Log::setConsoleEcho(bool on) { state().echo = on; }

}  // namespace railhead
