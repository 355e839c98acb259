#pragma once

namespace railhead {

class HouseAdPresenter;
struct InputFeed;

// While a house ad card is on screen it takes every press: the host passes each frame's input
// feed through here before the game sees it. Fingers and mouse buttons are taken out of the
// feed (the game sees them lifted) and each new press goes to the card's tap(). A press on the
// card stays the card's until it lifts, even when the card closes under it.
class AdCardPresses {
 public:
  void filter(HouseAdPresenter& presenter, InputFeed& feed);

 private:
  static void clear(InputFeed& feed);
  bool held_ = false;            // a finger or button was down in the last feed
  bool takingGesture_ = false;  // the presses down now began while a card was up
};

}  // namespace railhead
