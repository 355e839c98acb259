// Every game scene that is in the assets, drawn as the player first sees it.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/media/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "render/FrameHarness.h"

namespace railhead {
namespace {

using testing::FrameHarness;
using testing::Rgb;

// For each scene: a label that its first screen shows, and a panel that starts hidden.
struct Expectation {
  // Gives the file path, the build index and the names of the saved pictures, so it must match the
  // scene's name in the assets.
  const char* scene;
  const char* label;
  // Must exist in the scene with its own active flag off; an inactive parent alone would not do.
  const char* hiddenPanel;
};
constexpr Expectation kExpected[] = {
    {"menu", "Canvas/CashBar/Amount", "Canvas/Exit"},
    {"driving", "Canvas/SkipButton/Pill/Label", "Canvas/PausePanel"},
    {"tm", "Canvas/HUD/TrainsBox/Remaining", "Canvas/PausePanel"},
};

// Blue must be bright and lead red by more than 25: (100, 150, 200) passes, while white fails for
// lack of a lead.
bool skyLike(Rgb c) { return c.b > 150 && c.b > c.r + 25; }
int difference(Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// The box of a UI element in the harness's top-left pixels.
struct Box {
  int x, y, w, h;
};
// Screen rectangles count y from the bottom, pixels from the top: at height 540 a top edge at y
// 500 becomes row 40.
Box boxOf(const GameObject& object, int height) {
  Rect r = object.get<RectTransform>()->screenRect();
  return {static_cast<int>(r.min.x), height - static_cast<int>(r.max.y), static_cast<int>(r.size().x),
          static_cast<int>(r.size().y)};
}

TEST(GameScenesRender, EachSceneShowsItsWorldItsFirstScreenAndNoHiddenPanel) {
  // Missing scene files are passed over, so this count keeps a run that drew nothing from looking
  // like a pass.
  int checked = 0;
  for (const Expectation& e : kExpected) {
    if (!std::filesystem::exists(sceneFilePath(assetsFolder(), e.scene))) continue;
    SCOPED_TRACE(e.scene);
    FrameHarness frame(960, 540);
    ASSERT_TRUE(frame.ready());
    frame.loadScene(buildIndexOf(e.scene));
    ASSERT_NE(frame.engine().scene(), nullptr);
    frame.frames(20);
    Scene& scene = *frame.engine().scene();
    ++checked;

    // The world alone: sky where the camera looks above the horizon, something else below.
    frame.renderer().drawInterface = false;
    // Without the interface, so that no button or panel is taken for sky or ground.
    frame.render(std::string(e.scene) + "-world");
    frame.renderer().drawInterface = true;
    const Camera* camera = Camera::main(scene);
    ASSERT_NE(camera, nullptr) << "no camera to see the scene through";
    // An orthographic camera's rays are all parallel, so there is no horizon to divide the
    // picture.
    if (!camera->orthographic) {
      int upward = 0, sky = 0, downward = 0, notSky = 0;
      for (int y = 0; y < frame.height(); y += 12)
        for (int x = 0; x < frame.width(); x += 12) {
          Vec2 screen(static_cast<float>(x), static_cast<float>(frame.height() - y));
          float rise = camera->screenPointToRay(screen).direction.y;
          Rgb c = frame.at(x, y);
          // Rays within 0.05 of level are left out, as the pixels at the horizon could be either.
          if (rise > 0.05f) {
            ++upward;
            sky += skyLike(c);
          } else if (rise < -0.05f) {
            ++downward;
            notSky += !skyLike(c);
          }
        }
      EXPECT_GE(sky, upward / 2) << "too little sky above the horizon";
      EXPECT_GE(notSky, downward / 2) << "sky showing below the horizon";
    }

    frame.render(e.scene);
    GameObject* label = scene.find(e.label);
    ASSERT_NE(label, nullptr) << e.label << " is not in the scene (update the table)";
    ASSERT_TRUE(label->activeInHierarchy()) << e.label;
    const Text& text = *label->get<Text>();
    Rgb ink{static_cast<int>(text.color.r * 255), static_cast<int>(text.color.g * 255), static_cast<int>(text.color.b * 255)};
    Box at = boxOf(*label, frame.height());
    // The three channel differences are added up: 19 off in each makes 57 and counts as ink, 20 in
    // each makes 60 and does not.
    EXPECT_GT(frame.count(at.x, at.y, at.w, at.h, [&](Rgb c) { return difference(c, ink) < 60; }), 30)
        << "no letters of \"" << text.text << "\"";

    // The hidden panel draws nothing until it is shown.
    GameObject* panel = scene.find(e.hiddenPanel);
    ASSERT_NE(panel, nullptr) << e.hiddenPanel << " is not in the scene (update the table)";
    ASSERT_FALSE(panel->activeSelf());
    // Sampled from the picture just drawn, every sixth pixel both ways: 160 by 90, or 14400
    // samples.
    std::vector<Rgb> before;
    for (int y = 0; y < frame.height(); y += 6)
      for (int x = 0; x < frame.width(); x += 6) before.push_back(frame.at(x, y));
    // No frame runs before the next drawing, so the world stands still and any change comes from
    // the panel.
    panel->setActive(true);
    frame.render(std::string(e.scene) + "-panel-shown");
    // The index i walks the earlier samples, so these loops must keep the order and step of the
    // ones that filled them.
    int changed = 0, i = 0;
    for (int y = 0; y < frame.height(); y += 6)
      for (int x = 0; x < frame.width(); x += 6) changed += difference(before[static_cast<size_t>(i++)], frame.at(x, y)) > 30;
    EXPECT_GT(changed, 50) << "showing " << e.hiddenPanel << " changed nothing: was it drawn while hidden?";
  }
  if (checked == 0) GTEST_SKIP() << "no game scene in the assets yet";
}

}  // namespace
}  // namespace railhead
