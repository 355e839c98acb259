/*
 * Checks that a configured analytics sink receives events only after a scene with a starter has
 * loaded, and that loading a second such scene does not add the sink twice.
 */
#include "state/AnalyticsStarter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/Analytics.h"
#include "support/EngineFixture.h"

namespace railhead {
namespace {

class AnalyticsStart : public ::testing::Test, public testing::EngineFixture {};

TEST_F(AnalyticsStart, ConfiguredSinksJoinOnceWhenAStarterStarts) {
  std::vector<std::string> received;
  int token = Analytics::configure([&](std::string_view name) -> std::optional<std::string> {
    received.emplace_back(name);
    return std::nullopt;
  });
  Analytics::send("before");
  auto withStarter = [](Scene& s) { s.createObject("Analytics").add<AnalyticsStarter>(); };
  load(withStarter);
  Analytics::send("first");
  load(withStarter);  // every scene starts the service again
  Analytics::send("second");
  // The sink writes to a local vector, so it must be gone before the test returns.
  Analytics::removeSink(token);
  EXPECT_EQ(received, (std::vector<std::string>{"first", "second"}));
}

}  // namespace
}  // namespace railhead
