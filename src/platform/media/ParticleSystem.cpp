/*
 * Emits particles at the object's position, moves and ages them, and drops each once its lifetime
 * is over. play() resets the emission clock and releases the burst; from then on update() turns
 * frame time into whole particles and hands the count to emit(), which alone adds to the list.
 * Ending emission cuts only the supply, so update() goes on moving what is out until the list is
 * empty.
 */
#include "platform/media/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Engine.h"
#include "platform/scenefile/Registry.h"

namespace railhead {

void ParticleSystem::play() {
  emitting_ = true;
  elapsed_ = 0.0f;
  owed_ = 0.0f;
  // Must come before the burst, whose directions are the first draws from the restarted stream.
  if (seed != 0) own_.reseed(static_cast<uint64_t>(seed));
  emit(burst);
}

void ParticleSystem::stop() { emitting_ = false; }

void ParticleSystem::clear() {
  emitting_ = false;
  particles_.clear();
}

Vec4 ParticleSystem::colorOf(const Particle& p) const {
  // A lifetime of zero counts as fully aged, which avoids dividing by it.
  float f = p.lifetime > 0.0f ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
  return glm::mix(color, endColor, f);
}

void ParticleSystem::playAll(GameObject& root) {
  for (ParticleSystem* p : root.getAllInChildren<ParticleSystem>()) p->play();
}

void ParticleSystem::onEnable() {
  if (playOnAwake) play();
}

// An effect hidden with its object starts afresh when shown again.
void ParticleSystem::onDisable() { clear(); }

void ParticleSystem::emit(int count) {
  Random& random = seed != 0 ? own_ : engine().random();
  Vec3 origin = transform().position();
  // Particles over the cap are dropped for good: update() has already taken them off owed_.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    // A uniform direction on the sphere: height uniform in [-1, 1], angle uniform around it.
    float y = random.range(-1.0f, 1.0f);
    float angle = random.range(0.0f, 6.2831853f);
    float r = std::sqrt(std::max(0.0f, 1.0f - y * y));
    Particle p;
    p.position = origin;
    p.velocity = Vec3(r * std::cos(angle), y, r * std::sin(angle)) * speed;
    p.lifetime = lifetime;
    particles_.push_back(p);
  }
}

void ParticleSystem::update() {
  if (!emitting_ && particles_.empty()) return;
  float dt = engine().time().deltaTime;
  // Ageing runs before emission, so a new particle is first moved on the next frame.
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y -= gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!emitting_) return;
  float span = dt;
  if (!loop && elapsed_ + dt >= duration) {
    // The last frame pays only for the time left: duration 1, elapsed 0.9 and dt 0.25 give a span
    // of 0.1, or 2 particles at rate 20.
    span = std::max(0.0f, duration - elapsed_);
    emitting_ = false;
  }
  elapsed_ += dt;
  owed_ += rate * span;
  // Frame times do not sum exactly; a particle owed to within rounding is due now.
  int count = static_cast<int>(owed_ + 1e-3f);
  // Rounding up can overdraw: 1.9995 owed emits 2, and the remainder is held at 0.
  owed_ = std::max(0.0f, owed_ - static_cast<float>(count));
  emit(count);
}

RAILHEAD_COMPONENT(ParticleSystem) {
  c.field("duration", &ParticleSystem::duration)
      .field("loop", &ParticleSystem::loop)
      .field("rate", &ParticleSystem::rate)
      .field("burst", &ParticleSystem::burst)
      .field("lifetime", &ParticleSystem::lifetime)
      .field("speed", &ParticleSystem::speed)
      .field("gravity", &ParticleSystem::gravity)
      .field("size", &ParticleSystem::size)
      .field("color", &ParticleSystem::color)
      .field("endColor", &ParticleSystem::endColor)
      .field("maxParticles", &ParticleSystem::maxParticles)
      .field("playOnAwake", &ParticleSystem::playOnAwake)
      .field("seed", &ParticleSystem::seed)
      .op("Play", &ParticleSystem::play)
      .op("Stop", &ParticleSystem::stop);
}

}  // namespace railhead
