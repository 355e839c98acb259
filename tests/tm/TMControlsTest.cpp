/*
 * Builds small scenes in code and checks the parts of a TM level that answer a tap or a passing
 * body: junction switches, guard zones, signal resets and the choice of pan controller. A test
 * adds and wires its components inside the load callback, which runs before the first frame, then
 * calls a component directly or moves a kinematic body and steps the physics by hand. Results are
 * read mainly from which objects are shown, written in places as a row of 1 and 0 in the order the
 * objects are listed.
 */
#include <gtest/gtest.h>

#include "camera/CameraPan.h"
#include "camera/PerspectivePan.h"
#include "platform/base/Callable.h"
#include "platform/media/Camera.h"
#include "platform/rail/LocomotiveController.h"
#include "platform/rail/RailWagon.h"
#include "tm/ChangeSplineTrack.h"
#include "tm/SplineChanger.h"
#include "tm/TMTrackControl.h"
#include "tm/TrackChangerTM.h"
#include "tm/TrainSignal.h"
#include "tm/TrainSignalEnabler.h"
#include "tm/TMFixture.h"

namespace railhead {
namespace {

using testing::TMRig;

// Objects named `names` under a fresh "Junction" object, all shown.
void lights(Scene& s, std::initializer_list<const char*> names) {
  auto& junction = s.createObject("Junction");
  for (const char* n : names) s.createObject(n, &junction);
}

TEST(TMJunctions, ATapSwapsTheOpenTrackAndDoesNothingWithBothGuidesOff) {
  TMRig rig;
  rig.load({1}, [](Scene& s) {
    lights(s, {"Red1", "Green1", "Guide1", "Red2", "Green2", "Guide2"});
    auto& j = s.find("Junction")->add<TrackChangerTM>();
    j.track1Red = s.find("Junction/Red1");
    j.track1Green = s.find("Junction/Green1");
    j.track1GuideCollider = s.find("Junction/Guide1");
    j.track2Red = s.find("Junction/Red2");
    j.track2Green = s.find("Junction/Green2");
    j.track2GuideCollider = s.find("Junction/Guide2");
  });
  auto shown = [&] {
    std::string out;
    for (const char* n : {"Red1", "Green1", "Guide1", "Red2", "Green2", "Guide2"})
      out += rig.scene().find(std::string("Junction/") + n)->activeSelf() ? '1' : '0';
    return out;
  };
  auto& junction = *rig.scene().find("Junction")->get<TrackChangerTM>();
  // The objects were all created shown, so this pattern proves that the junction set its own
  // starting state in the first frame: Red1 off, Green1 and Guide1 on, Red2 on, Green2 and Guide2
  // off.
  EXPECT_EQ(shown(), "011100");  // track 1 open
  junction.onTap();
  EXPECT_EQ(shown(), "100011");
  junction.onTap();
  EXPECT_EQ(shown(), "011100");
  // Hiding Guide1 turns 011100 into 010100, with both guides off. The toggle takes the open track
  // from the guides, so it finds none to swap and has to leave the lights as they were.
  rig.scene().find("Junction/Guide1")->setActive(false);
  junction.ToggleTrack();
  EXPECT_EQ(shown(), "010100");
}

TEST(TMJunctions, TheLeverOpensRouteTwoFirstAndSwapsRoutesWhileAGreenLightShows) {
  TMRig rig;
  rig.load({1}, [](Scene& s) {
    lights(s, {"Red1", "Green1", "Red2", "Green2", "Trigger"});
    auto& lever = s.find("Junction")->add<SplineChanger>();
    lever.spline1 = &s.createObject("Route1").add<Spline>();
    lever.spline2 = &s.createObject("Route2").add<Spline>();
    lever.red1 = s.find("Junction/Red1");
    lever.green1 = s.find("Junction/Green1");
    lever.red2 = s.find("Junction/Red2");
    lever.green2 = s.find("Junction/Green2");
    // The lever acts on trains through this component: its splineToSet names the route to hand
    // out, so the test checks it together with the lights.
    lever.changer = &s.find("Junction/Trigger")->add<ChangeSplineTrack>();
  });
  auto& lever = *rig.scene().find("Junction")->get<SplineChanger>();
  auto shown = [&] {
    std::string out;
    for (GameObject* o : {lever.red1, lever.green1, lever.red2, lever.green2}) out += o->activeSelf() ? '1' : '0';
    return out;
  };
  // Read as Red1, Green1, Red2, Green2: 1001 is route one closed and route two open, although all
  // four lights were created shown.
  EXPECT_EQ(shown(), "1001");
  EXPECT_EQ(lever.changer->splineToSet, lever.spline2);
  lever.ToggleSpline();
  EXPECT_EQ(shown(), "0110");
  EXPECT_EQ(lever.changer->splineToSet, lever.spline1);
  lever.ToggleSpline();
  EXPECT_EQ(lever.changer->splineToSet, lever.spline2);
  // Two toggles have brought the lights back to 1001, so this leaves 1000 with both greens dark.
  // The next toggle must then change neither the lights nor the route handed out.
  lever.green2->setActive(false);
  lever.ToggleSpline();
  EXPECT_EQ(shown(), "1000");
  EXPECT_EQ(lever.changer->splineToSet, lever.spline2);
}

// A guard zone around a junction control, and a body that can be moved in and out of it.
struct GuardRig {
  TMRig rig;
  GameObject* control = nullptr;
  GameObject* body = nullptr;

  // The load call runs the builder and the first frame before it returns, so both pointers are set
  // once the constructor ends. The kind callback adds what makes the body a vehicle.
  explicit GuardRig(Callable<void(GameObject&)> kind) {
    rig.load({1}, [this, kind](Scene& s) {
      control = &s.createObject("Control");
      auto& zone = s.createObject("Zone");
      zone.add<BoxCollider>().isTrigger = true;
      // Ten metres centred on the origin reaches 5 m to each side. The car's box is 2 m wide, so
      // the two overlap at x = 0 and x = 1 and are well apart at x = 50.
      zone.get<BoxCollider>()->size = Vec3(10);
      zone.add<TMTrackControl>().trackChanger = control;
      // The tag replaces the helper's default TMTrain, so that what the case adds is the sole
      // thing telling one body from another.
      body = &TMRig::car(s, s.createObject("Train"), "Vehicle", "Untagged");
      body->transform().localPosition = Vec3(50, 0, 0);
      kind(*body);
    });
  }
  // Steps the physics once without running an engine frame, so the checks after a move see the
  // effect of exactly one step.
  void moveTo(float x) {
    body->transform().setPosition(Vec3(x, 0, 0));
    rig.physics.physicsStep(rig.scene(), 0.02f);
  }
};

TEST(TMJunctions, AGuardZoneHidesItsControlFromTheStepARailVehicleIsOnIt) {
  struct Case {
    const char* what;
    Callable<void(GameObject&)> kind;
    bool hides;
  };
  const Case cases[] = {
      {"railway wagon", [](GameObject& o) { o.add<RailWagon>(); }, true},
      {"locomotive", [](GameObject& o) { o.add<LocomotiveController>(); }, true},
      {"TM car", [](GameObject& o) { o.setTag("TMTrain"); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GuardRig g(c.kind);
    // The three moves cover a body's first step inside, a further step while it stays, and the
    // step in which it is gone. The middle one would catch a control that comes back while the
    // vehicle is still there.
    g.moveTo(0);
    EXPECT_EQ(g.control->activeSelf(), !c.hides) << "in the step it enters";
    g.moveTo(1);
    EXPECT_EQ(g.control->activeSelf(), !c.hides) << "while it stays";
    g.moveTo(50);
    EXPECT_TRUE(g.control->activeSelf()) << "once it has left";
  }
}

TEST(TMSignals, ALightResetTurnsTheLightsGreenForADummyStationBodyAndLeavesTheSignalRed) {
  TMRig rig;
  rig.load({1}, [](Scene& s) {
    auto& signalObject = s.createObject("Signal");
    auto& signal = signalObject.add<TrainSignal>();
    signal.redLights = {&s.createObject("Red", &signalObject)};
    signal.greenLights = {&s.createObject("Green", &signalObject)};
    signal.signalStopper = &s.createObject("Zone");
    auto& reset = s.createObject("Reset");
    reset.add<BoxCollider>().isTrigger = true;
    auto& enabler = reset.add<TrainSignalEnabler>();
    // The enabler shares the signal's light objects but is given no link to the signal itself. It
    // can therefore change what is shown while isOn and the stopper zone keep their values.
    enabler.greenLights = signal.greenLights;
    enabler.redLights = signal.redLights;
    for (const char* tag : {"TMTrain", "DummyStation"}) {
      auto& body = TMRig::car(s, s.createObject(std::string(tag) + "Train"), "Car", tag);
      body.transform().localPosition = Vec3(50, 0, 0);
    }
  });
  auto& signal = *rig.scene().findOne<TrainSignal>();
  signal.ToggleSignal();
  // Puts the body on the reset for one step and takes it off for another, so the next body meets
  // an empty zone.
  auto passes = [&](const char* tag) {
    GameObject* body = rig.scene().find(std::string(tag) + "Train/Car");
    body->transform().setPosition(Vec3(0));
    rig.physics.physicsStep(rig.scene(), 0.02f);
    body->transform().setPosition(Vec3(50, 0, 0));
    rig.physics.physicsStep(rig.scene(), 0.02f);
  };
  passes("TMTrain");
  EXPECT_TRUE(signal.redLights[0]->activeSelf());
  EXPECT_FALSE(signal.greenLights[0]->activeSelf());
  passes("DummyStation");
  EXPECT_FALSE(signal.redLights[0]->activeSelf());
  EXPECT_TRUE(signal.greenLights[0]->activeSelf());
  // The lights now show green, yet the signal still counts as red and its stopper zone is still
  // there.
  EXPECT_FALSE(signal.isOn);
  EXPECT_TRUE(signal.signalStopper->activeSelf());
}

TEST(TMLevels, TheCameraKindSwitchesOnItsPanController) {
  for (bool orthographic : {true, false}) {
    SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
    TMRig rig;
    // The camera kind is set while the scene is being built, because the manager has made its
    // choice by the time load returns. The Levels object already exists here, since the rig adds
    // its managers before it calls this function.
    rig.load({1}, [orthographic](Scene& s) {
      auto& cam = s.createObject("Camera").add<Camera>();
      cam.orthographic = orthographic;
      auto& manager = *s.find("Levels")->get<TMLevelsManager>();
      manager.cam = &cam;
      manager.orthoStuff = &s.createObject("Ortho");
      manager.orthoStuff->add<CameraPan>();
      manager.perspectiveStuff = &s.createObject("Perspective");
      manager.perspectiveStuff->add<PerspectivePan>().cam = &cam;
    });
    EXPECT_EQ(rig.scene().find("Ortho")->get<CameraPan>()->enabled(), orthographic);
    EXPECT_EQ(rig.scene().find("Perspective")->get<PerspectivePan>()->enabled(), !orthographic);
  }
}

}  // namespace
}  // namespace railhead
