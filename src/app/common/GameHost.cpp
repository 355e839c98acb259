#include "app/common/GameHost.h"

#include "app/common/GameAssets.h"

namespace railhead {

GameHost::GameHost(KeyValueStore& store, HostSettings hostSettings)
    : settings(std::move(hostSettings)), engine(store, EngineOptions{settings.seed, settings.backgroundLoading}) {
  engine.addSystem(tweens);
  engine.addSystem(input);
  engine.addSystem(ui);
  installGameScenes(engine, settings.assets);
}

}  // namespace railhead
