#pragma once
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/scenefile/FieldCodec.h"

namespace railhead {

class Transform;

// One key of a track: a value at a time in seconds from the clip's start.
struct Keyframe {
  float time = 0.0f;
  Vec3 value{0.0f};

  bool operator==(const Keyframe&) const = default;
};

// A named motion of one object: keyframe tracks of its local position, rotation (Euler
// degrees, interpolated as angles so that a 0 -> 360 key spins a full turn) and scale. Values
// between keys are linear; before the first key a track holds its first value, after the last
// its last. An empty track leaves that part of the transform alone.
struct AnimationClip {
  std::string name;
  bool loop = false;
  std::vector<Keyframe> position;
  std::vector<Keyframe> rotation;
  std::vector<Keyframe> scale;

  // The time of the latest key of any track.
  float length() const;
  // Poses the transform at time t (seconds; not wrapped, see Animation for looping).
  void sample(float t, Transform& transform) const;
  static Vec3 sampleTrack(const std::vector<Keyframe>& track, float t);

  bool operator==(const AnimationClip&) const = default;
};

// In a scene file a clip is either the name of an entry of the file's top-level "animations"
// object or an inline object: {"name": "Wave", "loop": true,
//   "position": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 1, 0]}], ...}.
// Keys of a track must come in rising time order.
template <>
struct FieldCodec<AnimationClip> {
  static constexpr const char* kTypeName = "animation";
  static bool read(const SceneValue& j, AnimationClip& out, LoadContext& ctx);
  static Json write(const AnimationClip& clip);
};

}  // namespace railhead
