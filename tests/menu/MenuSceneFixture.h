#pragma once
// The menu scene as shipped (assets/scenes/menu.json), live on a memory store with the tween
// library and both reward calendars; scenes 1 and 2 are empty stand-ins, so a started level
// can be seen switching in.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/scenefile/SceneFile.h"
#include "platform/services/DailyRewards.h"
#include "platform/services/TimedRewards.h"
#include "platform/ui/Button.h"
#include "support/TweenFixture.h"
#include "state/RewardTables.h"

namespace railhead::testing {

class MenuSceneFixture : public ::testing::Test, public TweenFixture {
 protected:
  using Keys = std::vector<std::pair<std::string, StoreValue>>;

  MenuSceneFixture() {
    engine.addSystem(daily);
    engine.addSystem(timed);
    engine.setSceneBuilder(0, SceneFile::builder(RAILHEAD_SOURCE_DIR "/assets/scenes/menu.json"));
    for (int level : {1, 2})
      engine.setSceneBuilder(level, [](Scene& s, std::string&) {
        s.createObject("Level");
        return true;
      });
  }

  // The calendars go before the engine does.
  ~MenuSceneFixture() {
    engine.removeSystem(daily);
    engine.removeSystem(timed);
  }

  // Writes the keys, then loads the menu and runs its first frame.
  void open(const Keys& keys = {}) {
    for (auto& [key, value] : keys) {
      if (auto* i = std::get_if<int32_t>(&value))
        store.setInt(key, *i);
      else
        store.setString(key, std::get<std::string>(value));
    }
    engine.loadScene(0);
    frames(1);
    ASSERT_NE(engine.scene(), nullptr);
    ASSERT_EQ(engine.scene()->buildIndex(), 0) << "the menu scene did not load";
  }

  GameObject& at(const std::string& path) {
    GameObject* o = scene().find(path);
    if (!o) ADD_FAILURE() << "no object " << path;
    return o ? *o : *scene().roots().front();
  }
  bool shown(const std::string& path) { return at(path).activeInHierarchy(); }
  template <class T>
  T& the() {
    T* t = scene().findOne<T>(true);
    if (!t) ADD_FAILURE() << "no component of the asked kind in the menu";
    return *t;
  }
  // What a press on the button does: its onClick bindings from the scene.
  void click(const std::string& path) {
    Button* button = at(path).get<Button>();
    ASSERT_NE(button, nullptr) << path << " is no button";
    ASSERT_TRUE(at(path).activeInHierarchy()) << path << " is not on screen";
    for (auto& action : button->onClick) action();
  }

  ManualRewardClock clock;
  DailyRewards daily{store, clock, dailyPrizes()};
  TimedRewards timed{store, clock, timedPrize()};
};

}  // namespace railhead::testing
