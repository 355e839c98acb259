/*
 * Runs small scenes of moving effects with the reduced-motion setting off and on and checks what
 * still moves. Motion joins an engine fixture to an audio system and switches the setting through
 * the fixture's store. Each test builds its scene in a lambda, keeps raw pointers into it, steps
 * time by frames or seconds and reads the transforms back. The last test leaves the setting alone
 * and counts how often showing an object runs its calls.
 */
#include <gtest/gtest.h>

#include "fx/PopIn.h"
#include "fx/Shake.h"
#include "fx/StillForReducedMotion.h"
#include "fx/WhenShown.h"
#include "platform/media/Animation.h"
#include "platform/media/AudioSource.h"
#include "platform/media/AudioSystem.h"
#include "state/Keys.h"
#include "support/EngineFixture.h"

namespace railhead {
namespace {

// A base class, not a member of Motion: bases are built in the order listed, so the audio system
// exists before the engine fixture and is destroyed after it.
struct AudioHolder {
  AudioSystem audio;
};

class Motion : public ::testing::Test, public AudioHolder, public testing::EngineFixture {
 protected:
  Motion() { engine.addSystem(audio); }
  void reduce(bool on) { store.setInt(keys::ReducedMotion.name, on ? 1 : 0); }
};

// What moves, with the setting off and on: a star's pop (its size over time), a shake (how far
// it strays), a decoration's animation (how far it travels).
TEST_F(Motion, EveryEffectMovesUnlessThePlayerAsksForReducedMotion) {
  for (bool reduced : {false, true}) {
    SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
    reduce(reduced);
    GameObject *star = nullptr, *rig = nullptr, *train = nullptr;
    AudioSource* chime = nullptr;
    load([&](Scene& s) {
      star = &s.createObject("Star");
      star->transform().localScale = Vec3(2.0f);
      chime = &s.createObject("Pop", star).add<AudioSource>();
      chime->clip = "star_pop";
      chime->length = 0.7f;
      star->add<PopIn>().sound = chime;
      // Hidden at load, so that the pop and its chime start when the test shows the star.
      star->setActive(false);
      rig = &s.createObject("Cameras");
      rig->add<Shake>().distance = 0.5f;
      train = &s.createObject("Train");
      AnimationClip pass;
      pass.name = "Pass";
      pass.loop = true;
      pass.position = {{0.0f, Vec3(0, 0, 0)}, {10.0f, Vec3(100, 0, 0)}};
      auto& anim = train->add<Animation>();
      anim.setClip(pass);
      anim.playAutomatically = true;
      train->add<StillForReducedMotion>();
    });
    star->setActive(true);
    EXPECT_TRUE(chime->isPlaying()) << "the chime plays either way";
    // No frame has run since the star was shown, so the pop must set its starting size of 0 during
    // activation itself. Otherwise the star would flash at full size.
    EXPECT_EQ(star->transform().localScale.x, reduced ? 2.0f : 0.0f);
    frames(12);  // 0.2 s: past its size on the way to the overshoot
    if (reduced)
      EXPECT_EQ(star->transform().localScale.x, 2.0f);
    else
      EXPECT_GT(star->transform().localScale.x, 2.0f);
    run(0.3);
    EXPECT_FLOAT_EQ(star->transform().localScale.x, 2.0f) << "settles at its size";

    rig->get<Shake>()->Play();
    float strayed = 0.0f;
    // Half a second of shaking. The largest distance is kept because a single frame may catch the
    // rig near its rest.
    for (int i = 0; i < 30; ++i) {
      frames(1);
      strayed = std::max(strayed, glm::length(rig->transform().localPosition));
    }
    if (reduced)
      EXPECT_EQ(strayed, 0.0f);
    else
      EXPECT_GT(strayed, 0.1f);
    run(1.0);
    EXPECT_EQ(rig->transform().localPosition, Vec3(0.0f)) << "back where it rests";

    // The clip covers 100 units in 10 seconds, so one second of travel is 10 units.
    float before = train->transform().localPosition.x;
    run(1.0);
    float travelled = train->transform().localPosition.x - before;
    if (reduced)
      EXPECT_NEAR(travelled, 0.0f, 1e-4f);
    else
      EXPECT_NEAR(travelled, 10.0f, 0.5f);
  }
}

TEST_F(Motion, TheSwitchAppliesToADecorationAtOnceAndItGoesOnFromWhereItStood) {
  GameObject* train = nullptr;
  load([&](Scene& s) {
    train = &s.createObject("Train");
    AnimationClip pass;
    pass.name = "Pass";
    pass.position = {{0.0f, Vec3(0, 0, 0)}, {10.0f, Vec3(100, 0, 0)}};
    auto& anim = train->add<Animation>();
    anim.setClip(pass);
    anim.playAutomatically = true;
    train->add<StillForReducedMotion>();
  });
  run(1.0);
  reduce(true);
  // One frame lets the changed setting reach the animation before the resting position is read.
  frames(1);
  float stood = train->transform().localPosition.x;
  run(2.0);
  EXPECT_NEAR(train->transform().localPosition.x, stood, 1e-4f);
  reduce(false);
  run(1.0);
  EXPECT_NEAR(train->transform().localPosition.x, stood + 10.0f, 0.5f);
}

TEST_F(Motion, AWreckJoltsTheViewOnceHoweverOftenTheCrashRepeats) {
  int calls = 0;
  GameObject* wreck = nullptr;
  load([&](Scene& s) {
    wreck = &s.createObject("Wreck");
    wreck->add<WhenShown>().calls = {Action([&] { ++calls; }, "count")};
    wreck->setActive(false);
  });
  EXPECT_EQ(calls, 0);
  // Showing an object that is already shown counts as no new showing, so three calls give one
  // jolt. Hiding it first makes the next showing count again.
  for (int i = 0; i < 3; ++i) wreck->setActive(true);
  frames(3);
  EXPECT_EQ(calls, 1);
  wreck->setActive(false);
  wreck->setActive(true);
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace railhead
