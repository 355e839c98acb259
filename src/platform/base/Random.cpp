/*
 * Spreads a seed over two state words; integer and float draws then advance the same sequence.
 */
#include "platform/base/Random.h"

namespace railhead {

namespace {
uint64_t splitmix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

void Random::reseed(uint64_t seed) {
  // Mixing keeps seed 0 from leaving both words zero, a state that yields only zeros.
  state_[0] = splitmix(seed);
  state_[1] = splitmix(seed);
}

uint64_t Random::next() {
  // xorshift128+
  uint64_t s1 = state_[0];
  const uint64_t s0 = state_[1];
  state_[0] = s0;
  s1 ^= s1 << 23;
  state_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
  return state_[1] + s0;
}

int Random::range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened first, since the span can exceed int. For range(-5, 5) the span is 10, and a draw of
  // 23 gives -2.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<int64_t>(next() % span));
}

float Random::range(float min, float max) {
  // 53 bits fit a double exactly, so unit stays below 1.
  double unit = static_cast<double>(next() >> 11) / static_cast<double>(1ull << 53);
  return static_cast<float>(min + (max - min) * unit);
}

}  // namespace railhead
