#include <gtest/gtest.h>

#include "app/common/GameHost.h"
#include "platform/services/HouseAdPresenter.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace railhead {
namespace {

// The desktop's way in: the window's feed through GameHost::setInputFeed, a house card over a
// menu whose button covers the whole screen (as the daily-rewards button sat under the card's
// close button).
TEST(AdCardPressThrough, APressThatClosesTheCardNeverReachesTheButtonBeneathHoweverLongItStays) {
  KeyValueStore store;
  HostSettings settings;
  settings.ads = "house";
  GameHost host(store, settings);
  int clicks = 0, downs = 0;
  host.engine.setSceneBuilder(0, [&](Scene& s, std::string&) {
    GameObject& canvas = s.createObject("Canvas");
    canvas.add<Canvas>().referenceResolution = Vec2(1280, 720);
    GameObject& under = s.createObject("Under", &canvas);
    auto& rect = under.add<RectTransform>();
    rect.anchorMin = Vec2(0.0f);
    rect.anchorMax = Vec2(1.0f);
    under.add<Image>();
    auto& button = under.add<Button>();
    button.onClick.emplace_back([&] { ++clicks; }, "click");
    button.onDown.emplace_back([&] { ++downs; }, "down");
    return true;
  });
  InputFeed idle;
  idle.screenSize = Vec2(1280, 720);
  auto frames = [&](int n, const InputFeed& feed) {
    for (int i = 0; i < n; ++i) {
      host.setInputFeed(feed);
      host.engine.frame(1.0 / 60);
    }
  };
  host.engine.loadScene(0);
  frames(1, idle);

  auto& house = dynamic_cast<HouseAdPresenter&>(host.ads.presenter());
  house.showInterstitial();
  frames(200, idle);  // past the countdown
  auto card = house.view(1280.0f / 720.0f);
  ASSERT_TRUE(card && !card->buttons.empty());
  const auto& close = card->buttons.front().area;
  InputFeed finger = idle;
  finger.touches.push_back({1, {(close.x + close.width / 2) * 1280, (1 - close.y - close.height / 2) * 720}});
  InputFeed mouse = idle;
  mouse.mousePosition = finger.touches.front().position;
  mouse.mouseButtons[0] = true;

  for (const InputFeed* press : {&finger, &mouse}) {
    if (!house.view(1.0f)) house.showInterstitial(), frames(200, idle);
    frames(90, *press);  // closes the card at once, then stays down a second and a half
    EXPECT_FALSE(house.view(1.0f));
    frames(2, idle);
    EXPECT_EQ(downs, 0);
    EXPECT_EQ(clicks, 0);
  }
  // With no card up the same press is the button's.
  frames(2, finger);
  frames(2, idle);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace railhead
