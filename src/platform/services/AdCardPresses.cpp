#include "platform/services/AdCardPresses.h"

#include "platform/input/InputFeed.h"
#include "platform/services/HouseAdPresenter.h"

namespace railhead {

void AdCardPresses::filter(HouseAdPresenter& presenter, InputFeed& feed) {
  bool mouseDown = feed.mouseButtons[0] || feed.mouseButtons[1] || feed.mouseButtons[2];
  bool down = !feed.touches.empty() || mouseDown;
  bool newPress = down && !held_;
  held_ = down;
  if (!down) takingGesture_ = false;
  float aspect = feed.screenSize.y > 0 ? feed.screenSize.x / feed.screenSize.y : 1.0f;
  if (!presenter.view(aspect)) {
    // The finger that closed the card is still down: it belongs to the card until it lifts,
    // or its release would press whatever lies beneath the card.
    if (takingGesture_) clear(feed);
    return;
  }
  takingGesture_ = takingGesture_ || down;
  if (newPress && feed.screenSize.x > 0 && feed.screenSize.y > 0) {
    Vec2 at = !feed.touches.empty() ? feed.touches.front().position : feed.mousePosition;
    // The feed counts from the bottom-left corner, the card from the top-left.
    presenter.tap(at.x / feed.screenSize.x, 1.0f - at.y / feed.screenSize.y, aspect);
  }
  clear(feed);
}

void AdCardPresses::clear(InputFeed& feed) {
  feed.touches.clear();
  feed.mouseButtons = {};
  feed.wheel = 0.0f;
}

}  // namespace railhead
