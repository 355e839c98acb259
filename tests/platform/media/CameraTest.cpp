/*
 * Checks how a camera maps between world, view, clip and screen space, and which camera a scene
 * treats as main. The tests on mapping build their scene through one fixture method, which places
 * a tilted, off-origin camera, and run in perspective and orthographic projection. They go from
 * pixel and depth to a world point, then back by another route, so two paths through the camera
 * must agree. The last test builds scenes with several cameras, or none, and asks which one is
 * picked.
 */
#include "platform/media/Camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/EngineFixture.h"

namespace railhead {
namespace {

void expectNear(Vec3 a, Vec3 b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

class Cameras : public ::testing::Test, public testing::EngineFixture {
 protected:
  // A camera standing away from the origin and turned on every axis, on a 200 x 100 screen.
  Camera& placed(bool orthographic) {
    load([orthographic](Scene& s) {
      auto& o = s.createObject("Cam");
      o.transform().localPosition = Vec3(3, 4, -5);
      o.transform().setLocalEulerAngles(Vec3(20, 35, 10));
      auto& c = o.add<Camera>();
      c.orthographic = orthographic;
      c.orthographicSize = 5;
      c.fieldOfView = 60;
      c.setScreenSize(Vec2(200, 100));
    });
    return *scene().find("Cam")->get<Camera>();
  }
};

TEST_F(Cameras, ScreenAndWorldPointsRoundTripInBothProjections) {
  for (bool ortho : {false, true}) {
    Camera& cam = placed(ortho);
    // The centre, two opposite corners and an off-centre point, at depths from 0.5 to 42. Depth 0
    // is left out because in perspective every pixel there falls on the eye, and the way back
    // would divide by zero.
    for (Vec3 screen : {Vec3(100, 50, 10), Vec3(0, 0, 1), Vec3(200, 100, 42), Vec3(13, 87, 0.5f)}) {
      SCOPED_TRACE(std::string(ortho ? "orthographic " : "perspective ") + std::to_string(screen.x) + "," +
                   std::to_string(screen.y) + "," + std::to_string(screen.z));
      Vec3 world = cam.screenToWorldPoint(screen);
      expectNear(cam.worldToScreenPoint(world), screen);
      // The depth is measured along the camera's forward.
      EXPECT_NEAR(glm::dot(world - cam.transform().position(), cam.transform().forward()), screen.z, 1e-3f);
    }
  }
}

TEST_F(Cameras, ScreenCornersSpanTheViewVolume) {
  Camera& persp = placed(false);
  // The fixture leaves the camera moved and turned. Resetting both makes camera space equal world
  // space, so the expected corners can be written down directly.
  persp.transform().localPosition = Vec3(0);
  persp.transform().localRotation = Quat(1, 0, 0, 0);
  // The field of view of 60 degrees is vertical, so half of it is 30. At depth 10 the half height
  // is 10 * tan(30) = 5.77, and the 2:1 screen makes the half width 11.55.
  float h = 10 * std::tan(glm::radians(30.0f));
  // Top right at depth 10: twice as wide as high on a 2:1 screen; +x right, +y up, +z forward.
  expectNear(persp.screenToWorldPoint(Vec3(200, 100, 10)), Vec3(2 * h, h, 10));
  expectNear(persp.screenToWorldPoint(Vec3(0, 0, 10)), Vec3(-2 * h, -h, 10));

  Camera& ortho = placed(true);
  ortho.transform().localPosition = Vec3(1, 2, 3);
  ortho.transform().localRotation = Quat(1, 0, 0, 0);
  // The orthographic size of 5 is half the view's height, so the half width is 10. The bottom
  // right pixel at depth 0 lies in the camera's own plane: (1 + 10, 2 - 5, 3) = (11, -3, 3).
  expectNear(ortho.screenToWorldPoint(Vec3(200, 0, 0)), Vec3(1 + 10, 2 - 5, 3));
}

TEST_F(Cameras, RayThroughTheScreenCentreRunsAlongForwardFromTheNearPlane) {
  for (bool ortho : {false, true}) {
    Camera& cam = placed(ortho);
    Ray ray = cam.screenPointToRay(Vec2(100, 50));
    expectNear(ray.direction, cam.transform().forward());
    // The ray starts on the near plane, not at the eye, in both projections.
    expectNear(ray.origin, cam.transform().position() + cam.transform().forward() * cam.nearClipPlane);
  }
  // Off centre, a perspective ray leaves from the camera's position; an orthographic one stays parallel.
  Camera& persp = placed(false);
  Ray r = persp.screenPointToRay(Vec2(20, 80));
  EXPECT_NEAR(glm::length(r.direction), 1.0f, 1e-5f);
  // The origin sits some way along the ray, so its offset from the eye is normalized before
  // comparing. An origin exactly at the eye would normalize to NaN and fail here.
  Vec3 fromEye = glm::normalize(r.origin - persp.transform().position());
  expectNear(fromEye, r.direction);
  // Any point along the ray must land on the pixel it was cast through. Depth is not compared,
  // since the 30 units run along the slanted ray and not along forward.
  Vec3 far = persp.worldToScreenPoint(r.origin + r.direction * 30.0f);
  EXPECT_NEAR(far.x, 20, 1e-2f);
  EXPECT_NEAR(far.y, 80, 1e-2f);
  Camera& ortho = placed(true);
  expectNear(ortho.screenPointToRay(Vec2(20, 80)).direction, ortho.transform().forward());
}

TEST_F(Cameras, ProjectionAndViewAgreeWithWorldToScreen) {
  for (bool ortho : {false, true}) {
    Camera& cam = placed(ortho);
    Vec3 world = cam.screenToWorldPoint(Vec3(150, 30, 25));
    // The same mapping rebuilt from the raw matrices. Dividing by w gives the perspective shrink
    // and changes nothing in orthographic projection, where w is 1.
    Vec4 clip = cam.projection() * cam.view() * Vec4(world, 1.0f);
    Vec3 ndc = Vec3(clip) / clip.w;
    // Normalized coordinates run from -1 to 1, so pixel 150 of 200 corresponds to x = 0.5, and
    // pixel 30 of 100 to y = -0.4.
    EXPECT_NEAR((ndc.x + 1) * 0.5f * 200, 150, 1e-2f) << (ortho ? "orthographic" : "perspective");
    EXPECT_NEAR((ndc.y + 1) * 0.5f * 100, 30, 1e-2f) << (ortho ? "orthographic" : "perspective");
    EXPECT_GT(ndc.z, -1.0f);
    EXPECT_LT(ndc.z, 1.0f);
  }
}

TEST_F(Cameras, MainIsTheTaggedLiveCameraElseTheDeepest) {
  struct Case {
    const char* name;
    bool taggedActive, taggedEnabled;
    const char* expected;
  };
  // The tagged camera's depth of 0 lies between the other two, so it can win by its tag alone.
  // Once it is inactive or disabled, the choice falls to depth 5.
  for (Case c : {Case{"tagged wins over deeper", true, true, "Tagged"},
                 Case{"inactive tagged is skipped", false, true, "Deep"},
                 Case{"disabled tagged is skipped", true, false, "Deep"}}) {
    SCOPED_TRACE(c.name);
    load([&](Scene& s) {
      auto add = [&](const char* name, float depth) -> GameObject& {
        auto& o = s.createObject(name);
        o.add<Camera>().depth = depth;
        return o;
      };
      add("Shallow", -1);
      auto& tagged = add("Tagged", 0);
      tagged.setTag("MainCamera");
      tagged.setActive(c.taggedActive);
      tagged.get<Camera>()->setEnabled(c.taggedEnabled);
      add("Deep", 5);
    });
    Camera* main = Camera::main(scene());
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->gameObject().name(), c.expected);
  }
  // With no camera in the scene the answer is null, which callers must expect.
  load([](Scene& s) { s.createObject("Empty"); });
  EXPECT_EQ(Camera::main(scene()), nullptr);
}

}  // namespace
}  // namespace railhead
