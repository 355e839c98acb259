/*
 * Shows the player's settings and changes them in the store as buttons are pressed. Each operation
 * works out a new value, hands it on and calls refresh, which rewrites the whole panel from the
 * store. update calls refresh too when the store's revision or the language differs from the one
 * last shown. Volume and language changes also tell the main menu, if the scene has one, to redraw
 * what depends on them.
 */
#include "menu/SettingsPanel.h"

#include <string>

#include "menu/MainMenuManager.h"
#include "platform/scene/Engine.h"
#include "platform/scenefile/Registry.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/GameTexts.h"
#include "state/Keys.h"
#include "state/SoundSettings.h"

namespace railhead {

namespace {
// Assigns only when the text differs, so a refresh leaves unchanged labels untouched. A null label
// is skipped.
void setText(Text* label, std::string text) {
  if (label && label->text != text) label->text = std::move(text);
}

// Indexed by the stored graphics value: 0 is auto, 1 high, 2 low. Another quality needs its entry
// here as well as a higher keys::Graphics.max.
constexpr const char* kGraphicsTexts[] = {"settings.graphics_auto", "settings.graphics_high", "settings.graphics_low"};
}  // namespace

void SettingsPanel::update() {
  if (engine().store().revision() != shownRevision_ || gameTexts(engine()).language() != shownLanguage_) refresh();
}

void SettingsPanel::refresh() {
  const KeyValueStore& store = engine().store();
  const TextTable& texts = gameTexts(engine());
  // Recording both here means a refresh made by an operation also counts for update, which then
  // has no reason to repeat it.
  shownRevision_ = store.revision();
  shownLanguage_ = texts.language();
  auto volume = [&](const SavedKey& key, Text* value, Image* level) {
    // A switch turned off shows as 0, whatever volume it will come back at.
    int shown = store.getInt(switchOf(key)) == 0 ? 0 : key.read(store);
    setText(value, std::to_string(shown));
    // The fill runs from 0 to 1, so a volume of 70 fills 0.7 of the bar.
    if (level) level->fillAmount = static_cast<float>(shown) / 100.0f;
  };
  volume(keys::MusicVolume, musicValue, musicLevel);
  volume(keys::SoundVolume, soundValue, soundLevel);
  setText(graphicsValue, texts.text(kGraphicsTexts[keys::Graphics.read(store)]));
  setText(languageValue, texts.text("language.name"));
  auto onOff = [&](const SavedKey& key) { return texts.text(key.read(store) == 1 ? "settings.on" : "settings.off"); };
  setText(leftHandedValue, onOff(keys::LeftHanded));
  setText(reducedMotionValue, onOff(keys::ReducedMotion));
}

void SettingsPanel::changeVolume(const SavedKey& volume, int steps) {
  const KeyValueStore& store = engine().store();
  // Steps count from the volume on show. With 70 stored but the switch off, one step up asks for
  // 10, not 80. The result is not bounded here: a step down from 0 passes -10 to setVolume.
  int from = store.getInt(switchOf(volume)) == 0 ? 0 : volume.read(store);
  setVolume(engine(), volume, from + steps * kVolumeStep);
  if (auto* menu = scene().findOne<MainMenuManager>()) menu->showSoundSwitches();
  refresh();
}

void SettingsPanel::ChangeMusicVolume(int steps) { changeVolume(keys::MusicVolume, steps); }
void SettingsPanel::ChangeSoundVolume(int steps) { changeVolume(keys::SoundVolume, steps); }

void SettingsPanel::NextGraphics() {
  KeyValueStore& store = engine().store();
  // Steps through 0 to max and wraps: with a max of 2, the value 2 goes to (2 + 1) % 3 = 0.
  store.setInt(keys::Graphics, (keys::Graphics.read(store) + 1) % (keys::Graphics.max + 1));
  refresh();
}

void SettingsPanel::NextLanguage() {
  KeyValueStore& store = engine().store();
  std::string_view now = gameTexts(engine()).wanted();  // one still on its way counts
  // Stays 0 when the present language is not in the list, so the first one is chosen; the last one
  // wraps to the first as well.
  size_t next = 0;
  for (size_t i = 0; i < kLanguages.size(); ++i)
    if (kLanguages[i] == now) next = (i + 1) % kLanguages.size();
  store.setString(keys::Language, std::string(kLanguages[next]));
  // The choice is already stored by now, so it is kept even when no text table is running.
  if (TextTable* texts = engine().system<TextTable>()) texts->setLanguage(kLanguages[next]);
  if (auto* menu = scene().findOne<MainMenuManager>()) menu->showTexts();
  // If the new language is still on its way, this shows the old texts; update refreshes again once
  // language() changes.
  refresh();
}

void SettingsPanel::ToggleLeftHanded() {
  KeyValueStore& store = engine().store();
  // Just 1 counts as on, so any other value read is switched to 1.
  store.setInt(keys::LeftHanded, keys::LeftHanded.read(store) == 1 ? 0 : 1);
  refresh();
}

void SettingsPanel::ToggleReducedMotion() {
  KeyValueStore& store = engine().store();
  store.setInt(keys::ReducedMotion, keys::ReducedMotion.read(store) == 1 ? 0 : 1);
  refresh();
}

RAILHEAD_COMPONENT(SettingsPanel) {
  c.field("musicValue", &SettingsPanel::musicValue)
      .field("soundValue", &SettingsPanel::soundValue)
      .field("musicLevel", &SettingsPanel::musicLevel)
      .field("soundLevel", &SettingsPanel::soundLevel)
      .field("graphicsValue", &SettingsPanel::graphicsValue)
      .field("languageValue", &SettingsPanel::languageValue)
      .field("leftHandedValue", &SettingsPanel::leftHandedValue)
      .field("reducedMotionValue", &SettingsPanel::reducedMotionValue)
      .op("ChangeMusicVolume", &SettingsPanel::ChangeMusicVolume)
      .op("ChangeSoundVolume", &SettingsPanel::ChangeSoundVolume)
      .op("NextGraphics", &SettingsPanel::NextGraphics)
      .op("NextLanguage", &SettingsPanel::NextLanguage)
      .op("ToggleLeftHanded", &SettingsPanel::ToggleLeftHanded)
      .op("ToggleReducedMotion", &SettingsPanel::ToggleReducedMotion);
}

}  // namespace railhead
