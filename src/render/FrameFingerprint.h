#pragma once
#include <cstddef>
#include <cstdint>

namespace railhead {

// A running 64-bit FNV-1a hash of what a frame draws. Two frames with the same fingerprint put
// the same pixels on the screen, so a host may keep the last picture instead of drawing again
// (an idle menu then costs the CPU and the GPU next to nothing).
class FrameFingerprint {
 public:
  void add(const void* bytes, size_t size) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    for (size_t i = 0; i < size; ++i) hash_ = (hash_ ^ p[i]) * 0x100000001b3ull;
  }
  template <typename T>
  void add(const T& value) {
    add(&value, sizeof value);
  }
  uint64_t value() const { return hash_; }

 private:
  uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace railhead
