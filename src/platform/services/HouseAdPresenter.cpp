#include "platform/services/HouseAdPresenter.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/TextTable.h"

namespace railhead {

namespace {
// The card keeps a phone-like shape: at most 90% of the screen's width, 70% of its height.
HouseAdPresenter::Area cardArea(float aspect) {
  float height = 0.7f;
  // Dividing by the aspect turns a share of the height into a share of the width: aspect 0.5 gives
  // 0.868, and 0.4 would give 1.085, so it is capped at 0.9.
  float width = std::min(0.9f, height * 0.62f / std::max(aspect, 0.1f));
  return {(1.0f - width) / 2.0f, (1.0f - height) / 2.0f, width, height};
}
}  // namespace

std::vector<HouseAdPresenter::CardButton> HouseAdPresenter::buttonsOf(const Card& card) const {
  bool counting = card.secondsLeft > 0.0;
  if (card.kind == CardKind::Interstitial) return counting ? std::vector<CardButton>{} : std::vector{CardButton::Close};
  return {counting ? CardButton::Skip : CardButton::Close};
}

std::optional<HouseAdPresenter::CardView> HouseAdPresenter::view(float aspect) const {
  if (cards_.empty()) return std::nullopt;
  const Card& card = cards_.front();
  CardView v;
  v.kind = card.kind;
  v.secondsLeft = std::max(0.0, card.secondsLeft);
  v.card = cardArea(aspect);
  int whole = static_cast<int>(std::ceil(v.secondsLeft));
  const Texts texts = texts_();
  if (card.kind == CardKind::Interstitial) {
    v.title = texts.interstitialTitle;
    v.message = texts.interstitialMessage;
    v.countdown = whole > 0 ? TextTable::fill(texts.closeCountdown, {{"seconds", std::to_string(whole)}}) : "";
  } else {
    v.title = texts.rewardedTitle;
    v.message = whole > 0 ? texts.rewardedMessage : texts.rewardEarned;
    v.countdown = whole > 0 ? std::to_string(whole) : "";
  }
  // Buttons sit in the bottom strip of the card, tall enough for a thumb on the shortest screen
  // a page gets, a phone held sideways under its browser's bar (340 dp: 14.2 % is 48 dp).
  const Area& c = v.card;
  float tall = std::max(c.height * 0.12f, kButtonHeight);
  Area button{c.x + c.width * 0.25f, c.y + c.height * 0.975f - tall, c.width * 0.5f, tall};
  for (CardButton b : buttonsOf(card))
    v.buttons.push_back({b, b == CardButton::Close ? texts.close : texts.skip, button});
  return v;
}

bool HouseAdPresenter::tap(float x, float y, float aspect) {
  // The hit test rebuilds the layout, so the aspect must be the one the card was drawn with.
  auto v = view(aspect);
  if (!v) return false;
  for (auto& b : v->buttons)
    if (b.area.contains(x, y)) {
      press(b.button);
      break;
    }
  return true;
}

void HouseAdPresenter::press(CardButton button) {
  if (cards_.empty()) return;
  auto offered = buttonsOf(cards_.front());
  // The offered button changes when the countdown ends, so a Skip arriving after that is dropped
  // and cannot replace an earned reward.
  if (std::find(offered.begin(), offered.end(), button) == offered.end()) return;
  if (button == CardButton::Skip) outcome_ = RewardOutcome::NotWatched;
  cards_.pop_front();
}

void HouseAdPresenter::advance(double realSeconds) {
  if (cards_.empty()) return;
  Card& card = cards_.front();
  // A finished card stops here, so waiting to be closed does not report Watched again.
  if (card.secondsLeft <= 0.0) return;
  card.secondsLeft -= realSeconds;
  // The small tolerance ends the countdown even when summed frame times leave a tiny remainder.
  if (card.secondsLeft > 1e-6) return;
  card.secondsLeft = 0.0;
  // The reward is earned the moment the video ends; closing the card afterwards is a courtesy.
  if (card.kind == CardKind::Rewarded) outcome_ = RewardOutcome::Watched;
}

std::optional<AdPresenter::RewardOutcome> HouseAdPresenter::takeRewardOutcome() {
  auto outcome = outcome_;
  outcome_.reset();
  return outcome;
}

}  // namespace railhead
