#include "platform/services/AdCardPresses.h"

#include <gtest/gtest.h>

#include "platform/input/InputFeed.h"
#include "platform/services/HouseAdPresenter.h"
#include "support/EnglishHouseAds.h"

namespace railhead {
namespace {

// A finger at a point of the card given in its own fractions (from the top-left corner).
InputFeed fingerAt(HouseAdPresenter::Area area, Vec2 screen) {
  InputFeed feed;
  feed.screenSize = screen;
  Vec2 centre{area.x + area.width / 2, area.y + area.height / 2};
  feed.touches.push_back({1, {centre.x * screen.x, (1.0f - centre.y) * screen.y}});
  return feed;
}

TEST(AdCardPresses, TheCardOnScreenTakesEveryPressAndTheGameSeesNone) {
  const Vec2 screen{1280, 720};
  HouseAdPresenter presenter{testing::englishHouseAds};
  AdCardPresses presses;

  InputFeed idle = fingerAt({0.1f, 0.1f, 0, 0}, screen);
  presses.filter(presenter, idle);
  EXPECT_EQ(idle.touches.size(), 1u);  // no card: the game gets the finger

  presenter.showInterstitial();
  presenter.advance(HouseAdPresenter::kInterstitialSeconds);
  auto close = presenter.view(screen.x / screen.y)->buttons.at(0).area;
  // The finger already down when the card came is taken from the game but presses nothing.
  InputFeed held = fingerAt(close, screen);
  presses.filter(presenter, held);
  EXPECT_TRUE(held.touches.empty());
  EXPECT_TRUE(presenter.view(1.0f));

  InputFeed lifted;
  lifted.screenSize = screen;
  presses.filter(presenter, lifted);
  InputFeed press = fingerAt(close, screen);
  presses.filter(presenter, press);
  EXPECT_TRUE(press.touches.empty());
  EXPECT_FALSE(presenter.view(1.0f));  // closed

  // The finger that closed it stays down: the game must not take it for a press of its own
  // (its release would press the button under the card).
  InputFeed stillDown = fingerAt(close, screen);
  presses.filter(presenter, stillDown);
  EXPECT_TRUE(stillDown.touches.empty());
  InputFeed up;
  up.screenSize = screen;
  presses.filter(presenter, up);
  InputFeed next = fingerAt(close, screen);
  presses.filter(presenter, next);
  EXPECT_EQ(next.touches.size(), 1u);  // a new press after the lift is the game's again
}

}  // namespace
}  // namespace railhead
