#pragma once
#include <string>

#include "platform/scene/Component.h"

namespace railhead {

// Saves a picture of the screen when F9 goes down: screenshot1.png, screenshot2.png, ... in the
// "screenshots" folder of the data folder, skipping names already taken (the count starts
// again with every run).
class TakeScreenshot final : public Component {
 public:
  int screenshotCount = 0;  // the number of the last file name tried

  void update() override;

  // Where the pictures go.
  static std::string folder();
};

}  // namespace railhead
