/*
 * Ties the label component and its alignment names to the scene-file registry, so a scene can set
 * each field listed here by its string name.
 */
#include "platform/ui/Text.h"

#include "platform/scenefile/Registry.h"

namespace railhead {

template <>
struct EnumNames<TextAlignment> {
  // The names are plain strings beside the enumerators, so a new alignment needs a row of its own
  // here too.
  static constexpr std::pair<TextAlignment, const char*> values[] = {
      {TextAlignment::UpperLeft, "UpperLeft"},     {TextAlignment::UpperCenter, "UpperCenter"},
      {TextAlignment::UpperRight, "UpperRight"},   {TextAlignment::MiddleLeft, "MiddleLeft"},
      {TextAlignment::MiddleCenter, "MiddleCenter"}, {TextAlignment::MiddleRight, "MiddleRight"},
      {TextAlignment::LowerLeft, "LowerLeft"},     {TextAlignment::LowerCenter, "LowerCenter"},
      {TextAlignment::LowerRight, "LowerRight"}};
};

RAILHEAD_COMPONENT(Text) {
  c.field("text", &Text::text)
      .field("key", &Text::key)
      .field("args", &Text::args)
      .field("fontSize", &Text::fontSize)
      .field("color", &Text::color)
      .field("alignment", &Text::alignment)
      .field("raycastTarget", &Text::raycastTarget);
}

}  // namespace railhead
