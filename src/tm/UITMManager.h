#pragma once
#include "level/LevelFlow.h"

namespace railhead {

// The TM level's flow (LevelFlow), with what only TM has: a level decided once (by the win or
// the first crash), the warning sign before the game-over panel, and the music setting. Its
// clock runs from the level's start to the last train delivered.
class UITMManager final : public LevelFlow {
 public:
  UITMManager();

  bool isGameOver = false;
  GameObject* warningSign = nullptr;
  GameObject* music = nullptr;

  void MissionComplete();
  void GameOver();

  void onStart() override;

 private:
  Routine showGameOver();
  double startedAt_ = 0.0;
};

}  // namespace railhead
