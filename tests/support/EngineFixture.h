#pragma once
// A live engine over a memory store with one scene built in code, for unit tests.
#include <string>

#include "platform/base/Callable.h"
#include "platform/scene/Engine.h"
#include "platform/base/Log.h"
#include "platform/store/KeyValueStore.h"

namespace railhead::testing {

class EngineFixture {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  EngineFixture() : engine(store) { Log::setConsoleEcho(false); }
  virtual ~EngineFixture() = default;

  // Builds scene 0 with the given function, switches it in and runs its first frame.
  void load(Callable<void(Scene&)> build, bool runFirstFrame = true) {
    engine.setSceneBuilder(0, [build](Scene& s, std::string&) {
      build(s);
      return true;
    });
    engine.loadScene(0);
    if (runFirstFrame)
      frames(1);
    else
      engine.switchInPending();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kFrame);
  }
  // Runs frames until `seconds` of real time have passed.
  void run(double seconds) { frames(static_cast<int>(seconds / kFrame + 0.5)); }
  Scene& scene() { return *engine.scene(); }

  KeyValueStore store;
  Engine engine;
};

}  // namespace railhead::testing
