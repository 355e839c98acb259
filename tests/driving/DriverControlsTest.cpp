/*
 * Runs the driver's controls against a small level and checks what reaches the locomotive, its
 * doors, the cameras, the clock and the panel itself. A test calls build(), which loads the level
 * and runs its first frame, then moves the slider, presses an on-screen control or feeds key
 * names. Driving input and keys take effect during a frame, so those tests call frames() before
 * they read the locomotive, while toggles and panel calls are checked straight after the call.
 * Values in the store, such as the selected train or level, are written before build() so that the
 * new scene finds them. The key feed belongs to the fixture and not to the scene, so it stays in
 * force across a rebuild until it is replaced.
 */
#include <gtest/gtest.h>

#include <string>

#include "driving/DrivingFixture.h"
#include "driving/TrainInputSettings.h"
#include "driving/TrainPlayerInput.h"
#include "driving/button.h"
#include "driving/mobileUISettings.h"
#include "driving/toggleButton.h"
#include "platform/base/Callable.h"
#include "platform/rail/DoorsController.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace railhead {
namespace {

// The controls panel (built first, so the toggles find the locomotive further down the scene),
// then a locomotive with two wagons, its doors and the driver's input mapping.
class Controls : public ::testing::Test, public testing::DrivingScene {
 public:
  // Builds the standard scene, then hands it to `more`, which can find and change the finished
  // objects before the first frame. The callable is captured by value because the scene builder
  // outlives this call and runs again when a test reloads the level.
  void build(Callable<void(Scene&)> more = {}) {
    loadLevel([more](Scene& s) {
      auto& panel = s.createObject("Controls");
      auto& settings = panel.add<mobileUISettings>();
      auto child = [&](const char* name) { return &s.createObject(name, &panel); };
      settings.joystick = child("Slider");
      settings.joystick->add<ThrottleSlider>();
      settings.forward = child("Forward");
      settings.forward->add<button>();
      settings.backward = child("Backward");
      settings.backward->add<button>();
      auto& brake = child("Brake")->add<button>();
      brake.isBrakes = true;
      // The brake is handed the panel because pressing it changes controls the panel holds: it
      // centres the slider and sets brakesOn on both direction buttons.
      brake.brakeSettings = &settings;
      child("Fast")->add<button>().isFaster = true;
      settings.cams = objects(s, panel, "Cam", 3);
      settings.engineCams = objects(s, panel, "EngineCam", 2);
      for (GameObject* cam : settings.engineCams) cam->setActive(false);  // the scene starts them off
      settings.completePanel = child("Complete");
      settings.completePanel->setActive(false);
      settings.currentLevelText = &child("Label")->add<Text>();
      settings.currentLevelText->text = "Scene text";
      child("ForwardGauge")->add<Image>();
      child("ReverseGauge")->add<Image>();
      auto& lights = child("Lights")->add<toggleButton>();
      lights.isLights = true;
      lights.defaultCondition = true;
      lights.toggleText = &s.createObject("Caption", &lights.gameObject()).add<Text>();
      // The space at the end matters: the caption is this text followed directly by enableText or
      // disableText, as in "Lights: On".
      lights.inputText = "Lights: ";
      lights.enableText = "On";
      lights.disableText = "Off";
      lights.lightOnImage = &s.createObject("OnIcon", &lights.gameObject());
      lights.lightOffImage = &s.createObject("OffIcon", &lights.gameObject());

      addPiece(s, "Line", {{0, 0, -300}, {0, 0, 2000}});
      // The wagons matter to the detach toggle: its case must start with a train that is not
      // empty.
      auto& loco = addTrain(s, {0, 0, 0}, 2);
      loco.gameObject().add<DoorsController>();
      auto& keys = s.createObject("Keys").add<TrainInputSettings>();
      auto& input = loco.gameObject().add<TrainPlayerInput>();
      input.forward = s.find("Controls/Forward")->get<button>();
      input.backward = s.find("Controls/Backward")->get<button>();
      input.brakes = s.find("Controls/Brake")->get<button>();
      input.joystick = s.find("Controls/Slider")->get<ThrottleSlider>();
      // The scale for the slider and the gauges, and the fixed top speed of button mode: a slider
      // at 0.5 asks for 0.5 x 60 = 30.
      input.originalmaxSpeed = 60;
      input.forwardSlider = s.find("Controls/ForwardGauge")->get<Image>();
      input.reverseSlider = s.find("Controls/ReverseGauge")->get<Image>();
      input.enablePlayerInput = true;
      input.inputSettings = &keys;
      // Runs last, so the panel, the keys and the locomotive can all be found by path.
      if (more) more(s);
    });
  }
  // These helpers look the object up on each call instead of keeping a pointer, because several
  // tests rebuild or reload the scene and a kept pointer would refer to an object of the earlier
  // one.
  ThrottleSlider& slider() { return *scene().find("Controls/Slider")->get<ThrottleSlider>(); }
  button& control(const char* name) { return *scene().find(std::string("Controls/") + name)->get<button>(); }
  mobileUISettings& panel() { return *scene().find("Controls")->get<mobileUISettings>(); }
  TrainInputSettings& keys() { return *scene().find("Keys")->get<TrainInputSettings>(); }
  DoorsController& doors() { return *scene().find("Train/Loco")->get<DoorsController>(); }
  Image& gauge(const char* name) { return *scene().find(std::string("Controls/") + name)->get<Image>(); }
  // Holds these keys for one frame, then lets go of them.
  void press(std::vector<std::string> names) {
    InputFeed feed;
    feed.keysDown = std::move(names);
    input.setFeed(feed);
    frames(1);
    // The empty feed needs a frame of its own so that the key is seen as up. Without it, pressing
    // the same key again, as the door checks do, would look like one long hold.
    input.setFeed({});
    frames(1);
  }
  // Only sets the feed: the caller runs the frames, and the keys stay down until another feed
  // replaces this one.
  void hold(std::vector<std::string> names) {
    InputFeed feed;
    feed.keysDown = std::move(names);
    input.setFeed(feed);
  }
  // The one view shown among the cameras of the cycle and the cab cameras.
  std::string view() {
    // Names are joined with "+", so two cameras left on together show up as a wrong view such as
    // "Cam0+EngineCam0" instead of passing as the first one.
    std::string seen;
    for (const auto* list : {&panel().cams, &panel().engineCams})
      for (GameObject* cam : *list)
        if (cam->activeSelf()) seen += (seen.empty() ? "" : "+") + cam->name();
    return seen.empty() ? "none" : seen;
  }
};

TEST_F(Controls, TheSliderSetsDirectionAndTopSpeedAndKeepsThemWhenLifted) {
  build();
  EXPECT_FALSE(shown("Controls/ForwardGauge"));
  slider().value.y = 0.5f;
  frames(1);
  EXPECT_EQ(loco().acceleration, 1.0f);
  EXPECT_EQ(loco().maxSpeed, 30.0f);
  EXPECT_TRUE(shown("Controls/ForwardGauge"));
  EXPECT_FALSE(shown("Controls/ReverseGauge"));
  EXPECT_EQ(gauge("ForwardGauge").fillAmount, 1.0f);  // from the top speed before this frame
  frames(30);  // the finger is lifted: the lever stays where it was
  EXPECT_EQ(loco().acceleration, 1.0f);
  EXPECT_EQ(loco().maxSpeed, 30.0f);
  EXPECT_EQ(gauge("ForwardGauge").fillAmount, 0.5f);

  // The sign gives the direction and the size gives the top speed: acceleration becomes a full -1,
  // not -0.25, and the top speed 0.25 x 60 = 15.
  slider().value.y = -0.25f;
  frames(1);
  EXPECT_EQ(loco().acceleration, -1.0f);
  EXPECT_EQ(loco().maxSpeed, 15.0f);
  EXPECT_FALSE(shown("Controls/ForwardGauge"));
  EXPECT_TRUE(shown("Controls/ReverseGauge"));
  // The gauge is one frame behind here too: it shows 30 / 60 from the earlier setting, not yet 15
  // / 60 = 0.25.
  EXPECT_EQ(gauge("ReverseGauge").fillAmount, 0.5f);
}

TEST_F(Controls, TheBrakeCentresTheSliderStopsTheButtonsAndBrakes) {
  build();
  slider().value.y = 0.5f;
  control("Forward").onPointerDown();
  frames(1);
  control("Brake").onPointerDown();
  // Checked before any frame runs: the press itself centres the slider and blocks both direction
  // buttons.
  EXPECT_EQ(slider().vertical(), 0.0f);
  EXPECT_TRUE(control("Forward").brakesOn);
  EXPECT_TRUE(control("Backward").brakesOn);
  frames(1);
  EXPECT_EQ(loco().acceleration, 0.0f);  // forward is held, but the brake wins over it
  EXPECT_EQ(loco().brake, 1.0f);
  EXPECT_EQ(loco().maxSpeed, 30.0f);  // the slider at 0 leaves the top speed alone
  EXPECT_FALSE(shown("Controls/ForwardGauge"));
  EXPECT_FALSE(shown("Controls/ReverseGauge"));

  control("Brake").onPointerUp();
  frames(1);
  EXPECT_FALSE(control("Forward").brakesOn);
  // The slider is still at 0 after the brake, so this 1 can come only from the forward button,
  // which was never released.
  EXPECT_EQ(loco().acceleration, 1.0f);  // the held forward button drives again
  EXPECT_EQ(loco().brake, 0.0f);
}

TEST_F(Controls, AfterAStationSceneTheThrottleIsWhereTheDriverLastSetIt) {
  build();
  slider().setValueAndHandle(0.6f);
  // The brake's zero must not replace the remembered 0.6, or there would be nothing to give back
  // after the station scene.
  control("Brake").onPointerDown();  // braking into the stop cancels the throttle, as it must
  control("Brake").onPointerUp();
  EXPECT_EQ(slider().vertical(), 0.0f);
  scene().find("Controls")->setActive(false);  // the stop's station scene
  frames(1);
  EXPECT_EQ(slider().vertical(), 0.0f);  // the train stands while it plays
  // Showing the panel is what restores the throttle: no frame runs between this call and the
  // check.
  scene().find("Controls")->setActive(true);
  EXPECT_FLOAT_EQ(slider().vertical(), 0.6f);
  // Once only: the next scene finds the throttle as the driver leaves it.
  slider().setValueAndSnap(0.0f);
  // The 0.6 has already been given back, so hiding and showing the panel again must leave the 0
  // alone.
  scene().find("Controls")->setActive(false);
  scene().find("Controls")->setActive(true);
  EXPECT_EQ(slider().vertical(), 0.0f);
}

TEST_F(Controls, AutomaticBrakesKeepTheBrakeInputToThemselves) {
  build();
  loco().automaticBrakes = true;
  // A value that neither a held brake (1) nor a released one (0) would write, so a write from the
  // button or from the space key would show.
  loco().brake = 0.3f;
  control("Brake").onPointerDown();
  hold({"space"});
  frames(2);
  EXPECT_EQ(loco().brake, 0.3f);
}

TEST_F(Controls, KeysDriveAndBrakeWhileHeldAndForwardWins) {
  struct Case {
    std::vector<std::string> held;
    float acceleration, brake;
  };
  for (const Case& c : {Case{{"w"}, 1, 0}, Case{{"s"}, -1, 0}, Case{{"w", "s"}, 1, 0}, Case{{"space"}, 0, 1},
                        Case{{}, 0, 0}}) {
    build();
    hold(c.held);
    frames(3);
    EXPECT_EQ(loco().acceleration, c.acceleration) << ::testing::PrintToString(c.held);
    EXPECT_EQ(loco().brake, c.brake) << ::testing::PrintToString(c.held);
    // The next build() runs a frame before the next hold(), so keys left down here would already
    // drive the new locomotive.
    input.setFeed({});
  }
}

TEST_F(Controls, SpeedStepsPassTheTopOnceAndStopAtZero) {
  // The same steps from the keys and from the speed toggles.
  enum class Source { Keys, Toggles };
  for (Source source : {Source::Keys, Source::Toggles}) {
    build([](Scene& s) {
      s.createObject("Faster").add<toggleButton>().isIncreaseSpeed = true;
      s.createObject("Slower").add<toggleButton>().isDecreaseSpeed = true;
    });
    // A key step goes through press() and takes two frames, while a toggle acts inside the call.
    // Both must give the same numbers.
    auto step = [&](bool up) {
      if (source == Source::Keys)
        press({up ? "page up" : "page down"});
      else
        scene().find(up ? "Faster" : "Slower")->get<toggleButton>()->onPointerDown();
    };
    keys().speedIncreaseAmount = -5;  // its size is what counts
    frames(1);
    EXPECT_EQ(keys().speedIncreaseAmount, 5.0f);
    // The first step may land beyond the limit, 104 + 5 = 109 and 3 - 5 = -2. The second brings
    // the value back to 105 or 0 instead of moving another 5.
    for (auto [from, up, first, second] : {std::tuple{104.0f, true, 109.0f, 105.0f}, std::tuple{3.0f, false, -2.0f, 0.0f}}) {
      loco().maxSpeed = from;
      step(up);
      EXPECT_EQ(loco().maxSpeed, first) << from;
      step(up);
      EXPECT_EQ(loco().maxSpeed, second) << from;
      frames(5);  // the slider rests at 0: the step lasts
      EXPECT_EQ(loco().maxSpeed, second) << from;
    }
  }
}

TEST_F(Controls, ButtonModeDrivesAtTheFixedTopSpeedEveryFrame) {
  build();
  slider().value.y = 0.5f;
  panel().ToggleInput();
  EXPECT_EQ(slider().vertical(), 0.0f);
  EXPECT_FALSE(shown("Controls/Slider"));
  EXPECT_TRUE(shown("Controls/Forward"));
  EXPECT_TRUE(shown("Controls/Backward"));
  // The feed is set by hand because press() runs a second frame, which would already have put the
  // top speed back to 60 before the check for 60 + 5 = 65.
  InputFeed up;
  up.keysDown = {"page up"};
  input.setFeed(up);
  frames(1);
  EXPECT_EQ(loco().maxSpeed, 65.0f);  // stepped after this frame's reset...
  input.setFeed({});
  frames(1);
  EXPECT_EQ(loco().maxSpeed, 60.0f);  // ...and reset again the next
  control("Backward").onPointerDown();
  frames(1);
  EXPECT_EQ(loco().acceleration, -1.0f);

  panel().ToggleInput();
  EXPECT_TRUE(shown("Controls/Slider"));
  EXPECT_FALSE(shown("Controls/Forward"));
}

TEST_F(Controls, ActionKeysDoorsAndCustomKeys) {
  int fired = 0;
  build([&fired](Scene& s) {
    // Triggers and actions are paired by position. There are two keys but one action, so the
    // second key has no partner and must be passed over.
    s.find("Keys")->get<TrainInputSettings>()->customEventTriggers = {"f1", "f2"};
    s.find("Train/Loco")->get<TrainPlayerInput>()->customEvents = {Action([&fired] { ++fired; }, "count")};
  });
  // The engines start on, so this one press switches them off while the lights and the bell go on.
  press({"l", "i", "b", "e"});
  EXPECT_TRUE(loco().externalLights);
  EXPECT_TRUE(loco().internalLights);
  EXPECT_TRUE(loco().bellRinging);
  EXPECT_FALSE(loco().enginesOn);
  hold({"e"});
  frames(5);  // pressed actions act once per press
  EXPECT_TRUE(loco().enginesOn);

  press({"1"});
  EXPECT_TRUE(doors().leftCabDoorOpen);
  press({"1"});
  EXPECT_FALSE(doors().leftCabDoorOpen);
  // The one key both sets the side, 2 for the right, and switches that side's passenger doors, so
  // a second press closes them.
  press({"4"});
  EXPECT_EQ(doors().stationDoorSide, 2);
  EXPECT_TRUE(doors().rightPassengerDoorsOpen);
  press({"4"});
  EXPECT_FALSE(doors().rightPassengerDoorsOpen);

  press({"f1", "f2"});  // f2 has no action
  EXPECT_EQ(fired, 1);
}

TEST_F(Controls, FastForwardDoublesTimeOnlyWhileHeld) {
  build();
  button& fast = control("Fast");
  fast.onPointerDown();
  EXPECT_EQ(engine.time().timeScale, 2.0f);
  EXPECT_EQ(engine.time().targetFrameRate, 90);
  engine.time().timeScale = 0.5f;  // something else wrote it meanwhile
  fast.onPointerDown();  // a second finger while boosted changes nothing
  EXPECT_EQ(engine.time().timeScale, 0.5f);
  EXPECT_TRUE(fast.isBoosted);
  // Release writes 1 outright. Halving the current scale to undo the doubling would leave 0.25
  // here.
  fast.onPointerUp();
  EXPECT_EQ(engine.time().timeScale, 1.0f);
  EXPECT_FALSE(fast.isBoosted);
  // The second finger lifts after the boost has ended, and this extra release must leave the
  // normal speed as it is.
  fast.onPointerUp();
  EXPECT_EQ(engine.time().timeScale, 1.0f);
  EXPECT_FALSE(fast.isPressed);
}

TEST_F(Controls, CamerasCycleFromTheCabOfTheSelectedLocomotive) {
  struct Case {
    int train;
    std::vector<std::string> views;
  };
  // Only the middle view depends on the train: 0 and 1 show their own cab camera there, 2 shows
  // the ordinary Cam1, and 9 shows nothing. The step after that still reaches Cam2, so an empty
  // view does not stop the cycle.
  for (const Case& c : {Case{2, {"Cam0", "Cam1", "Cam2", "Cam0", "Cam1", "Cam2"}},
                        Case{0, {"Cam0", "EngineCam0", "Cam2", "Cam0", "EngineCam0"}},
                        Case{1, {"Cam0", "EngineCam1", "Cam2"}}, Case{9, {"Cam0", "none", "Cam2", "Cam0"}}}) {
    store.setInt("CurrentTrain", c.train);
    build();
    // The view right after loading counts as the first entry, so a list of n views takes n - 1
    // toggles.
    std::vector<std::string> seen = {view()};
    while (seen.size() < c.views.size()) {
      panel().ToggleCameras();
      seen.push_back(view());
    }
    EXPECT_EQ(seen, c.views) << c.train;
  }
}

TEST_F(Controls, ACameraListShorterThanTheCycleShowsNothingAndSaysSo) {
  store.setInt("CurrentTrain", 1);
  // Train 1 needs the cab camera at index 1, but the shortened list ends at index 0. The step must
  // then show no camera and log exactly one warning rather than read past the end.
  build([](Scene& s) { s.find("Controls")->get<mobileUISettings>()->engineCams.resize(1); });
  panel().ToggleCameras();
  EXPECT_EQ(view(), "none");
  EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(Controls, TheLevelLabelCountsFromOneAndAnAbsentLevelKeepsTheSceneText) {
  build();
  EXPECT_EQ(scene().find("Controls/Label")->get<Text>()->text, "Scene text");
  // The stored level counts from 0, so index 4 is shown as level 5.
  store.setInt("CurrentTrackLevel", 4);
  build();
  EXPECT_EQ(scene().find("Controls/Label")->get<Text>()->text, "Current Level: 5");
  // A level past the last one (a hand edit at the top of the range) counts as the first.
  store.setInt("CurrentTrackLevel", 2147483647);
  build();
  // Adding 1 to the largest int would overflow, so the label cannot simply be the stored value
  // plus one. The level falls back to index 0 and reads 1.
  EXPECT_EQ(scene().find("Controls/Label")->get<Text>()->text, "Current Level: 1");
  EXPECT_TRUE(shown("Controls/Slider"));
  EXPECT_FALSE(shown("Controls/Forward"));
}

TEST_F(Controls, TheLightsToggleStartsOnAndItsFirstTapSwitchesTheLightsAndCaption) {
  build();
  auto& lights = *scene().find("Controls/Lights")->get<toggleButton>();
  auto caption = [&] { return scene().find("Controls/Lights/Caption")->get<Text>()->text; };
  EXPECT_EQ(caption(), "Lights: On");
  EXPECT_TRUE(shown("Controls/Lights/OnIcon"));
  EXPECT_FALSE(shown("Controls/Lights/OffIcon"));
  EXPECT_FALSE(loco().externalLights);  // creating the toggle does not act
  lights.onPointerDown();
  EXPECT_TRUE(loco().externalLights);
  EXPECT_EQ(caption(), "Lights: Off");
  EXPECT_FALSE(shown("Controls/Lights/OnIcon"));
  EXPECT_TRUE(shown("Controls/Lights/OffIcon"));
  lights.onPointerDown();
  EXPECT_FALSE(loco().externalLights);
  EXPECT_EQ(caption(), "Lights: On");
}

TEST_F(Controls, EachToggleFlagActsOnItsOwnPart) {
  struct Case {
    bool toggleButton::*flag;
    // Tells whether the toggle's effect has happened. It is checked as false before the tap and
    // true after it, so a state that already held at the start cannot pass. The engine case is
    // negated because the engines start on.
    Callable<bool(Controls&)> done;
  };
  const Case cases[] = {
      {&toggleButton::isEngine, [](Controls& t) { return !t.loco().enginesOn; }},
      {&toggleButton::isInternalLights, [](Controls& t) { return t.loco().internalLights; }},
      {&toggleButton::isBell, [](Controls& t) { return t.loco().bellRinging; }},
      {&toggleButton::isLeftCabin, [](Controls& t) { return t.doors().leftCabDoorOpen; }},
      {&toggleButton::isRightCabin, [](Controls& t) { return t.doors().rightCabDoorOpen; }},
      {&toggleButton::isDetach, [](Controls& t) { return t.loco().wagons.empty(); }},
  };
  for (const Case& c : cases) {
    // Member access binds tighter than .* and assignment comes last, so this sets the member that
    // c.flag points to on the new toggle.
    build([&c](Scene& s) { s.createObject("Toggle").add<toggleButton>().*c.flag = true; });
    EXPECT_FALSE(c.done(*this));
    scene().find("Toggle")->get<toggleButton>()->onPointerDown();
    EXPECT_TRUE(c.done(*this));
  }
}

TEST_F(Controls, PanelHelpersLoadTheLevelAndShowTheCompletePanel) {
  build();
  panel().LevelComplete();
  EXPECT_TRUE(shown("Controls/Complete"));
  panel().LoadLevel(6);
  EXPECT_EQ(store.getInt("CurrentTrackLevel"), 6);
  // The level number is stored at once, but the reload needs this frame. The rebuilt label then
  // shows 6 + 1 = 7.
  frames(1);
  EXPECT_EQ(scene().find("Controls/Label")->get<Text>()->text, "Current Level: 7");  // scene 1 again
  panel().Reset();
  frames(1);
  EXPECT_FALSE(shown("Controls/Complete"));
}

}  // namespace
}  // namespace railhead
