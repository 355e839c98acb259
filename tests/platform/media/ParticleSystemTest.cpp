/*
 * Loads a small tree of particle effects, starts it and steps the engine by fixed times, then
 * reads back the live particles. The tests cover which effects of a tree start, how many particles
 * exist at given moments, and where the random draws come from. A repeat round reseeds the engine
 * and reloads the scene before playing, so both rounds start alike.
 */
#include "platform/media/ParticleSystem.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/EngineFixture.h"

namespace railhead {
namespace {

class Particles : public ::testing::Test, public testing::EngineFixture {
 protected:
  void explosion() {
    load([](Scene& s) {
      auto& root = s.createObject("Explosion");
      root.transform().localPosition = Vec3(5, 0, 0);
      auto& fire = root.add<ParticleSystem>();
      fire.burst = 10;
      fire.rate = 60;
      fire.duration = 0.5f;
      fire.lifetime = 1.0f;
      auto& smoke = s.createObject("Smoke", &root);
      smoke.add<ParticleSystem>().rate = 30;
      auto& spark = s.createObject("Spark", &root);
      spark.add<ParticleSystem>();
      spark.setActive(false);
    });
  }
  // The path must lead to an object that has an effect, as both lookups are dereferenced
  // unchecked.
  ParticleSystem& at(const char* path) { return *scene().find(path)->get<ParticleSystem>(); }
};

TEST_F(Particles, PlayAllStartsTheActiveEffectsOfATree) {
  explosion();
  ParticleSystem::playAll(*scene().find("Explosion"));
  EXPECT_TRUE(at("Explosion").isPlaying());
  EXPECT_TRUE(at("Explosion/Smoke").isPlaying());
  EXPECT_FALSE(at("Explosion/Spark").isPlaying());
}

TEST_F(Particles, EmitForTheDurationThenLiveOutTheirLifetime) {
  explosion();
  ParticleSystem& fire = at("Explosion");
  fire.play();
  EXPECT_EQ(fire.particles().size(), 10u);  // the burst, at the effect's position
  EXPECT_EQ(fire.particles()[0].position, Vec3(5, 0, 0));
  run(0.5);
  EXPECT_FALSE(fire.isPlaying());
  // 60 a second for 0.5 s adds 30, and the burst, with 1 s to live, is still there.
  EXPECT_EQ(fire.particles().size(), 10u + 30u);
  for (auto& p : fire.particles()) EXPECT_NEAR(glm::length(p.velocity), fire.speed, 1e-4f);
  run(0.6);
  EXPECT_LT(fire.particles().size(), 40u);  // the burst has died
  // This reaches 1.6 s, past the 1.5 s (0.5 + 1.0) at which the last particle emitted dies.
  run(0.5);
  EXPECT_TRUE(fire.particles().empty());
}

TEST_F(Particles, TheSameSeedGivesTheSameParticles) {
  std::vector<Vec3> first;
  for (int round = 0; round < 2; ++round) {
    engine.random().reseed(7);
    explosion();
    at("Explosion").play();
    run(0.2);
    std::vector<Vec3> now;
    for (auto& p : at("Explosion").particles()) now.push_back(p.position);
    if (round == 0)
      first = now;
    else
      EXPECT_EQ(now, first);
  }
}

// An effect with a seed of its own may emit as much as the picture wants: the engine's draws,
// which the game's choices come from, stay where they were, and the effect repeats itself.
TEST_F(Particles, AnEffectWithItsOwnSeedLeavesTheEnginesDrawsAlone) {
  std::vector<Vec3> first;
  for (int round = 0; round < 2; ++round) {
    engine.random().reseed(7);
    explosion();
    ParticleSystem& fire = at("Explosion");
    fire.seed = 5;
    fire.rate = round == 0 ? 60.0f : 200.0f;
    fire.play();
    run(0.2);
    // The draws match only if the effect took none from the engine since the reseed.
    EXPECT_EQ(engine.random().next(), Random(7).next());
    std::vector<Vec3> burst;
    // The burst comes first and outlives the 0.2 s run, so these indices hold it at either rate.
    for (int i = 0; i < fire.burst; ++i) burst.push_back(fire.particles()[i].velocity);
    if (round == 0)
      first = burst;
    else
      EXPECT_EQ(burst, first);
  }
}

}  // namespace
}  // namespace railhead
