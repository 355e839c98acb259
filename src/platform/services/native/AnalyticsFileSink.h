#pragma once
#include <cstdio>
#include <string>

namespace railhead {

// The desktop's analytics record: one JSON line per event ({"time": UTC with milliseconds,
// "event": name}) appended to a file in the data folder, flushed as it is written so that a
// crash keeps every event sent before it. Receives events once the game starts the
// service (a scene's AnalyticsStarter), for as long as it lives.
class AnalyticsFileSink {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  explicit AnalyticsFileSink(const std::string& path);
  ~AnalyticsFileSink();
  AnalyticsFileSink(const AnalyticsFileSink&) = delete;
  AnalyticsFileSink& operator=(const AnalyticsFileSink&) = delete;

 private:
  std::string path_;
  std::FILE* file_ = nullptr;
  int token_ = 0;
};

}  // namespace railhead
