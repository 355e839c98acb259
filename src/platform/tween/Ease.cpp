/*
 * Maps a tween's linear progress to its eased progress. Each family of curves is written once,
 * mostly as its ease-in, and the out and in-out shapes are derived from that by mirroring.
 * applyEase settles both ends first, so the formulas run only strictly between 0 and 1, then picks
 * the curve by its enumerator.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace railhead {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;          // overshoot of the Back eases (about 10%)
// inOut halves the curve it is given, and its overshoot with it; the larger factor dips about 20%,
// which halves back to about 10%.
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas that meet at height 1. The comma shifts t to its arc's centre before squaring: t
// = 1.5 / 2.75 becomes 0 and gives 0.75, the low point of the second arc.
float outBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) return t -= 1.5f / d, n * t * t + 0.75f;
  if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
  return t -= 2.625f / d, n * t * t + 0.984375f;
}

// Mirrors an ease-in into the matching in-out shape.
template <class In>
float inOut(float t, In in) {
  // Both halves meet at 0.5 because in(1) is 1. With a square, t = 0.75 gives 1 - 0.25 / 2 =
  // 0.875.
  return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f;
}
}  // namespace

float applyEase(Ease ease, float t) {
  // Exact ends matter: expo(0) would give 2^-10, not 0, and circ takes a root that turns negative
  // beyond 1.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  auto power = [](int n) {
    return [n](float x) {
      float p = x;
      for (int i = 1; i < n; ++i) p *= x;
      return p;
    };
  };
  // Turns an ease-in end for end: with a square, t = 0.25 gives 1 - 0.5625 = 0.4375.
  auto out = [t](auto in) { return 1.0f - in(1.0f - t); };
  auto sine = [](float x) { return 1.0f - std::cos(x * kPi / 2.0f); };
  auto expo = [](float x) { return std::pow(2.0f, 10.0f * x - 10.0f); };
  auto circ = [](float x) { return 1.0f - std::sqrt(1.0f - x * x); };
  auto back = [](float x) { return (kBack + 1.0f) * x * x * x - kBack * x * x; };
  auto backInOut = [](float x) { return x * x * ((kBackInOut + 1.0f) * x - kBackInOut); };
  auto elastic = [](float x) { return -std::pow(2.0f, 10.0f * x - 10.0f) * std::sin((x * 10.0f - 10.75f) * 2.0f * kPi / 3.0f); };
  auto bounce = [](float x) { return 1.0f - outBounce(1.0f - x); };
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return sine(t);
    case Ease::OutSine: return out(sine);
    case Ease::InOutSine: return inOut(t, sine);
    case Ease::InQuad: return power(2)(t);
    case Ease::OutQuad: return out(power(2));
    case Ease::InOutQuad: return inOut(t, power(2));
    case Ease::InCubic: return power(3)(t);
    case Ease::OutCubic: return out(power(3));
    case Ease::InOutCubic: return inOut(t, power(3));
    case Ease::InQuart: return power(4)(t);
    case Ease::OutQuart: return out(power(4));
    case Ease::InOutQuart: return inOut(t, power(4));
    case Ease::InQuint: return power(5)(t);
    case Ease::OutQuint: return out(power(5));
    case Ease::InOutQuint: return inOut(t, power(5));
    case Ease::InExpo: return expo(t);
    case Ease::OutExpo: return out(expo);
    case Ease::InOutExpo: return inOut(t, expo);
    case Ease::InCirc: return circ(t);
    case Ease::OutCirc: return out(circ);
    case Ease::InOutCirc: return inOut(t, circ);
    case Ease::InBack: return back(t);
    case Ease::OutBack: return out(back);
    case Ease::InOutBack: return inOut(t, backInOut);
    case Ease::InElastic: return elastic(t);
    case Ease::OutElastic: return out(elastic);
    case Ease::InOutElastic: return inOut(t, elastic);
    case Ease::InBounce: return bounce(t);
    case Ease::OutBounce: return outBounce(t);
    case Ease::InOutBounce: return inOut(t, bounce);
  }
  // A value that matches no enumerator moves linearly.
  return t;
}

}  // namespace railhead
