#pragma once
#include <cstdint>
#include <utility>

#include "platform/scenefile/FieldCodec.h"

namespace railhead {

// The shape of a tween's progress over its duration. Scene files name them as written here.
enum class Ease : uint8_t {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// The ease of a tween that is given none: a quick start that settles gently, which suits panels
// and buttons sliding into place.
constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for linear progress t in [0, 1]; 0 maps to 0 and 1 to 1 (Back and Elastic
// overshoot in between).
float applyEase(Ease ease, float t);

template <>
struct EnumNames<Ease> {
  static constexpr std::pair<Ease, const char*> values[] = {
      {Ease::Linear, "Linear"},
      {Ease::InSine, "InSine"},         {Ease::OutSine, "OutSine"},       {Ease::InOutSine, "InOutSine"},
      {Ease::InQuad, "InQuad"},         {Ease::OutQuad, "OutQuad"},       {Ease::InOutQuad, "InOutQuad"},
      {Ease::InCubic, "InCubic"},       {Ease::OutCubic, "OutCubic"},     {Ease::InOutCubic, "InOutCubic"},
      {Ease::InQuart, "InQuart"},       {Ease::OutQuart, "OutQuart"},     {Ease::InOutQuart, "InOutQuart"},
      {Ease::InQuint, "InQuint"},       {Ease::OutQuint, "OutQuint"},     {Ease::InOutQuint, "InOutQuint"},
      {Ease::InExpo, "InExpo"},         {Ease::OutExpo, "OutExpo"},       {Ease::InOutExpo, "InOutExpo"},
      {Ease::InCirc, "InCirc"},         {Ease::OutCirc, "OutCirc"},       {Ease::InOutCirc, "InOutCirc"},
      {Ease::InBack, "InBack"},         {Ease::OutBack, "OutBack"},       {Ease::InOutBack, "InOutBack"},
      {Ease::InElastic, "InElastic"},   {Ease::OutElastic, "OutElastic"}, {Ease::InOutElastic, "InOutElastic"},
      {Ease::InBounce, "InBounce"},     {Ease::OutBounce, "OutBounce"},   {Ease::InOutBounce, "InOutBounce"},
  };
};

}  // namespace railhead
