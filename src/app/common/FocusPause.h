#pragma once

namespace railhead {

class Engine;

// What the game does while its window or page is in the background. In a level still being
// played the player comes back to the pause panel, as on phones, and resumes when ready.
// Anywhere else (the menu, a level already won, lost or paused) the clock stops while away and
// starts again on return; a game the player had paused stays paused: that pause is theirs.
class FocusPause {
 public:
  void focusChanged(bool focused, Engine& engine);

 private:
  bool holding_ = false;
  float resumeScale_ = 1.0f;
};

}  // namespace railhead
