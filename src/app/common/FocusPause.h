#pragma once

namespace railhead {

struct Time;

// Stops the game's clock while its window is in the background and starts it again when the
// player comes back, unless the game was already paused when the window lost the focus (then
// it stays paused: the player's pause is theirs to end).
class FocusPause {
 public:
  void focusChanged(bool focused, Time& time);

 private:
  bool holding_ = false;
  float resumeScale_ = 1.0f;
};

}  // namespace railhead
