#pragma once
#include <vector>

#include "platform/scene/Component.h"

namespace railhead {

class RectTransform;

// Coins flying from where a prize was won into the cash figure: each of `coins` (small coin
// pictures laid on a full-screen layer, hidden until they fly) sets off from the centre of
// `from`, one after another, and lands on the centre of `to` in `seconds`, where it hides
// again. `to` may sit on another canvas: the flight is worked out in screen pixels. Runs on
// real time, so a paused or slowed game still sees it. With reduced motion no coin flies: the
// cash figure's change says it.
class CoinFlight final : public Component {
 public:
  std::vector<RectTransform*> coins;
  RectTransform* from = nullptr;
  RectTransform* to = nullptr;
  float seconds = 0.7f;
  float stagger = 0.07f;  // seconds between two coins setting off

  void Play();
};

}  // namespace railhead
