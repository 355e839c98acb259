#pragma once

namespace railhead {

class HouseAdPresenter;
struct InputFeed;

// While a house ad card is on screen it takes every press: the host passes each frame's input
// feed through here before the game sees it. Fingers and mouse buttons are taken out of the
// feed (the game sees them lifted) and each new press goes to the card's tap().
class AdCardPresses {
 public:
  void filter(HouseAdPresenter& presenter, InputFeed& feed);

 private:
  bool held_ = false;  // a finger or button was down in the last feed
  // The finger or button now down came down on a card: it is the card's until it is lifted,
  // even once the card has gone (it would otherwise land on the widget beneath).
  bool taken_ = false;
};

}  // namespace railhead
