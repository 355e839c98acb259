#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace railhead {

// One synthesised sound: mono 16-bit samples (mono so that the device can place it in 3-D).
// A looping clip is made so that its last sample runs on into its first without a seam.
struct SoundClip {
  static constexpr int kSampleRate = 22050;

  std::string name;
  bool loops = false;
  std::vector<int16_t> samples;

  float seconds() const { return static_cast<float>(samples.size()) / kSampleRate; }
};

}  // namespace railhead
