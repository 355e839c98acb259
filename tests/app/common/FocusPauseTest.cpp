#include "app/common/FocusPause.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace railhead {
namespace {

// Outside a level (the menu here) there is no pause panel: the clock is held and given back.
TEST(FocusPause, StopsTheClockInTheBackgroundAndRestoresWhatThePlayerHad) {
  struct Case {
    const char* what;
    float before;       // the scale when the window loses the focus
    float meanwhile;    // what the game sets while away (negative: nothing)
    float afterReturn;
  };
  for (const Case& c : {Case{"playing", 1.0f, -1, 1.0f},
                        Case{"fast forward", 2.0f, -1, 2.0f},
                        Case{"paused by the player", 0.0f, -1, 0.0f},
                        Case{"the game changed the scale meanwhile", 1.0f, 0.5f, 0.5f}}) {
    SCOPED_TRACE(c.what);
    testing::EngineFixture fx;
    fx.load([](Scene& s) { s.createObject("Menu"); });
    Time& time = fx.engine.time();
    time.timeScale = c.before;
    FocusPause pause;
    pause.focusChanged(false, fx.engine);
    EXPECT_EQ(time.timeScale, 0.0f);
    pause.focusChanged(false, fx.engine);  // a second report of the same loss changes nothing
    if (c.meanwhile >= 0) time.timeScale = c.meanwhile;
    pause.focusChanged(true, fx.engine);
    EXPECT_EQ(time.timeScale, c.afterReturn);
    pause.focusChanged(true, fx.engine);
    EXPECT_EQ(time.timeScale, c.afterReturn);
  }
}

}  // namespace
}  // namespace railhead
