/*
 * Exercises the first level's hints. A volume on the line passes its number on to the hint panel,
 * which shows a sentence with a highlight, and some hints also halve the game speed. The player's
 * answer comes back through the brake button, the junction controller, the slider or the keys,
 * which hide the matching hint and can restore full speed. Hints and the fast-forward button share
 * one time scale, so many tests check it along with the text.
 */
#include <gtest/gtest.h>

#include <string>

#include "driving/DrivingFixture.h"
#include "driving/Instructions.h"
#include "driving/TimeSlower.h"
#include "driving/TrainInputSettings.h"
#include "driving/TrainPlayerInput.h"
#include "driving/button.h"
#include "driving/mobileUISettings.h"
#include "driving/trackSwitchController.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace railhead {
namespace {

// The tests compare whole sentences, so a change of wording in the panel has to be repeated here.
constexpr const char* kSliderHint = "Use the slider to go forward or backward";
constexpr const char* kBrakeHint = "Use the brake button to stop the train";
constexpr const char* kLeftHint = "Use the left button to switch to left track";
constexpr const char* kRightHint = "Use the right button to switch to right track";

// The first level's hint panel (its highlights under "Hints"), the brake and fast-forward
// buttons, the junction buttons, a hint volume on the line and a train of one wagon.
class Tutorial : public ::testing::Test, public testing::DrivingScene {
 protected:
  // `keys`: the player's train takes the keyboard (it then drives only by the player's hand).
  void build(int hintVolume = 2, bool keys = false) {
    loadLevel([hintVolume, keys](Scene& s) {
      auto& root = s.createObject("Hints");
      auto& hints = root.add<Instructions>();
      auto image = [&](const char* name) {
        auto& o = s.createObject(name, &root);
        // Highlights start switched off, so one that is visible later was switched on by a hint.
        o.setActive(false);
        return &o.add<Image>();
      };
      hints.slider = image("Slider");
      hints.brakes = image("Brakes");
      hints.left = image("Left");
      hints.right = image("Right");
      hints.lights = image("Lights");
      hints.horn = image("Horn");
      hints.instructionText = &s.createObject("Text", &root).add<Text>();
      // The root is itself the panel, so switching off "Hints" takes away the sentence, the
      // highlights and the holder together.
      hints.instructionPanel = &root;
      hints.textHolder = &s.createObject("Holder", &root);
      hints.textHolder->setActive(false);
      auto& controls = s.createObject("Controls");
      auto& panel = controls.add<mobileUISettings>();
      panel.joystick = &s.createObject("Throttle", &controls);
      // The hint panel and, with keys, the player's input refer to this same slider, so a value
      // set on it reaches both.
      hints.joystick = &panel.joystick->add<ThrottleSlider>();
      auto& brake = s.createObject("Brake", &controls).add<button>();
      brake.isBrakes = true;
      brake.brakeSettings = &panel;
      s.createObject("Fast", &controls).add<button>().isFaster = true;
      s.createObject("Junctions").add<trackSwitchController>();

      addPiece(s, "Line", {{0, 0, -300}, {0, 0, 2000}});
      auto& volume = s.createObject("Volume");
      volume.transform().localPosition = Vec3(0, 0, 60);
      volume.add<BoxCollider>().isTrigger = true;
      // The number selects the hint: 1 right, 2 brake, 3 left, 4 crossing. With 0 or 7 the volume
      // only clears what is showing.
      volume.add<TimeSlower>().leftOrRightOrBrake = hintVolume;
      auto& loco = addTrain(s, {0, 0, 0}, 1);
      if (!keys) return;
      auto& player = loco.gameObject().add<TrainPlayerInput>();
      player.joystick = hints.joystick;
      player.originalmaxSpeed = 60;
      player.enablePlayerInput = true;
      player.inputSettings = &s.createObject("Keys").add<TrainInputSettings>();
    });
  }
  // The key is down for two frames and up for one, so the release has been processed too before
  // the test looks at the result.
  void holdKey(const char* key) {
    InputFeed feed;
    feed.keysDown = {key};
    input.setFeed(feed);
    frames(2);
    input.setFeed({});
    frames(1);
  }
  Instructions& hints() { return *scene().find("Hints")->get<Instructions>(); }
  std::string text() { return hints().instructionText->text; }
  float timeScale() { return engine.time().timeScale; }
  void enter(const char* body) {
    // Calls the handler directly with the named body's collider, so the train can stay at z 0
    // while the volume stands at z 60.
    scene().find("Volume")->get<TimeSlower>()->onTriggerEnter(*scene().find(body)->get<Collider>());
  }
  button& control(const char* name) { return *scene().find(std::string("Controls/") + name)->get<button>(); }
};

TEST_F(Tutorial, TheSliderHintGoesAtTheFirstMovementAndNeverComesBack) {
  build();
  EXPECT_TRUE(shown("Hints"));
  EXPECT_TRUE(shown("Hints/Slider"));
  EXPECT_TRUE(shown("Hints/Holder"));
  EXPECT_EQ(text(), kSliderHint);
  frames(10);
  EXPECT_EQ(text(), kSliderHint);
  // A small backward movement, held for a single frame, already counts as using the slider.
  hints().joystick->value.y = -0.1f;
  frames(1);
  hints().joystick->value.y = 0.0f;  // moved back at once
  frames(10);
  EXPECT_FALSE(shown("Hints/Slider"));
  EXPECT_FALSE(shown("Hints/Holder"));
  EXPECT_EQ(text(), "");
  hints().ShowLights();
  // Moving the slider again must not disturb the lights hint: the slider's answer was used up by
  // the first movement.
  hints().joystick->value.y = 0.5f;
  frames(1);
  EXPECT_EQ(text(), "Use the lights button to toggle lights");  // the slider hint stays gone
  EXPECT_FALSE(shown("Hints/Slider"));
}

TEST_F(Tutorial, TheKeysAnswerTheHintsAsTheControlsDo) {
  build(2, true);
  holdKey("w");  // forward by key: the slider hint has been obeyed
  EXPECT_FALSE(shown("Hints/Slider"));
  EXPECT_EQ(text(), "");
  EXPECT_TRUE(hints().alreadyDisabledSlider);
  // Both hints use the brake highlight and the brakeShowing flag, so the brake key has to answer
  // either of them in the same way.
  for (void (Instructions::*show)() : {&Instructions::ShowBrake, &Instructions::ShowCrossing}) {
    (hints().*show)();
    EXPECT_TRUE(shown("Hints/Brakes"));
    holdKey("space");
    EXPECT_FALSE(shown("Hints/Brakes"));
    EXPECT_FALSE(hints().brakeShowing);
    EXPECT_EQ(text(), "");
    EXPECT_EQ(timeScale(), 1.0f);
  }
}

TEST_F(Tutorial, AHintsSentenceAndHighlightComeAndGoTogether) {
  // Number 0 has no hint of its own, so whatever is on show after entering was left there by the
  // clearing step. The slider hint waits for the player, not for a timer, and therefore survives.
  build(0);
  // The slider hint is on show when the train reaches a volume that clears the timed hints.
  enter("Train/Loco");
  EXPECT_EQ(text(), kSliderHint);
  EXPECT_TRUE(shown("Hints/Slider"));
  EXPECT_TRUE(shown("Hints/Holder"));
  // A new hint takes the place of the one on show, highlight and all.
  hints().ShowLeft();
  EXPECT_FALSE(shown("Hints/Slider"));
  EXPECT_TRUE(shown("Hints/Left"));
  EXPECT_EQ(text(), kLeftHint);
  // Hiding a hint that is not on show leaves the one that is.
  hints().HideSlider();
  hints().HideStation();
  EXPECT_TRUE(shown("Hints/Left"));
  EXPECT_EQ(text(), kLeftHint);
  hints().HideLeft();
  EXPECT_FALSE(shown("Hints/Left"));
  EXPECT_FALSE(shown("Hints/Holder"));
  EXPECT_EQ(text(), "");
}

TEST_F(Tutorial, AVolumeClearsTheTimedHintsThenShowsItsOwn) {
  struct Case {
    int value;
    const char* text;
    const char* highlight;  // null: none
    float timeScale;
  };
  const Case cases[] = {{1, kRightHint, "Hints/Right", 0.5f},
                        {2, kBrakeHint, "Hints/Brakes", 0.5f},
                        {3, kLeftHint, "Hints/Left", 0.5f},
                        {4, "Red lamps at a crossing mean stop: brake and wait until they go out", "Hints/Brakes", 1.0f},
                        {0, "", nullptr, 1.0f},
                        {7, "", nullptr, 1.0f}};
  for (const Case& c : cases) {
    build(c.value);
    // Takes the place of the slider hint, which the volume would not clear. In the rows for 1, 3,
    // 0 and 7 the brake highlight and brakeShowing must then be gone, which proves that clearing
    // comes before showing.
    hints().ShowBrake();  // a brake hint is showing when the train gets there
    enter("Train/Loco");
    EXPECT_EQ(text(), c.text) << c.value;
    EXPECT_EQ(timeScale(), c.timeScale) << c.value;
    EXPECT_EQ(hints().brakeShowing, c.value == 2 || c.value == 4) << c.value;
    for (const char* h : {"Hints/Right", "Hints/Brakes", "Hints/Left"})
      EXPECT_EQ(shown(h), c.highlight && std::string(h) == c.highlight) << c.value << " " << h;
    EXPECT_EQ(shown("Hints/Holder"), c.highlight != nullptr) << c.value;
  }
}

TEST_F(Tutorial, OnlyTheLocomotiveCountsAndTheVolumeStaysArmed) {
  build(3);
  // A wagon's collider changes neither the speed nor the slider hint.
  enter("Train/Wagon1");
  EXPECT_EQ(timeScale(), 1.0f);
  EXPECT_EQ(text(), kSliderHint);
  driveUntilZ(60);  // through the volume, with real physics
  EXPECT_EQ(text(), kLeftHint);
  EXPECT_EQ(timeScale(), 0.5f);
  hints().HideLeft();
  // The hint was hidden by hand, so its return shows that the volume still reacts after its first
  // use.
  enter("Train/Loco");
  EXPECT_EQ(text(), kLeftHint);
}

TEST_F(Tutorial, HalfSpeedLastsUntilTheBrakeIsPressedInTheFirstLevelOnly) {
  // The same press is tried in two levels: in level 0 it hides the hint and restores full speed,
  // in level 2 it leaves both the hint and the half speed alone.
  for (int level : {0, 2}) {
    store.setInt("CurrentTrackLevel", level);
    build(2);
    enter("Train/Loco");
    // Three seconds pass without an answer, to show that neither the hint nor the slowdown ends by
    // itself in that time.
    run(3);
    EXPECT_EQ(timeScale(), 0.5f);
    control("Brake").onPointerDown();
    control("Brake").onPointerUp();
    EXPECT_EQ(timeScale(), level == 0 ? 1.0f : 0.5f) << level;
    EXPECT_EQ(shown("Hints/Brakes"), level != 0) << level;
    EXPECT_EQ(text(), level == 0 ? "" : kBrakeHint) << level;
  }
}

TEST_F(Tutorial, AJunctionTapAnswersItsHintAndRestoresFullSpeed) {
  build(3);
  enter("Train/Loco");
  auto& junctions = *scene().findOne<trackSwitchController>();
  junctions.RightTracksSelected();  // the other button still hides its own hint, at full speed
  EXPECT_TRUE(shown("Hints/Left"));
  EXPECT_EQ(timeScale(), 1.0f);
  // Shown again so that the tap on the matching side has a hint to answer.
  hints().ShowLeft();
  junctions.LeftTracksSelected();
  EXPECT_FALSE(shown("Hints/Left"));
  EXPECT_EQ(text(), "");
  EXPECT_EQ(timeScale(), 1.0f);

  hints().left = nullptr;  // a panel without a left highlight: the tap leaves time alone
  engine.time().timeScale = 0.5f;
  junctions.LeftTracksSelected();
  EXPECT_EQ(timeScale(), 0.5f);
}

TEST_F(Tutorial, FastForwardDuringAHintThenReleaseGivesFullSpeedNotHalf) {
  build(2);
  enter("Train/Loco");
  control("Fast").onPointerDown();
  EXPECT_EQ(timeScale(), 2.0f);
  control("Fast").onPointerUp();
  // Release sets full speed outright instead of going back to the 0.5 that was in force before the
  // press. The brake hint stays, since nobody has braked.
  EXPECT_EQ(timeScale(), 1.0f);
  EXPECT_TRUE(shown("Hints/Brakes"));
}

TEST_F(Tutorial, TheLightsAndHornHintsLeaveTimeAlone) {
  build();
  // Set by hand to a value other than full speed, so that a horn hint that reset the time scale
  // would be noticed.
  engine.time().timeScale = 0.5f;
  hints().ShowHorn();
  EXPECT_EQ(text(), "Use the horn button to turn on the horn");
  EXPECT_TRUE(shown("Hints/Horn"));
  hints().HideHorn();
  EXPECT_FALSE(shown("Hints/Horn"));
  EXPECT_FALSE(shown("Hints/Holder"));
  EXPECT_EQ(timeScale(), 0.5f);
}

TEST_F(Tutorial, AVolumeWithoutAPanelIsLoggedAndDoesNothing) {
  build(2);
  // Switched off only after loading, so the volume finds no active panel when the locomotive
  // enters. Slowing down would then leave the player with no hint to answer, so the speed must
  // stay at 1.
  scene().find("Hints")->setActive(false);
  enter("Train/Loco");
  EXPECT_EQ(timeScale(), 1.0f);
  ASSERT_FALSE(warnings.empty());
  // Only a fragment of the message is compared, so the rest of its wording may change.
  EXPECT_NE(warnings.back().find("hint panel"), std::string::npos);
}

}  // namespace
}  // namespace railhead
