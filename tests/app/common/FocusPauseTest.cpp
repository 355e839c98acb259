#include "app/common/FocusPause.h"

#include <gtest/gtest.h>

#include "platform/scene/Time.h"

namespace railhead {
namespace {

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
    Time time;
    time.timeScale = c.before;
    FocusPause pause;
    pause.focusChanged(false, time);
    EXPECT_EQ(time.timeScale, 0.0f);
    pause.focusChanged(false, time);  // a second report of the same loss changes nothing
    if (c.meanwhile >= 0) time.timeScale = c.meanwhile;
    pause.focusChanged(true, time);
    EXPECT_EQ(time.timeScale, c.afterReturn);
    pause.focusChanged(true, time);
    EXPECT_EQ(time.timeScale, c.afterReturn);
  }
}

}  // namespace
}  // namespace railhead
