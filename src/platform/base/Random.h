#pragma once
#include <cstdint>

namespace railhead {

// The engine's one source of random draws. Its own generator and range mapping (not the standard
// library's distributions) so that a seed gives the same draws on every compiler and platform.
class Random {
 public:
  explicit Random(uint64_t seed = 1) { reseed(seed); }
  void reseed(uint64_t seed);

  // Uniform integer in [minInclusive, maxExclusive); returns minInclusive for an empty range.
  int range(int minInclusive, int maxExclusive);
  // Uniform float in [min, max].
  float range(float min, float max);
  uint64_t next();

 private:
  uint64_t state_[2]{};
};

}  // namespace railhead
