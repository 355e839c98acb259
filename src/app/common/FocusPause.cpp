#include "app/common/FocusPause.h"

#include "platform/scene/Time.h"

namespace railhead {

void FocusPause::focusChanged(bool focused, Time& time) {
  if (!focused) {
    if (holding_ || time.timeScale == 0.0f) return;
    resumeScale_ = time.timeScale;
    time.timeScale = 0.0f;
    holding_ = true;
    return;
  }
  if (!holding_) return;
  holding_ = false;
  // Nobody could press anything while the window was away: a scale still at 0 is our pause to
  // lift, and a scale the game itself changed meanwhile stands.
  if (time.timeScale == 0.0f) time.timeScale = resumeScale_;
}

}  // namespace railhead
