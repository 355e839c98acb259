/*
 * Tests the camera controllers by feeding them made-up mouse and touch states one frame at a time
 * and reading back the camera. A rig joins input and physics to the engine fixture, loads a small
 * scene and steps it; a second rig adds a map camera that looks straight down and whose limits
 * depend on the stored level. Gestures are spelled out as successive frames, because a drag or
 * pinch is the change between two states.
 */
#include <gtest/gtest.h>

#include "camera/CameraOrbit.h"
#include "camera/CameraPan.h"
#include "camera/PerspectivePan.h"
#include "camera/PinchAndZoom.h"
#include "platform/base/Callable.h"
#include "platform/input/Input.h"
#include "platform/media/Camera.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/EngineFixture.h"

namespace railhead {
namespace {

// Systems first: they must outlive the engine that uses them.
struct CameraRig {
  Input input;
  PhysicsWorld physics;
  testing::EngineFixture fx;
  CameraRig() {
    fx.engine.addSystem(physics);
    fx.engine.addSystem(input);
  }
  // The feed replaces the whole input state, so a button or finger that stays down has to be given
  // again in each frame; leaving it out is the release.
  void frame(InputFeed feed) {
    input.setFeed(std::move(feed));
    fx.frames(1);
  }
  static InputFeed mouse(Vec2 at, bool held, float wheel = 0.0f) {
    InputFeed f;
    f.mousePosition = at;
    f.mouseButtons[0] = held;
    f.wheel = wheel;
    return f;
  }
  // A finger's id is its place in the list. Dropping the last one keeps finger 0 the same finger,
  // while dropping the first would make the other appear as finger 0 at a new place.
  static InputFeed fingers(std::vector<Vec2> at) {
    InputFeed f;
    f.touchSupported = true;
    for (size_t i = 0; i < at.size(); ++i) f.touches.push_back({static_cast<int>(i), at[i]});
    return f;
  }
};

TEST(CameraOrbitTest, ClampAngleFoldsOnceThenClamps) {
  struct Case {
    float angle, min, max, expected;
  };
  // One turn at most is added or taken off: -365 becomes -5 and 370 becomes 10. -725 becomes -365
  // and stays there, since that lies within -720 to 720.
  for (Case c : {Case{-365, -20, 80, -5}, Case{370, -20, 80, 10}, Case{100, -20, 80, 80}, Case{-30, -20, 80, -20},
                 Case{-725, -720, 720, -365}}) {
    EXPECT_FLOAT_EQ(CameraOrbit::ClampAngle(c.angle, c.min, c.max), c.expected) << c.angle;
  }
}

TEST(CameraOrbitTest, DragSpinsByDistanceAndTheSpinDecays) {
  CameraRig rig;
  rig.fx.load([](Scene& s) {
    auto& target = s.createObject("Target");
    auto& cam = s.createObject("Cam");
    cam.transform().localPosition = Vec3(0, 0, -5);
    cam.add<CameraOrbit>().target = &target.transform();
  });
  auto& orbit = *rig.fx.scene().findOne<CameraOrbit>();
  // The pointer first rests where the press will come, so the press itself brings no movement.
  rig.frame(CameraRig::mouse({100, 100}, false));
  rig.frame(CameraRig::mouse({100, 100}, true));
  rig.frame(CameraRig::mouse({110, 100}, true));  // ten pixels: one axis unit to the right
  const float decay = 1.0f - 2.0f / 60.0f;
  // The angle takes the full 12 degrees, and the speed shrinks afterwards by 2/60 of itself per
  // frame: 12 to 11.6, then about 11.21 once the button is up.
  EXPECT_NEAR(orbit.rotationYAxis, 12.0f, 1e-4);
  EXPECT_NEAR(orbit.velocityX, 12.0f * decay, 1e-4);
  rig.frame(CameraRig::mouse({110, 100}, false));
  EXPECT_NEAR(orbit.velocityX, 12.0f * decay * decay, 1e-4);
  EXPECT_NEAR(orbit.distance, 5.0f, 1e-5);
}

TEST(CameraOrbitTest, AWallPullsTheCameraInAndTheShorterDistanceStays) {
  CameraRig rig;
  rig.fx.load([](Scene& s) {
    auto& wall = s.createObject("Wall");
    // The wall fills z -4.2 to -4.0, between the target at the origin and the camera at -5. The
    // distance expected below is 1, not the 4 m to the near face.
    wall.transform().localPosition = Vec3(0, 0, -4.1f);
    wall.add<BoxCollider>().size = Vec3(10, 10, 0.2f);
    auto& target = s.createObject("Target");
    auto& cam = s.createObject("Cam");
    cam.transform().localPosition = Vec3(0, 0, -5);
    cam.add<CameraOrbit>().target = &target.transform();
  });
  auto& orbit = *rig.fx.scene().findOne<CameraOrbit>();
  EXPECT_NEAR(orbit.distance, 1.0f, 1e-3);
  // More frames show that the camera neither goes back to 5 nor is pulled in again.
  rig.fx.frames(3);
  EXPECT_NEAR(orbit.distance, 1.0f, 1e-3);
}

TEST(CameraOrbitTest, ACameraTiltedUpKeepsItsPitchInsteadOfJumpingToTheTopLimit) {
  CameraRig rig;
  rig.fx.load([](Scene& s) {
    auto& target = s.createObject("Target");
    auto& cam = s.createObject("Cam");
    // A pitch of -10 reads back from the transform as 350, so it has to be folded before it meets
    // the upper pitch limit.
    cam.transform().setLocalEulerAngles(Vec3(-10, 30, 0));
    cam.add<CameraOrbit>().target = &target.transform();
  });
  auto& orbit = *rig.fx.scene().findOne<CameraOrbit>();
  rig.frame(CameraRig::mouse({100, 100}, false));
  EXPECT_NEAR(orbit.rotationXAxis, -10.0f, 1e-3);
  EXPECT_NEAR(orbit.rotationYAxis, 30.0f, 1e-3);
  Vec3 euler = orbit.transform().eulerAngles();
  EXPECT_NEAR(euler.x, 350.0f, 1e-2);
  EXPECT_NEAR(euler.y, 30.0f, 1e-2);
}

struct MapRig : CameraRig {
  Camera* cam = nullptr;
  // The level and the first feed are set before the load, so they are in place when the components
  // start. add runs after the Camera exists, since some callers fetch it with get<Camera>().
  void build(int level, bool orthographic, Callable<void(GameObject&)> add, InputFeed first = {}) {
    fx.store.setInt("CurrentTMLevel", level);
    input.setFeed(std::move(first));
    fx.load([&](Scene& s) {
      auto& o = s.createObject("Cam");
      o.setTag("MainCamera");
      o.transform().localPosition = Vec3(0, 50, 0);
      o.transform().setLocalEulerAngles(Vec3(90, 0, 0));
      auto& c = o.add<Camera>();
      c.orthographic = orthographic;
      c.orthographicSize = 5;
      add(o);
    });
    cam = fx.scene().findOne<Camera>();
  }
};

TEST(CameraPanTest, LevelSetsZoomAndPanLimits) {
  struct Case {
    int level;
    float zoomOutMax;
    int limit;
    float far;
  };
  for (Case c : {Case{2, 130, 150, 1000}, Case{9, 200, 300, 1000}, Case{7, 290, 500, 250}, Case{13, 200, 450, 1000},
                 Case{5, 8, 80, 1000}}) {
    MapRig rig;
    rig.build(c.level, true, [](GameObject& o) { o.add<CameraPan>(); });
    auto& pan = *rig.fx.scene().findOne<CameraPan>();
    EXPECT_EQ(pan.zoomOutMax, c.zoomOutMax) << c.level;
    EXPECT_EQ(pan.maxPanLimit, c.limit) << c.level;
    EXPECT_EQ(rig.cam->farClipPlane, c.far) << c.level;
    EXPECT_EQ(rig.fx.engine.time().targetFrameRate, 90);
  }
}

TEST(CameraPanTest, DragKeepsHeightAndLimitsAndPinchBlocksOneFingerUntilAllLift) {
  MapRig rig;
  rig.build(0, true, [](GameObject& o) { o.add<CameraPan>(); });
  auto& pan = *rig.fx.scene().findOne<CameraPan>();
  rig.frame(CameraRig::fingers({{640, 360}}));
  rig.frame(CameraRig::fingers({{600, 360}}));
  Vec3 afterDrag = rig.cam->transform().position();
  // The rig places the camera at height 50; CameraPan is expected to hold it at 110 during a drag.
  EXPECT_FLOAT_EQ(afterDrag.y, 110.0f);
  EXPECT_GT(std::abs(afterDrag.x) + std::abs(afterDrag.z), 0.1f);

  // Drag far beyond the limit: x and z stop at ±80.
  for (int i = 0; i < 30; ++i) rig.frame(CameraRig::fingers({{600.0f - 40.0f * i, 360}}));
  Vec3 p = rig.cam->transform().position();
  EXPECT_LE(std::abs(p.x), 80.0f);
  EXPECT_LE(std::abs(p.z), 80.0f);

  rig.frame(CameraRig::fingers({}));
  rig.frame(CameraRig::fingers({{500, 300}, {700, 300}}));
  rig.frame(CameraRig::fingers({{490, 300}, {710, 300}}));  // spread 20 px: size 5 - 5 → clamped at 1
  EXPECT_FLOAT_EQ(rig.cam->orthographicSize, 1.0f);
  EXPECT_TRUE(pan.ignoreSingleTouch);
  Vec3 held = rig.cam->transform().position();
  // One finger of the pinch stays down and moves 90 px, which must not pan: without the block,
  // lifting one finger slightly before the other could make the map jump.
  rig.frame(CameraRig::fingers({{490, 300}}));
  rig.frame(CameraRig::fingers({{400, 300}}));
  EXPECT_EQ(rig.cam->transform().position(), held);
  rig.frame(CameraRig::fingers({}));  // the lifted finger is still reported this frame
  rig.frame(CameraRig::fingers({}));
  EXPECT_FALSE(pan.ignoreSingleTouch);
  rig.frame(CameraRig::fingers({{400, 300}}));
  rig.frame(CameraRig::fingers({{350, 300}}));
  EXPECT_NE(rig.cam->transform().position(), held);
}

TEST(CameraPanTest, WheelZoomsByTenTimesTheAxisWithinBounds) {
  MapRig rig;
  rig.build(0, true, [](GameObject& o) { o.add<CameraPan>(); });
  rig.frame(CameraRig::mouse({0, 0}, false, 0.1f));
  EXPECT_NEAR(rig.cam->orthographicSize, 4.0f, 1e-5);
  // Ten more notches would take the size from 4 to -6; it stops at 1.
  for (int i = 0; i < 10; ++i) rig.frame(CameraRig::mouse({0, 0}, false, 0.1f));
  EXPECT_FLOAT_EQ(rig.cam->orthographicSize, 1.0f);
}

TEST(PerspectivePanTest, LevelOverridesAndPinchWidensTheView) {
  struct Case {
    int level;
    int limit;
    float fov, maxBound;
  };
  for (Case c : {Case{7, 450, 120, 120}, Case{6, 300, 100, 100}, Case{5, 80, 60, 100}}) {
    MapRig rig;
    rig.build(c.level, false, [](GameObject& o) { o.add<PerspectivePan>().cam = o.get<Camera>(); });
    auto& pan = *rig.fx.scene().findOne<PerspectivePan>();
    EXPECT_EQ(pan.maxPanLimit, c.limit) << c.level;
    EXPECT_FLOAT_EQ(rig.cam->fieldOfView, c.fov) << c.level;
    EXPECT_FLOAT_EQ(pan.ZoomMaxBound, c.maxBound) << c.level;
  }
  MapRig rig;
  rig.build(0, false, [](GameObject& o) { o.add<PerspectivePan>().cam = o.get<Camera>(); });
  rig.frame(CameraRig::fingers({{400, 300}, {700, 300}}));
  rig.frame(CameraRig::fingers({{450, 300}, {650, 300}}));  // the gap narrows by 100 px
  // 100 px adds 10 degrees, 0.1 a pixel, to the 60 that the level 5 row also shows.
  EXPECT_NEAR(rig.cam->fieldOfView, 70.0f, 1e-4);
}

TEST(PerspectivePanTest, GroundPointUnderTheFingerStaysUnderIt) {
  MapRig rig;
  rig.build(0, false, [](GameObject& o) { o.add<PerspectivePan>().cam = o.get<Camera>(); });
  auto& pan = *rig.fx.scene().findOne<PerspectivePan>();
  rig.frame(CameraRig::mouse({640, 360}, true));
  Vec3 grabbed = pan.touchStart;
  rig.frame(CameraRig::mouse({700, 400}, true));
  // The same position again checks that a resting pointer causes no further drift.
  rig.frame(CameraRig::mouse({700, 400}, true));
  Vec3 under = pan.GetWorldPosition(0.0f);
  EXPECT_NEAR(under.x, grabbed.x, 1e-2);
  EXPECT_NEAR(under.z, grabbed.z, 1e-2);
}

TEST(PinchAndZoomTest, OrthographicPinchAndTheWideAngleSnap) {
  {
    MapRig rig;
    rig.build(6, true, [](GameObject& o) { o.add<PinchAndZoom>(); });
    EXPECT_EQ(rig.fx.scene().findOne<PinchAndZoom>()->maxPanLimit, 150);
    rig.frame(CameraRig::fingers({{500, 300}, {600, 300}}));
    rig.frame(CameraRig::fingers({{495, 300}, {605, 300}}));  // spread by 10 px
    EXPECT_NEAR(rig.cam->orthographicSize, 4.0f, 1e-4);
  }
  {
    MapRig rig;
    rig.build(0, false, [](GameObject& o) {
      // The view starts wider than ZoomMaxBound: 150 against 100 goes to 179.9, not back to the
      // bound.
      o.get<Camera>()->fieldOfView = 150;
      o.add<PinchAndZoom>().ZoomMaxBound = 100;
    }, CameraRig::fingers({}));
    rig.frame(CameraRig::fingers({}));
    EXPECT_FLOAT_EQ(rig.cam->fieldOfView, 179.9f);
  }
}

}  // namespace
}  // namespace railhead
