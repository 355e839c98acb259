#include "menu/ProgressPanel.h"

#include "platform/base/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneLists.h"
#include "platform/scenefile/Registry.h"
#include "platform/services/ProgressTransfer.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace railhead {

namespace {
constexpr int kMenuScene = 0;
constexpr const char* kStartOverCaption = "Start over";
}  // namespace

void ProgressPanel::Open() {
  resetQuestions();
  choosing_ = false;
  if (codeField) codeField->setText("");
  say("Move your progress to another phone or browser, or start again.");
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

void ProgressPanel::resetQuestions() {
  waiting_.reset();
  setShown(applyButton, false);
  startOverAsked_ = 0;
  if (startOverText) startOverText->text = kStartOverCaption;
}

void ProgressPanel::update() {
  if (!choosing_) return;
  ProgressTransfer* transfer = engine().system<ProgressTransfer>();
  auto chosen = transfer ? transfer->takeChosen() : std::nullopt;
  if (!chosen) return;
  choosing_ = false;
  if (!chosen->error.empty()) {
    say(chosen->error);
    return;
  }
  if (codeField) codeField->setText(chosen->text);
  check(chosen->text);
}

void ProgressPanel::Export() {
  resetQuestions();
  std::string code = progressCode(engine().store());
  if (codeField) codeField->setText(code);
  std::string told = "Copy the code in the field, then import it on the other phone.";
  if (ProgressTransfer* transfer = engine().system<ProgressTransfer>()) transfer->offer(code, told);
  say(told);
  log("progress exported");
}

void ProgressPanel::Import() {
  resetQuestions();
  std::string code = codeField ? codeField->text : std::string();
  if (code.find_first_not_of(" \t\r\n") != std::string::npos) {
    check(code);
    return;
  }
  ProgressTransfer* transfer = engine().system<ProgressTransfer>();
  if (!transfer) {
    say("Paste a progress code into the field, then tap Import.");
    return;
  }
  choosing_ = true;
  say("Choose the progress file...");
  transfer->choose();
}

void ProgressPanel::check(const std::string& code) {
  ProgressReading reading = readProgressCode(code);
  if (!reading.ok) {
    logWarning("progress code refused: " + reading.reason);
    say(reading.reason);
    return;
  }
  say("This code holds: " + reading.summary + " Tap Apply to replace your progress with it.");
  waiting_ = std::move(reading);
  setShown(applyButton, true);
}

void ProgressPanel::Apply() {
  if (!waiting_) return;
  applyProgress(engine().store(), *waiting_);
  engine().store().save();
  log("progress imported");
  waiting_.reset();
  engine().loadScene(kMenuScene);
}

void ProgressPanel::StartOver() {
  waiting_.reset();
  setShown(applyButton, false);
  ++startOverAsked_;
  if (startOverAsked_ == 1) {
    say("Start over? Cash, levels, locomotives and names all go; the sound settings stay.");
    if (startOverText) startOverText->text = "Yes, start over";
  } else if (startOverAsked_ == 2) {
    say("Sure? This cannot be undone (export your progress first to keep a copy).");
    if (startOverText) startOverText->text = "Start over now";
  } else {
    startOver(engine().store());
    engine().store().save();
    log("progress cleared: starting over");
    engine().loadScene(kMenuScene);
  }
}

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
