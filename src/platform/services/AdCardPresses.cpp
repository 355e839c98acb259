#include "platform/services/AdCardPresses.h"

#include "platform/input/InputFeed.h"
#include "platform/services/HouseAdPresenter.h"

namespace railhead {

void AdCardPresses::filter(HouseAdPresenter& presenter, InputFeed& feed) {
  bool mouseDown = feed.mouseButtons[0] || feed.mouseButtons[1] || feed.mouseButtons[2];
  bool down = !feed.touches.empty() || mouseDown;
  bool newPress = down && !held_;
  held_ = down;
  float aspect = feed.screenSize.y > 0 ? feed.screenSize.x / feed.screenSize.y : 1.0f;
  if (!presenter.view(aspect)) return;
  if (newPress && feed.screenSize.x > 0 && feed.screenSize.y > 0) {
    Vec2 at = !feed.touches.empty() ? feed.touches.front().position : feed.mousePosition;
    // The feed counts from the bottom-left corner, the card from the top-left.
    presenter.tap(at.x / feed.screenSize.x, 1.0f - at.y / feed.screenSize.y, aspect);
  }
  feed.touches.clear();
  feed.mouseButtons = {};
  feed.wheel = 0.0f;
}

}  // namespace railhead
