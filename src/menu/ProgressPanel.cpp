/*
 * Carries the player's progress out as a text code and back in, and can clear it. A code from the
 * field or from a chosen file goes through check, which either tells the player why it was refused
 * or keeps the reading in waiting_ and shows the apply button. Checking leaves the store alone;
 * Apply and the third StartOver press change it, save it and load the menu scene again. A file
 * arrives later than the request for it, so Import raises choosing_ and update polls until the
 * host has an answer.
 */
#include "menu/ProgressPanel.h"

#include "platform/base/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneLists.h"
#include "platform/scenefile/Registry.h"
#include "platform/services/ProgressTransfer.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextTable.h"
#include "state/GameTexts.h"
#include "state/Keys.h"

namespace railhead {

namespace {

// Gives the text key for a refusal, which check also writes to the log. None, and any value
// outside the enumeration, falls through to the damaged text, so the caller gets a usable key
// either way.
std::string refusalKey(ProgressReading::Refusal why) {
  using Refusal = ProgressReading::Refusal;
  switch (why) {
    case Refusal::Empty: return "progress.refused.empty";
    case Refusal::Foreign: return "progress.refused.foreign";
    case Refusal::Damaged: return "progress.refused.damaged";
    case Refusal::Changed: return "progress.refused.changed";
    case Refusal::OtherVersion: return "progress.refused.version";
    case Refusal::BadValue: return "progress.refused.value";
    case Refusal::None: break;
  }
  return "progress.refused.damaged";
}

// Reads from a code's entries, not from the store. A missing entry, or one holding another type,
// counts as the key's default, so a code that leaves a key out can still be summarised.
int32_t intIn(const StoreEntries& values, const SavedKey& key) {
  auto it = values.find(key.name);
  const int32_t* v = it == values.end() ? nullptr : std::get_if<int32_t>(&it->second);
  return v ? *v : key.defaultInt;
}
}  // namespace

// Describes a checked code before it is applied, so the figures come from its entries and not from
// the player's present progress. A missing or empty driver name is shown as the menu's default
// player name.
std::string ProgressPanel::summaryOf(const StoreEntries& values) const {
  auto driver = values.find(keys::DriverName.name);
  const std::string* name = driver == values.end() ? nullptr : std::get_if<std::string>(&driver->second);
  const TextTable& texts = gameTexts(engine());
  // The stored level values are one below the number shown: 0 reads as 1 level, 4 as 5. The trains
  // start at 1 for the locomotive that needs no unlocking, so unlock values of 1 and 0 give 2.
  return texts.format("progress.summary",
                      {{"cash", std::to_string(intIn(values, keys::CurrentCash))},
                       {"levels", std::to_string(intIn(values, keys::LevelsUnlocked) + 1)},
                       {"tm_levels", std::to_string(intIn(values, keys::TMLevelsUnlocked) + 1)},
                       {"trains", std::to_string(1 + intIn(values, keys::Train1Unlocked) + intIn(values, keys::Train2Unlocked))},
                       {"all_trains", std::to_string(keys::kTrains)},
                       {"driver", name && !name->empty() ? *name : texts.text("menu.player")}});
}

// Emptying the field matters beyond looks: a leftover code would make the next Import check it
// again instead of asking for a file.
void ProgressPanel::Open() {
  resetQuestions();
  choosing_ = false;
  if (codeField) codeField->setText("");
  say(gameTexts(engine()).text("progress.intro"));
  setShown(card, true);
}

void ProgressPanel::Close() {
  resetQuestions();
  choosing_ = false;
  setShown(card, false);
}

// The settings closing take the card with them; they open again without it.
void ProgressPanel::onDisable() { setShown(card, false); }

void ProgressPanel::say(const std::string& text) {
  if (statusText) statusText->text = text;
}

// Withdraws both pending confirmations together: the checked code with its apply button, and the
// start-over count with its label. Afterwards StartOver needs all three presses again.
void ProgressPanel::resetQuestions() {
  waiting_.reset();
  setShown(applyButton, false);
  startOverAsked_ = 0;
  if (startOverText) startOverText->text = gameTexts(engine()).text("progress.start_over");
}

void ProgressPanel::update() {
  if (!choosing_) return;
  ProgressTransfer* transfer = engine().system<ProgressTransfer>();
  auto chosen = transfer ? transfer->takeChosen() : std::nullopt;
  // No answer yet, so choosing_ stays up and the next frame asks again.
  if (!chosen) return;
  // Lowered before the outcome is looked at, so a missing or unreadable file ends the polling just
  // as a good one does.
  choosing_ = false;
  const TextTable& texts = gameTexts(engine());
  using Problem = ProgressTransfer::Chosen::Problem;
  if (chosen->problem == Problem::Missing) {
    say(texts.format("progress.no_file", {{"file", ProgressTransfer::kFileName}, {"folder", chosen->where}}));
    return;
  }
  if (chosen->problem == Problem::Unreadable) {
    say(texts.format("progress.bad_file", {{"file", chosen->where}}));
    return;
  }
  // The file's text goes into the field and then takes the same path as a pasted code, so it still
  // needs the player's confirmation.
  if (codeField) codeField->setText(chosen->text);
  check(chosen->text);
}

void ProgressPanel::Export() {
  resetQuestions();
  std::string code = progressCode(engine().store());
  // Filled before the transfer is tried, so the code can be copied from the field even when no
  // file could be handed over.
  if (codeField) codeField->setText(code);
  const TextTable& texts = gameTexts(engine());
  ProgressTransfer* transfer = engine().system<ProgressTransfer>();
  std::string where;
  // Having no transfer counts as Failed; that case then tells the two apart, naming the path when
  // a transfer failed and asking the player to copy the code when there is none.
  switch (transfer ? transfer->offer(code, where) : ProgressTransfer::Offered::Failed) {
    case ProgressTransfer::Offered::SavedFile: say(texts.format("progress.saved_file", {{"path", where}})); break;
    case ProgressTransfer::Offered::Downloaded: say(texts.format("progress.downloaded", {{"file", where}})); break;
    case ProgressTransfer::Offered::Failed:
      say(transfer ? texts.format("progress.not_saved_file", {{"path", where}}) : texts.text("progress.copy_code"));
      break;
  }
  log("progress exported");
}

void ProgressPanel::Import() {
  resetQuestions();
  std::string code = codeField ? codeField->text : std::string();
  // A field holding just spaces, tabs or line breaks counts as empty, so it leads to the file
  // choice and not to a refusal.
  if (code.find_first_not_of(" \t\r\n") != std::string::npos) {
    check(code);
    return;
  }
  ProgressTransfer* transfer = engine().system<ProgressTransfer>();
  if (!transfer) {
    say(gameTexts(engine()).text("progress.paste_code"));
    return;
  }
  choosing_ = true;
  say(gameTexts(engine()).text("progress.choose_file"));
  transfer->choose();
}

void ProgressPanel::check(const std::string& code) {
  ProgressReading reading = readProgressCode(code);
  if (!reading.ok()) {
    logWarning("progress code refused: " + refusalKey(reading.refusal) + " " + reading.badKey);
    say(gameTexts(engine()).format(refusalKey(reading.refusal), {{"key", reading.badKey}, {"value", reading.badValue}}));
    return;
  }
  // The summary has to be made before the move below, which leaves reading without dependable
  // values.
  say(summaryOf(reading.values));
  waiting_ = std::move(reading);
  setShown(applyButton, true);
}

void ProgressPanel::Apply() {
  // Without a checked code a press does nothing.
  if (!waiting_) return;
  applyProgress(engine().store(), *waiting_);
  engine().store().save();
  log("progress imported");
  waiting_.reset();
  engine().loadScene(kMenuScene);
}

// Counts its own presses: 1 and 2 change the question and the button's label, 3 clears the store.
// A waiting import is dropped first, so the two confirmations are never open together. Open,
// Close, Export and Import set the count back to 0.
void ProgressPanel::StartOver() {
  waiting_.reset();
  setShown(applyButton, false);
  ++startOverAsked_;
  if (startOverAsked_ == 1) {
    say(gameTexts(engine()).text("progress.start_over.ask"));
    if (startOverText) startOverText->text = gameTexts(engine()).text("progress.start_over.yes");
  } else if (startOverAsked_ == 2) {
    say(gameTexts(engine()).text("progress.start_over.sure"));
    if (startOverText) startOverText->text = gameTexts(engine()).text("progress.start_over.now");
  } else {
    // This is the separate startOver that works on the store, not a call back into this method.
    startOver(engine().store());
    engine().store().save();
    log("progress cleared: starting over");
    engine().loadScene(kMenuScene);
  }
}

// The strings are registered apart from the C++ names, so renaming a member does not rename its
// string, and changing a string affects whatever refers to it.
RAILHEAD_COMPONENT(ProgressPanel) {
  c.field("card", &ProgressPanel::card)
      .field("codeField", &ProgressPanel::codeField)
      .field("statusText", &ProgressPanel::statusText)
      .field("applyButton", &ProgressPanel::applyButton)
      .field("startOverText", &ProgressPanel::startOverText)
      .op("Open", &ProgressPanel::Open)
      .op("Close", &ProgressPanel::Close)
      .op("Export", &ProgressPanel::Export)
      .op("Import", &ProgressPanel::Import)
      .op("Apply", &ProgressPanel::Apply)
      .op("StartOver", &ProgressPanel::StartOver);
}

}  // namespace railhead
