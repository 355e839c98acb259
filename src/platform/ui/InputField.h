#pragma once
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scenefile/Action.h"

namespace railhead {

class Text;

// A text field the player types into. `text` is the value typed; `textComponent`, a label
// (usually a child), shows it. A press on the field gives it the keyboard: typed characters
// append, backspace removes the last one, and enter, or a press anywhere else, ends the edit
// and runs `onEndEdit`. `placeholder` (optional, usually a grey label over the field) shows
// while the field is empty and not being typed into, saying what belongs there.
class InputField final : public Component {
 public:
  std::string text;
  Text* textComponent = nullptr;
  GameObject* placeholder = nullptr;
  std::vector<Action> onEndEdit;

  // Sets the value and shows it, without ending an edit.
  void setText(std::string value);
  // As if the player typed `value` and confirmed it: sets it, shows it, runs onEndEdit.
  void submit(std::string value);

  bool focused() const { return focused_; }

  void update() override;

 private:
  friend class UiSystem;
  void focus() { focused_ = true; }
  void endEdit();
  void type(const std::string& characters, bool backspace);

  bool focused_ = false;
};

}  // namespace railhead
