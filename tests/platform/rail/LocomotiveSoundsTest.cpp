/*
 * Checks which sounds a moving locomotive starts and at what pitch, using an audio output that
 * records instead of playing. The fixture puts a listener and four sources on the locomotive, and
 * the tests drive it by lever and brake. Pitch and silence are read from the output's current
 * voices, while the number of starts is counted from the audio system's event log, which is
 * cleared before a measured stretch.
 */
#include "platform/rail/LocomotiveSounds.h"

#include <gtest/gtest.h>

#include "platform/media/AudioListener.h"
#include "platform/media/AudioSource.h"
#include "platform/media/AudioSystem.h"
#include "support/RailScene.h"
#include "support/RecordingAudioOutput.h"

namespace railhead {
namespace {

// A base listed ahead of the rail scene, so it is built before the engine that uses it and
// outlives it. Within it, the output comes first because the audio system takes its address.
struct AudioHost {
  testing::RecordingAudioOutput out{{"engine", "rail_joint", "brake_hiss", "brake_squeal", "coupling"}, 8};
  AudioSystem audio{&out};
};

class LocoSounds : public ::testing::Test, public AudioHost, public testing::RailScene {
 protected:
  LocoSounds() {
    engine.addSystem(audio);
    load([](Scene& s) {
      addPiece(s, "Line", {Vec3(0, 0, -50), Vec3(0, 0, 3000)});
      LocomotiveController& loco = addTrain(s, Vec3(0, 0, 0), 0);
      GameObject& o = loco.gameObject();
      o.add<AudioListener>();
      auto& sounds = o.add<LocomotiveSounds>();
      auto sound = [&](const char* clip) {
        auto& src = s.createObject(clip, &o).add<AudioSource>();
        src.clip = clip;
        return &src;
      };
      sounds.engineSound = sound("engine");
      sounds.railJointSound = sound("rail_joint");
      sounds.brakeHissSound = sound("brake_hiss");
      sounds.brakeSquealSound = sound("brake_squeal");
      sounds.jointSpacing = 18.0f;
    });
    // Lets the engine sound get going, since a test may read its pitch straight away.
    frames(2);
  }
  // Detaches the audio system while both it and the engine are still alive.
  ~LocoSounds() override { engine.removeSystem(audio); }

  int starts(const std::string& clip) const {
    int n = 0;
    for (const auto& e : audio.events()) n += e.started && e.clip == clip;
    return n;
  }
  float enginePitch() const {
    for (const auto& v : out.voices)
      if (v.playing && v.clip == "engine") return v.params.pitch;
    return 0.0f;
  }
};

TEST_F(LocoSounds, TheEngineRevsWithSpeedAndFallsSilentWhenSwitchedOff) {
  float idle = enginePitch();
  EXPECT_NEAR(idle, 0.75f, 0.01f);
  loco().acceleration = 1.0f;
  run(20.0);
  ASSERT_GT(loco().currentSpeed(), 40.0f);
  EXPECT_GT(enginePitch(), idle + 0.5f);
  loco().toggleEngines();
  run(0.2);
  EXPECT_EQ(out.playing("engine"), 0);
}

TEST_F(LocoSounds, WheelsClatterOncePerRailLengthAndBrakesHissThenSquealOncePerStop) {
  loco().acceleration = 1.0f;
  run(15.0);
  loco().acceleration = 0.0f;
  // Drops the clatter from the run-up, so that the count and the distance cover the same stretch.
  audio.clearEvents();
  float from = positionOf("Train/Loco").z;
  run(10.0);
  float travelled = positionOf("Train/Loco").z - from;
  // A stretch may begin or end between joints: 150 m over 18 m rails is 8.3, so 8 or 9 starts
  // pass.
  EXPECT_NEAR(starts("rail_joint"), travelled / 18.0f, 1.0f);
  EXPECT_EQ(starts("brake_hiss"), 0);

  loco().brake = 1.0f;
  run(30.0);
  ASSERT_LT(loco().currentSpeed(), 1.0f);
  EXPECT_EQ(starts("brake_hiss"), 1);
  EXPECT_EQ(starts("brake_squeal"), 1);
  int joints = starts("rail_joint");
  run(5.0);
  EXPECT_EQ(starts("rail_joint"), joints) << "a train at a stand makes no clatter";
}

}  // namespace
}  // namespace railhead
