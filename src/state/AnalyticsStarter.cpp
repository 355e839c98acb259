/*
 * Initialises analytics from onStart(), so it happens when this component is started.
 */
#include "state/AnalyticsStarter.h"

#include "platform/scenefile/Registry.h"
#include "platform/services/Analytics.h"

namespace railhead {

void AnalyticsStarter::onStart() { Analytics::initialize(); }

RAILHEAD_COMPONENT(AnalyticsStarter) {}

}  // namespace railhead
