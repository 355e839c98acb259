#pragma once
#include <string>

#include "platform/scene/EngineSystem.h"

namespace railhead {

class TextTable;

// The page carries only the English texts; another language's are fetched from beside the page
// (texts/<code>.json) the first time the player's language asks for them: the device's on a
// first visit, the settings' afterwards. They are kept in this build's offline copy, so the
// language plays offline from then on. The game reads English until they arrive.
class LanguageFetch final : public EngineSystem {
 public:
  // `folder` is where the text table reads its files.
  LanguageFetch(TextTable& texts, std::string folder) : texts_(texts), folder_(std::move(folder)) {}
  void endFrame(Scene& scene) override;

 private:
  TextTable& texts_;
  std::string folder_;
  std::string asked_;  // the language fetched last
  bool waiting_ = false;
};

}  // namespace railhead
