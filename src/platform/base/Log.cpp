#include "platform/base/Log.h"

#include <cstdio>
#include <map>

namespace railhead {
namespace {
struct LogState {
  std::map<int, Log::Sink> sinks;
  int nextToken = 1;
  bool echo = true;
};
LogState& state() {
  static LogState s;
  return s;
}
}  // namespace

void Log::write(LogLevel level, std::string_view line) {
  auto& s = state();
  if (s.echo) {
    const char* prefix = level == LogLevel::Info ? "" : level == LogLevel::Warning ? "warning: " : "error: ";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
  }
  // Copy first: a sink may add or remove sinks while it runs.
  auto sinks = s.sinks;
  for (auto& [token, sink] : sinks) sink(level, line);
}

int Log::addSink(Sink sink) {
  auto& s = state();
  int token = s.nextToken++;
  s.sinks.emplace(token, std::move(sink));
  return token;
}

void Log::removeSink(int token) { state().sinks.erase(token); }

void Log::setConsoleEcho(bool on) { state().echo = on; }

}  // namespace railhead
