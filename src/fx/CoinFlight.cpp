/*
 * Sends a row of coin pictures from one interface element to another with staggered tweens. Play
 * reads both centres in screen pixels, and placeOn converts them into each coin's own layer units.
 */
#include "fx/CoinFlight.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scenefile/Registry.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/RectTransform.h"
#include "state/MotionSetting.h"

namespace railhead {

namespace {

// The anchored position that puts `coin`'s pivot on a screen point: its layer's placement turns
// pixels into canvas units from the anchor (the layer's bottom-left corner).
Vec2 placeOn(const RectTransform& coin, Vec2 screen) {
  const GameObject* layer = coin.gameObject().parent();
  const auto* layerRect = layer ? layer->get<RectTransform>() : nullptr;
  // Without a layer to measure against, the pixels are used unconverted.
  if (!layerRect) return screen;
  RectTransform::Placement p = layerRect->placement();
  // With the anchor at pixel (0, 0) and 2 pixels to a unit, screen point (400, 300) becomes (200,
  // 150).
  Vec2 anchor = p.rect.min + (p.rect.max - p.rect.min) * coin.anchorMin;
  return (screen - anchor) / p.unit;
}

}  // namespace

void CoinFlight::Play() {
  if (!from || !to || motionReduced(engine().store())) return;
  // Read once per flight, so coins do not follow an element that moves afterwards.
  const Vec2 start = from->screenRect().center(), end = to->screenRect().center();
  float delay = 0.0f;
  for (RectTransform* coin : coins) {
    if (!coin) continue;
    // Placed before being shown, so the coin never appears at its old spot; it then waits at the
    // start until its delay is over.
    coin->anchoredPosition = placeOn(*coin, start);
    coin->gameObject().setActive(true);
    GameObject* shown = &coin->gameObject();
    TweenSystem::of(*this)
        .tweenAnchoredPosition(coin, placeOn(*coin, end), seconds)
        .setDelay(delay)
        .onComplete([shown] { shown->setActive(false); });
    // Empty slots add no delay. With the defaults the third coin leaves at 0.14 s and lands at
    // 0.84 s.
    delay += stagger;
  }
}

RAILHEAD_COMPONENT(CoinFlight) {
  c.field("coins", &CoinFlight::coins)
      .field("from", &CoinFlight::from)
      .field("to", &CoinFlight::to)
      .field("seconds", &CoinFlight::seconds)
      .field("stagger", &CoinFlight::stagger)
      .op("Play", &CoinFlight::Play);
}

}  // namespace railhead
