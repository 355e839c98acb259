/*
 * Ties an image's fields, and the names of its two enums, to what a scene file writes for them.
 */
#include "platform/ui/Image.h"

#include "platform/scenefile/Registry.h"

namespace railhead {

// Both name tables stand ahead of the registration, because a template specialisation has to be
// declared before the first use that would instantiate it. An enumerator added later needs its own
// entry to have a name.
template <>
struct EnumNames<ImageType> {
  static constexpr std::pair<ImageType, const char*> values[] = {{ImageType::Simple, "Simple"},
                                                                 {ImageType::Filled, "Filled"}};
};
template <>
struct EnumNames<FillMethod> {
  static constexpr std::pair<FillMethod, const char*> values[] = {
      {FillMethod::Horizontal, "Horizontal"}, {FillMethod::Vertical, "Vertical"}, {FillMethod::Radial, "Radial"}};
};

RAILHEAD_COMPONENT(Image) {
  c.field("color", &Image::color)
      .field("raycastTarget", &Image::raycastTarget)
      .field("sprite", &Image::sprite)
      // "type" names the component in a scene file, so the image's kind goes by another name.
      .field("imageType", &Image::type)
      .field("fillMethod", &Image::fillMethod)
      .field("fillAmount", &Image::fillAmount)
      .field("cornerRadius", &Image::cornerRadius);
}

}  // namespace railhead
