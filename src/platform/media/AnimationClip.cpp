/*
 * Samples keyframe tracks onto a transform and converts clips to and from scene data. Reading goes
 * from the codec through readBody to readTrack, and each level puts its own context in front of
 * the error from the level below. Sampling relies on the rising key order that readTrack enforces.
 */
#include "platform/media/AnimationClip.h"

#include <algorithm>

#include "platform/scene/Transform.h"

namespace railhead {

// Looks at last keys alone, which is enough because tracks are in time order; a clip without keys
// has length 0.
float AnimationClip::length() const {
  float end = 0.0f;
  for (auto* track : {&position, &rotation, &scale})
    if (!track->empty()) end = std::max(end, track->back().time);
  return end;
}

Vec3 AnimationClip::sampleTrack(const std::vector<Keyframe>& track, float t) {
  if (track.empty()) return Vec3(0.0f);
  if (t <= track.front().time) return track.front().value;
  if (t >= track.back().time) return track.back().value;
  // The two returns above leave t strictly between the first and last key times, so next is
  // neither begin() nor end() and next - 1 is valid. With keys at 0 s and 2 s holding 0 and 10, t
  // = 0.5 gives f = 0.25 and a value of 2.5.
  auto next = std::upper_bound(track.begin(), track.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
  auto prev = next - 1;
  float span = next->time - prev->time;
  float f = span > 0.0f ? (t - prev->time) / span : 1.0f;
  return glm::mix(prev->value, next->value, f);
}

void AnimationClip::sample(float t, Transform& transform) const {
  if (!position.empty()) transform.localPosition = sampleTrack(position, t);
  if (!rotation.empty()) transform.setLocalEulerAngles(sampleTrack(rotation, t));
  if (!scale.empty()) transform.localScale = sampleTrack(scale, t);
}

namespace {

bool readTrack(const SceneValue& j, std::vector<Keyframe>& out, LoadContext& ctx) {
  if (!j.isArray()) return ctx.fail("expected a list of keys, got " + describeValue(j));
  // Keys gather in a local list, so a bad key leaves out unchanged.
  std::vector<Keyframe> keys;
  for (uint32_t i = 0; i < j.size; ++i) {
    const SceneValue& k = j.items[i];
    std::string where = "key " + std::to_string(i) + ": ";
    const SceneValue* time = k.find("time");
    const SceneValue* value = k.find("value");
    if (!time || !value || k.size != 2)
      return ctx.fail(where + "expected {\"time\": seconds, \"value\": [x, y, z]}, got " + describeValue(k));
    Keyframe key;
    if (!FieldCodec<float>::read(*time, key.time, ctx) || !FieldCodec<Vec3>::read(*value, key.value, ctx))
      return ctx.fail(where + ctx.error);
    // Equal times pass, which allows a jump: for times 0, 1, 1, 2 sampling blends towards the
    // second key until just before 1 and starts from the third at 1.
    if (!keys.empty() && key.time < keys.back().time)
      return ctx.fail(where + "time " + describeValue(*time) + " comes before the previous key's");
    keys.push_back(key);
  }
  out = std::move(keys);
  return true;
}

// The caller must have checked that j is an object, since this walks its members. Settings that
// are absent keep the values already in out.
bool readBody(const SceneValue& j, AnimationClip& out, LoadContext& ctx) {
  for (uint32_t i = 0; i < j.size; ++i) {
    std::string_view key = j.members[i].key;
    const SceneValue& value = j.members[i].value;
    bool ok = true;
    if (key == "name")
      ok = FieldCodec<std::string>::read(value, out.name, ctx);
    else if (key == "loop")
      ok = FieldCodec<bool>::read(value, out.loop, ctx);
    else if (key == "position")
      ok = readTrack(value, out.position, ctx);
    else if (key == "rotation")
      ok = readTrack(value, out.rotation, ctx);
    else if (key == "scale")
      ok = readTrack(value, out.scale, ctx);
    else
      return ctx.fail("unknown setting '" + std::string(key) + "' (expected name, loop, position, rotation or scale)");
    // Messages build outwards, as in "'position': key 1: ...", to which the caller adds the clip.
    if (!ok) return ctx.fail(std::string("'").append(key).append("': ") + ctx.error);
  }
  return true;
}

Json writeTrack(const std::vector<Keyframe>& track) {
  Json a = Json::array();
  for (auto& k : track) a.push_back({{"time", k.time}, {"value", FieldCodec<Vec3>::write(k.value)}});
  return a;
}

}  // namespace

bool FieldCodec<AnimationClip>::read(const SceneValue& j, AnimationClip& out, LoadContext& ctx) {
  AnimationClip clip;
  if (j.isObject()) {
    if (!readBody(j, clip, ctx)) return ctx.fail("animation clip " + ctx.error);
    out = std::move(clip);
    return true;
  }
  if (!j.isString()) return ctx.fail("expected an animation clip name or object, got " + describeValue(j));
  const std::string name(j.string());
  const SceneValue* entry = ctx.sharedEntry("animations", name);
  if (!entry) return ctx.fail("no animation clip named '" + name + "' in the file's \"animations\"");
  if (!entry->isObject())
    return ctx.fail("animation clip '" + name + "' must be an object, got " + describeValue(*entry));
  // Set before the body is read, so a "name" inside the shared entry overrides the entry's key.
  clip.name = name;
  if (!readBody(*entry, clip, ctx)) return ctx.fail("animation clip '" + name + "' " + ctx.error);
  out = std::move(clip);
  return true;
}

// The result is an inline object even for a clip that was read by name. Empty tracks are left out
// and read back as empty.
Json FieldCodec<AnimationClip>::write(const AnimationClip& clip) {
  Json j = {{"name", clip.name}, {"loop", clip.loop}};
  if (!clip.position.empty()) j["position"] = writeTrack(clip.position);
  if (!clip.rotation.empty()) j["rotation"] = writeTrack(clip.rotation);
  if (!clip.scale.empty()) j["scale"] = writeTrack(clip.scale);
  return j;
}

}  // namespace railhead
