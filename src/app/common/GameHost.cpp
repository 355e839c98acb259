#include "app/common/GameHost.h"

#include <fstream>

#include "app/common/GameAssets.h"
#include "platform/base/Log.h"
#include "platform/services/HouseAdPresenter.h"
#include "platform/services/SimulatedAdPresenter.h"
#include "platform/store/KeyValueStore.h"
#include "state/GameTexts.h"
#include "state/HouseAdTexts.h"
#include "state/Keys.h"
#include "state/RewardTables.h"
#include "state/SoundSettings.h"
#ifdef __EMSCRIPTEN__
#include "platform/services/AnalyticsConsoleSink.h"
#else
#include <filesystem>

#include "platform/services/native/AnalyticsFileSink.h"
#include "platform/store/native/DataFolder.h"
#endif

namespace railhead {

namespace {
std::unique_ptr<RewardClock> rewardClockFor(const HostSettings& settings) {
  if (settings.interactive) return std::make_unique<SystemRewardClock>();
  return std::make_unique<ManualRewardClock>();
}

// The house cards a player sees, paced as a player deserves; the simulator's "house" setting
// plays them too, for tests of that pacing.
bool houseAds(const HostSettings& settings) { return settings.interactive || settings.ads == "house"; }

std::optional<InterstitialPacing> adPacingFor(const HostSettings& settings) {
  if (houseAds(settings)) return InterstitialPacing{};
  return std::nullopt;
}

std::unique_ptr<AdPresenter> adPresenterFor(const HostSettings& settings, const TextTable& texts) {
  if (houseAds(settings)) return std::make_unique<HouseAdPresenter>([&texts] { return houseAdTexts(texts); });
  auto mode = SimulatedAdPresenter::modeNamed(settings.ads);
  if (!mode) logWarning("ads setting \"" + settings.ads + "\" is not watch, skip or unavailable; using watch");
  return std::make_unique<SimulatedAdPresenter>(mode.value_or(SimulatedAdPresenter::Mode::Watch));
}

std::shared_ptr<void> analyticsSinkFor(const HostSettings& settings) {
  if (!settings.interactive) return nullptr;
#ifdef __EMSCRIPTEN__
  return std::make_shared<AnalyticsConsoleSink>();
#else
  return std::make_shared<AnalyticsFileSink>((std::filesystem::path(dataFolder()) / AnalyticsFileSink::kFileName).string());
#endif
}
// The assets' texts, or this build's own when the assets folder holds none (a test's scenes).
std::string textsFolderFor(const HostSettings& settings) {
  std::string folder = settings.assets + "/texts";
  if (std::ifstream(folder + "/en.json")) return folder;
  return defaultTextsFolder();
}

EngineOptions engineOptionsFor(const HostSettings& settings) {
  EngineOptions options;
  options.seed = settings.seed;
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  // The browser gives us no threads: a load behind the panel builds between two frames.
  options.mainThreadLoading = settings.backgroundLoading;
#else
  options.backgroundLoading = settings.backgroundLoading;
#endif
  return options;
}
}  // namespace

GameHost::GameHost(KeyValueStore& store, HostSettings hostSettings)
    : settings(std::move(hostSettings)),
      rewardClock(rewardClockFor(settings)),
      dailyRewards(store, *rewardClock, dailyPrizes()),
      timedRewards(store, *rewardClock, timedPrize()),
      analyticsSink(analyticsSinkFor(settings)),
      texts(textsFolderFor(settings)),
      ads(adPresenterFor(settings, texts), adPacingFor(settings)),
      storeNotices(store, texts),
      engine(store, engineOptionsFor(settings)) {
  store.setMergeRule(savedKeyMerge);
  texts.setLanguage(chosenLanguage(store, settings.locale));
  engine.addSystem(texts);
  engine.addSystem(physics);
  engine.addSystem(tweens);
  engine.addSystem(input);
  // Taps read this frame's input, and the interface as it stood when the fingers landed: after
  // Input, before the interface's handlers change it.
  engine.addSystem(tapScan);
  engine.addSystem(ui);
  engine.addSystem(audio);
  engine.addSystem(ads);
  engine.addSystem(storeNotices);
  // The calendars do no per-frame work; the engine is only how the game finds them.
  engine.addSystem(dailyRewards);
  engine.addSystem(timedRewards);
  installGameScenes(engine, settings.assets);
  applyVolumes(engine);
}

void GameHost::setInputFeed(InputFeed feed) {
  if (auto* house = dynamic_cast<HouseAdPresenter*>(&ads.presenter())) adCardPresses.filter(*house, feed);
  input.setFeed(std::move(feed));
}

}  // namespace railhead
