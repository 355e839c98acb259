#pragma once
#include "platform/scene/Component.h"

namespace railhead {

// Starts the analytics service when its scene starts, so the sinks the host program configured
// receive the game's events.
class AnalyticsStarter final : public Component {
 public:
  void onStart() override;
};

}  // namespace railhead
