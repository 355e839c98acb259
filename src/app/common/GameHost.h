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
#include <memory>
#include <string>

#include "app/common/FocusPause.h"
#include "platform/input/Input.h"
#include "platform/media/AudioSystem.h"
#include "platform/media/TapScan.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"
#include "platform/services/AdCardPresses.h"
#include "platform/services/AdsLayer.h"
#include "platform/services/DailyRewards.h"
#include "platform/services/RewardClock.h"
#include "platform/services/TimedRewards.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/StoreNoticeBanner.h"
#include "platform/ui/TextTable.h"
#include "platform/ui/UiSystem.h"

namespace railhead {

class KeyValueStore;

struct HostSettings {
  uint64_t seed = 1;
  // Build scenes behind the loading panel: on a worker thread in the window, between frames on
  // the web page's one thread; the simulator builds them in the frame that asks.
  bool backgroundLoading = false;
  // A person plays (the window, the web page): ads are the house cards on screen, the reward
  // calendars read the device's clock, and analytics go to the data folder's file (desktop)
  // or the console (web). Otherwise ads follow `ads`, the calendars a clock that stands still
  // until a script moves it, and analytics whatever sink the host adds.
  bool interactive = false;
  // How a host without a player serves ads: "watch", "skip" or "unavailable".
  std::string ads = "watch";
  // The game's data folder (see GameAssets.h).
  std::string assets;
  // The host's sound device (the window's and the page's OpenAL output), which must outlive
  // the host; none headless: the audio system then only records what would have played.
  AudioOutput* audioOutput = nullptr;
  // The device's language ("de-DE", "de_DE.UTF-8"): the game speaks it until the player picks
  // one in the settings.
  std::string locale = "en";
};

struct GameHost {
  GameHost(KeyValueStore& store, HostSettings hostSettings);
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;

  // The host's report for the coming frame. A house ad card on screen takes the presses first.
  void setInputFeed(InputFeed feed);
  // The window or page went to the background (false) or came back (true).
  void focusChanged(bool focused) { focusPause.focusChanged(focused, engine); }

  HostSettings settings;

  // --- what the services need, and the reward calendars (reached through the engine) ---
  std::unique_ptr<RewardClock> rewardClock;
  DailyRewards dailyRewards;
  TimedRewards timedRewards;
  std::shared_ptr<void> analyticsSink;  // the interactive hosts' record of analytics events

  // --- services, in frame order ---
  TextTable texts;  // first: a scene's labels are in the player's language before anything reads them
  PhysicsWorld physics;
  TweenSystem tweens;
  Input input;
  TapScan tapScan;  // between Input and UiSystem (see the constructor)
  UiSystem ui{input};
  AudioSystem audio{settings.audioOutput};
  AdsLayer ads;  // polls the request flags at the end of the frame
  AdCardPresses adCardPresses;
  FocusPause focusPause;
  StoreNoticeBanner storeNotices;  // what the player must know about the saved data

  Engine engine;  // last: it goes first
};

}  // namespace railhead
