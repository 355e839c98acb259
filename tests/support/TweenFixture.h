#pragma once
// An EngineFixture whose engine runs the tween library, for tests of animated components.
#include "platform/tween/TweenSystem.h"
#include "support/EngineFixture.h"

namespace railhead::testing {

// Holds the system in a base that is built before, and destroyed after, the engine using it.
struct TweenSystemHolder {
  TweenSystem tweens;
};

class TweenFixture : public TweenSystemHolder, public EngineFixture {
 public:
  TweenFixture() { engine.addSystem(tweens); }
};

}  // namespace railhead::testing
