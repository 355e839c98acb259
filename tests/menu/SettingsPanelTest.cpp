// The settings panel of the menu as shipped: every setting saved and shown the moment it
// changes, the volumes keeping the switches that older code reads.
#include "menu/SettingsPanel.h"

#include "menu/MenuSceneFixture.h"
#include "platform/base/Log.h"
#include "platform/input/GamepadKeys.h"
#include "platform/input/Input.h"
#include "platform/ui/UiSystem.h"
#include "platform/media/AudioSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextTable.h"
#include "state/GameTexts.h"
#include "state/Keys.h"

namespace railhead::testing {
namespace {

class Settings : public MenuSceneFixture {
 protected:
  Settings() {
    engine.addSystem(audio);
    engine.addSystem(texts);
  }
  ~Settings() override {
    engine.removeSystem(audio);
    engine.removeSystem(texts);
  }
  void openSettings(const Keys& keys = {}) {
    open(keys);
    click("Canvas/MainMenu/IconRow/SettingsButton");
    frames(1);
  }
  std::string text(const std::string& path) { return at(path).get<Text>()->text; }

  AudioSystem audio;
  TextTable texts{defaultTextsFolder()};
};

TEST_F(Settings, AVolumeStepsByTenAndAtZeroTurnsItsSwitchOffAndAboveZeroOn) {
  openSettings({{"CurrentDriver", 1}, {"MusicVolume", 20}});
  EXPECT_EQ(text("Canvas/Settings/MusicRow/Value"), "20");
  click("Canvas/Settings/MusicRow/Down");
  click("Canvas/Settings/MusicRow/Down");
  click("Canvas/Settings/MusicRow/Down");  // past 0 it stays at 0
  EXPECT_EQ(store.getInt("MusicVolume"), 0);
  EXPECT_EQ(store.getInt("Music"), 0);
  EXPECT_FALSE(shown("MenuMusic"));
  EXPECT_EQ(text("Canvas/Settings/MusicRow/Value"), "0");
  click("Canvas/Settings/MusicRow/Up");
  EXPECT_EQ(store.getInt("MusicVolume"), 10);
  EXPECT_EQ(store.getInt("Music"), 1);
  EXPECT_TRUE(shown("MenuMusic"));
  EXPECT_FLOAT_EQ(audio.musicVolume(), 0.1f);

  // The row's switch still mutes and keeps the volume to come back at; a switch turned on over
  // a volume of 0 comes back at full volume instead of staying silent.
  click("Canvas/Settings/SoundRow");
  EXPECT_EQ(store.getInt("Sound"), 0);
  EXPECT_EQ(keys::SoundVolume.read(store), 100);
  frames(1);
  EXPECT_EQ(text("Canvas/Settings/SoundRow/Value"), "0");
  click("Canvas/Settings/SoundRow/Up");  // up from what is heard: 0
  EXPECT_EQ(store.getInt("SoundVolume"), 10);
  store.setInt("SoundVolume", 0);
  store.setInt("Sound", 0);
  click("Canvas/Settings/SoundRow");
  EXPECT_EQ(store.getInt("Sound"), 1);
  EXPECT_EQ(store.getInt("SoundVolume"), 100);
  frames(1);
  EXPECT_FLOAT_EQ(at("Canvas/Settings/SoundRow/Level/Fill").get<Image>()->fillAmount, 1.0f);
}

TEST_F(Settings, TheChoicesTurnRoundTheirValuesAndAreSaved) {
  openSettings({{"CurrentDriver", 1}, {"Graphics", 7}});  // out of range: Auto
  EXPECT_EQ(text("Canvas/Settings/GraphicsRow/Value"), "Auto");
  const char* graphics[] = {"High", "Low", "Auto"};
  for (int i = 0; i < 3; ++i) {
    click("Canvas/Settings/GraphicsRow");
    EXPECT_EQ(store.getInt("Graphics"), (i + 1) % 3);
    EXPECT_EQ(text("Canvas/Settings/GraphicsRow/Value"), graphics[i]);
  }
  for (const char* row : {"LeftHandedRow", "ReducedMotionRow"}) {
    std::string path = std::string("Canvas/Settings/") + row;
    EXPECT_EQ(text(path + "/Value"), "Off");
    click(path);
    EXPECT_EQ(text(path + "/Value"), "On");
    click(path);
    EXPECT_EQ(text(path + "/Value"), "Off");
  }
  EXPECT_EQ(store.getInt("LeftHanded"), 0);
  click("Canvas/Settings/LeftHandedRow");
  click("Canvas/Settings/ReducedMotionRow");
  EXPECT_EQ(store.getInt("LeftHanded"), 1);
  EXPECT_EQ(store.getInt("ReducedMotion"), 1);
}

TEST_F(Settings, AStoredValueOutOfRangeIsReportedOnceAndShowsItsDefault) {
  std::vector<std::string> warnings;
  auto token = Log::addSink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning && line.find("Graphics holds 7") != std::string_view::npos) warnings.emplace_back(line);
  });
  openSettings({{"CurrentDriver", 1}, {"Graphics", 7}});
  frames(120);
  EXPECT_EQ(text("Canvas/Settings/GraphicsRow/Value"), "Auto");
  EXPECT_EQ(warnings.size(), 1u);
  // A change made elsewhere still shows at once.
  store.setInt("Graphics", 2);
  frames(1);
  EXPECT_EQ(text("Canvas/Settings/GraphicsRow/Value"), "Low");
  Log::removeSink(token);
}

TEST_F(Settings, TheLanguageChangesEveryLabelAtOnceAndIsSaved) {
  openSettings({{"CurrentDriver", 1}});
  EXPECT_EQ(text("Canvas/Settings/LanguageRow/Value"), "English");
  click("Canvas/Settings/LanguageRow");
  EXPECT_EQ(store.getString("Language"), "de");
  EXPECT_EQ(text("Canvas/Settings/LanguageRow/Value"), "Deutsch");
  EXPECT_EQ(text("Canvas/Settings/Title"), "Einstellungen");
  EXPECT_EQ(text("Canvas/MainMenu/PlayButton/Label"), "Spielen");  // a panel not on show too
  EXPECT_EQ(text("Canvas/MainMenu/Profile/DriverName"), "Spieler");  // written by the menu
  click("Canvas/Settings/LanguageRow");
  EXPECT_EQ(text("Canvas/Settings/Title"), "Ajustes");
  click("Canvas/Settings/LanguageRow");
  EXPECT_EQ(store.getString("Language"), "en");
  EXPECT_EQ(text("Canvas/Settings/Title"), "Settings");
}

// Settings walked and changed with the arrows and Enter alone, and with a gamepad (its D-pad
// and A stand for those keys), on a phone held upright.
class SettingsByKeys : public Settings {
 protected:
  SettingsByKeys() {
    engine.addSystem(input);
    engine.addSystem(ui);
    feed.screenSize = Vec2(390.0f, 844.0f);
    input.setFeed(feed);
  }
  ~SettingsByKeys() override {
    engine.removeSystem(input);
    engine.removeSystem(ui);
  }
  // One press of an arrow or of Enter: a key of the keyboard, or with `gamepad` set, the
  // gamepad's D-pad or A (held for a frame, then let go).
  void press(const std::string& way) {
    if (gamepad) {
      using B = GamepadState::Button;
      GamepadState state;
      state.buttons[way == "up" ? B::DpadUp : way == "down" ? B::DpadDown : way == "left" ? B::DpadLeft
                    : way == "right" ? B::DpadRight : B::A] = true;
      addGamepadKeys(state, feed.keysDown);
    } else {
      feed.keysPressed = {way};
    }
    input.setFeed(feed);
    frames(1);
    feed.keysPressed.clear();
    feed.keysDown.clear();
    input.setFeed(feed);
    frames(1);
  }
  // The walk down the panel, row by row, changing each setting on the way.
  void walkAndChangeEverySetting() {
    openSettings({{"CurrentDriver", 1}});
    for (int i = 0; i < 10; ++i) press("up");
    EXPECT_EQ(focused(), "Canvas/Settings/BackButton") << "the walk starts at the top";
    struct Step {
      const char* way;
      const char* focus;  // where the focus is then
    };
    auto go = [&](std::initializer_list<Step> steps) {
      for (const Step& step : steps) {
        press(step.way);
        ASSERT_EQ(focused(), step.focus) << "after " << step.way;
      }
    };
    go({{"down", "Canvas/Settings/MusicRow"}});
    press("enter");
    EXPECT_EQ(store.getInt("Music"), 0);
    press("enter");
    EXPECT_EQ(store.getInt("Music"), 1);
    go({{"right", "Canvas/Settings/MusicRow/Down"}});
    press("enter");
    EXPECT_EQ(store.getInt("MusicVolume"), 90);
    EXPECT_EQ(text("Canvas/Settings/MusicRow/Value"), "90");
    go({{"right", "Canvas/Settings/MusicRow/Up"}});
    press("enter");
    EXPECT_EQ(store.getInt("MusicVolume"), 100);
    go({{"left", "Canvas/Settings/MusicRow"}, {"down", "Canvas/Settings/SoundRow"}});
    press("enter");
    EXPECT_EQ(store.getInt("Sound"), 0);
    press("enter");
    EXPECT_EQ(store.getInt("Sound"), 1);
    go({{"right", "Canvas/Settings/SoundRow/Down"}});
    press("enter");
    EXPECT_EQ(store.getInt("SoundVolume"), 90);
    go({{"down", "Canvas/Settings/GraphicsRow"}});
    press("enter");
    EXPECT_EQ(store.getInt("Graphics"), 1);
    EXPECT_EQ(text("Canvas/Settings/GraphicsRow/Value"), "High");
    go({{"down", "Canvas/Settings/LanguageRow"}});
    press("enter");
    EXPECT_EQ(store.getString("Language"), "de");
    EXPECT_EQ(text("Canvas/Settings/Title"), "Einstellungen");
    go({{"down", "Canvas/Settings/LeftHandedRow"}});
    press("enter");
    EXPECT_EQ(store.getInt("LeftHanded"), 1);
    go({{"down", "Canvas/Settings/ReducedMotionRow"}});
    press("enter");
    EXPECT_EQ(store.getInt("ReducedMotion"), 1);
    go({{"down", "Canvas/Settings/CreditsButton"}});
    press("enter");
    EXPECT_TRUE(shown("Canvas/Credits"));
  }
  std::string focused() {
    const GameObject* f = ui.keyFocus();
    if (!f) return "";
    std::string path = f->name();
    for (const GameObject* o = f->parent(); o; o = o->parent()) path = o->name() + "/" + path;
    return path;
  }

  Input input;
  UiSystem ui{input};
  InputFeed feed;
  bool gamepad = false;
};

TEST_F(SettingsByKeys, TheArrowsAndEnterReachAndChangeEverySetting) { walkAndChangeEverySetting(); }

TEST_F(SettingsByKeys, AGamepadsDpadAndAReachAndChangeEverySetting) {
  gamepad = true;
  walkAndChangeEverySetting();
}

}  // namespace
}  // namespace railhead::testing
