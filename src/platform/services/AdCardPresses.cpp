#include "platform/services/AdCardPresses.h"

#include "platform/input/InputFeed.h"
#include "platform/services/HouseAdPresenter.h"

namespace railhead {

void AdCardPresses::filter(HouseAdPresenter& presenter, InputFeed& feed) {
  bool mouseDown = feed.mouseButtons[0] || feed.mouseButtons[1] || feed.mouseButtons[2];
  bool down = !feed.touches.empty() || mouseDown;
  // A click or tap quicker than a frame is a press the card must see too.
  bool quick = !feed.touchesTapped.empty() || feed.mouseButtonsPressed[0] || feed.mouseButtonsPressed[1] ||
               feed.mouseButtonsPressed[2];
  bool newPress = (down && !held_) || (quick && !down);
  held_ = down;
  if (!down) taken_ = false;
  float aspect = feed.screenSize.y > 0 ? feed.screenSize.x / feed.screenSize.y : 1.0f;
  const bool cardUp = presenter.view(aspect).has_value();
  if (!cardUp && !taken_) return;
  if (cardUp && down) taken_ = true;
  if (cardUp && newPress && feed.screenSize.x > 0 && feed.screenSize.y > 0) {
    Vec2 at = !feed.touches.empty()        ? feed.touches.front().position
              : !feed.touchesTapped.empty() ? feed.touchesTapped.front().position
                                            : feed.mousePosition;
    // The feed counts from the bottom-left corner, the card from the top-left.
    presenter.tap(at.x / feed.screenSize.x, 1.0f - at.y / feed.screenSize.y, aspect);
  }
  feed.touches.clear();
  feed.touchesTapped.clear();
  feed.mouseButtons = {};
  feed.mouseButtonsPressed = {};
  feed.wheel = 0.0f;
}

}  // namespace railhead
