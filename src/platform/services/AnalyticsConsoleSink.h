#pragma once

namespace railhead {

// The web build's analytics record: each event as one line on the console (the browser's
// console receives the page's standard output). Receives events once the game starts the
// service (a scene's AnalyticsStarter), for as long as it lives.
class AnalyticsConsoleSink {
 public:
  AnalyticsConsoleSink();
  ~AnalyticsConsoleSink();
  AnalyticsConsoleSink(const AnalyticsConsoleSink&) = delete;
  AnalyticsConsoleSink& operator=(const AnalyticsConsoleSink&) = delete;

 private:
  int token_ = 0;
};

}  // namespace railhead
