#pragma once
#include <string>
#include <vector>

#include "platform/media/AnimationClip.h"
#include "platform/scene/Component.h"

namespace railhead {

// Plays keyframe clips on its own object's local transform, in scaled game time (a paused game
// halts it). One clip plays at a time; a clip that does not loop holds its last pose and stops.
class Animation final : public Component {
 public:
  std::vector<AnimationClip> clips;
  // The default clip, by name.
  std::string clip;
  // Plays the default clip each time the component becomes live.
  bool playAutomatically = false;
  // How fast the clip plays: 1 as made, 0 holds the pose where it is (and keeps its place).
  float speed = 1.0f;

  // Plays the default clip from its start; false (and logged) when there is no such clip.
  bool play();
  bool play(const std::string& name);
  void stop();
  bool isPlaying() const { return playing_ >= 0; }
  // The name of the clip playing, "" when none.
  std::string playingClip() const;
  const AnimationClip* find(const std::string& name) const;
  // Adds the clip (replacing one of the same name) and makes it the default, without playing it.
  void setClip(const AnimationClip& c);

  // Operations for scene bindings.
  void Play() { play(); }
  void Stop() { stop(); }

  void onEnable() override;
  void update() override;

 private:
  int playing_ = -1;  // index into clips
  float time_ = 0.0f;
};

}  // namespace railhead
