/*
 * Works on its own copy of the event name, so the caller's text stays unchanged, and turns a
 * failed send into a log line.
 */
#include "state/CustomAnalytics.h"

#include <algorithm>
#include <string>

#include "platform/base/Log.h"
#include "platform/services/Analytics.h"

namespace railhead {

void CustomAnalytics::eventMessage(std::string_view eventName) {
  std::string name(eventName);
  std::replace(name.begin(), name.end(), ' ', '_');
  if (auto error = Analytics::send(name))
    logWarning("Analytics: Error in Analytics: " + *error);
  else
    log("Analytics: " + name);
}

}  // namespace railhead
