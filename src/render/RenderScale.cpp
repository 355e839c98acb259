#include "render/RenderScale.h"

#include <algorithm>
#include <array>

namespace railhead {

namespace {

constexpr std::array<RenderScale::Level, RenderScale::kRungs> kLadder = {
    {{1.0f, 4}, {1.0f, 0}, {0.85f, 0}, {0.7f, 0}, {0.6f, 0}, {0.5f, 0}}};
constexpr double kStall = 1.0;       // seconds: a frame this long is a scene switching in, not drawing
constexpr double kSlowShare = 1.25;  // a frame over 1.25 budgets missed it
constexpr double kWindow = 0.5;      // seconds of frames judged together
constexpr int kRoomyWindows = 6;     // windows in a row with room before a step up (three seconds)
constexpr double kTrial = 1.0;       // a step up that fails within this long was too much
constexpr double kFirstBar = 5.0;
constexpr double kLongestBar = 60.0;

}  // namespace

void RenderScale::setQuality(GraphicsQuality quality) {
  if (quality == quality_) return;
  quality_ = quality;
  rung_ = 0;
  window_ = {};
  roomy_ = 0;
  sinceUp_ = -1.0;
  barred_ = nextBar_ = 0.0;
}

RenderScale::Level RenderScale::level() const {
  switch (quality_) {
    case GraphicsQuality::High:
      return kLadder.front();
    case GraphicsQuality::Low:
      return kLadder.back();
    case GraphicsQuality::Auto:
      break;
  }
  return kLadder[static_cast<size_t>(rung_)];
}

void RenderScale::step(int by) {
  rung_ = std::clamp(rung_ + by, 0, kRungs - 1);
  window_ = {};
  roomy_ = 0;
}

void RenderScale::frameTook(double seconds, int targetFrameRate) {
  if (quality_ != GraphicsQuality::Auto || seconds <= 0.0 || seconds >= kStall) return;
  double budget = 1.0 / (targetFrameRate > 0 ? targetFrameRate : 60);
  ++window_.frames;
  if (seconds > budget * kSlowShare) ++window_.slow;
  window_.seconds += seconds;
  barred_ = std::max(0.0, barred_ - seconds);
  if (sinceUp_ >= 0.0 && (sinceUp_ += seconds) > kTrial) sinceUp_ = -1.0;  // the step up held
  if (window_.seconds < kWindow) return;

  Window last = window_;
  window_ = {};
  if (last.slow * 2 > last.frames) {
    roomy_ = 0;
    if (sinceUp_ >= 0.0) {
      // Back down from a step the frames could not keep: no new try for a while.
      nextBar_ = std::clamp(nextBar_ * 2.0, kFirstBar, kLongestBar);
      barred_ = nextBar_;
      sinceUp_ = -1.0;
    }
    if (rung_ + 1 < kRungs) step(+1);
    return;
  }
  // Room to spare: at most one frame in twenty of the window missed the budget.
  roomy_ = last.slow * 20 <= last.frames ? roomy_ + 1 : 0;
  if (roomy_ >= kRoomyWindows && rung_ > 0 && barred_ <= 0.0) {
    step(-1);
    sinceUp_ = 0.0;
  }
}

}  // namespace railhead
