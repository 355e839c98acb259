/*
 * Sends events through the static Analytics calls and reads back the file a sink writes. The order
 * matters: a sink must exist and Analytics::initialize must have run before an event reaches the
 * file, and events stop when the sink is destroyed. send returns an error only when there is one,
 * so EXPECT_FALSE means no complaint, not that a line was written.
 */
#include "platform/services/native/AnalyticsFileSink.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/services/Analytics.h"
#include "support/TempDir.h"

namespace railhead {
namespace {

// The parser throws on a malformed line, so a broken or half-written one fails the test.
std::vector<nlohmann::json> linesOf(const std::string& path) {
  std::vector<nlohmann::json> out;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
  return out;
}

TEST(AnalyticsFileSink, AppendsOneJsonLinePerEventAcrossRuns) {
  testing::TempDir dir;
  std::string path = dir.file(AnalyticsFileSink::kFileName);
  {
    AnalyticsFileSink sink(path);
    EXPECT_FALSE(Analytics::send("before the game starts the service"));
    Analytics::initialize();
    EXPECT_FALSE(Analytics::send("L_S_3"));
  }
  EXPECT_FALSE(Analytics::send("after the sink has gone"));
  {
    AnalyticsFileSink sink(path);
    Analytics::initialize();
    EXPECT_FALSE(Analytics::send("L_C_\"quoted\""));
  }
  auto lines = linesOf(path);
  // Four events were sent without an error, but the one before initialize and the one without a
  // sink left no line.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["event"], "L_S_3");
  EXPECT_EQ(lines[1]["event"], "L_C_\"quoted\"");
  // The time differs on every run, so only its length of 24 characters is compared.
  EXPECT_EQ(lines[0]["time"].get<std::string>().size(), std::string("2026-01-02T03:04:05.678Z").size());
}

TEST(AnalyticsFileSink, AFileThatCannotBeOpenedIsReportedBySend) {
  Log::setConsoleEcho(false);
  testing::TempDir dir;
  AnalyticsFileSink sink(dir.file("missing-folder/analytics.jsonl"));
  Analytics::initialize();
  auto error = Analytics::send("L_F_0");
  ASSERT_TRUE(error);
  EXPECT_NE(error->find("missing-folder"), std::string::npos);
}

}  // namespace
}  // namespace railhead
