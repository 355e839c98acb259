/*
 * Checks that a screenshot shows what the scene holds and that the job can be handed to another
 * system. The first test draws a scene without a window, reads the PNG back from a temporary
 * folder and compares single pixels with positions worked out from the camera and the interface
 * layout. The second registers a backend that only records the path, then removes it and provokes
 * a failure to write.
 */
#include "platform/media/ScreenCapture.h"

#include <gtest/gtest.h>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <memory>
#include <string>

#include "platform/media/Camera.h"
#include "platform/media/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace railhead {
namespace {

struct Picture {
  int w = 0, h = 0;
  // The pixels belong to the image loader, so they are released with its own free function.
  std::unique_ptr<unsigned char, void (*)(void*)> data{nullptr, stbi_image_free};
  Vec3 at(int x, int y) const {  // top-left origin, 0..255
    // Rows are packed without padding, three bytes to a pixel. Coordinates are not checked against
    // the size.
    const unsigned char* p = data.get() + (static_cast<size_t>(y) * w + x) * 3;
    return Vec3(p[0], p[1], p[2]);
  }
};

Picture read(const std::string& path) {
  Picture p;
  int channels = 0;
  // Asking for 3 channels converts whatever the file holds to RGB, which the indexing above relies
  // on. A failed load leaves the pointer null, so test it before reading a pixel.
  p.data.reset(stbi_load(path.c_str(), &p.w, &p.h, &channels, 3));
  return p;
}

class ScreenCaptures : public ::testing::Test, public testing::EngineFixture {
 protected:
  testing::TempDir dir;
};

TEST_F(ScreenCaptures, HeadlessPictureShowsTheBackgroundShapesAndInterface) {
  // The screen is the user interface's default 1920 x 1080; the picture is 320 x 180.
  load([](Scene& s) {
    auto& cam = s.createObject("Cam");
    cam.setTag("MainCamera");
    auto& c = cam.add<Camera>();
    c.orthographic = true;
    c.orthographicSize = 10;
    c.backgroundColor = Vec4(0, 0, 1, 1);
    auto& box = s.createObject("Box");
    // An orthographic size of 10 spreads 20 units over 180 rows, or 9 pixels a unit. The box
    // centre lands at x = 160 - 90 = 70, y = 90 - 45 = 45, and its 4 units cover 36 pixels, so x
    // runs from 52 to 88.
    box.transform().localPosition = Vec3(-10, 5, 10);
    auto& r = box.add<MeshRenderer>();
    r.size = Vec3(4);
    r.material.color = Vec4(1, 0, 0, 1);
    auto& hidden = s.createObject("Hidden");
    hidden.transform().localPosition = Vec3(10, -5, 10);
    auto& h = hidden.add<MeshRenderer>();
    h.size = Vec3(4);
    // Would be centred on pixel (250, 135) if it were drawn.
    h.visible = false;
    auto& ui = s.createObject("Canvas");
    ui.add<Canvas>();
    ui.add<RectTransform>();
    auto& corner = s.createObject("Corner", &ui);
    auto& rect = corner.add<RectTransform>();
    // Pinned to the bottom right corner. The picture is a sixth of the interface's size, so the
    // 300 x 150 panel shrinks to 50 x 25 pixels, from (270, 155) to the corner.
    rect.anchorMin = rect.anchorMax = rect.pivot = Vec2(1, 0);
    rect.sizeDelta = Vec2(300, 150);
    corner.add<Image>().color = Vec4(0, 1, 0, 1);
  });
  std::string path = dir.file("shot.png"), error;
  ASSERT_TRUE(ScreenCapture::capture(engine, path, error)) << error;
  Picture p = read(path);
  ASSERT_TRUE(p.data);
  ASSERT_EQ(p.w, 320);
  ASSERT_EQ(p.h, 180);
  EXPECT_EQ(p.at(70, 45), Vec3(255, 0, 0));    // the box, in the upper left, right way up
  EXPECT_EQ(p.at(70, 120), Vec3(0, 0, 255));   // below it: background
  EXPECT_EQ(p.at(90, 45), Vec3(0, 0, 255));    // beside it: the box covers only its footprint
  EXPECT_EQ(p.at(250, 135), Vec3(0, 0, 255));  // the invisible shape is not drawn
  EXPECT_EQ(p.at(300, 170), Vec3(0, 255, 0));  // the bottom-right interface panel
}

TEST_F(ScreenCaptures, ABackendInTheEngineTakesOverAndFailuresAreReported) {
  // Writes no file; the recorded path is the proof that the call was passed on.
  struct Recorder final : ScreenCapture::Backend {
    std::string path;
    bool capture(const std::string& p, std::string&) override {
      path = p;
      return true;
    }
  } recorder;
  load([](Scene& s) { s.createObject("Empty"); });
  engine.addSystem(recorder);
  std::string error;
  EXPECT_TRUE(ScreenCapture::capture(engine, "screenshot1.png", error));
  // Must come before the next capture, which is meant for the built-in path, and before the
  // recorder goes out of scope.
  engine.removeSystem(recorder);
  EXPECT_EQ(recorder.path, "screenshot1.png");

  // The folder does not exist and is not created, so the capture returns false and the message
  // names the path.
  EXPECT_FALSE(ScreenCapture::capture(engine, dir.file("missing/folder/shot.png"), error));
  EXPECT_NE(error.find("missing/folder/shot.png"), std::string::npos) << error;
}

}  // namespace
}  // namespace railhead
