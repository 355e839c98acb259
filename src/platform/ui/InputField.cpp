/*
 * Holds the typed value and copies each change to the label. Typing and submitting both go through
 * setText; submit then raises the focus flag itself, because endEdit runs its actions only for a
 * focused field.
 */
#include "platform/ui/InputField.h"

#include "platform/scene/GameObject.h"
#include "platform/scenefile/Registry.h"
#include "platform/ui/Text.h"

namespace railhead {

void InputField::update() {
  bool empty = text.empty() && !focused_;
  if (placeholder && placeholder->activeSelf() != empty) placeholder->setActive(empty);
}

void InputField::setText(std::string value) {
  text = std::move(value);
  if (textComponent) textComponent->text = text;
}

void InputField::submit(std::string value) {
  setText(std::move(value));
  focused_ = true;
  endEdit();
}

void InputField::endEdit() {
  if (!focused_) return;
  // Cleared before the actions run, so they already see the field as unfocused.
  focused_ = false;
  for (Action a : onEndEdit) a();
}

void InputField::type(const std::string& characters, bool backspace) {
  std::string value = text;
  if (backspace && !value.empty()) {
    // Drop one whole UTF-8 character: its continuation bytes and its lead byte.
    size_t end = value.size();
    while (end > 0 && (static_cast<unsigned char>(value[end - 1]) & 0xC0) == 0x80) --end;
    // For "a" and a two-byte character, end stops at 2, just past the lead byte, and erasing from
    // 1 leaves "a".
    value.erase(end > 0 ? end - 1 : 0);
  }
  value += characters;
  if (value != text) setText(std::move(value));
}

RAILHEAD_COMPONENT(InputField) {
  c.field("text", &InputField::text)
      .field("textComponent", &InputField::textComponent)
      .field("placeholder", &InputField::placeholder)
      .field("onEndEdit", &InputField::onEndEdit)
      .op("setText", &InputField::setText)
      .op("submit", &InputField::submit);
}

}  // namespace railhead
