#include "fx/FPSDisplay.h"

#include <gtest/gtest.h>

#include "platform/scene/Engine.h"
#include "platform/base/Log.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Text.h"

namespace railhead {
namespace {

// The counter averages over the whole run, so each case is a run of its own.
std::string shownAfter(int frames, double frameSeconds, float timeScale) {
  Log::setConsoleEcho(false);
  KeyValueStore store;
  Engine engine(store);
  Text* label = nullptr;
  engine.setSceneBuilder(0, [&](Scene& s, std::string&) {
    auto& o = s.createObject("Counter");
    label = &o.add<Text>();
    o.add<FPSDisplay>().display_Text = label;
    return true;
  });
  engine.loadScene(0);
  engine.time().timeScale = timeScale;
  for (int i = 0; i < frames; ++i) engine.frame(frameSeconds);
  return label->text;
}

TEST(FrameCounter, ShowsTheRunsAverageCutToAWholeNumber) {
  struct Case {
    int frames;
    double frameSeconds;
    float timeScale;
    const char* shown;
  };
  const Case cases[] = {
      {600, 1.0 / 60.0, 1.0f, "60 FPS"},
      {599, 1.0 / 59.9, 1.0f, "59 FPS"},
      {300, 1.0 / 60.0, 2.0f, "30 FPS"},  // game seconds, not real ones
      {5, 1.0 / 60.0, 0.0f, "0 FPS"},     // no game time yet: no quotient
  };
  for (const Case& c : cases)
    EXPECT_EQ(shownAfter(c.frames, c.frameSeconds, c.timeScale), c.shown) << c.frames << " frames";
}

}  // namespace
}  // namespace railhead
