#pragma once
#include <string>

#include "platform/scene/Component.h"

namespace railhead {

class Text;

// Types `originalTxt` into the label on its object, one character every 0.125 s of game time,
// starting again from an empty label each time the object is shown. Typing halts while the game
// is paused and stops when the object is hidden.
class UITextTypeWriter final : public Component {
 public:
  Text* txt = nullptr;
  std::string originalTxt;
  std::string story;  // the text of the current typing pass

  void onCreate() override;
  void onEnable() override;
  void onStart() override;

 private:
  Routine PlayText();
};

}  // namespace railhead
