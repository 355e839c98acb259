#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/base/Math.h"
#include "platform/base/Random.h"

namespace railhead {

// One live particle, in world space.
struct Particle {
  Vec3 position{0.0f};
  Vec3 velocity{0.0f};
  float age = 0.0f;
  float lifetime = 1.0f;
};

// A simple emitter (explosions, smoke, sparks): while playing it emits `rate` particles per
// second (plus `burst` at once when it starts) from its object's position, in random directions
// drawn from the engine's random source, so that a seed gives the same particles (or, with a
// non-zero `seed`, from a stream of its own, restarted at every play: an effect that only
// dresses the picture, and emits as the picture needs, then leaves the game's draws alone). Particles
// fly at `speed`, fall by `gravity` and die after `lifetime` scaled seconds; they fade from
// `color` to `endColor` as they age. Emission ends after `duration` unless it loops.
class ParticleSystem final : public Component {
 public:
  float duration = 1.0f;
  bool loop = false;
  float rate = 20.0f;
  int burst = 0;
  float lifetime = 1.0f;
  float speed = 2.0f;
  float gravity = 0.0f;
  float size = 0.3f;
  Vec4 color{1.0f, 0.6f, 0.1f, 1.0f};
  Vec4 endColor{0.3f, 0.3f, 0.3f, 0.0f};
  int maxParticles = 200;
  bool playOnAwake = false;
  int seed = 0;  // 0: the engine's random source

  // Starts emitting from the beginning of the duration.
  void play();
  // Stops emitting; particles already out live to the end of their lifetime.
  void stop();
  // Stops emitting and removes every particle.
  void clear();
  // Emitting (particles that are still out after a stop do not count).
  bool isPlaying() const { return emitting_; }
  const std::vector<Particle>& particles() const { return particles_; }
  // The colour of a particle for its age.
  Vec4 colorOf(const Particle& p) const;

  // Plays every particle system on the object and its active children.
  static void playAll(GameObject& root);

  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  void emit(int count);
  bool emitting_ = false;
  float elapsed_ = 0.0f;
  float owed_ = 0.0f;  // fraction of a particle carried to the next frame
  std::vector<Particle> particles_;
  Random own_;
};

}  // namespace railhead
