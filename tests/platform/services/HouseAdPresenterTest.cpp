/*
 * Takes a house ad card from request to dismissal with no engine running: the tests move time with
 * advance() and read what a player would see from view(), which is empty while no card is up. A
 * card ends by press() or tap(), after which canServe() and takeRewardOutcome() show what it left
 * behind. The later tests check layout at several aspect ratios and the texts after a language
 * change.
 */
#include "platform/services/HouseAdPresenter.h"
#include "support/EnglishHouseAds.h"

#include <gtest/gtest.h>

namespace railhead {
namespace {

using Button = HouseAdPresenter::CardButton;
using Outcome = AdPresenter::RewardOutcome;
constexpr float kLandscape = 16.0f / 9.0f;

// No card and a card without buttons both give an empty list, so a test that must tell them apart
// also asks view().
std::vector<Button> buttonsOn(const HouseAdPresenter& p) {
  std::vector<Button> out;
  if (auto v = p.view(kLandscape))
    for (auto& b : v->buttons) out.push_back(b.button);
  return out;
}

TEST(HouseAdPresenter, InterstitialOffersItsCloseButtonOnlyAfterTheCountdown) {
  HouseAdPresenter p{testing::englishHouseAds};
  p.showInterstitial();
  EXPECT_FALSE(p.canServe());
  EXPECT_EQ(p.view(kLandscape)->countdown, "Close in 3");
  EXPECT_TRUE(buttonsOn(p).empty());
  p.press(Button::Close);  // not offered yet
  p.advance(2.5);
  // The 0.5 s left of the 3 shows as 1, so the countdown does not reach 0 while the button is
  // still withheld.
  EXPECT_EQ(p.view(kLandscape)->countdown, "Close in 1");
  p.advance(0.5);
  ASSERT_EQ(buttonsOn(p), std::vector{Button::Close});
  EXPECT_EQ(p.view(kLandscape)->buttons[0].label, "Close");

  // A press off the button is taken by the card and does nothing; one on it closes the card.
  auto close = p.view(kLandscape)->buttons[0].area;
  EXPECT_TRUE(p.tap(0.01f, 0.01f, kLandscape));
  EXPECT_TRUE(p.view(kLandscape));
  EXPECT_TRUE(p.tap(close.x + close.width / 2, close.y + close.height / 2, kLandscape));
  EXPECT_FALSE(p.view(kLandscape));
  EXPECT_TRUE(p.canServe());
  EXPECT_FALSE(p.tap(0.5f, 0.5f, kLandscape));
  EXPECT_FALSE(p.takeRewardOutcome());
}

TEST(HouseAdPresenter, RewardedCardIsEarnedAtItsEndOrLostBySkipping) {
  HouseAdPresenter watched{testing::englishHouseAds};
  watched.showRewarded();
  EXPECT_EQ(buttonsOn(watched), std::vector{Button::Skip});
  EXPECT_EQ(watched.view(kLandscape)->buttons[0].label, "Skip");
  watched.advance(4.9);
  EXPECT_FALSE(watched.takeRewardOutcome());
  watched.advance(0.1);
  // The reward is earned when the time runs out, before the card is closed. Taking the outcome
  // also clears it, so the read after Close finds nothing.
  EXPECT_EQ(watched.takeRewardOutcome(), Outcome::Watched);
  EXPECT_EQ(buttonsOn(watched), std::vector{Button::Close});
  watched.press(Button::Close);
  EXPECT_FALSE(watched.takeRewardOutcome());
  EXPECT_TRUE(watched.canServe());

  HouseAdPresenter skipped{testing::englishHouseAds};
  skipped.showRewarded();
  skipped.advance(2.0);
  skipped.press(Button::Skip);
  EXPECT_EQ(skipped.takeRewardOutcome(), Outcome::NotWatched);
  EXPECT_FALSE(skipped.view(kLandscape));
}

TEST(HouseAdPresenter, CardsAskedForTogetherAreShownOneAfterTheOther) {
  HouseAdPresenter p{testing::englishHouseAds};
  p.showInterstitial();
  p.showRewarded();
  EXPECT_EQ(p.view(kLandscape)->kind, HouseAdPresenter::CardKind::Interstitial);
  p.advance(3.0);
  p.press(Button::Close);
  EXPECT_EQ(p.view(kLandscape)->kind, HouseAdPresenter::CardKind::Rewarded);
  // The waiting card's time starts when it comes up: the 3 s spent on the interstitial took
  // nothing from it.
  EXPECT_EQ(p.view(kLandscape)->secondsLeft, HouseAdPresenter::kRewardedSeconds);
}

TEST(HouseAdPresenter, CardFitsTheScreenAndItsButtonIsThumbSized) {
  HouseAdPresenter p{testing::englishHouseAds};
  p.showRewarded();
  for (float aspect : {kLandscape, 9.0f / 19.5f}) {
    auto v = *p.view(aspect);
    EXPECT_GE(v.card.x, 0.0f);
    EXPECT_LE(v.card.x + v.card.width, 1.0f);
    // 48 pixels on a 720-pixel-high screen.
    EXPECT_GE(v.buttons[0].area.height, 48.0f / 720.0f);
  }
}

// The card's buttons on phones both ways up and under a browser's bar: never under 48 dp.
TEST(HouseAdPresenter, ItsButtonsAreAThumbWideAndHighOnEveryPhone) {
  HouseAdPresenter p{testing::englishHouseAds};
  p.showRewarded();
  for (auto [w, h] : {std::pair{844.0f, 390.0f}, std::pair{844.0f, 340.0f}, std::pair{390.0f, 844.0f}}) {
    auto view = p.view(w / h);
    ASSERT_TRUE(view && !view->buttons.empty());
    const auto& area = view->buttons[0].area;
    // Areas are fractions of the screen, so they are scaled back by its size: at a height of 340
    // the button needs at least 48 / 340, about 0.14.
    EXPECT_GE(area.height * h, 48.0f) << w << " x " << h;
    EXPECT_GE(area.width * w, 48.0f) << w << " x " << h;
    EXPECT_LE(area.y + area.height, view->card.y + view->card.height) << w << " x " << h;
  }
}

TEST(HouseAdPresenter, TheCardsSpeakThePlayersLanguageOfTheMoment) {
  TextTable texts(defaultTextsFolder());
  // The lambda holds a reference to the table, so the table is declared first and outlives the
  // presenter.
  HouseAdPresenter p{[&texts] { return houseAdTexts(texts); }};
  p.showInterstitial();
  EXPECT_EQ(p.view(kLandscape)->countdown, "Close in 3");
  ASSERT_TRUE(texts.setLanguage("de"));  // chosen while the card is up
  EXPECT_EQ(p.view(kLandscape)->countdown, "Schlie\u00dfen in 3");
  EXPECT_EQ(p.view(kLandscape)->title, "Railhead");
  p.advance(3.0);
  EXPECT_EQ(p.view(kLandscape)->buttons.at(0).label, "Schlie\u00dfen");
}

}  // namespace
}  // namespace railhead
