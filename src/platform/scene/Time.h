#pragma once
#include <cstdint>

namespace railhead {

// The one global clock. Scaled values follow timeScale (0 paused, 0.5 slowed, 2 fast); real
// values never do. Times are doubles so that long runs keep millisecond precision.
struct Time {
  float timeScale = 1.0f;
  float deltaTime = 0.0f;          // scaled seconds this frame
  float unscaledDeltaTime = 0.0f;  // real seconds this frame
  double time = 0.0;               // scaled seconds since start
  double unscaledTime = 0.0;       // real seconds since start
  uint64_t frameCount = 0;         // frames since start, this one included
  static constexpr float fixedDeltaTime = 0.02f;  // one physics step, in scaled seconds
  int targetFrameRate = -1;        // -1: no cap; honoured by the window loop
};

}  // namespace railhead
