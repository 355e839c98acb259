#pragma once
// The engine and the services around it, set up the same way by every host program: the
// window, the web page and the simulator each make one GameHost and then drive engine.frame().
//
// Adding a service (physics, input, UI, the advertising layer...): declare it as a member in
// the block below, ABOVE `engine` (members are destroyed in reverse order, and a service must
// outlive the engine it serves), and add one line to the constructor in GameHost.cpp:
//     engine.addSystem(physics);
// Systems take part in the frame in the order they are added. A service that depends on how
// the host runs (the advertising layer headless) reads `settings`.
#include <cstdint>
#include <string>

#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/UiSystem.h"

namespace railhead {

class KeyValueStore;

struct HostSettings {
  uint64_t seed = 1;
  // Build scenes on a worker thread (the window); the simulator builds them in the frame.
  bool backgroundLoading = false;
  // How a host without a player serves ads: "watch", "skip" or "unavailable".
  std::string ads = "watch";
  // The game's data folder (see GameAssets.h).
  std::string assets;
};

struct GameHost {
  GameHost(KeyValueStore& store, HostSettings hostSettings);
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;

  HostSettings settings;

  // --- services, in frame order ---
  TweenSystem tweens;
  Input input;
  UiSystem ui{input};

  Engine engine;  // last: it goes first
};

}  // namespace railhead
