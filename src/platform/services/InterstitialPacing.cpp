/*
 * Turns down the pause flag first, then compares play time with both limits; exactly 120 seconds
 * passes.
 */
#include "platform/services/InterstitialPacing.h"

namespace railhead {

bool InterstitialPacing::allows(std::string_view flag) const {
  if (flag == "PauseAdCallDB") return false;
  if (played_ < kSessionGraceSeconds) return false;
  return lastCard_ < 0.0 || played_ - lastCard_ >= kSpacingSeconds;
}

}  // namespace railhead
