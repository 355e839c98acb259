/*
 * Checks when the audio system counts as listening and what it records about the sounds played.
 * The level has two cameras with listeners, one of them hidden, and a horn. Tests that switch
 * listeners or cameras run a frame before asking the system again.
 */
#include "platform/media/AudioListener.h"

#include <gtest/gtest.h>

#include "platform/media/AudioSource.h"
#include "platform/media/AudioSystem.h"
#include "support/EngineFixture.h"

namespace railhead {
namespace {

class Audio : public ::testing::Test, public testing::EngineFixture {
 protected:
  Audio() { engine.addSystem(audio); }
  // The engine belongs to a base class and outlives the audio member, so the system is taken out
  // before it is destroyed.
  ~Audio() override { engine.removeSystem(audio); }
  void level() {
    load([](Scene& s) {
      s.createObject("MainCam").add<AudioListener>();
      auto& cab = s.createObject("CabCam");
      cab.add<AudioListener>();
      cab.setActive(false);
      auto& horn = s.createObject("Horn").add<AudioSource>();
      horn.clip = "horn";
      horn.length = 1.0f;
    });
  }
  AudioSystem audio;
};

TEST_F(Audio, SwitchingListenersOffSilencesEvenCamerasShownLater) {
  level();
  EXPECT_TRUE(audio.listening());
  AudioListener::setAll(scene(), false);
  // This camera was hidden when the listeners were switched off, so the switch must have reached
  // inactive objects too.
  scene().find("CabCam")->setActive(true);
  frames(1);
  EXPECT_FALSE(audio.listening());
  AudioListener::setAll(scene(), true);
  frames(1);
  EXPECT_TRUE(audio.listening());
}

TEST_F(Audio, ListeningFollowsTheListenersObjectsAndEndsWithTheirScene) {
  level();
  scene().find("MainCam")->setActive(false);
  frames(1);
  EXPECT_FALSE(audio.listening());
  scene().find("CabCam")->setActive(true);
  frames(1);
  EXPECT_TRUE(audio.listening());
  load([](Scene& s) { s.createObject("Horn").add<AudioSource>(); });
  // The new scene has no listener, and nothing of the old scene's may linger.
  EXPECT_FALSE(AudioListener::anyListening(scene()));
  EXPECT_FALSE(audio.listening());
}

TEST_F(Audio, SourcesReportWhatPlaysAndWhetherItIsHeard) {
  level();
  AudioSource& horn = *scene().find("Horn")->get<AudioSource>();
  horn.play();
  AudioListener::setAll(scene(), false);
  // Playing and being heard are separate: the horn keeps running in silence.
  EXPECT_TRUE(horn.isPlaying());
  EXPECT_FALSE(horn.isAudible());
  horn.play();
  run(1.1);
  EXPECT_FALSE(horn.isPlaying());  // a one-shot ends after its length
  // Both plays are recorded, each with whether it could be heard when it started.
  ASSERT_EQ(audio.events().size(), 2u);
  EXPECT_EQ(audio.events()[0].clip, "horn");
  EXPECT_TRUE(audio.events()[0].audible);
  EXPECT_FALSE(audio.events()[1].audible);
}

}  // namespace
}  // namespace railhead
