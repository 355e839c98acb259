#include "platform/services/Analytics.h"

#include <map>

namespace railhead {

namespace {
struct Sinks {
  std::map<int, Analytics::Sink> byToken;
  std::map<int, Analytics::Sink> configured;  // waiting for initialize()
  int next = 1;
};
Sinks& sinks() {
  static Sinks s;
  return s;
}
}  // namespace

std::optional<std::string> Analytics::send(std::string_view eventName) {
  std::optional<std::string> firstError;
  auto copy = sinks().byToken;
  for (auto& [token, sink] : copy) {
    auto error = sink(eventName);
    if (error && !firstError) firstError = std::move(error);
  }
  return firstError;
}

int Analytics::addSink(Sink sink) {
  int token = sinks().next++;
  sinks().byToken.emplace(token, std::move(sink));
  return token;
}

int Analytics::configure(Sink sink) {
  int token = sinks().next++;
  sinks().configured.emplace(token, std::move(sink));
  return token;
}

void Analytics::initialize() {
  sinks().byToken.merge(sinks().configured);
  sinks().configured.clear();
}

void Analytics::removeSink(int token) {
  sinks().byToken.erase(token);
  sinks().configured.erase(token);
}

}  // namespace railhead
