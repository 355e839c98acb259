/*
 * Sinks sit in one of two places: the live ones that send() calls, and the configured ones that
 * wait until initialize() moves them over under the same token.
 */
#include "platform/services/Analytics.h"

#include <map>

#include "platform/base/Subscribers.h"

namespace railhead {

namespace {
struct Sinks {
  Subscribers<std::optional<std::string>(std::string_view)> live;
  std::map<int, Analytics::Sink> configured;  // waiting for initialize(), under tokens of `live`
};
Sinks& sinks() {
  // Built on first use, so static objects elsewhere may add sinks during their own construction.
  static Sinks s;
  return s;
}
}  // namespace

std::optional<std::string> Analytics::send(std::string_view eventName) {
  std::optional<std::string> firstError;
  sinks().live.each([&](const Sink& sink) {
    auto error = sink(eventName);
    if (error && !firstError) firstError = std::move(error);
  });
  return firstError;
}

int Analytics::addSink(Sink sink) { return sinks().live.subscribe(std::move(sink)); }

int Analytics::configure(Sink sink) {
  int token = sinks().live.reserve();
  sinks().configured.emplace(token, std::move(sink));
  return token;
}

void Analytics::initialize() {
  for (auto& [token, sink] : sinks().configured) sinks().live.subscribeAs(token, std::move(sink));
  // Without this, a second initialize() would subscribe the moved-from sinks again.
  sinks().configured.clear();
}

void Analytics::removeSink(int token) {
  // A token doesn't tell whether initialize() has run, so both places are tried.
  sinks().live.unsubscribe(token);
  sinks().configured.erase(token);
}

}  // namespace railhead
