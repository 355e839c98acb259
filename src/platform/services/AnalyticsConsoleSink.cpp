/*
 * Registers a configured sink on construction and removes it on destruction.
 */
#include "platform/services/AnalyticsConsoleSink.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/services/Analytics.h"

namespace railhead {

AnalyticsConsoleSink::AnalyticsConsoleSink() {
  token_ = Analytics::configure([](std::string_view eventName) -> std::optional<std::string> {
    // JSON escaping turns a quote or newline inside the name into an escape sequence, so one event
    // stays on one line.
    std::string line = "analytics " + nlohmann::json{{"event", eventName}}.dump() + "\n";
    if (std::fputs(line.c_str(), stdout) < 0) return std::string("console not writable");
    std::fflush(stdout);
    return std::nullopt;
  });
}

AnalyticsConsoleSink::~AnalyticsConsoleSink() { Analytics::removeSink(token_); }

}  // namespace railhead
