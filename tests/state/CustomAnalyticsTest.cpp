/*
 * Sends event names through CustomAnalytics while one sink records what was sent and another what
 * was logged. Each case expects exactly one sent name and one log line, which carries the sink's
 * error in place of the name if it returned one.
 */
#include "state/CustomAnalytics.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/services/Analytics.h"

namespace railhead {
namespace {

TEST(CustomAnalytics, SendsWithUnderscoresAndLogsTheOutcome) {
  struct Case {
    const char* name;
    std::optional<std::string> sinkError;
    const char* sent;
    const char* logged;
  };
  const Case cases[] = {
      {"L_S_3", std::nullopt, "L_S_3", "Analytics: L_S_3"},
      {"Level start  3 ", std::nullopt, "Level_start__3_", "Analytics: Level_start__3_"},
      {"L C 25", std::string("offline"), "L_C_25", "Analytics: Error in Analytics: offline"},
  };
  Log::setConsoleEcho(false);
  for (const Case& c : cases) {
    std::vector<std::string> sent, logged;
    int sink = Analytics::addSink([&](std::string_view name) {
      sent.emplace_back(name);
      return c.sinkError;
    });
    int logSink = Log::addSink([&](LogLevel, std::string_view line) { logged.emplace_back(line); });
    CustomAnalytics::eventMessage(c.name);
    // Both sinks refer to this iteration's locals and must not outlive it.
    Analytics::removeSink(sink);
    Log::removeSink(logSink);
    EXPECT_EQ(sent, std::vector<std::string>{c.sent}) << c.name;
    EXPECT_EQ(logged, std::vector<std::string>{c.logged}) << c.name;
  }
}

}  // namespace
}  // namespace railhead
