/*
 * Checks keyframe animation at three levels: sampling a single track, playing clips on an object
 * in a running engine, and reading clips from scene file text. The rise clip serves both the
 * sampling and the playback tests. For playback, animated loads a scene with one object, the test
 * advances the engine's time with run, and the pose is read from the object's transform.
 */
#include "platform/media/Animation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/scenefile/SceneFile.h"
#include "support/EngineFixture.h"

namespace railhead {
namespace {

// Goes up by 2 in the first second and across by 4 in the next, while turning a full circle. The
// scale track stays empty, which the playback test relies on.
AnimationClip rise(bool loop) {
  AnimationClip c;
  c.name = "Rise";
  c.loop = loop;
  c.position = {{0.0f, Vec3(0, 0, 0)}, {1.0f, Vec3(0, 2, 0)}, {2.0f, Vec3(4, 2, 0)}};
  c.rotation = {{0.0f, Vec3(0, 0, 0)}, {2.0f, Vec3(0, 360, 0)}};
  return c;
}

TEST(AnimationClips, TracksInterpolateBetweenKeysAndHoldOutside) {
  AnimationClip c = rise(false);
  // The length is the time of the last key.
  EXPECT_EQ(c.length(), 2.0f);
  struct Case {
    float t;
    Vec3 position;
  };
  // Times before the first key and after the last hold those keys' values. 1.25 lies a quarter of
  // the way from the key at 1 to the one at 2, so x is 4 * 0.25 = 1.
  for (Case k : {Case{-1.0f, Vec3(0, 0, 0)}, Case{0.5f, Vec3(0, 1, 0)}, Case{1.0f, Vec3(0, 2, 0)},
                 Case{1.25f, Vec3(1, 2, 0)}, Case{5.0f, Vec3(4, 2, 0)}}) {
    EXPECT_EQ(AnimationClip::sampleTrack(c.position, k.t), k.position) << "t = " << k.t;
  }
  // Angles interpolate as angles: half way through a 0 -> 360 key the object faces backwards.
  EXPECT_NEAR(AnimationClip::sampleTrack(c.rotation, 1.0f).y, 180.0f, 1e-4f);
}

class Animations : public ::testing::Test, public testing::EngineFixture {
 protected:
  Animation& animated(bool loop) {
    load([loop](Scene& s) {
      auto& o = s.createObject("Signal");
      // A scale other than 1 makes it visible if playback wrote a default scale for the missing
      // track.
      o.transform().localScale = Vec3(3);
      auto& a = o.add<Animation>();
      a.setClip(rise(loop));
    });
    return *scene().find("Signal")->get<Animation>();
  }
};

TEST_F(Animations, PlaysInScaledTimeAndStopsOnTheLastPoseUnlessLooping) {
  Animation& a = animated(false);
  Transform& t = a.transform();
  EXPECT_FALSE(a.isPlaying());
  ASSERT_TRUE(a.play());
  run(0.5);
  EXPECT_NEAR(t.localPosition.y, 1.0f, 1e-3f);
  EXPECT_EQ(t.localScale, Vec3(3));  // no scale track: left alone
  // With time stopped, a whole second of running must leave the pose where it was.
  engine.time().timeScale = 0;
  run(1.0);
  EXPECT_NEAR(t.localPosition.y, 1.0f, 1e-3f);
  engine.time().timeScale = 1;
  // 0.5 s played before the pause and 2 s now pass the end of the 2 s clip, so it stops on its
  // last key.
  run(2.0);
  EXPECT_FALSE(a.isPlaying());
  EXPECT_NEAR(t.localPosition.x, 4.0f, 1e-4f);

  Animation& looping = animated(true);
  looping.play();
  // 2.5 s into a looping 2 s clip is 0.5 s into its second round, where y is 1 again.
  run(2.5);
  EXPECT_TRUE(looping.isPlaying());
  EXPECT_NEAR(looping.transform().localPosition.y, 1.0f, 0.05f);
}

TEST_F(Animations, DefaultClipAndUnknownNames) {
  Animation& a = animated(false);
  AnimationClip wave;
  wave.name = "Wave";
  wave.scale = {{0.0f, Vec3(1)}, {1.0f, Vec3(2)}};
  a.setClip(wave);  // becomes the default without playing
  EXPECT_FALSE(a.isPlaying());
  EXPECT_EQ(a.clip, "Wave");
  // Setting a clip with a new name adds it and keeps the earlier one available.
  EXPECT_EQ(a.clips.size(), 2u);
  a.Play();
  EXPECT_EQ(a.playingClip(), "Wave");
  EXPECT_TRUE(a.play("Rise"));
  EXPECT_EQ(a.playingClip(), "Rise");
  // An unknown name is refused and leaves the current clip playing.
  EXPECT_FALSE(a.play("Missing"));
  EXPECT_EQ(a.playingClip(), "Rise");
}

TEST_F(Animations, SceneFilesNameSharedClipsOrInlineThem) {
  Scene s(engine, 0, "t");
  std::string error;
  ASSERT_TRUE(SceneFile::buildFromText(s, R"({
    "animations": { "Blink": { "loop": true, "scale": [ { "time": 0, "value": [1, 1, 1] }, { "time": 0.5, "value": [0, 0, 0] } ] } },
    "objects": [ { "name": "Arrow", "components": [ { "type": "Animation", "clip": "Blink", "clips": [
      "Blink", { "name": "Drop", "position": [ { "time": 1, "value": [0, -1, 0] } ] } ] } ] } ] })",
                                       "t.json", error))
      << error;
  Animation* a = s.find("Arrow")->get<Animation>();
  ASSERT_EQ(a->clips.size(), 2u);
  // Blink is given by name and found in the file's shared animations, while Drop is defined in
  // place.
  EXPECT_TRUE(a->find("Blink")->loop);
  EXPECT_EQ(a->find("Blink")->length(), 0.5f);
  EXPECT_EQ(a->find("Drop")->position.size(), 1u);

  // The bad clips are a name that is not shared, keys whose times run backwards, and a key written
  // as an array instead of an object.
  for (const char* bad : {R"("Nope")", R"({ "position": [ { "time": 1, "value": [0, 0, 0] }, { "time": 0.5, "value": [0, 0, 0] } ] })",
                          R"({ "position": [ [0, 1, 0] ] })"}) {
    Scene other(engine, 0, "t");
    std::string text = R"({ "objects": [ { "name": "Arrow", "components": [ { "type": "Animation", "clips": [ )" +
                       std::string(bad) + " ] } ] } ] }";
    EXPECT_FALSE(SceneFile::buildFromText(other, text, "t.json", error)) << bad;
    EXPECT_NE(error.find("animation clip"), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace railhead
