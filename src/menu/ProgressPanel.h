#pragma once
#include <optional>
#include <string>

#include "platform/scene/Component.h"
#include "state/ProgressCode.h"

namespace railhead {

class InputField;
class Text;

// The "Progress" panel of the settings: export the player's progress (a code in the field, and
// a file through the host's ProgressTransfer), import one (the code pasted into the field, or a
// file), shown as a summary and applied only once the player confirms it, and start over,
// which asks twice. After an import or a fresh start the menu opens again from the store.
class ProgressPanel final : public Component {
 public:
  GameObject* card = nullptr;  // what is shown while the panel is open
  InputField* codeField = nullptr;
  Text* statusText = nullptr;
  GameObject* applyButton = nullptr;   // shown while a checked code waits for the player's yes
  Text* startOverText = nullptr;       // the start-over button's label: its question as it stands

  void onDisable() override;
  void update() override;

  void Open();
  void Close();
  void Export();
  // Checks the code in the field; with an empty field, asks the host for a file.
  void Import();
  void Apply();
  // The first two presses ask; the third forgets everything but the settings of the device.
  void StartOver();

 private:
  void check(const std::string& code);
  std::string summaryOf(const StoreEntries& values) const;
  void say(const std::string& text);
  void resetQuestions();

  std::optional<ProgressReading> waiting_;  // a checked code, not yet applied
  bool choosing_ = false;                   // a file was asked for
  int startOverAsked_ = 0;
};

}  // namespace railhead
