#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scenefile/Action.h"

namespace railhead {

// Runs `calls` each time its object is shown: a wreck that appears at a crash jolts the camera
// once, however often the crash is reported after.
class WhenShown final : public Component {
 public:
  std::vector<Action> calls;

  void onEnable() override;
};

}  // namespace railhead
