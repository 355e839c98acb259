#include "app/common/GameHost.h"

#include "app/common/GameAssets.h"

namespace railhead {

GameHost::GameHost(KeyValueStore& store, HostSettings hostSettings)
    : settings(std::move(hostSettings)), engine(store, EngineOptions{settings.seed, settings.backgroundLoading}) {
  engine.addSystem(tweens);
  engine.addSystem(input);
  // Taps read this frame's input, and the interface as it stood when the fingers landed: after
  // Input, before the interface's handlers change it.
  engine.addSystem(tapScan);
  engine.addSystem(ui);
  engine.addSystem(audio);
  installGameScenes(engine, settings.assets);
}

}  // namespace railhead
