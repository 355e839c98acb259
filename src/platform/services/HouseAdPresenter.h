#pragma once
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Callable.h"
#include "platform/services/AdPresenter.h"

namespace railhead {

// The game's own ad cards, drawn over everything in the window and the browser. An
// interstitial card advertises the game and offers its close button after a short countdown;
// a rewarded card runs for a few seconds and is earned when it reaches the end, unless the
// player skips it. One card is on screen at a time; a card asked for meanwhile waits its turn.
// The renderer draws view(); input hands every press to tap() first, and a shown card takes
// every press, so nothing beneath it is touched.
class HouseAdPresenter final : public AdPresenter {
 public:
  static constexpr double kInterstitialSeconds = 3.0;
  static constexpr double kRewardedSeconds = 5.0;
  // The least height of a card's button, as a fraction of the screen's.
  static constexpr float kButtonHeight = 0.142f;

  // What the cards say; the game writes them, in the player's language of the moment (asked
  // each time a card is laid out). The countdown's "{seconds}" gets the whole seconds left.
  struct Texts {
    std::string interstitialTitle, interstitialMessage, closeCountdown;
    std::string rewardedTitle, rewardedMessage, rewardEarned;
    std::string close, skip;
  };
  using TextSource = Callable<Texts()>;

  explicit HouseAdPresenter(TextSource texts) : texts_(std::move(texts)) {}

  enum class CardKind { Interstitial, Rewarded };
  enum class CardButton { Close, Skip };

  // An area in fractions of the screen: x right, y down, from the top-left corner.
  struct Area {
    float x = 0, y = 0, width = 0, height = 0;
    bool contains(float px, float py) const { return px >= x && px <= x + width && py >= y && py <= y + height; }
  };
  struct ButtonView {
    CardButton button;
    std::string label;
    Area area;
  };
  // Everything the renderer needs to draw the card on top of the scene.
  struct CardView {
    CardKind kind;
    double secondsLeft;     // 0 once the countdown is over
    std::string title;
    std::string message;
    std::string countdown;  // "" once the countdown is over
    Area card;              // the card itself; the rest of the screen is dimmed
    std::vector<ButtonView> buttons;
  };

  // The card on screen, if any, laid out for a screen of the given aspect (width / height).
  std::optional<CardView> view(float aspect) const;
  // A press at (x, y) in fractions of the screen. True when a card is on screen (it takes the
  // press whether or not a button was hit).
  bool tap(float x, float y, float aspect);
  // Presses a button of the card on screen; a button the card does not offer now is ignored.
  void press(CardButton button);

  bool canServe() const override { return cards_.empty(); }
  void showInterstitial() override { cards_.push_back({CardKind::Interstitial, kInterstitialSeconds}); }
  void showRewarded() override { cards_.push_back({CardKind::Rewarded, kRewardedSeconds}); }
  void advance(double realSeconds) override;
  std::optional<RewardOutcome> takeRewardOutcome() override;

 private:
  struct Card {
    CardKind kind;
    double secondsLeft;
  };
  std::vector<CardButton> buttonsOf(const Card& card) const;

  TextSource texts_;
  std::deque<Card> cards_;
  std::optional<RewardOutcome> outcome_;
};

}  // namespace railhead
