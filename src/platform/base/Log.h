#pragma once
#include <string>
#include <string_view>

#include "platform/base/Callable.h"

namespace railhead {

enum class LogLevel { Info, Warning, Error };

// One process-wide diagnostic log. Game lines ("Collided!", "Analytics: ...") are Info; refused
// input and out-of-range data are Warning or Error. Sinks are the console, the simulator trace,
// the browser console; a sink is added for the lifetime of the returned token.
class Log {
 public:
  using Sink = Callable<void(LogLevel, std::string_view)>;

  static void write(LogLevel level, std::string_view line);
  static int addSink(Sink sink);
  static void removeSink(int token);
  // Whether lines are echoed to stderr when no sink is listening (off in tests and the simulator).
  static void setConsoleEcho(bool on);
};

inline void log(std::string_view line) { Log::write(LogLevel::Info, line); }
inline void logWarning(std::string_view line) { Log::write(LogLevel::Warning, line); }
inline void logError(std::string_view line) { Log::write(LogLevel::Error, line); }

}  // namespace railhead
