#include "app/common/GameHost.h"

#include "app/common/GameAssets.h"

namespace railhead {

GameHost::GameHost(KeyValueStore& store, HostSettings hostSettings)
    : settings(std::move(hostSettings)), engine(store, EngineOptions{settings.seed, settings.backgroundLoading}) {
  engine.addSystem(tweens);
  engine.addSystem(audio);
  // Taps read the input, the interface's shields and the colliders of this frame: after them.
  engine.addSystem(tapScan);
  installGameScenes(engine, settings.assets);
}

}  // namespace railhead
