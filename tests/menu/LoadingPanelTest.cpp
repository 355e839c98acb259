/*
 * Checks that the loading bar follows a background scene load, fills before the load is over and
 * disappears with its scene. SteeredLoad lets a test dictate progress and completion while
 * followLoad runs as a routine on the panel; LoadLevel and showAndLoad go through the engine's own
 * loading instead. The fixture puts bar, panel and a Leaving component on one object, and Leaving
 * reports through panelLeft that the object was disabled.
 */
#include "menu/LoadingPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineFixture.h"

namespace railhead {
namespace {

// A background load whose progress the test sets.
struct SteeredLoad final : SceneLoad {
  SteeredLoad() : SceneLoad(1) {}
  float value = 0.0f;
  bool done = false;
  bool isDone() const override { return done; }
  float progress() const override { return value; }
};

// The pointer is written through without a check, so it must be set before the object can be
// disabled.
struct Leaving final : Component {
  bool* disabled = nullptr;
  void onDisable() override { *disabled = true; }
};

// Differs from the 0 and the 1 that an update would write in these tests, so a bar nobody touched
// can be recognised.
constexpr float kUntouched = 0.25f;

class Loading : public ::testing::Test, public testing::EngineFixture {
 protected:
  void SetUp() override {
    load([this](Scene& s) {
      auto& object = s.createObject("LoadingPanel");
      auto& bar = object.add<Image>();
      bar.fillAmount = kUntouched;
      object.add<LoadingPanel>().loadingBar = &bar;
      object.add<Leaving>().disabled = &panelLeft;
    });
  }
  LoadingPanel& panel() { return *scene().findOne<LoadingPanel>(); }
  float bar() { return scene().findOne<Image>()->fillAmount; }
  bool panelLeft = false;
};

TEST_F(Loading, TheBarFollowsProgressOnceAFrameAndIsFullWhenTheDataIsIn) {
  auto load = std::make_shared<SteeredLoad>();
  panel().start(panel().followLoad(load));
  EXPECT_FLOAT_EQ(bar(), 0.0f);  // the first update comes in the frame of the request

  struct Step {
    float progress;
    float timeScale;
    float bar;
  };
  // The bar shows progress divided by 0.9, capped at 1: 0.45 gives 0.5, and both 0.9 and 1.0 give
  // a full bar. It also follows progress backwards, as the drops to 0.2 and 0 show.
  const Step steps[] = {{0.45f, 1.0f, 0.5f}, {0.2f, 1.0f, 0.2f / 0.9f}, {0.9f, 1.0f, 1.0f},
                        {1.0f, 1.0f, 1.0f}, {0.0f, 1.0f, 0.0f},          {0.45f, 0.0f, 0.5f}};  // paused too
  for (const Step& s : steps) {
    load->value = s.progress;
    engine.time().timeScale = s.timeScale;
    frames(1);
    EXPECT_NEAR(bar(), s.bar, 1e-6) << "progress " << s.progress;
  }
  load->done = true;
  // An update would turn this into about 0.33, so a bar still at 0.5 shows that the routine ended
  // without one.
  load->value = 0.3f;
  frames(1);
  EXPECT_EQ(scene().routines().count(), 0u);
  EXPECT_FLOAT_EQ(bar(), 0.5f);  // the check for done comes before any update
}

TEST_F(Loading, ALoadDoneAtTheFirstCheckNeverTouchesTheBar) {
  auto done = std::make_shared<SteeredLoad>();
  done->done = true;
  done->value = 0.9f;
  panel().start(panel().followLoad(done));
  EXPECT_FLOAT_EQ(bar(), kUntouched);
  EXPECT_EQ(scene().routines().count(), 0u);

  panel().LoadLevel(7);  // no such scene: refused and logged, the game stays where it was
  frames(2);
  EXPECT_FLOAT_EQ(bar(), kUntouched);
  EXPECT_EQ(scene().buildIndex(), 0);
}

TEST_F(Loading, TheNewSceneSwitchesInAndTakesTheOldPanelAndItsRoutineAway) {
  engine.setSceneBuilder(1, [](Scene& s, std::string&) {
    s.createObject("Next");
    return true;
  });
  panel().LoadLevel(1);
  EXPECT_FLOAT_EQ(bar(), 1.0f);  // the data is in: full before the switch
  // The routine is still waiting here, as the switch comes only with the next frame.
  EXPECT_EQ(scene().routines().count(), 1u);
  frames(1);
  EXPECT_EQ(scene().buildIndex(), 1);
  EXPECT_NE(scene().find("Next"), nullptr);
  EXPECT_TRUE(panelLeft);
  EXPECT_EQ(scene().routines().count(), 0u);
}


TEST_F(Loading, LeavingWithoutAPanelWarnsAndStillLoadsTheScene) {
  struct Case {
    const char* name;
    bool withObject;  // an object that carries no LoadingPanel, or none at all
    const char* warning;
  };
  const Case cases[] = {
      {"an object without the panel", true, "loadingScreen 'Backdrop' carries no LoadingPanel; scene 1 loads"},
      {"no object", false, "loadingScreen is not set; scene 1 loads"},
  };
  for (const Case& c : cases) {
    // Replaces the fixture's scene with one that has no panel. The object starts hidden so that
    // showing it can be noticed.
    load([](Scene& s) { s.createObject("Backdrop").setActive(false); });
    engine.setSceneBuilder(1, [](Scene& s, std::string&) {
      s.createObject("Next");
      return true;
    });
    std::vector<std::string> warnings;
    int sink = Log::addSink([&](LogLevel level, std::string_view line) {
      if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    GameObject* backdrop = scene().find("Backdrop");
    LoadingPanel::showAndLoad(engine, c.withObject ? backdrop : nullptr, 1);
    // Read before the next frame, which switches scenes and takes this object away.
    EXPECT_EQ(backdrop->activeSelf(), c.withObject) << c.name;  // shown all the same
    frames(1);
    // Removed ahead of the ASSERT below, which may leave the function while the sink still refers
    // to the local list.
    Log::removeSink(sink);
    EXPECT_EQ(scene().buildIndex(), 1) << c.name;
    ASSERT_EQ(warnings.size(), 1u) << c.name;
    EXPECT_NE(warnings[0].find(c.warning), std::string::npos) << c.name << ": " << warnings[0];
  }
}

}  // namespace
}  // namespace railhead
