#include <gtest/gtest.h>

#include <string>

#include "menu/LoadingPanel.h"
#include "platform/scene/Engine.h"
#include "platform/base/Log.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Image.h"

namespace railhead {
namespace {

// Without threads a load behind the panel builds between frames: the panel must be drawn (a
// frame ends) before the build stalls the page, and drawn once more with its bar full.
TEST(MainThreadLoading, ThePanelIsDrawnEmptyThenFullBeforeTheSceneSwitchesIn) {
  Log::setConsoleEcho(false);
  KeyValueStore store;
  EngineOptions options;
  options.mainThreadLoading = true;
  Engine engine(store, options);
  int builds = 0;
  engine.setSceneBuilder(0, [](Scene& s, std::string&) {
    auto& panel = s.createObject("LoadingPanel");
    auto& bar = panel.add<Image>();
    panel.add<LoadingPanel>().loadingBar = &bar;
    return true;
  });
  engine.setSceneBuilder(1, [&builds](Scene& s, std::string&) {
    ++builds;
    s.createObject("Level");
    return true;
  });
  engine.loadScene(0);  // a direct load is never deferred
  engine.frame(1.0 / 60);
  ASSERT_EQ(engine.scene()->buildIndex(), 0);

  engine.scene()->findOne<LoadingPanel>()->LoadLevel(1);
  auto bar = [&] { return engine.scene()->findOne<Image>()->fillAmount; };
  // After each frame from the request on: what a draw would show.
  struct Seen {
    int builds;
    float bar;
    int scene;
  };
  const Seen expected[] = {{0, 0.0f, 0}, {1, 0.0f, 0}, {1, 1.0f, 0}};
  for (const Seen& e : expected) {
    engine.frame(1.0 / 60);
    EXPECT_EQ(builds, e.builds);
    EXPECT_FLOAT_EQ(bar(), e.bar);
    EXPECT_EQ(engine.scene()->buildIndex(), e.scene);
  }
  engine.frame(1.0 / 60);
  EXPECT_EQ(engine.scene()->buildIndex(), 1);
  EXPECT_EQ(builds, 1);
}

}  // namespace
}  // namespace railhead
