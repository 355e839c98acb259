#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Callable.h"

namespace railhead {

// The analytics service: named custom events go to every sink (a JSON-lines file on the
// desktop, the browser console, the simulator trace). A sink that cannot deliver returns the
// reason; send() reports the first such reason and still offers the event to the others.
class Analytics {
 public:
  using Sink = Callable<std::optional<std::string>(std::string_view eventName)>;
  static std::optional<std::string> send(std::string_view eventName);
  static int addSink(Sink sink);
  // A sink the host program sets aside for when the game starts the service (initialize());
  // its token is the one it will be known by.
  static int configure(Sink sink);
  // Starts the service: the configured sinks join. The game starts it from every scene that has
  // an AnalyticsStarter; starting it again adds nothing twice.
  static void initialize();
  // Removes a sink, added or only configured.
  static void removeSink(int token);
};

}  // namespace railhead
