#include "fx/UITextTypeWriter.h"

#include "platform/scenefile/Registry.h"
#include "platform/ui/Text.h"

namespace railhead {

namespace {
constexpr double kSecondsPerCharacter = 0.125;

// Bytes of the UTF-8 character that starts with `lead` (a name with accents must not show half
// a letter, nor take two beats for one).
size_t characterLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}
}  // namespace

void UITextTypeWriter::onCreate() { txt = get<Text>(); }

void UITextTypeWriter::onStart() { txt = get<Text>(); }

void UITextTypeWriter::onEnable() {
  story = originalTxt;
  if (txt) txt->text.clear();
  start(PlayText());
}

Routine UITextTypeWriter::PlayText() {
  const std::string text = story;
  for (size_t at = 0; at < text.size();) {
    size_t length = characterLength(static_cast<unsigned char>(text[at]));
    if (txt) txt->text += text.substr(at, length);
    at += length;
    co_await seconds(kSecondsPerCharacter);
  }
}

RAILHEAD_COMPONENT(UITextTypeWriter) {
  c.field("txt", &UITextTypeWriter::txt)
      .field("originalTxt", &UITextTypeWriter::originalTxt)
      .field("story", &UITextTypeWriter::story);
}

}  // namespace railhead
