#pragma once
#include <cstdint>

namespace railhead {

// The player's Graphics setting (store key `Graphics`).
enum class GraphicsQuality : int32_t { Auto = 0, High = 1, Low = 2 };

// How sharp the 3-D world is drawn: the share of the screen's pixels it is drawn at (the
// interface always has them all) and the samples per pixel of its edges. High draws every pixel
// with 4x multisampling, Low half of them each way without; Auto walks a ladder between the two
// by the measured frame time: a step down as soon as most frames of the last half second missed
// the frame budget, a step up after three seconds with room to spare (frames of a second or
// more are scenes switching in and not counted). A step up that the frames
// cannot keep (down again within a second) bars the next step up for twice as long as the last
// bar, from five seconds to a minute, so the picture settles instead of flickering between two
// sharpnesses.
class RenderScale {
 public:
  struct Level {
    float scale;  // of the screen's pixels, each way
    int samples;  // multisampling, 0 for none
  };

  void setQuality(GraphicsQuality quality);
  GraphicsQuality quality() const { return quality_; }
  // One frame's real duration, and the frame rate the game asks for (<= 0: the display's 60).
  // Stalls (a scene switching in, a tab coming back) say nothing about drawing and are skipped.
  void frameTook(double seconds, int targetFrameRate);
  Level level() const;
  // Auto's ladder, sharpest first.
  static constexpr int kRungs = 6;
  int rung() const { return rung_; }

 private:
  struct Window {
    int frames = 0;
    int slow = 0;         // of them over the budget
    double seconds = 0;   // they took
  };
  void step(int by);

  GraphicsQuality quality_ = GraphicsQuality::Auto;
  int rung_ = 0;
  Window window_;          // the frames of the current half second
  int roomy_ = 0;          // windows in a row with room to spare
  double sinceUp_ = -1.0;  // seconds since the last step up, -1 when none is on trial
  double barred_ = 0.0;    // seconds left before a step up is allowed
  double nextBar_ = 0.0;   // the bar a failed step up earns next
};

}  // namespace railhead
