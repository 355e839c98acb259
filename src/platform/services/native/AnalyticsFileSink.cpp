/*
 * Registers a callback with Analytics that stamps an event with the time and appends it to the
 * file. The callback returns an error text on failure and nullopt on success. It captures this, so
 * the destructor removes the sink before closing the file.
 */
#include "platform/services/native/AnalyticsFileSink.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/services/Analytics.h"

namespace railhead {

namespace {
std::string utcNow() {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t seconds = system_clock::to_time_t(now);
  // Keeps only the part below a second: 1234567 ms gives 567.
  auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
  return text;
}
}  // namespace

AnalyticsFileSink::AnalyticsFileSink(const std::string& path) : path_(path) {
  file_ = std::fopen(path.c_str(), "a");
  if (!file_) logWarning("analytics file " + path + " cannot be opened: " + std::strerror(errno));
  token_ = Analytics::configure([this](std::string_view eventName) -> std::optional<std::string> {
    // The sink is registered even when the open failed, so the failure is reported for each event
    // it receives.
    if (!file_) return "analytics file " + path_ + " is not open";
    std::string line = nlohmann::json{{"time", utcNow()}, {"event", eventName}}.dump() + "\n";
    if (std::fputs(line.c_str(), file_) < 0 || std::fflush(file_) != 0)
      return "analytics file " + path_ + " not written: " + std::strerror(errno);
    return std::nullopt;
  });
}

AnalyticsFileSink::~AnalyticsFileSink() {
  Analytics::removeSink(token_);
  if (file_) std::fclose(file_);
}

}  // namespace railhead
